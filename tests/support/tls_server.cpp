/*
 * Runs an httplib server on a thread of its own and makes it answer, or fail to answer, as a test
 * has asked. The constructor makes a key and certificate, writes the file of trusted certificates
 * and binds a free port before the thread starts. Requests arrive on httplib's threads, where
 * `State::answer` notes the target, looks up its reply and lets `fillIn` shape the response. The
 * test's thread changes the replies and takes the requests through the same mutex. The destructor
 * has to wake waiting handlers before it joins the thread.
 */
#include "support/tls_server.h"

#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "support/temp_folder.h"

namespace plumora {
namespace {

constexpr const char* loopback = "127.0.0.1";
constexpr long secondsPerDay = 24L * 60 * 60;

/// A new key and a certificate that it has signed for itself.
struct Identity {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), X509_free};

    // The issuer is a copy of the subject, so the subject's name must be set first. The signature
    // covers all the other fields and has to come last.
    explicit Identity(Certificate kind) {
        X509* x509 = certificate.get();
        X509_set_version(x509, X509_VERSION_3);
        // Starts two days back so that an expired certificate still has a proper span, from two
        // days ago to one day ago. The others run from two days ago until tomorrow.
        X509_gmtime_adj(X509_getm_notBefore(x509), -2 * secondsPerDay);
        X509_gmtime_adj(X509_getm_notAfter(x509),
                        kind == Certificate::Expired ? -secondsPerDay : secondsPerDay);
        X509_NAME_add_entry_by_NID(X509_get_subject_name(x509), NID_commonName, MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("Plumora tests"), -1, -1, 0);
        X509_set_issuer_name(x509, X509_get_subject_name(x509));
        addHost(kind == Certificate::ForAnotherHost ? "DNS:example.org" : std::string{"IP:"} + loopback);
        X509_set_pubkey(x509, key.get());
        X509_sign(x509, key.get(), EVP_sha256());
    }

    void addHost(const std::string& name) const {
        X509_EXTENSION* names = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, name.c_str());
        // Adds a copy at the end, so the extension made here still has to be freed.
        X509_add_ext(certificate.get(), names, -1);
        X509_EXTENSION_free(names);
    }

    void writeCertificate(const std::filesystem::path& path) const {
        const std::unique_ptr<BIO, decltype(&BIO_free)> file{BIO_new_file(path.c_str(), "w"), BIO_free};
        PEM_write_bio_X509(file.get(), certificate.get());
    }
};

std::unique_ptr<httplib::Server> makeServer(Certificate kind, const std::filesystem::path& caFile) {
    const Identity identity{kind};
    // The client is told to trust a second, unrelated certificate, so the one that the server
    // shows leads to nothing it knows.
    if (kind == Certificate::Untrusted) {
        Identity{Certificate::Valid}.writeCertificate(caFile);
    } else {
        identity.writeCertificate(caFile);
    }
    if (kind == Certificate::None) return std::make_unique<httplib::Server>();
    // OpenSSL counts references, so the server keeps the certificate and key when `identity` goes.
    return std::make_unique<httplib::SSLServer>(identity.certificate.get(), identity.key.get());
}

