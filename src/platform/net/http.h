#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/system/files.h"
#include "platform/time/scope.h"

namespace plumora {

struct HttpResponse {
    /// No complete answer: no connection, a bad certificate, a cut or oversized body.
    bool networkError = false;
    int status = 0;
    std::string body;
    /// Only the closing of the connection ended the body, so a cut would have looked just the same.
    bool mayBeCut = false;

    bool ok() const { return !networkError && status == 200; }
};

/// An HTTPS client that verifies certificates, follows redirects only to HTTPS and never blocks a tick.
class Http {
public:
    using Listener = std::function<void(const HttpResponse&)>;

    /// `caFile` holds the certificates to trust; empty for the system's.
    Http(const Files& files, std::filesystem::path caFile);
    ~Http();

    Task get(Scope& owner, const std::string& url, std::size_t maxBytes, Listener listener);
    /// Like `get`, but a complete answer with status 200 is put into the documents folder, atomically. One
    /// that may be cut counts as a network error: once stored, it would pass for whole.
    Task download(Scope& owner, const std::string& url, const std::string& document, std::size_t maxBytes,
                  Listener listener);

    // For the hosts.

    /// Moves the requests on and calls the listeners of those that have ended.
    void pump();
    bool busy() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// Percent-encodes all but the unreserved characters, for one segment of a URL's path.
std::string escapeUrlSegment(std::string_view text);

}  // namespace plumora
