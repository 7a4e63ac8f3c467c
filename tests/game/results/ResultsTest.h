#pragma once

#include "game/combat/Trap.h"
#include "game/core/DebugConsole.h"
#include "game/core/Translation.h"
#include "game/profile/BattleLevelDataManager.h"
#include "game/profile/StarEvaluationDataController.h"
#include "game/profile/UnlockLayer.h"
#include "game/results/GameResultLayer.h"
#include "game/results/PauseLayer.h"
#include "game/support/Sight.h"
#include "play/PlayTest.h"

namespace lanehold {

/// Short cuts to the end of a battle, and what its two screens show.
class ResultsTest : public PlayTest {
protected:
    using PlayTest::PlayTest;

    /// Longer than any opening or closing of these screens.
    static constexpr float kSettleSeconds = 4;

    static GameResultLayer* result() { return GameResultLayer::shared(); }
    static PauseLayer* pause() { return PauseLayer::shared(); }
    static UnlockLayer* popup() { return UnlockLayer::shared(); }
    static BattleLevelDataManager& data() { return *BattleLevelDataManager::shared(); }
    static bool showsMenu() { return findButton("onLobbyItemUp", result()) != nullptr; }

    /// These two return while the result screen is still dropping in.
    bool win() {
        onConsoleCommand("win");
        const bool ended = standBy();
        data().getGameResultManager()->setForceWinGame(false);
        return ended && data().isLevelWin();
    }
    bool lose() {
        battle().getRoad()->getStronghold(TT_Player)->setHealth(-1);
        return standBy() && !data().isLevelWin();
    }

    /// Until it has opened and a person could have seen it, it takes neither a tap nor the key.
    bool openPause() {
        const bool pressed = press("onPauseUp");
        pilot.run(1);
        return pressed && pause()->isVisible();
    }

    static Node* findCondition(Node* screen, int index) {
        return sight::label(*screen, localText(starDescriptionKey(*data().getLevelAttribute(), index)));
    }

    /// The conditions that hold a star are in `color` and the others white, and there is a `picture` for each star.
    /// Returns how many.
    static int expectStars(Node* screen, Color3 color, const char* picture) {
        int stars = 0;
        for (int i = 0; i < kStarConditions; ++i) {
            const bool held = StarEvaluationDataController::shared()->isObtainStar(i);
            Node* condition = findCondition(screen, i);
            EXPECT_TRUE(condition && condition->getColor() == (held ? color : kWhite)) << "condition " << i;
            stars += held;
        }
        EXPECT_EQ(std::ssize(sight::pictures(*screen, picture)), stars);
        return stars;
    }
};

}  // namespace lanehold
