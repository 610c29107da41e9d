#pragma once
// HTTP GET and form POST requests, awaited from a routine:
//
//   Routine Reporter::send(std::string url) {
//       WebRequest www = WebRequest::Get(url);
//       co_await www;
//       if (www.isError()) log::warning(www.error());
//   }
//
// Transfers run on libcurl's multi interface, polled once a frame on the main
// thread (the Input phase); there is no thread of our own and nothing is
// ever called back. A request is sent when it is made and is finished once
// isDone() answers true. HTTPS peers are verified; only http and https are
// spoken, redirects included. A transfer that outlasts the timeout, or a
// body over kBodyLimit, ends as an error.
//
// Error texts never hold the address, which may carry the device identifier.
//
// Ownership: a request lives as long as its WebRequest. Destroying it (or the
// routine frame that holds it, as a scene reload does) aborts the transfer; a
// routine stopped while it awaits a request aborts it too.
#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/routine.h"
#include "engine/net/url.h"

namespace engine {

class WebRequest {
public:
    static constexpr size_t kBodyLimit = size_t{1} << 20;
    static constexpr double kDefaultTimeoutSeconds = 10.0;
    // No transfer outlasts a day.
    static constexpr double kMaxTimeoutSeconds = 86400.0;

    static WebRequest Get(const std::string& url);
    // The fields go as an application/x-www-form-urlencoded body.
    static WebRequest Post(const std::string& url, const QueryPairs& form);

    // An empty request: done, with the error "No request".
    WebRequest();
    WebRequest(WebRequest&&) noexcept;
    WebRequest& operator=(WebRequest&&) noexcept;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest();

    // Finished: answered, failed or aborted.
    bool isDone() const;
    // A transport failure, an HTTP status of 400 or more, a body over the
    // limit, or an abort. Only meaningful once done.
    bool isError() const;
    const std::string& error() const;
    // The HTTP status; 0 when no answer came.
    long responseCode() const;
    // The response body (also for an HTTP error status; empty for others).
    const std::string& text() const;

    // Stops the transfer now; the request ends as an error "Request aborted".
    void Abort();

    // `co_await request` waits for it to finish (resuming on the frame it
    // does); stopping the routine meanwhile aborts it.
    operator WaitFor() const;

    // Applies to requests made after the call (a setting; tests shorten it).
    static void setTimeout(double seconds);
    static double timeout();
    // Requests in flight (tests).
    static int activeCount();
    // One poll of the transfers, as the frame loop does it each frame.
    static void Poll();

    struct State;

private:
    explicit WebRequest(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

}  // namespace engine
