#pragma once

#include "menus/title/promo_tile.h"
#include "menus/title/rating_window.h"

namespace plumora {

/// The logo and the swaying arrow that start play, and the ways to the parents' area around them.
class TitleScreen {
public:
    TitleScreen(Shell& shell, Zandrel& zandrel);

    /// Moves the band into place and then brings the rest. Input opens when all has arrived.
    void title();
    /// Gives the logo and the corners a head start on the way back from the parents' menu.
    void returnEarly();
    void closeMenu();
    void closeRateUpfront();

    const std::string& promoLink() const { return promo_.promoLink(); }

private:
    void titleAnimation2();
    void showPlayButtons();
    void playArrowFloat();

    Shell& shell_;
    Scope scope_;
    PromoTile promo_;
    RatingWindow ratingWindow_;
    Node playLogoButton_;
    Node forParentsButton_;
    Node playArrow_;
    double forParentsButtonX_;
    double playArrowX_;
    int playArrowFrame_ = 0;
    Task playArrowSway_;
    bool appStart_ = true;
};

}  // namespace plumora
