#pragma once

#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/core/duration.h"
#include "support/temp_folder.h"
#include "support/tls_server.h"

namespace plumora {

/// One way for the promotion server to behave, and what a first launch on "Google Play" at 1024x768 makes of
/// it.
struct PromoCase {
    std::string name;
    Reply document;
    /// By escaped name. Each of them is asked for once, and no other.
    std::map<std::string, Reply> files;
    Certificate certificate = Certificate::Valid;

    std::set<std::string> stored;  ///< The downloads that end up in the documents folder.
    std::string tile;              ///< The picture on the title; empty for none.
    std::string link;              ///< What the tile opens; empty for nothing.
    Duration titleAt = 1100ms;     ///< At the earliest: a busy machine may keep the server waiting.

    friend std::ostream& operator<<(std::ostream& out, const PromoCase& test) { return out << test.name; }
};

const std::vector<PromoCase>& promoCases();

/// A document for "Google Play" that lists these files and shows the shipped tile.
std::string promoDocumentListing(const std::vector<std::string>& files);

/// A server that behaves as a case says, and a documents folder with bait around it.
class PromoSite {
public:
    explicit PromoSite(const PromoCase& test);

    const TlsServer& server() const { return server_; }
    std::filesystem::path documents() const { return home_.path() / "documents"; }

    /// Checks what a launch has asked for and what it has written, inside the documents folder and around it.
    void expectOnlyTheRightTraces();

private:
    const PromoCase& test_;
    TempFolder home_;
    TlsServer server_;
};

}  // namespace plumora
