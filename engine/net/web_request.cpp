/*
 * Runs HTTP transfers side by side on one shared libcurl multi handle, without blocking the
 * caller. start() configures an easy handle and lists its State; Poll() then moves the transfers
 * on, onBody() gathers the reply, and finish() records the outcome. Curl and the active list hold
 * plain State pointers, so a State has to be detached before it dies. Ownership is shared between
 * the WebRequest and the WaitFor made from it.
 */
#include "engine/net/web_request.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/launch_state.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

struct WebRequest::State {
    // Set exactly while the transfer is attached to the multi handle and this State is in the
    // active list; detach() ends both together.
    CURL* easy = nullptr;
    std::string body;
    std::string error;
    long code = 0;
    bool done = false;
    bool failed = false;
    bool tooLarge = false;

    ~State();
    void finish(bool failedNow, std::string errorText);
    // A finished request keeps its result. The destructor and move assignment rely on this when
    // they abort without asking whether the transfer is still running.
    void abort() {
        if (done) return;
        body.clear();
        finish(true, "Request aborted");
    }
};

namespace {

// Transfers in flight. Made once and never destroyed, so a request that
// outlives main() still finds it.
struct Transfers {
    CURLM* multi = nullptr;
    std::vector<WebRequest::State*> active;
    double timeoutSeconds = WebRequest::kDefaultTimeoutSeconds;
    int hook = 0;
};

// The first call sets up curl, the multi handle and the Input hook that drives Poll(); later calls
// only return the same object.
Transfers& transfers() {
    static Transfers* t = [] {
        auto* made = new Transfers;
        curl_global_init(CURL_GLOBAL_DEFAULT);
        made->multi = curl_multi_init();
        made->hook = World::Get().AddHook(Phase::Input, [] { WebRequest::Poll(); });
        launch::Keep(made->timeoutSeconds);
        return made;
    }();
    return *t;
}

size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* s = static_cast<WebRequest::State*>(user);
    size_t n = size * count;
    // Tested before appending, so the body can reach the limit but not pass it. With 1,048,000
    // bytes held, a chunk of 1,000 would make 1,049,000, above 1,048,576, and is refused whole.
    if (s->body.size() + n > WebRequest::kBodyLimit) {
        s->tooLarge = true;
        return 0;  // aborts the transfer with a write error
    }
    s->body.append(data, n);
    return n;
}

// Fixed texts: curl's own messages can name the host or the address.
std::string describe(CURLcode code, bool tooLarge) {
    // Goes before the switch because curl reports the short count from onBody() only as a write
    // error, which would fall to the default text.
    if (tooLarge) return "Response body too large";
    switch (code) {
        case CURLE_FILESIZE_EXCEEDED:
            return "Response body too large";
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return "Cannot resolve destination host";
        case CURLE_COULDNT_CONNECT:
            return "Cannot connect to destination host";
        case CURLE_OPERATION_TIMEDOUT:
            return "Request timeout";
        case CURLE_UNSUPPORTED_PROTOCOL:
            return "Unsupported protocol";
        case CURLE_URL_MALFORMAT:
            return "Malformed URL";
        case CURLE_TOO_MANY_REDIRECTS:
            return "Redirect limit exceeded";
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
            return "Unable to complete SSL connection";
        case CURLE_GOT_NOTHING:
        case CURLE_RECV_ERROR:
        case CURLE_PARTIAL_FILE:
            return "Connection lost before the reply was complete";
        case CURLE_SEND_ERROR:
            return "Failed to send the request";
        default:
            return std::string("Request failed: ") + curl_easy_strerror(code);
    }
}

// May be called repeatedly: the null handle marks a State already detached or not started. The
// handle has to leave the multi handle before it is freed.
void detach(WebRequest::State* s) {
    if (!s->easy) return;
    Transfers& t = transfers();
    curl_multi_remove_handle(t.multi, s->easy);
    curl_easy_cleanup(s->easy);
    s->easy = nullptr;
    std::erase(t.active, s);
}

// Gives a request that could not start the same form as a finished one, so callers find the
// failure through isDone() and error() and need no separate path.
std::shared_ptr<WebRequest::State> failedAtOnce(std::string error) {
    auto s = std::make_shared<WebRequest::State>();
    s->finish(true, std::move(error));
    return s;
}

