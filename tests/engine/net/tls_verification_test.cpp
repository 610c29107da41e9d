// HTTPS peers are verified: a server with a self-signed certificate is
// refused, and the server sees the client reject its certificate.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "engine/core/engine.h"
#include "engine/net/web_request.h"
#include "tests/support/test_world.h"

using namespace engine;

namespace {

// A TLS server on 127.0.0.1 with a fresh self-signed certificate, for one
// connection; it records why its handshake ended.
class SelfSignedServer {
public:
    // Builds the certificate, then the listening socket, and starts the thread last, because
    // serveOne uses ctx_ and fd_ from the moment it runs.
    SelfSignedServer() {
        key_ = EVP_EC_gen("P-256");
        cert_ = X509_new();
        ASN1_INTEGER_set(X509_get_serialNumber(cert_), 1);
        // Valid from a minute ago to an hour ahead, so the dates give the client no reason to
        // refuse.
        X509_gmtime_adj(X509_getm_notBefore(cert_), -60);
        X509_gmtime_adj(X509_getm_notAfter(cert_), 3600);
        X509_set_pubkey(cert_, key_);
        X509_NAME* name = X509_get_subject_name(cert_);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Issuer equals subject and the key signs itself, so no authority stands behind the
        // certificate.
        X509_set_issuer_name(cert_, name);
        // The address the client dials is listed as an IP entry, so the name matches and only the
        // missing trust is left to object to.
        X509_EXTENSION* san = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
        X509_add_ext(cert_, san, -1);
        X509_EXTENSION_free(san);
        // Signing comes last because the signature covers every field set above.
        X509_sign(cert_, key_, EVP_sha256());

        ctx_ = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate(ctx_, cert_);
        SSL_CTX_use_PrivateKey(ctx_, key_);

        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        // The address was zeroed, so bind asked for port 0 and the system picked a free one;
        // getsockname has just read it back.
        port_ = ntohs(addr.sin_port);
        ::listen(fd_, 4);
        thread_ = std::thread([this] { serveOne(); });
    }
    ~SelfSignedServer() {
        ::shutdown(fd_, SHUT_RDWR);
        // The shutdown above wakes an accept that is still waiting, so the join can return even if
        // no client ever came. The descriptor is closed only after the thread has stopped using
        // it.
        thread_.join();
        ::close(fd_);
        SSL_CTX_free(ctx_);
        X509_free(cert_);
        EVP_PKEY_free(key_);
    }
    int port() const { return port_; }
    // Set once the handshake has ended.
    std::string handshakeError() const { return done_ ? error_ : std::string(); }
    bool done() const { return done_; }

private:
    void serveOne() {
        int c = ::accept(fd_, nullptr, nullptr);
        if (c < 0) return;
        SSL* ssl = SSL_new(ctx_);
        SSL_set_fd(ssl, c);
        if (SSL_accept(ssl) <= 0) {
            char buf[256];
            // OpenSSL keeps its error queue per thread, so the text must be fetched here, on the
            // thread that ran the handshake.
            ERR_error_string_n(ERR_get_error(), buf, sizeof buf);
            error_ = buf;
        } else {
            error_ = "handshake completed";
        }
        SSL_free(ssl);
        ::close(c);
        // Stored after error_ is written: a reader that sees true through the atomic also sees the
        // finished text.
        done_ = true;
    }

    EVP_PKEY* key_ = nullptr;
    X509* cert_ = nullptr;
    SSL_CTX* ctx_ = nullptr;
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::string error_;
    std::atomic<bool> done_{false};
};

class TlsTest : public testsupport::WorldTest {};

TEST_F(TlsTest, SelfSignedCertificateIsRefused) {
    SelfSignedServer server;
    const std::string url = "https://127.0.0.1:" + std::to_string(server.port()) + "/api?id=secret-device-id";
    WebRequest r = WebRequest::Get(url);
    // One deadline of 20 seconds covers both waiting loops.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!r.isDone() && std::chrono::steady_clock::now() < end) {
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(r.isDone());
    EXPECT_TRUE(r.isError());
    EXPECT_EQ(r.error(), "Unable to complete SSL connection");
    EXPECT_EQ(r.error().find("127.0.0.1"), std::string::npos);
    // The server ends its handshake on its own thread, so this loop sleeps without stepping
    // frames.
    while (!server.done() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The client turned the certificate down (an "unknown CA" alert), not some other fault.
    EXPECT_NE(server.handshakeError().find("unknown ca"), std::string::npos) << server.handshakeError();
}

}  // namespace
