// The HTTP client against a real server on loopback: answers arrive only through deliver(), and every way a
// request can go wrong (status, size, time, scheme, redirect) comes back as a failure, not as a success.
#include "engine/Http.h"
#include "engine/support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

using namespace eng;

namespace {

// Holds what a request's callback saw. The count exposes an answer that never came or came twice,
// which the response alone would hide. Requests go through three steps in a fixed order: get()
// starts one, waitIdle() blocks until the work is over, and deliver() runs the callbacks on the
// calling thread.
struct Outcome {
    int calls = 0;
    http::Response response;
};

// Runs one GET to its end and delivers it.
Outcome fetch(const std::string& url, http::Limits limits = {}) {
    Outcome out;
    // The callback writes to a local by reference, so it must have run before this function
    // returns.
    http::get(
        url, [&out](const http::Response& r) { ++out.calls, out.response = r; }, limits);
    http::waitIdle();
    // Called before waitIdle(), this could find no answer yet and leave the count at 0.
    http::deliver();
    return out;
}

} // namespace

TEST(Http, AnswerArrivesOnlyThroughDeliver) {
    testsupport::LoopbackServer server;
    int calls = 0;
    http::Response got;
    http::get(server.url("/hello"), [&](const http::Response& r) { ++calls, got = r; });
    http::waitIdle();
    EXPECT_EQ(calls, 0) << "nothing runs on the worker";
    http::deliver();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(got.ok);
    EXPECT_EQ(got.status, 200);
    EXPECT_EQ(got.body, "hello world");
    http::deliver();
    EXPECT_EQ(calls, 1) << "delivered once";
}

TEST(Http, FailuresAreReportedAsFailures) {
    testsupport::LoopbackServer server;
    const http::Limits small{.timeoutMs = 5000, .maxBytes = 1000};
    // The expected status is the last one received, even though the request fails: 200 when the
    // body outgrows the limit, 302 when a redirect is not followed to an end, and 0 when no server
    // answered.
    const struct {
        const char* what;
        std::string url;
        long status;
    } cases[] = {
        {"not found", server.url("/missing"), 404},
        {"declared body over the limit", server.url("/big?5000"), 200},
        {"streamed body over the limit", server.url("/stream?200000"), 200},
        {"redirect to another scheme", server.url("/redirect?file:///etc/hostname"), 302},
        {"endless redirects", server.url("/loop"), 302},
        {"unreachable port", "http://127.0.0.1:1/", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome out = fetch(c.url, small);
        EXPECT_EQ(out.calls, 1);
        EXPECT_FALSE(out.response.ok);
        EXPECT_EQ(out.response.status, c.status);
        EXPECT_FALSE(out.response.error.empty());
    }
    // A body of exactly 1000 bytes passes, so the limit is inclusive.
    const Outcome within = fetch(server.url("/big?1000"), small);
    EXPECT_TRUE(within.response.ok) << within.response.error;
    EXPECT_EQ(within.response.body.size(), 1000u);
    // This is the endpoint that failed above with a file URL, so it is the target's scheme that
    // decides and not the redirect.
    const Outcome redirected = fetch(server.url("/redirect?" + server.url("/hello")), small);
    EXPECT_TRUE(redirected.response.ok) << redirected.response.error;
    EXPECT_EQ(redirected.response.body, "hello world");
}

TEST(Http, StalledServerFailsAtTheTimeLimit) {
    testsupport::LoopbackServer server;
    const auto start = std::chrono::steady_clock::now();
    // The request may take 300 ms. The bound checked below is far looser, so a slow machine does
    // not fail the test.
    const Outcome out = fetch(server.url("/stall"), {.timeoutMs = 300});
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(out.response.ok);
    EXPECT_FALSE(out.response.error.empty());
    // The server holds on for 20 s; only the limit can have ended the request sooner.
    EXPECT_LT(waited, std::chrono::seconds(10));
}

TEST(Http, OtherSchemesAreRefusedWithoutTouchingTheNetwork) {
    testsupport::LoopbackServer server;
    const std::string port = std::to_string(server.port());
    // Most of these name the live server's port, so a connection attempt would be counted. One has
    // no scheme at all, and "HTTPX" would get past a check that only compares the first letters.
    for (const std::string& url :
         std::vector<std::string>{"file:///etc/hostname", "ftp://127.0.0.1:" + port + "/", "gopher://127.0.0.1:" + port,
                                  "127.0.0.1:" + port + "/hello", "HTTPX://127.0.0.1:" + port}) {
        SCOPED_TRACE(url);
        int calls = 0;
        http::Response got;
        http::get(url, [&](const http::Response& r) { ++calls, got = r; });
        EXPECT_EQ(calls, 0) << "even a refusal is answered at a later step";
        http::waitIdle();
        http::deliver();
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(got.ok);
        EXPECT_TRUE(got.body.empty());
        EXPECT_FALSE(got.error.empty());
    }
    EXPECT_EQ(server.connections(), 0);

    // A redirect to another scheme is not followed either: the one connection is the redirecting answer.
    int calls = 0;
    // These checks run only inside deliver(), so the count of 1 below also proves that they were
    // made.
    http::get(server.url("/redirect?ftp://127.0.0.1:" + port + "/"), [&](const http::Response& r) {
        ++calls;
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.status, 302);
    });
    http::waitIdle();
    http::deliver();
    EXPECT_EQ(calls, 1);
    // The refused URLs left the count at 0, so this one connection belongs to the redirect.
    EXPECT_EQ(server.connections(), 1);
}
