// Packaged and stored files. Packaged names are relative paths looked up in the search folders, first match
// wins; a name that climbs out of them ("..") is refused. The writable folder is made on first use, and a folder
// that cannot be made or written is reported once, after which saving quietly fails and the module runs on from
// memory. Every stored file is written to a temporary name in its own folder, synced and renamed over, so a
// crash leaves the old file or the new one, never half of either; the temporary that such a crash leaves is
// cleared away when the next start first uses the folder. Syncing waits for the storage, often for longer than
// a frame, so the module's own saves are finished on a writer thread, in the order they were handed over;
// whatever reads, checks or removes a file first waits for the saves of that file.

#include "engine/Files.h"

#include "engine/Platform.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace eng::files {

namespace {

std::mutex pathsMutex;
std::vector<std::string> folders;

struct WritableState {
    std::string dir;
    bool checked = false;
    bool usable = false;
};
std::mutex writableMutex;
WritableState writable;
std::set<std::string> failedWrites; // paths whose failure was already reported

std::string withoutTrailingSlash(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

bool isRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A packaged name stays inside the search folders: no "..", no embedded NUL.
bool safeRelativeName(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos)
            end = name.size();
        if (name.substr(start, end - start) == "..")
            return false;
        start = end + 1;
    }
    return true;
}

std::string defaultWritableDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::string(xdg) + "/quibbet";
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return std::string(home) + "/.local/share/quibbet";
    return "quibbet-data";
}

std::string parentOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Writes all of `bytes` to `fd`, retrying short writes.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(size_t(n));
    }
    return true;
}

// A temporary of the atomic writer, "<name>.tmp.XXXXXX": a process killed while it wrote leaves one behind.
bool isLeftTemporary(const std::string& name) {
    constexpr std::string_view kMark = ".tmp.";
    constexpr size_t kSuffix = 6; // as mkstemp fills it
    if (name.size() <= kMark.size() + kSuffix)
        return false;
    const size_t mark = name.size() - kSuffix - kMark.size();
    if (mark == 0 || name.compare(mark, kMark.size(), kMark) != 0)
        return false;
    return std::all_of(name.end() - kSuffix, name.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

// The data folder belongs to one running module, so whatever temporaries lie in it when it is first used were
// left by a process that died while writing; no read ever takes them, and without this they would pile up.
void removeLeftTemporaries(const std::string& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (isLeftTemporary(name) && entry.is_regular_file(error))
            std::filesystem::remove(entry.path(), error);
    }
}

void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// One line per path that cannot be written, and none for files in a data folder already reported unusable.
void reportWriteFailure(const std::string& path, const char* step, int error) {
    std::lock_guard lock(writableMutex);
    if (writable.checked && !writable.usable && path.starts_with(writable.dir + "/"))
        return;
    if (failedWrites.insert(path).second)
        warn("cannot save %s (%s: %s)", path.c_str(), step, std::strerror(error));
}

// The rest of a save once its temporary file is open: write it whole, sync it, rename it over the file and
// sync the folder. False (reported once per file) when a step fails.
bool finishSave(int fd, const std::string& temp, const std::string& path, std::string_view bytes);

// Finishes saves on one thread of its own, in the order handed over.
class Writer {
public:
    struct Job {
        int fd;
        std::string temp, path, bytes;
        std::function<void(bool)> done;
    };

    void add(Job job) {
        std::lock_guard lock(mutex_);
        if (!thread_.joinable())
            thread_ = std::thread([this] { run(); });
        pending_.insert(job.path);
        jobs_.push_back(std::move(job));
        wake_.notify_one();
    }
    /// Waits until no save of `path` is waiting or under way.
    void waitFor(const std::string& path) {
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [&] { return pending_.find(path) == pending_.end(); });
    }
    void waitForAll() {
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [&] { return pending_.empty(); });
    }
    ~Writer() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
            wake_.notify_one();
        }
        if (thread_.joinable())
            thread_.join();
    }

private:
    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stop_ || !jobs_.empty(); });
            if (jobs_.empty())
                return; // stopping, with everything handed over finished
            Job job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            const bool ok = finishSave(job.fd, job.temp, job.path, job.bytes);
            if (job.done)
                job.done(ok);
            lock.lock();
            pending_.erase(pending_.find(job.path));
            finished_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, finished_;
    std::deque<Job> jobs_;
    std::multiset<std::string> pending_;
    bool stop_ = false;
    std::thread thread_;
};

Writer& writer() {
    static Writer w;
    return w;
}

} // namespace

void finishWrites() { writer().waitForAll(); }

void setSearchPaths(std::vector<std::string> list) {
    for (auto& folder : list)
        folder = withoutTrailingSlash(std::move(folder));
    std::lock_guard lock(pathsMutex);
    folders = std::move(list);
}

void addSearchPathFront(std::string folder) {
    std::lock_guard lock(pathsMutex);
    folders.insert(folders.begin(), withoutTrailingSlash(std::move(folder)));
}

const std::vector<std::string>& searchPaths() { return folders; }

