#pragma once
// Local HTTP servers for tests, on 127.0.0.1 at a free port:
//   HttpServer    answers from routes the test sets, records every request
//   SilentServer  accepts connections and never answers (timeouts)
//   closedPort()  a port where nothing listens (refused connections)
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

struct HttpRequestRecord {
    std::string method;
    std::string path;
    std::string target;                              // path and query exactly as sent, still encoded
    std::multimap<std::string, std::string> params;  // decoded query (and form) fields
    std::string body;
    std::string contentType;
    std::string param(const std::string& key) const;
};

struct HttpReply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    bool chunked = false;  // sent without a length, as a stream
};

class HttpServer {
public:
    using Handler = std::function<HttpReply(const HttpRequestRecord&)>;

    HttpServer();
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>"
    std::string baseUrl() const;
    std::string url(std::string_view pathAndQuery) const;

    // Routes for GET and POST by exact path; anything else answers 404.
    void reply(const std::string& path, int status, std::string body, std::string contentType = "text/plain");
    void route(const std::string& path, Handler handler);

    std::vector<HttpRequestRecord> requests() const;
    size_t requestCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int port_ = 0;
};

class SilentServer {
public:
    SilentServer();
    ~SilentServer();
    SilentServer(const SilentServer&) = delete;
    int port() const { return port_; }
    std::string url(std::string_view pathAndQuery) const;

private:
    int fd_ = -1;
    int port_ = 0;
};

int closedPort();

}  // namespace testsupport