// The State receives the easy handle only after the multi handle accepts it. On the earlier
// failure paths its destructor therefore has nothing to detach, and the handle is freed here just
// once.
std::shared_ptr<WebRequest::State> start(const std::string& url, const std::string* postBody) {
    if (url.empty()) return failedAtOnce("No server address configured");
    Transfers& t = transfers();
    auto s = std::make_shared<WebRequest::State>();
    CURL* e = curl_easy_init();
    if (!e) return failedAtOnce("Request failed: out of memory");
    // Curl reads a timeout of 0 as its default rather than as no time at all, so a tiny setting is
    // raised: 0.0004 s becomes 0.4 ms, is cut to 0, and ends up as 1.
    const long timeoutMs = std::max(1L, static_cast<long>(t.timeoutSeconds * 1000.0));
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    // Lets curl refuse a reply by its announced length; onBody() counts the bytes that really
    // arrive, which covers replies that announce none.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(WebRequest::kBodyLimit));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, s.get());
    curl_easy_setopt(e, CURLOPT_PRIVATE, s.get());
    if (postBody) {
        // The size must be set before COPYPOSTFIELDS, which copies that many bytes at once. The
        // copy is needed because the body is a local of Post() and is gone before the transfer
        // runs.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody->size()));
        curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, postBody->c_str());
    }
    if (curl_multi_add_handle(t.multi, e) != CURLM_OK) {
        curl_easy_cleanup(e);
        return failedAtOnce("Request failed: cannot start the transfer");
    }
    s->easy = e;
    t.active.push_back(s.get());
    return s;
}

}  // namespace

WebRequest::State::~State() {
    detach(this);
}

// Detaching frees the easy handle, so whatever is wanted from it must be read before this call.
// The body is left alone; callers clear it where a partial one must not be seen.
void WebRequest::State::finish(bool failedNow, std::string errorText) {
    detach(this);
    done = true;
    failed = failedNow;
    error = std::move(errorText);
}

WebRequest WebRequest::Get(const std::string& url) {
    return WebRequest(start(url, nullptr));
}

WebRequest WebRequest::Post(const std::string& url, const QueryPairs& form) {
    std::string body = FormEncode(form);
    return WebRequest(start(url, &body));
}

WebRequest::WebRequest() : state_(failedAtOnce("No request")) {}
WebRequest::WebRequest(WebRequest&&) noexcept = default;
// The old transfer is aborted explicitly, since a WaitFor may still share its State and dropping
// our pointer alone would leave it running.
WebRequest& WebRequest::operator=(WebRequest&& o) noexcept {
    if (this != &o) {
        Abort();
        state_ = std::move(o.state_);
    }
    return *this;
}
WebRequest::~WebRequest() {
    Abort();
}

bool WebRequest::isDone() const {
    // A moved-from request has no State; it reads as done and failed, with the text "No request".
    return !state_ || state_->done;
}
bool WebRequest::isError() const {
    return !state_ || state_->failed;
}
const std::string& WebRequest::error() const {
    static const std::string moved = "No request";
    return state_ ? state_->error : moved;
}
long WebRequest::responseCode() const {
    return state_ ? state_->code : 0;
}
const std::string& WebRequest::text() const {
    static const std::string none;
    return state_ ? state_->body : none;
}

void WebRequest::Abort() {
    if (state_) state_->abort();
}

// Both callbacks own a share of the State, so they stay valid after the WebRequest is gone. Its
// destructor aborts the State, and the waiter then sees done.
WebRequest::operator WaitFor() const {
    std::shared_ptr<State> s = state_;
    if (!s) return {};
    return WaitFor{[s] { return s->done; }, [s] { s->abort(); }};
}

void WebRequest::setTimeout(double seconds) {
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        log::warning("web request timeout must be a finite number above zero; keeping the current one");
        return;
    }
    // In milliseconds it must fit the transfer's long.
    transfers().timeoutSeconds = std::min(seconds, kMaxTimeoutSeconds);
}
double WebRequest::timeout() {
    return transfers().timeoutSeconds;
}
int WebRequest::activeCount() {
    return static_cast<int>(transfers().active.size());
}

void WebRequest::Poll() {
    Transfers& t = transfers();
    if (t.active.empty()) return;
    int running = 0;
    curl_multi_perform(t.multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(t.multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURL* e = msg->easy_handle;
        // Copied out along with the handle, because finish() removes that handle and msg does not
        // survive the removal.
        const CURLcode result = msg->data.result;
        State* s = nullptr;
        curl_easy_getinfo(e, CURLINFO_PRIVATE, &s);
        if (!s) continue;
        long code = 0;
        curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &code);
        // Stored before the result is judged, so a transfer that breaks off after the headers
        // still reports its status.
        s->code = code;
        if (result != CURLE_OK) {
            s->body.clear();
            s->finish(true, describe(result, s->tooLarge));
        } else {
            // Curl counts an answered 404 as a success, so the status is tested here. The body is
            // kept, as it may explain the error.
            if (code >= 400)
                s->finish(true, "HTTP error " + std::to_string(code));
            else
                s->finish(false, "");
        }
    }
}

}  // namespace engine