std::string fullPath(std::string_view name) {
    if (!name.empty() && name.front() == '/') {
        std::string path(name);
        return name.find('\0') == std::string_view::npos && isRegularFile(path) ? path : std::string();
    }
    if (!safeRelativeName(name))
        return {};
    std::lock_guard lock(pathsMutex);
    for (const auto& folder : folders) {
        std::string path = folder;
        path += '/';
        path += name;
        if (isRegularFile(path))
            return path;
    }
    return {};
}

bool packagedExists(std::string_view name) { return !fullPath(name).empty(); }

std::optional<std::string> readPackaged(std::string_view name) {
    const std::string path = fullPath(name);
    std::optional<std::string> bytes;
    if (!path.empty())
        bytes = read(path);
    if (!bytes)
        reportMissing(name);
    return bytes;
}

void setWritableDir(std::string folder) {
    finishWrites();
    std::lock_guard lock(writableMutex);
    writable = {withoutTrailingSlash(std::move(folder))};
}

const std::string& writableDir() {
    std::lock_guard lock(writableMutex);
    if (writable.dir.empty())
        writable.dir = defaultWritableDir();
    if (!writable.checked) {
        writable.checked = true;
        std::error_code error;
        std::filesystem::create_directories(writable.dir, error);
        if (!error && !std::filesystem::is_directory(writable.dir, error))
            error = std::make_error_code(std::errc::not_a_directory);
        if (!error && ::access(writable.dir.c_str(), W_OK) != 0)
            error = std::error_code(errno, std::generic_category());
        writable.usable = !error;
        if (writable.usable)
            removeLeftTemporaries(writable.dir);
        if (error)
            warn("cannot use the data folder %s (%s); nothing will be saved", writable.dir.c_str(),
                 error.message().c_str());
    }
    return writable.dir;
}

bool exists(const std::string& path) {
    writer().waitFor(path);
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

std::optional<std::string> read(const std::string& path) {
    writer().waitFor(path);
    if (!isRegularFile(path))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return std::nullopt;
    // One read of the size the file has now (a font is read in a fraction of the time a stream copy takes),
    // then whatever may have been added since.
    const std::streamoff size = in.tellg();
    std::string bytes;
    if (size > 0) {
        bytes.resize(static_cast<size_t>(size));
        in.seekg(0);
        in.read(bytes.data(), size);
        bytes.resize(static_cast<size_t>(in.gcount()));
        if (in.bad())
            return std::nullopt;
        if (!in.eof()) {
            std::ostringstream rest;
            rest << in.rdbuf();
            bytes += std::move(rest).str();
        }
    } else {
        in.seekg(0);
        std::ostringstream all;
        all << in.rdbuf();
        bytes = std::move(all).str();
    }
    if (in.bad())
        return std::nullopt;
    return bytes;
}

AtomicWriter::AtomicWriter(std::string path) : path_(std::move(path)), temp_(path_ + ".tmp.XXXXXX") {
    fd_ = ::mkstemp(temp_.data());
    if (fd_ < 0) {
        reportWriteFailure(path_, "create", errno);
        return;
    }
    // A temporary file is private; the finished one gets the usual permissions, as a plain create would.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd_, 0666 & ~mask);
}

AtomicWriter::~AtomicWriter() {
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(temp_.c_str());
    }
}

namespace {

bool finishSave(int fd, const std::string& temp, const std::string& path, std::string_view bytes) {
    const char* step = nullptr;
    if (!writeAll(fd, bytes))
        step = "write";
    else if (::fsync(fd) != 0)
        step = "sync";
    int error = step ? errno : 0;
    if (::close(fd) != 0 && !step) {
        step = "close";
        error = errno;
    }
    if (!step && ::rename(temp.c_str(), path.c_str()) != 0) {
        step = "rename";
        error = errno;
    }
    if (step) {
        ::unlink(temp.c_str());
        reportWriteFailure(path, step, error);
        return false;
    }
    syncFolder(parentOf(path));
    std::lock_guard lock(writableMutex);
    failedWrites.erase(path);
    return true;
}

} // namespace

bool AtomicWriter::commit(std::string_view bytes) {
    if (fd_ < 0)
        return false;
    writer().waitFor(path_); // an earlier save of the file must not land over this one
    const int fd = std::exchange(fd_, -1);
    const bool ok = finishSave(fd, temp_, path_, bytes);
    if (ok)
        if (Trace* t = trace())
            t->stored(path_, bytes);
    return ok;
}

void AtomicWriter::commitLater(std::string bytes, std::function<void(bool)> done) {
    if (fd_ < 0) {
        if (done)
            done(false);
        return;
    }
    // Told here, on the thread that hands the save over: the version that stands once the writer is done.
    if (Trace* t = trace())
        t->stored(path_, bytes);
    writer().add({std::exchange(fd_, -1), temp_, path_, std::move(bytes), std::move(done)});
}

bool writeAtomic(const std::string& path, std::string_view bytes) { return AtomicWriter(path).commit(bytes); }

void writeLater(const std::string& path, std::string bytes, std::function<void(bool)> done) {
    AtomicWriter(path).commitLater(std::move(bytes), std::move(done));
}

bool remove(const std::string& path) {
    writer().waitFor(path);
    return ::unlink(path.c_str()) == 0;
}

} // namespace eng::files
