#pragma once
/// A tiny HTTP server on 127.0.0.1 (an ephemeral port) for the HTTP client's tests. It answers a fixed set of
/// paths, each showing one way a server can behave:
///   /hello             200 with "hello world"
///   /missing           404
///   /big?N             200 with N bytes and a Content-Length
///   /stream?N          200 with N bytes, no length, ended by closing the connection
///   /stall             reads the request and does not answer for 20 s (or until the server stops)
///   /redirect?URL      302 to URL
///   /loop              302 to itself
/// and any path given its own answer with `answer`.

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    std::string url(const std::string& pathAndQuery) const;
    /// Connections accepted so far.
    int connections() const { return connections_; }
    /// From now on `path` is answered 200 with these bytes.
    void answer(const std::string& path, std::string body);

private:
    void acceptLoop();
    void serve(int fd);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<int> connections_{0};
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::condition_variable stopped_;
    std::thread acceptor_;
    std::vector<std::thread> handlers_;
    std::map<std::string, std::string> answers_; // guarded by mutex_
};

} // namespace testsupport