void fillIn(httplib::Response& response, const Reply& reply) {
    constexpr const char* type = "application/octet-stream";
    // Copies the body because httplib calls the provider after the handler has returned, when
    // `reply` no longer exists.
    const auto send = [body = reply.body](std::size_t /*offset*/, httplib::DataSink& sink) {
        return sink.write(body.data(), body.size());
    };
    // Returning false makes httplib drop the connection.
    const auto sendAndBreak = [send](std::size_t offset, httplib::DataSink& sink) {
        send(offset, sink);
        return false;
    };
    const auto sendAndEnd = [send](std::size_t offset, httplib::DataSink& sink) {
        send(offset, sink);
        sink.done();
        return true;
    };
    response.status = reply.status;
    if (!reply.location.empty()) response.set_header("Location", reply.location);
    switch (reply.delivery) {
        case Reply::Delivery::Chunked: return response.set_chunked_content_provider(type, sendAndEnd);
        case Reply::Delivery::Cut:
            // One more than will be sent: for a body of 10 bytes the client is promised 11, and
            // can tell that the end is missing.
            response.set_header("Content-Length", std::to_string(reply.body.size() + 1));
            [[fallthrough]];
        case Reply::Delivery::CutUnannounced: return response.set_content_provider(type, sendAndBreak);
        // `send` never calls `done`, so httplib calls it again and again until a write fails.
        case Reply::Delivery::Endless: return response.set_chunked_content_provider(type, send);
        // Also reached by `Never`, once the server is stopping and the wait in `answer` is over.
        default: return response.set_content(reply.body, type);
    }
}

}  // namespace

struct TlsServer::State {
    TempFolder folder;
    std::unique_ptr<httplib::Server> server;
    int port = 0;
    std::thread thread;

    std::mutex mutex;  ///< Guards all below.
    std::map<std::string, Reply> replies;
    std::vector<std::string> requests;
    bool stopping = false;
    std::condition_variable stopped;

    void answer(const httplib::Request& request, httplib::Response& response) {
        // A lock that `wait` can release; otherwise one request without an answer would block the
        // others, and `serve` and the destructor too.
        std::unique_lock lock{mutex};
        // Noted before the reply is chosen, so targets that get a 404 or no answer are listed as
        // well.
        requests.push_back(request.target);
        // A copy, as `serve` may replace the entry during the wait.
        const Reply reply =
            replies.contains(request.target) ? replies.at(request.target) : Reply{"<h1>Not Found</h1>", 404};
        if (reply.delivery == Reply::Delivery::Never) stopped.wait(lock, [this] { return stopping; });
        fillIn(response, reply);
    }
};

TlsServer::TlsServer(Certificate certificate) : state_(std::make_unique<State>()) {
    setenv("no_proxy", loopback, /*replace=*/1);  // A developer's proxy could not reach this server.
    state_->server = makeServer(certificate, caFile());
    httplib::Server& server = *state_->server;
    server.set_keep_alive_max_count(1);  // An idle connection would hold up the end of the test.
    // Unlike a dot, this also matches line breaks, which an escaped path can contain once it is
    // decoded.
    server.Get("[\\s\\S]*",
               [this](const auto& request, auto& response) { state_->answer(request, response); });
    // Binding here, before the thread starts, makes the port known to `host` as soon as the
    // constructor returns.
    state_->port = server.bind_to_any_port(loopback);
    if (state_->port < 0) throw std::runtime_error{"cannot start a server on loopback"};
    state_->thread = std::thread{[&server] { server.listen_after_bind(); }};
    while (!server.is_running()) std::this_thread::yield();  // Until then it would not hear `stop`.
}

TlsServer::~TlsServer() {
    {
        // Set under the mutex so that a handler cannot check the flag, miss the change and then
        // sleep through the notification. Without the flag a handler in `Never` would wait for
        // ever, and so would `join`.
        const std::scoped_lock lock{state_->mutex};
        state_->stopping = true;
    }
    state_->stopped.notify_all();
    state_->server->stop();
    state_->thread.join();
}

std::string TlsServer::host() const {
    return std::string{loopback} + ":" + std::to_string(state_->port);
}

std::string TlsServer::url(const std::string& target) const {
    return "https://" + host() + target;
}

std::filesystem::path TlsServer::caFile() const {
    return state_->folder.path() / "trusted.pem";
}

void TlsServer::serve(const std::string& target, Reply reply) {
    const std::scoped_lock lock{state_->mutex};
    // A second reply for the same target replaces the first.
    state_->replies[target] = std::move(reply);
}

std::vector<std::string> TlsServer::takeRequests() {
    const std::scoped_lock lock{state_->mutex};
    return std::exchange(state_->requests, {});
}

}  // namespace plumora
