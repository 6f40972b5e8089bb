/*
 * Picks one promotion at construction, parks it hidden above the screen, and slides it in and out
 * on request. The parents' setting is read at each slide in, not at the choice, so a change to it
 * counts the next time the title comes.
 */
#include "menus/title/promo_tile.h"

namespace plumora {
namespace {

constexpr double parkedY = -100;

}  // namespace

PromoTile::PromoTile(Shell& shell, Zandrel& zandrel) : shell_(shell), scope_(shell.timeline) {
    if (!shell.variant.promoEnabled || shell.variant.appStore == StoreName::Samsung) return;
    const auto option = zandrel.selectWeightedOption();
    // With no option the node stays empty and the link an empty string.
    if (!option) return;
    const Vec2 position = shell.metrics.safeTopLeft + Vec2{option->x, option->y};
    promoLink_ = option->promoURL;
    promoY_ = position.y;
    promo_ = zandrel.getImage(shell.layers.stage, *option).setPosition({position.x, parkedY}).hide();
    shell.buttons.connect(promo_, {ButtonName::Promo});
}

// An unset setting counts as off here, because an empty optional does not equal true.
void PromoTile::slideInPromo() {
    if (shell_.savedData().enablePromo == true && !shell_.variant.isCursorBuild()) {
        scope_.tween(promo_, {.y = promoY_, .alpha = 1});
    }
}

void PromoTile::slideOutPromo() {
    scope_.tween(promo_, {.y = parkedY, .alpha = 0});
}

}  // namespace plumora
