// Scratch folders and standard-error capture for the engine's service tests.
#include "engine/support/TestSupport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>

namespace testsupport {

// Gives tests scratch folders on disk, unique names and the text that a piece of code printed. A
// folder lives as long as its TempDir object, and the capture helpers redirect a stream, run the
// body and hand back what was written.
TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quibbet-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern holds the real path afterwards.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a scratch folder");
    path_ = pattern;
}

TempDir::~TempDir() {
    // The overload taking an error code keeps a failed removal from throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::write(const std::string& name, const std::string& bytes) const {
    const std::filesystem::path full = std::filesystem::path(path_) / name;
    std::filesystem::create_directories(full.parent_path());
    // The temporary stream closes at the end of this statement, so the file is written out before
    // its path is returned.
    std::ofstream(full, std::ios::binary) << bytes;
    return full.string();
}

std::vector<std::string> TempDir::list(const std::string& folder) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.empty() ? path_ : folder))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no specified order.
    std::sort(names.begin(), names.end());
    return names;
}

std::string freshName(const std::string& stem, const std::string& extension) {
    static int counter = 0;
    return stem + "-" + std::to_string(++counter) + extension;
}

std::string stderrOf(const std::function<void()>& body) {
    std::fflush(stderr);
    testing::internal::CaptureStderr();
    body();
    std::fflush(stderr);
    return testing::internal::GetCapturedStderr();
}

std::string debugOf(const std::function<void()>& body) {
    char* buffer = nullptr;
    size_t size = 0;
    std::FILE* stream = open_memstream(&buffer, &size);
    eng::setDebugStream(stream);
    body();
    eng::setDebugStream(nullptr);
    // Closing completes buffer and size, so it must come before they are read. The engine has let
    // go of the stream by then.
    std::fclose(stream);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

int lineCount(const std::string& text) { return int(std::count(text.begin(), text.end(), '\n')); }

} // namespace testsupport
