#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/journal.h"

namespace plumora {

/// Whether `url` leads to the web or to an app store, and so never to a file or a program of this device.
bool isSafeLink(std::string_view url);

/// Opens links in the system's browser or store.
class Links {
public:
    using Opener = std::function<void(const std::string& url)>;

    Links(Opener opener, Journal& journal) : opener_(std::move(opener)), journal_(journal) {}

    /// An empty or unsafe link opens nothing.
    void open(const std::string& url);

private:
    Opener opener_;
    Journal& journal_;
};

}  // namespace plumora
