/*
 * Plays games from the choice of game to the way out, for three store settings with four choices
 * each, every time with a fresh player.
 */
#include <gmock/gmock.h>

#include "support/player/matching_player.h"
#include "support/player/routes.h"

namespace plumora {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

TEST(WholeMatchingGame, IsWonThroughTheCelebrationAndLeftByTouchRemoteAndController) {
    using enum GameKind;
    for (const char* store : {"", "Amazon FTV", "Ouya"}) {
        for (const GameChoice& choice :
             {GameChoice{NumbersToEquations, Sign::Times, 7, PlayMode::ShowMe},
              GameChoice{NumbersToEquations, Sign::DividedBy, 15, PlayMode::Memory},
              GameChoice{EquationsToEquations, Sign::DividedBy, 9, PlayMode::ShowMe},
              GameChoice{EquationsToEquations, Sign::Times, 8, PlayMode::Memory}}) {
            SCOPED_TRACE(testing::Message() << store << ", range " << choice.rangeButton);
            Player player{*store ? Player::Setup{{"--store", store}} : Player::Setup{}};
            MatchingPlayer matcher{player};
            startGame(player, choice);
            // The fourth win brings the one celebration; the fifth shows that play goes on after
            // it.
            matcher.winLevels(5);
            EXPECT_THAT(player.heard("youreDoingGreat"), SizeIs(1));
            EXPECT_THAT(player.logged(JournalEntry::Kind::Missing), IsEmpty());

            // Back is pressed only once the board is up, since during a flight of balloons the
            // back key pops one instead.
            matcher.waitForBoard();
            pressBack(player);
            player.waitForInput();
            EXPECT_EQ(player.state(), ScreenState::Range);
        }
    }
}

}  // namespace
}  // namespace plumora
