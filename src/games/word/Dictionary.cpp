// The shared word list: read straight into sorted lists of views over the text, with no document tree.

#include "games/word/Dictionary.h"

#include "engine/Files.h"
#include "engine/Platform.h"

#include <rapidjson/reader.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace quibbet::word {

namespace {

// Turns the JSON text of a word list into 256 lists of views, one for each first byte, and answers
// look-ups by binary search in one of them. The parser hands each token to Reader, which appends
// the views; the constructor then sorts the lists, drops repeats and counts. The views point into
// the dictionary's own text, so that text must not change while the object lives. One parsed
// dictionary is shared behind a mutex, and it is parsed again when none is kept or when the file's
// path, time or size differs.
unsigned char upper(char c) { return static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(c))); }

// Reads the object level by level: depth 1 is the object, 2 a letter's array; anything deeper is skipped.
struct Reader : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Reader> {
    std::array<std::vector<std::string_view>, 256>* lists = nullptr;
    std::array<bool, 256>* has = nullptr;
    int depth = 0;
    int letter = -1; // the member being read, when it is one character
    bool inList = false;
    bool rootIsObject = false;

    bool Default() { return true; }
    bool String(const char* s, rapidjson::SizeType n, bool) {
        if (depth == 2 && inList && letter >= 0)
            (*lists)[size_t(letter)].emplace_back(s, n);
        return true;
    }
    bool Key(const char* s, rapidjson::SizeType n, bool) {
        // Keys of nested objects are ignored, so they cannot replace the letter of the member
        // around them. A key such as "ab" gives -1, and its array is passed over.
        if (depth == 1)
            letter = n == 1 ? static_cast<unsigned char>(s[0]) : -1;
        return true;
    }
    bool StartObject() {
        if (depth == 0)
            rootIsObject = true;
        ++depth;
        return true;
    }
    bool EndObject(rapidjson::SizeType) {
        --depth;
        return true;
    }
    bool StartArray() {
        ++depth;
        // Depth 2 after the step means that the array is the member's own value. An array inside
        // it makes depth 3, where String takes nothing.
        if (depth == 2 && letter >= 0) {
            inList = true;
            (*has)[size_t(letter)] = true;
        }
        return true;
    }
    bool EndArray(rapidjson::SizeType) {
        if (depth == 2)
            inList = false;
        --depth;
        return true;
    }
};

} // namespace

Dictionary::Dictionary(std::string text) : text_(std::move(text)) {
    Reader handler;
    handler.lists = &byLetter_;
    handler.has = &hasLetter_;
    rapidjson::InsituStringStream stream(text_.data());
    rapidjson::Reader reader;
    // The text is read in place, so the words stay where they are and are only pointed at.
    constexpr unsigned kFlags =
        rapidjson::kParseInsituFlag | rapidjson::kParseStopWhenDoneFlag | rapidjson::kParseIterativeFlag;
    // Parsing stops after the root value, so text behind it is no error, and the iterative mode
    // keeps deep nesting off the call stack.
    ok_ = !reader.Parse<kFlags>(stream, handler).IsError() && handler.rootIsObject;
    if (!ok_) {
        // A parse that fails midway may already have filled some lists.
        for (auto& list : byLetter_)
            list.clear();
        hasLetter_.fill(false);
        return;
    }
    for (auto& list : byLetter_) {
        // A repeated key appends to the same list, so order and uniqueness are settled here,
        // before binary_search relies on them.
        if (!std::is_sorted(list.begin(), list.end()))
            std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
        words_ += list.size();
    }
}

bool Dictionary::hasLetter(char first) const { return hasLetter_[upper(first)]; }

bool Dictionary::contains(std::string_view word) const {
    if (word.empty())
        return false;
    // "Cat" picks the list of 'C' and is then searched for as "cat".
    const auto& list = byLetter_[upper(word[0])];
    if (list.empty())
        return false;
    std::string lower(word);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return std::binary_search(list.begin(), list.end(), std::string_view(lower));
}

std::shared_ptr<const Dictionary> Dictionary::packaged(bool quiet) {
    static std::mutex lock;
    static std::shared_ptr<const Dictionary> kept;
    static std::string keptPath;
    static std::filesystem::file_time_type keptTime;
    static std::uintmax_t keptSize = 0;

    std::lock_guard<std::mutex> hold(lock);
    const std::string path = eng::files::fullPath(kFile);
    std::error_code e1, e2;
    // With an error code these calls return fixed values instead of throwing, so a file that
    // cannot be examined still compares equal from call to call.
    const auto time = path.empty() ? std::filesystem::file_time_type() : std::filesystem::last_write_time(path, e1);
    const auto size = path.empty() ? 0 : std::filesystem::file_size(path, e2);
    if (kept && path == keptPath && time == keptTime && size == keptSize)
        return kept;

    // Dropped before the read, so a failure leaves nothing kept and the next call tries again.
    // Callers that hold the old dictionary keep it alive through their own pointer.
    kept.reset();
    keptPath = path;
    keptTime = time;
    keptSize = size;
    auto text = eng::files::readPackaged(kFile);
    if (!text)
        return nullptr;
    auto dictionary = std::make_shared<Dictionary>(std::move(*text));
    if (!dictionary->ok()) {
        if (!quiet)
            eng::warn("%s does not parse", kFile);
        return nullptr;
    }
    kept = std::move(dictionary);
    return kept;
}

} // namespace quibbet::word
