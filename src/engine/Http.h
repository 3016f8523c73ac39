#pragma once
/// One HTTP GET at a time, answered on the main thread at a later step. Only http and https are fetched,
/// with limits on time and size.

#include <functional>
#include <string>

namespace eng::http {

struct Response {
    bool ok = false;   // a 2xx answer within the limits
    long status = 0;   // HTTP status, 0 when there was none
    std::string body;  // the bytes of the answer
    std::string error; // why it failed, when it did
};

struct Limits {
    long timeoutMs = 15000;
    size_t maxBytes = 8u << 20;
};

/// Starts a GET; `done` runs on the main thread from `deliver()` (called by the director each step).
void get(const std::string& url, std::function<void(const Response&)> done, Limits limits = {});
/// Runs the callbacks of finished requests. Called once a step.
void deliver();
/// Waits for running requests to end (tests, shutdown).
void waitIdle();

} // namespace eng::http
