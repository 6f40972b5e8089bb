#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace plumora {

/// What is wrong, if anything, with the certificate that a server shows. `None` speaks plain HTTP.
enum class Certificate { Valid, ForAnotherHost, Expired, Untrusted, None };

struct Reply {
    enum class Delivery {
        Whole,
        Chunked,
        Cut,             ///< The connection breaks before the body's last byte.
        CutUnannounced,  ///< The same, but no length was announced and no chunks are used.
        Endless,         ///< The body is sent over and over, with no length announced.
        Never,
    };

    std::string body;
    int status = 200;
    Delivery delivery = Delivery::Whole;
    std::string location;

    static Reply redirect(std::string url) { return {.status = 302, .location = std::move(url)}; }
};

/// A real HTTPS server on loopback, with a certificate made for it. It answers 404 unless told otherwise.
class TlsServer {
public:
    explicit TlsServer(Certificate certificate = Certificate::Valid);
    ~TlsServer();

    /// As "HOST:PORT".
    std::string host() const;
    std::string url(const std::string& target) const;
    /// The certificates that a client should be told to trust.
    std::filesystem::path caFile() const;

    /// `target` is the path as it is sent, escapes and all.
    void serve(const std::string& target, Reply reply);
    /// The targets that were asked for since the last call, in order.
    std::vector<std::string> takeRequests();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace plumora
