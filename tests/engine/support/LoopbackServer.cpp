// The loopback HTTP server of the HTTP client's tests: one thread accepts, one thread serves each connection.
#include "engine/support/LoopbackServer.h"

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

namespace {

// Serves canned HTTP answers over real sockets: an accepting thread polls the listener and starts
// a thread for each connection, which reads one request, writes the answer chosen by its path and
// closes the socket. Tests may add answers from their own thread while this runs, so the answer
// map and the handler list are touched under mutex_. Shutdown raises stopping_, wakes any stalled
// handler and joins every thread before closing the listener.
void sendAll(int fd, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        sent += size_t(n);
    }
}

std::string head(const std::string& status, const std::string& extra) {
    // The extra text must end each of its header lines with its own CRLF, since the next header
    // follows directly.
    return "HTTP/1.1 " + status + "\r\n" + extra + "Connection: close\r\n\r\n";
}

} // namespace

LoopbackServer::LoopbackServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname reads back below.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 16) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("cannot listen on loopback");
    port_ = ntohs(address.sin_port);
    // The thread starts last because it uses listener_ at once, and an earlier throw then leaves
    // no thread running.
    acceptor_ = std::thread([this] { acceptLoop(); });
}

LoopbackServer::~LoopbackServer() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so that a stalled handler cannot miss the wake-up between testing
        // the flag and going to sleep.
        stopping_ = true;
    }
    stopped_.notify_all();
    // The acceptor is joined first because it alone adds handlers; after that the list can be
    // walked without the lock.
    acceptor_.join();
    for (auto& handler : handlers_)
        handler.join();
    ::close(listener_);
}

std::string LoopbackServer::url(const std::string& pathAndQuery) const {
    return "http://127.0.0.1:" + std::to_string(port_) + pathAndQuery;
}

void LoopbackServer::answer(const std::string& path, std::string body) {
    std::lock_guard lock(mutex_);
    answers_[path] = std::move(body);
}

void LoopbackServer::acceptLoop() {
    while (!stopping_) {
        pollfd p{listener_, POLLIN, 0};
        // The 20 ms timeout bounds how long the loop takes to notice stopping_ when nobody
        // connects.
        if (::poll(&p, 1, 20) <= 0)
            continue;
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        ++connections_;
        std::lock_guard lock(mutex_);
        handlers_.emplace_back([this, fd] {
            serve(fd);
            ::close(fd);
        });
    }
}

void LoopbackServer::serve(int fd) {
    std::string request;
    char buffer[4096];
    // Reads up to the blank line that ends the headers, which may arrive in several pieces.
    while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            return;
        request.append(buffer, size_t(n));
    }
    // "GET /path?query HTTP/1.1"
    const size_t start = request.find(' ') + 1;
    const std::string target = request.substr(start, request.find(' ', start) - start);
    const size_t q = target.find('?');
    // For "/big?10" the path is "/big" and the query "10". Without a question mark q is npos, and
    // substr takes the whole target.
    const std::string path = target.substr(0, q);
    const std::string query = q == std::string::npos ? "" : target.substr(q + 1);

    std::string own;
    bool hasOwn = false;
    {
        std::lock_guard lock(mutex_);
        // Copied out so that the lock is not held while sending. These answers are looked up
        // first, so they also override the built-in paths.
        if (auto it = answers_.find(path); it != answers_.end())
            own = it->second, hasOwn = true;
    }
    if (hasOwn) {
        sendAll(fd, head("200 OK", "Content-Length: " + std::to_string(own.size()) + "\r\n") + own);
    } else if (path == "/hello") {
        sendAll(fd, head("200 OK", "Content-Length: 11\r\n") + "hello world");
    } else if (path == "/big") {
        const std::string body(std::stoul(query), 'x');
        sendAll(fd, head("200 OK", "Content-Length: " + std::to_string(body.size()) + "\r\n") + body);
    } else if (path == "/stream") {
        sendAll(fd, head("200 OK", ""));
        const std::string piece(1024, 'y');
        // With no length sent, closing the socket marks the end of the body. A count of 2500 goes
        // out as 1024, 1024 and 452.
        for (size_t left = std::stoul(query); left > 0 && !stopping_;) {
            const size_t n = std::min(left, piece.size());
            sendAll(fd, piece.substr(0, n));
            left -= n;
        }
    } else if (path == "/stall") {
        std::unique_lock lock(mutex_);
        // Waiting releases the mutex, so other connections are still served meanwhile.
        stopped_.wait_for(lock, std::chrono::seconds(20), [this] { return stopping_.load(); });
    } else if (path == "/loop") {
        sendAll(fd, head("302 Found", "Location: /loop\r\nContent-Length: 0\r\n"));
    } else if (path == "/redirect") {
        sendAll(fd, head("302 Found", "Location: " + query + "\r\nContent-Length: 0\r\n"));
    } else {
        sendAll(fd, head("404 Not Found", "Content-Length: 9\r\n") + "not found");
    }
}

} // namespace testsupport
