#pragma once
/// Packaged and writable files. Packaged names ("Jsons/Quibbet/LanguageData.json") are looked up in the
/// search folders in order; the writable folder holds what the module stores (settings, progress).

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::files {

/// Folders searched for packaged names, first match wins.
void setSearchPaths(std::vector<std::string> folders);
void addSearchPathFront(std::string folder);
const std::vector<std::string>& searchPaths();

/// The full path of a packaged name, or "" when no folder has it. An absolute path is returned as it is
/// when it exists.
std::string fullPath(std::string_view name);
bool packagedExists(std::string_view name);
/// The whole packaged file, or nothing when it is missing (reported once on standard error).
std::optional<std::string> readPackaged(std::string_view name);

/// The folder for stored files; created on first use. Ends without a slash.
void setWritableDir(std::string folder);
const std::string& writableDir();

// Plain file operations on full paths.
bool exists(const std::string& path);
std::optional<std::string> read(const std::string& path);
/// Writes to a temporary name beside the file and renames it over, so a reader sees the old file or the
/// new one whole. False (with one line on standard error) when it cannot.
bool writeAtomic(const std::string& path, std::string_view bytes);

/// The same in two steps, for callers that must know the file can be written before they do anything
/// else: the temporary file is made at construction, and `commit` writes it whole and renames it over.
class AtomicWriter {
public:
    explicit AtomicWriter(std::string path);
    ~AtomicWriter();
    AtomicWriter(const AtomicWriter&) = delete;
    AtomicWriter& operator=(const AtomicWriter&) = delete;
    /// False when the temporary file could not be made (reported on standard error).
    bool opened() const { return fd_ >= 0; }
    bool commit(std::string_view bytes);
    /// The same, finished on the writer thread, so the caller does not wait for the storage. `done` is
    /// called there with the outcome (at once, here, when the temporary file could not be made).
    void commitLater(std::string bytes, std::function<void(bool)> done = {});

private:
    std::string path_, temp_;
    int fd_ = -1;
};
/// writeAtomic, finished on the writer thread (see AtomicWriter::commitLater).
void writeLater(const std::string& path, std::string bytes, std::function<void(bool)> done = {});
/// Waits until every save handed to the writer thread is finished (before the app may be stopped).
void finishWrites();
/// Reading, checking or removing a file waits for the saves of that file handed over before.
bool remove(const std::string& path);

} // namespace eng::files
