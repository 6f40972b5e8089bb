#pragma once

#include <string>

#include "parents/zandrel/zandrel.h"
#include "shell/shell.h"

namespace plumora {

/// One promotion, chosen at launch, in a corner of the title. Where there is none, all this does nothing.
class PromoTile {
public:
    PromoTile(Shell& shell, Zandrel& zandrel);

    void slideInPromo();
    void slideOutPromo();

    const std::string& promoLink() const { return promoLink_; }

private:
    Shell& shell_;
    Scope scope_;
    Node promo_;
    double promoY_ = 0;
    std::string promoLink_;
};

}  // namespace plumora
