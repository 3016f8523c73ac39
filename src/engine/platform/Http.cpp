// HTTP GETs on libcurl, one at a time on a worker thread, answered on the main thread by deliver(). Only http
// and https are spoken, redirects included, and every request has a total time limit and a size limit on its
// body; certificates are checked as curl checks them by default. A URL of any other scheme is refused before
// anything touches the network, and its failure is delivered like any other, at a later step.

#include "engine/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace eng::http {

namespace {

// Fetches queued URLs in order on one worker and hands the answers to their callbacks. get()
// queues a Request through Client::start(), or files a refusal straight among the finished
// answers. work() takes the front request, runs fetch() and files callback and Response in
// finished_, which deliver() empties. One mutex guards the queues and busy_ and is not held during
// a transfer or a callback; stopping_ is atomic because curl's progress callback reads it without
// that lock.
constexpr long kMaxRedirects = 5;

using Callback = std::function<void(const Response&)>;

struct Request {
    std::string url;
    Callback done;
    Limits limits;
};

struct Body {
    std::string bytes;
    size_t maxBytes = 0;
    bool tooLarge = false;
};

size_t onData(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<Body*>(user);
    const size_t n = size * count;
    // Tested before appending, so bytes never grows past maxBytes: with a limit of 1000 and 600
    // held, a chunk of 400 is taken and one of 401 refused.
    if (body->bytes.size() + n > body->maxBytes) {
        body->tooLarge = true;
        return 0; // makes curl stop with a write error
    }
    body->bytes.append(data, n);
    return n;
}

bool allowedScheme(const std::string& url) {
    const size_t colon = url.find("://");
    if (colon == std::string::npos)
        return false;
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return scheme == "http" || scheme == "https";
}

Response fetch(const Request& request, const std::atomic<bool>& stopping) {
    Response response;
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "cannot start a request";
        return response;
    }
    Body body{{}, request.limits.maxBytes};
    char errorText[CURL_ERROR_SIZE] = {};
    // The plus turns the lambda into a plain function pointer, which curl's variadic setopt needs.
    // Returning 1 makes curl abort the transfer, so exit need not wait for the time limit.
    const auto onProgress = +[](void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) -> int {
        return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
    };
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
#if LIBCURL_VERSION_NUM >= 0x075500
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS, long(CURLPROTO_HTTP | CURLPROTO_HTTPS));
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS, long(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    // To curl a timeout of 0 means no limit, so 0 and negative values become 1 ms.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, std::max(1L, request.limits.timeoutMs));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Refuses early when the server announces the size; onData catches bodies whose length is not
    // known beforehand.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(request.limits.maxBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    // Progress callbacks are off by default; without this the stopping flag would not be looked at
    // during a transfer.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stopping);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Quibbet");

    const CURLcode result = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    curl_easy_cleanup(curl);

    // Tested first, because a stop by onData comes back as a general write error whose text would
    // hide the real reason.
    if (body.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        response.error = "the answer is larger than " + std::to_string(request.limits.maxBytes) + " bytes";
    } else if (result != CURLE_OK) {
        response.error = errorText[0] ? errorText : curl_easy_strerror(result);
    } else if (response.status < 200 || response.status > 299) {
        response.error = "HTTP status " + std::to_string(response.status);
        response.body = std::move(body.bytes);
    } else {
        response.ok = true;
        response.body = std::move(body.bytes);
    }
    return response;
}

// The worker and its queues. At exit a running request is cut short and unanswered ones are dropped.
class Client {
public:
    ~Client() {
        {
            // Set under the lock so that the worker cannot miss the wake-up between testing its
            // condition and going to sleep. The join must come before curl_global_cleanup, as
            // fetch may still be using curl.
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (worker_.joinable())
            worker_.join();
        curl_global_cleanup();
    }

    void start(Request request) {
        std::lock_guard lock(mutex_);
        if (!worker_.joinable()) {
            // Runs once, on the first request, before the worker exists; the new thread then waits
            // for the mutex this function holds.
            curl_global_init(CURL_GLOBAL_DEFAULT);
            worker_ = std::thread([this] { work(); });
        }
        queue_.push_back(std::move(request));
        wake_.notify_all();
    }

    void finish(Callback done, Response response) {
        std::lock_guard lock(mutex_);
        finished_.emplace_back(std::move(done), std::move(response));
    }

    void deliver() {
        std::deque<std::pair<Callback, Response>> ready;
        {
            std::lock_guard lock(mutex_);
            // Callbacks run from the swapped-out queue without the lock, so one may call get()
            // again; a refusal it causes waits for the next deliver().
            ready.swap(finished_);
        }
        for (auto& [done, response] : ready)
            if (done)
                done(response);
    }

    void waitIdle() {
        std::unique_lock lock(mutex_);
        // busy_ covers the request that has left queue_ but has no answer yet. Returning means the
        // answers are filed, not that their callbacks have run.
        idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
    }

private:
    void work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_.load() || !queue_.empty(); });
            if (stopping_)
                return;
            Request request = std::move(queue_.front());
            queue_.pop_front();
            busy_ = true;
            lock.unlock();
            Response response = fetch(request, stopping_);
            lock.lock();
            // Filed under the same lock that clears busy_, so whoever wakes in waitIdle() does so
            // after the answer is in finished_.
            finished_.emplace_back(std::move(request.done), std::move(response));
            busy_ = false;
            idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Request> queue_;
    std::deque<std::pair<Callback, Response>> finished_;
    std::thread worker_;
    std::atomic<bool> stopping_{false};
    bool busy_ = false;
};

Client& client() {
    static Client c;
    return c;
}

} // namespace

void get(const std::string& url, std::function<void(const Response&)> done, Limits limits) {
    if (!allowedScheme(url)) {
        Response refused;
        refused.error = "only http and https addresses are fetched";
        client().finish(std::move(done), std::move(refused));
        return;
    }
    client().start({url, std::move(done), limits});
}

void deliver() { client().deliver(); }

void waitIdle() { client().waitIdle(); }

} // namespace eng::http
