// The shared word list on the shipped file: reading it whole, and one look-up (a mix of listed words,
// unlisted ones and words under the longest letter).

#include "games/word/Dictionary.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string shippedText() {
    std::ifstream in(std::string(QB_ASSETS_DIR) + "/" + quibbet::word::Dictionary::kFile, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void BM_DictionaryRead(benchmark::State& state) {
    const std::string text = shippedText();
    for (auto _ : state) {
        quibbet::word::Dictionary d(text);
        benchmark::DoNotOptimize(d.size());
    }
    state.SetLabel(std::to_string(text.size()) + " bytes");
}
BENCHMARK(BM_DictionaryRead)->Unit(benchmark::kMillisecond);

void BM_DictionaryLookUp(benchmark::State& state) {
    const quibbet::word::Dictionary d(shippedText());
    const char* words[] = {"STRENGTH", "spelling", "sxq", "anagram", "Zebra", "quibble", "streets", "tomorow"};
    size_t i = 0, found = 0;
    for (auto _ : state) {
        found += d.contains(words[i++ % 8]);
        benchmark::DoNotOptimize(found);
    }
    state.SetLabel(std::to_string(d.size()) + " words");
}
BENCHMARK(BM_DictionaryLookUp)->Unit(benchmark::kNanosecond);

} // namespace
