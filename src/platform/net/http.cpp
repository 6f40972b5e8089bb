#include "platform/net/http.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include <curl/curl.h>

namespace plumora {
namespace {

constexpr long maxRedirects = 5;

using Session = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;

/// The library is never cleaned up again: an abandoned name look-up may still be running in its thread.
Session openSession() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return {curl_multi_init(), curl_multi_cleanup};
}

/// One GET, which runs in its session for as long as this object lives.
class Request : public Job {
public:
    Request(CURLM* session, std::size_t maxBytes, Http::Listener listener)
        : session_(session), maxBytes_(maxBytes), listener_(std::move(listener)) {}

    ~Request() override {
        curl_multi_remove_handle(session_, transfer_);
        curl_easy_cleanup(transfer_);
    }

    void send(const std::string& url, const std::filesystem::path& caFile) {
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "https");  // Binds redirects as well.
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, maxRedirects);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // Or else cancelling would wait for a name look-up to end.
        set(CURLOPT_WRITEFUNCTION, &Request::receive);
        set(CURLOPT_WRITEDATA, this);
        trust(caFile);
        if (curl_multi_add_handle(session_, transfer_) != CURLM_OK) outcome_ = CURLE_FAILED_INIT;
    }

    void hear(const CURLMsg& message) {
        if (message.msg == CURLMSG_DONE && message.easy_handle == transfer_) outcome_ = message.data.result;
    }

    /// Calls the listener, once, when the transfer is over.
    void deliver() {
        if (!outcome_ || ended()) return;
        end();
        if (outcome_ != CURLE_OK) return listener_({.networkError = true});
        long status = 0;
        curl_easy_getinfo(transfer_, CURLINFO_RESPONSE_CODE, &status);
        listener_(
            {.status = static_cast<int>(status), .body = std::move(body_), .mayBeCut = !hasMarkedEnd()});
    }

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        // A request that lacks one of its safeguards must not count as answered.
        if (curl_easy_setopt(transfer_, option, value) != CURLE_OK) outcome_ = CURLE_FAILED_INIT;
    }

    void trust(const std::filesystem::path& caFile) {
        constexpr const char* none = nullptr;
        if (!caFile.empty()) {
            set(CURLOPT_CAINFO, caFile.c_str());
            set(CURLOPT_CAPATH, none);
        } else if (curl_version_info(CURLVERSION_NOW)->capath) {
            // The system's folder gives the one certificate needed; parsing its whole bundle stalls a tick.
            set(CURLOPT_CAINFO, none);
        }
    }

    /// By a length, a last chunk or HTTP/2 frames. TLS has a mark too, but curl does not report its lack.
    bool hasMarkedEnd() const {
        curl_off_t length = -1;
        long version = 0;
        curl_header* encoding = nullptr;
        curl_easy_getinfo(transfer_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        curl_easy_getinfo(transfer_, CURLINFO_HTTP_VERSION, &version);
        curl_easy_header(transfer_, "Transfer-Encoding", 0, CURLH_HEADER, /*request=*/-1, &encoding);
        const bool chunked = encoding && curl_strequal(encoding->value, "chunked");
        return length >= 0 || chunked || version >= CURL_HTTP_VERSION_2;
    }

    static std::size_t receive(const char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        Request& request = *static_cast<Request*>(self);
        if (count > request.maxBytes_ - request.body_.size()) return CURL_WRITEFUNC_ERROR;
        request.body_.append(bytes, count);
        return count;
    }

    CURLM* session_;
    CURL* transfer_ = curl_easy_init();
    std::size_t maxBytes_;
    Http::Listener listener_;
    std::string body_;
    std::optional<CURLcode> outcome_;
};

}  // namespace

struct Http::State {
    const Files& files;
    std::filesystem::path caFile;
    Session session{nullptr, curl_multi_cleanup};  ///< Opened by the first request; most runs make none.
    std::vector<std::shared_ptr<Request>> requests;

    void sweep() {
        std::erase_if(requests, [](const auto& request) { return request->ended(); });
    }

    void transfer() const {
        int count = 0;
        curl_multi_perform(session.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(session.get(), &count)) {
            for (const auto& request : requests) request->hear(*message);
        }
    }
};

Http::Http(const Files& files, std::filesystem::path caFile)
    : state_(std::make_unique<State>(State{files, std::move(caFile)})) {}

Http::~Http() = default;

Task Http::get(Scope& owner, const std::string& url, std::size_t maxBytes, Listener listener) {
    if (!state_->session) state_->session = openSession();
    const auto request = std::make_shared<Request>(state_->session.get(), maxBytes, std::move(listener));
    request->send(url, state_->caFile);
    state_->requests.push_back(request);
    return owner.adopt(request);
}

Task Http::download(Scope& owner, const std::string& url, const std::string& document, std::size_t maxBytes,
                    Listener listener) {
    auto store = [&files = state_->files, document, next = std::move(listener)](const HttpResponse& answer) {
        if (answer.mayBeCut) return next({.networkError = true});
        if (answer.ok()) files.write(document, answer.body);
        next(answer);
    };
    return get(owner, url, maxBytes, std::move(store));
}

void Http::pump() {
    state_->sweep();
    if (state_->requests.empty()) return;
    state_->transfer();
    const auto requests = state_->requests;  // A listener may start others.
    for (const auto& request : requests) request->deliver();
    state_->sweep();
}

bool Http::busy() const {
    return std::ranges::any_of(state_->requests, [](const auto& request) { return !request->ended(); });
}

std::string escapeUrlSegment(std::string_view text) {
    constexpr std::string_view unreservedMarks = "-._~";
    constexpr std::string_view hexDigits = "0123456789ABCDEF";
    std::string escaped;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (std::isalnum(byte) || unreservedMarks.find(character) != std::string_view::npos) {
            escaped += character;
        } else {
            escaped += {'%', hexDigits[byte / 16], hexDigits[byte % 16]};
        }
    }
    return escaped;
}

}  // namespace plumora
