/*
 * Answers test requests on the loopback address from a background thread. Each GET or POST is
 * recorded first and then passed to the handler routed for its exact path, with 404 as the
 * fallback; a test sets routes, lets the game send, and reads the records back. Routes and records
 * are shared between the test and the server's threads, so both are touched only under one mutex.
 * For failure cases there are also a socket that listens but never answers and a port number whose
 * socket is already closed.
 */
#include "tests/support/http_server.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace testsupport {

std::string HttpRequestRecord::param(const std::string& key) const {
    // A missing key and an empty value both give "". When a key repeats, find may return any of
    // its values, so look in params to tell repeats apart.
    auto it = params.find(key);
    return it == params.end() ? std::string() : it->second;
}

struct HttpServer::Impl {
    httplib::Server server;
    std::thread thread;
    mutable std::mutex mutex;
    std::map<std::string, Handler> routes;
    std::vector<HttpRequestRecord> records;

    void serve(const httplib::Request& req, httplib::Response& res) {
        HttpRequestRecord rec;
        rec.method = req.method;
        rec.path = req.path;
        rec.target = req.target;
        rec.body = req.body;
        rec.contentType = req.get_header_value("Content-Type");
        for (const auto& [k, v] : req.params) rec.params.emplace(k, v);
        Handler handler;
        {
            // The lock covers only the record and a copy of the handler. The handler runs after it
            // is released, so it may itself call requests() or route() without a deadlock. As the
            // record comes before the answer, a client that has its reply is already counted.
            std::lock_guard lock(mutex);
            records.push_back(rec);
            if (auto it = routes.find(req.path); it != routes.end()) handler = it->second;
        }
        HttpReply reply = handler ? handler(rec) : HttpReply{404, "not found", "text/plain"};
        res.status = reply.status;
        if (!reply.chunked) {
            res.set_content(reply.body, reply.contentType.c_str());
            return;
        }
        // The provider runs after serve() has returned, so it must share ownership of the body
        // instead of pointing at a local.
        auto body = std::make_shared<std::string>(std::move(reply.body));
        res.set_chunked_content_provider(reply.contentType, [body](size_t offset, httplib::DataSink& sink) {
            if (offset < body->size()) {
                // A body of 150,000 bytes leaves as 65,536, 65,536 and 18,928; the next call finds
                // the offset at the end and closes the stream. An empty body closes it on the
                // first call.
                size_t n = std::min<size_t>(64 * 1024, body->size() - offset);
                sink.write(body->data() + offset, n);
            } else {
                sink.done();
            }
            return true;
        });
    }
};

HttpServer::HttpServer() : impl_(std::make_unique<Impl>()) {
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { impl_->serve(req, res); };
    impl_->server.Get(".*", handler);
    impl_->server.Post(".*", handler);
    // One request per connection, so stopping never waits on an idle keep-alive.
    impl_->server.set_keep_alive_max_count(1);
    // The port is fixed before the thread starts, so baseUrl() is valid as soon as the constructor
    // returns.
    port_ = impl_->server.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("cannot bind a test HTTP server");
    // The socket already listens: connections made before the loop runs wait in the backlog.
    impl_->thread = std::thread([this] { impl_->server.listen_after_bind(); });
    // stop() is a no-op until the loop runs; a server dropped at once would
    // then leave its thread blocked in accept for good.
    for (int i = 0; i < 5000 && !impl_->server.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

HttpServer::~HttpServer() {
    // Stopping first lets the listening loop return; the join would otherwise wait forever.
    impl_->server.stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

std::string HttpServer::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

std::string HttpServer::url(std::string_view pathAndQuery) const {
    return baseUrl() + std::string(pathAndQuery);
}

void HttpServer::reply(const std::string& path, int status, std::string body, std::string contentType) {
    route(path,
          [status, body = std::move(body), contentType = std::move(contentType)](const HttpRequestRecord&) {
              return HttpReply{status, body, contentType};
          });
}

void HttpServer::route(const std::string& path, Handler handler) {
    std::lock_guard lock(impl_->mutex);
    impl_->routes[path] = std::move(handler);
}

std::vector<HttpRequestRecord> HttpServer::requests() const {
    std::lock_guard lock(impl_->mutex);
    // A copy made under the lock, so the caller can walk it while new requests arrive.
    return impl_->records;
}

size_t HttpServer::requestCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->records.size();
}

namespace {
int boundSocket(int& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("cannot make a socket");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free one, which getsockname then reads back. The caller owns
    // the returned descriptor.
    addr.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        throw std::runtime_error("cannot bind a socket");
    }
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}
}  // namespace

SilentServer::SilentServer() {
    fd_ = boundSocket(port_);
    // Never accepted: the kernel completes the handshake and the request sits unread.
    ::listen(fd_, 16);
}

SilentServer::~SilentServer() {
    if (fd_ >= 0) ::close(fd_);
}

std::string SilentServer::url(std::string_view pathAndQuery) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(pathAndQuery);
}

int closedPort() {
    int port = 0;
    // The socket is bound but never listens, so the port was free and, once closed, refuses
    // connections until something else takes it.
    int fd = boundSocket(port);
    ::close(fd);
    return port;
}

}  // namespace testsupport
