// Whatever comes up under a finger in play takes no touch and no key that came before a person could have seen it.

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "PlayTest.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "game/combat/Trap.h"
#include "game/core/DebugConsole.h"
#include "game/hud/MonsterBar.h"
#include "game/hud/TalkLayer.h"
#include "game/hud/shoudongxuanze.h"
#include "game/lobby/HelpLayer.h"
#include "game/lobby/LobbyLayer.h"
#include "game/lobby/MapMarker.h"
#include "game/lobby/PushWindowLayer.h"
#include "game/profile/BattleLevelDataManager.h"
#include "game/profile/UnlockLayer.h"
#include "game/results/GameResultLayer.h"
#include "game/results/PauseLayer.h"
#include "game/support/Sight.h"
#include "game/upgrades/FinishCoolDownLayer.h"
#include "game/upgrades/GamblingMachine.h"
#include "game/upgrades/LockPayLayer.h"
#include "game/upgrades/SoldierLvUpLayer.h"
#include "game/upgrades/UpgradeCooldown.h"
#include "game/upgrades/UpgradeLine.h"

namespace lanehold {
namespace {

/// Seconds after a screen began to come up: before it stood whole, and after it did but too soon to have been seen.
/// The last is 0.3 s after the pop-up windows stand whole, as the players' taps that spent gems were.
constexpr std::array kTooSoon{0.02f, 0.3f, 0.55f};
/// By then every one of them stands whole and has been seen.
constexpr float kSeen = 4;

/// One thing that comes up in play, and what a touch on it or the back key would do.
struct Sighting {
    const char* name = "";
    /// Plays on until it begins to come up, and answers it.
    std::function<Node*()> bringUp = {};
    /// Where a finger busy with the battle lands: on this button of it, or else at `place`.
    std::string button = {};
    std::function<Vec2()> place = {};
    /// Whether the tap, or the back key when `keyActs`, did what it does; checked 0.2 s later, or 1 s for one that
    /// goes.
    std::function<bool()> acted = {};
    bool keyActs = false;
    /// For a screen that is going, which never stands to be seen: moments while it goes.
    std::vector<float> going = {};
    /// Further moments too soon, for one that takes longer to stand whole.
    std::vector<float> alsoTooSoon = {};
    /// Once seen, before the tap: answers what came up over it meanwhile.
    std::function<void()> settle = [] {};
    /// Puts back what the tap did, or takes away what came up.
    std::function<void()> undo = [] {};
};

class Sight : public PlayTest {
protected:
    static GameResultLayer& result() { return *GameResultLayer::shared(); }
    static PauseLayer& pause() { return *PauseLayer::shared(); }
    static UnlockLayer& popup() { return *UnlockLayer::shared(); }
    static TalkLayer& talk() { return *findScreen<TalkLayer>(); }
    static GamblingMachine& machine() { return *findScreen<GamblingMachine>(); }
    static MonsterBar& bar() { return *MonsterBar::shared(); }
    static int gems() { return scene().getDiamond(); }
    static int sap() { return BattleLevelDataManager::shared()->getPlayerBattleData()->getBattleRes(); }
    static void fillSap() { BattleLevelDataManager::shared()->getPlayerBattleData()->addBattleResource(1000); }
    static bool isOnResult() { return scene().getSceneState() == SceneState::Result; }
    /// An offer whose level is still locked opens the early unlock instead.
    bool tookOffer() const { return gems() < gemsBefore_ || !sight::all<LockPayLayer>(scene()).empty(); }
    void putBackOffer() {
        profile().diamondNum.setValue(gemsBefore_);
        scene().setLockPayShow(false, "");
    }

    Node* showing(Node& screen) {
        EXPECT_TRUE(pilot.runUntil([&] { return screen.isShown(); }, 200)) << "never showed";
        return &screen;
    }
    /// The talk box comes up at its first line, as it does when the camera's pan towards it ends.
    Node* bringUpTalk() {
        talk().dismiss();
        scene().setTalkShow(true, talkPath_);
        scene().setTalkAllVisable(false);
        pilot.step();
        scene().setTalkAllVisable(true);
        return &talk();
    }
    /// The result card of a battle just decided, or the same card again.
    Node* bringUpResult(bool won) {
        if (isOnResult()) {
            scene().setGameResultLayerShow(false);
            scene().setGameResultLayerShow(true);
            return &result();
        }
        if (won) {
            onConsoleCommand("win");
        } else {
            battle().getRoad()->getStronghold(TT_Player)->setHealth(-1);
        }
        // Through the talk that a defeat may have.
        EXPECT_TRUE(standBy());
        BattleLevelDataManager::shared()->getGameResultManager()->setForceWinGame(false);
        return &result();
    }
    Node* bringUpAnnouncement(bool isAttribute) {
        popup().initShow("Unlocked!", "A new friend", isAttribute, "");
        popup().setShow(true);
        return &popup();
    }

    /// What the first win of the stage has unlocked.
    void closeAnnouncements() {
        while (popup().isVisible()) {
            EXPECT_TRUE(press("onOk", &popup()));
            pilot.run(1);
        }
    }

    /// Where the sighting's button comes to stand, once it stands there.
    Vec2 placeOf(const Sighting& sighting, Node& screen) {
        if (sighting.button.empty()) return sighting.place();
        // Where it comes to stand; one that goes is caught as it begins to.
        if (sighting.going.empty()) pilot.run(kSeen);
        Vec2 place;
        EXPECT_TRUE(pilot.runUntil(
            [&] {
                const Button* button = findButton(sighting.button, &screen);
                if (button) place = centreOf(*button);
                return button != nullptr;
            },
            kSeen))
            << "no button " << sighting.button;
        return place;
    }

    /// The first moment after it began to come up at which the sighting's button lies under `place`: one that moves
    /// in passes over where it will stand before it stands there. None for a screen that goes or has no button.
    std::optional<float> passingOver(const Sighting& sighting, Vec2 place) {
        if (sighting.button.empty() || !sighting.going.empty()) return std::nullopt;
        Node* screen = sighting.bringUp();
        const double start = Director::shared().getTime();
        std::optional<float> passing;
        pilot.runUntil(
            [&] {
                const Button* button = findButton(sighting.button, screen);
                if (button && button->isShown() && button->containsWorldPoint(place))
                    passing = static_cast<float>(Director::shared().getTime() - start);
                return passing.has_value();
            },
            kSeen);
        sighting.undo();
        return passing;
    }

    /// Learns where the button stands, then at each moment too soon, the one at which it passes there among them, hits
    /// the back key and taps there, and at last, once it could be seen, taps and expects it to act.
    void expectUnseenUntouched(const Sighting& sighting) {
        SCOPED_TRACE(sighting.name);
        Node* screen = sighting.bringUp();
        ASSERT_TRUE(screen);
        const Vec2 place = placeOf(sighting, *screen);
        sighting.undo();
        std::vector<float> moments =
            sighting.going.empty() ? std::vector(kTooSoon.begin(), kTooSoon.end()) : sighting.going;
        moments.insert(moments.end(), sighting.alsoTooSoon.begin(), sighting.alsoTooSoon.end());
        if (const std::optional<float> passing = passingOver(sighting, place)) moments.push_back(*passing);
        std::ranges::sort(moments);
        for (const float after : moments) {
            SCOPED_TRACE(testing::Message() << "tapped " << after << " s after it began to come up or go");
            const int gemsBefore = gems();
            ASSERT_TRUE(sighting.bringUp());
            pilot.run(after);
            if (sighting.keyActs) pilot.back();
            pilot.tap(place);
            // What a button of a screen that goes would do happens only once it has gone.
            pilot.run(sighting.going.empty() ? 0.2f : 1.0f);
            ASSERT_FALSE(sighting.acted());
            EXPECT_EQ(gems(), gemsBefore);
            sighting.undo();
        }
        if (!sighting.going.empty()) return;
        ASSERT_TRUE(sighting.bringUp());
        pilot.run(kSeen);
        sighting.settle();
        pilot.tap(place);
        pilot.run(0.2f);
        EXPECT_TRUE(sighting.acted()) << "not even once seen";
        sighting.undo();
    }

    std::string talkPath_;
    int gemsBefore_ = 0;
};

TEST_F(Sight, NothingThatComesUpInPlayTakesATouchOrKeyBeforeItCouldHaveBeenSeen) {
    ASSERT_TRUE(goToLobby(pilot, [] { winStages(kPlainStage - 1); }) && startStage(pilot, kPlainStage));
    ASSERT_TRUE(pilot.runUntil([] { return talk().isVisible() && talk().acceptsTap(); }, 200));
    talkPath_ = talk().getTalkPath();
    profile().diamondNum.setValue(100000);

    const auto summonSlot = [] { return bar().getSlotPos(0); };
    int sapBefore = 0;
    int gemsBefore = 0;
    double playedBefore = 0;
    const auto isPlaying = [] { return battle().isInGame(); };

    const std::vector<Sighting> sightings{
        {.name = "the talk's first line",
         .bringUp = [&] { return bringUpTalk(); },
         .place = [] { return Rect::at({}, winSize()).center(); },
         .acted = [] { return talk().getLineIndex() > 0 || !talk().isVisible(); }},
        {.name = "the battle as the last line of a talk is tapped away",
         .bringUp =
             [&] {
                 bringUpTalk();
                 pilot.run(kSeen);
                 while (talk().isVisible()) {
                     pilot.tap(Rect::at({}, winSize()).center());
                     if (talk().isVisible()) pilot.run(kSeen);
                 }
                 fillSap();
                 sapBefore = sap();
                 return static_cast<Node*>(&scene());
             },
         .place = summonSlot,
         .acted = [&] { return sap() < sapBefore; }},
        {.name = "the chest",
         .bringUp =
             [&] {
                 scene().setGbmShow(true);
                 gemsBefore = gems();
                 return static_cast<Node*>(&machine());
             },
         .button = "onClickStart",
         .acted = [&] { return gems() < gemsBefore || !machine().isVisible(); },
         .keyActs = true,
         .undo =
             [&] {
                 profile().diamondNum.setValue(gemsBefore);
                 if (!machine().isVisible()) return;
                 machine().cancel();
                 scene().resumeFromGbm();
             }},
        {.name = "the pause screen as it opens",
         .bringUp =
             [&] {
                 scene().setPauseLayerShow(true);
                 return static_cast<Node*>(&pause());
             },
         .button = "onClickContinue",
         .acted = [] { return !pause().isVisible() || sight::timeline(pause()) == "close"; },
         .keyActs = true,
         .undo =
             [&] {
                 if (pause().isVisible() && sight::timeline(pause()) != "close") {
                     EXPECT_TRUE(press("onClickContinue", &pause()));
                 }
                 EXPECT_TRUE(pilot.runUntil([&] { return !pause().isVisible() && isPlaying(); }, kSeen));
             }},
        {.name = "the pause screen as it closes",
         .bringUp =
             [&] {
                 scene().setPauseLayerShow(true);
                 pilot.run(kSeen);
                 playedBefore = battle().getLevelBattleTime();
                 pilot.back();
                 return static_cast<Node*>(&pause());
             },
         .button = "onClickRestart",
         .acted = [&] { return battle().getLevelBattleTime() < playedBefore; },
         .going = {0.02f, 0.08f},
         .undo = [&] { pilot.run(1); }},
        {.name = "the victory card",
         .bringUp =
             [&] {
                 gemsBefore_ = gems();
                 return bringUpResult(true);
             },
         .button = "onClickBuy",
         .acted = [&] { return tookOffer() || !isOnResult(); },
         .keyActs = true,
         .settle = [&] { closeAnnouncements(); },
         .undo = [&] { putBackOffer(); }},
        {.name = "an unlock announcement",
         .bringUp = [&] { return bringUpAnnouncement(false); },
         .button = "onOk",
         .acted = [] { return sight::timeline(popup()) == "close" || !popup().isVisible(); },
         .undo = [] { popup().setVisible(false); }},
        {.name = "an announcement of new upgrades",
         .bringUp = [&] { return bringUpAnnouncement(true); },
         .button = "onOk",
         .acted = [] { return sight::timeline(popup()) == "close" || !popup().isVisible(); },
         .undo = [] { popup().setVisible(false); }},
        {.name = "the result's menu once the announcements are closed",
         .bringUp =
             [&] {
                 bringUpAnnouncement(false);
                 pilot.run(kSeen);
                 EXPECT_TRUE(press("onOk", &popup()));
                 EXPECT_TRUE(pilot.runUntil([] { return findButton("onReplayItemUp", &result()); }, kSeen));
                 return static_cast<Node*>(&result());
             },
         .button = "onReplayItemUp",
         .acted = [] { return !isOnResult(); }},
        {.name = "the defeat card",
         .bringUp =
             [&] {
                 if (!isOnResult()) {
                     EXPECT_TRUE(standBy(5));
                 }
                 gemsBefore_ = gems();
                 return bringUpResult(false);
             },
         .button = "onClickBuy",
         .acted = [&] { return tookOffer() || !isOnResult(); },
         .keyActs = true,
         .undo = [&] { putBackOffer(); }},
    };
    for (const Sighting& sighting : sightings) {
        expectUnseenUntouched(sighting);
        if (HasFatalFailure()) return;
        if (sighting.name == std::string("the talk's first line")) {
            talk().dismiss();
            scene().resumeGame();
        }
    }
}

// Closing costs nothing and gives up nothing that was paid for.
TEST_F(Sight, TheChestClosesAtAnyTime) {
    ASSERT_TRUE(launchInto(kPlainStage));
    for (const float after : {0.0f, 0.1f, 0.3f}) {
        SCOPED_TRACE(after);
        scene().setGbmShow(true);
        pilot.run(after);
        const Button* close = findButton("onClickX", &machine());
        ASSERT_TRUE(close);
        pilot.tap(centreOf(*close));
        pilot.run(0.1f);
        EXPECT_FALSE(machine().isVisible());
        EXPECT_TRUE(battle().isInGame());
    }
}

// The lobby's screens come up under the finger that tapped what opened them, the choice before a battle comes up
// over the curtain, where a waiting finger may be tapping, and the map comes out from under the curtain.
TEST_F(Sight, NothingThatComesUpInTheLobbyTakesATouchOrKeyBeforeItCouldHaveBeenSeen) {
    // A stage with the choice before its battle.
    constexpr int kStage = 6;
    ASSERT_TRUE(goToLobby(pilot, [] { winStages(kStage - 1); }));
    pilot.run(1);
    profile().diamondNum.setValue(100000);
    // The scene builds some of them anew, so they are looked up each time.
    const auto levelUp = [] { return scene().getSoldierLayer(); };
    const auto finishing = [] { return findScreen<FinishCoolDownLayer>(); };
    const auto earlyUnlock = [] { return findScreen<LockPayLayer>(); };
    HelpLayer& help = *findScreen<HelpLayer>();
    PushWindowLayer& briefing = *PushWindowLayer::shared();
    shoudongxuanze& choice = *scene().getHs();
    int lockedRow = -1;
    for (int row = 0; row < UpgradeLine::rowCount(Tab_Soldiers) && lockedRow < 0; ++row) {
        if (UpgradeLine::at(Tab_Soldiers, row)->isFirstLevelLocked()) lockedRow = row;
    }
    ASSERT_GE(lockedRow, 0) << "no creature is locked yet";

    int gemsBefore = 0;
    const auto openLevelUp = [&](int tab) {
        gemsBefore = gems();
        scene().setSodierLevelUpLayerShow(true, tab);
        return static_cast<Node*>(levelUp());
    };
    const auto spentOrClosed = [&](const Node& screen) { return gems() < gemsBefore || !screen.isVisible(); };
    const auto putBack = [&] {
        profile().diamondNum.setValue(gemsBefore);
        if (earlyUnlock()->isVisible()) scene().setLockPayShow(false, "");
        if (finishing()->isVisible()) scene().setgFcdLayerShow(false, Tab_Soldiers, nullptr);
        if (levelUp()->isVisible()) scene().setSodierLevelUpLayerShow(false, Tab_Soldiers);
    };
    // A screen that can spend gems: a tap acts when gems go or the screen closes (or `orElse`), the back key closes it,
    // and everything is put back.
    const auto paying = [&](
                            const char* name, std::function<Node*()> bringUp, const char* button,
                            std::function<const Node*()> screen, std::function<bool()> orElse = [] { return false; }) {
        return Sighting{.name = name,
                        .bringUp = std::move(bringUp),
                        .button = button,
                        .acted = [&spentOrClosed, screen = std::move(screen),
                                  orElse = std::move(orElse)] { return spentOrClosed(*screen()) || orElse(); },
                        .keyActs = true,
                        .undo = putBack};
    };
    const auto isLeavingTheLobby = [&] { return scene().isChangingPlace() || !scene().getLobbyLayer()->isVisible(); };
    const auto closeBriefing = [&] {
        if (briefing.isVisible() && !briefing.isClosing()) {
            EXPECT_TRUE(press("onClickX", &briefing));
        }
        EXPECT_TRUE(pilot.runUntil([&] { return !briefing.isVisible(); }, kSeen));
    };
    // Into the battle, if not there yet, and back, to the moment the curtain has opened on the map.
    const auto backOnTheMap = [&] {
        if (scene().getSceneState() == SceneState::Lobby) {
            EXPECT_TRUE(startStage(pilot, kStage));
        }
        EXPECT_TRUE(standBy(0));
        scene().leaveForLobby();
        EXPECT_TRUE(pilot.runUntil([] { return !scene().isChangingPlace(); }, 10));
        return static_cast<Node*>(scene().getLobbyLayer());
    };

    const std::vector<Sighting> sightings{
        paying(
            "the creatures' level-up", [&] { return openLevelUp(Tab_Soldiers); }, "onClickLvUp", levelUp,
            [&] { return finishing()->isVisible(); }),
        paying(
            "the buildings' level-up", [&] { return openLevelUp(Tab_Buildings); }, "onClickLvUp", levelUp),
        paying(
            "the offer to end a cooldown",
            [&] {
                // As the level-up button opens it while a cooldown runs.
                upgradeCooldown::start(Tab_Soldiers, 3600);
                openLevelUp(Tab_Soldiers);
                pilot.run(kSeen);
                scene().setFcdPrice(UpgradeLine::at(Tab_Soldiers, 0)->current().price);
                scene().setgFcdLayerShow(true, Tab_Soldiers, levelUp());
                return static_cast<Node*>(finishing());
            },
            "onClickFinish", finishing),
        paying(
            "the early unlock",
            [&] {
                gemsBefore = gems();
                scene().reloadLockPayLayer();
                scene().setLockPayIndex(lockedRow);
                scene().setLockPayType(Tab_Soldiers);
                scene().setLockPayShow(true, "soldierLvUp");
                return static_cast<Node*>(earlyUnlock());
            },
            "onClickLock", earlyUnlock),
        {.name = "the help",
         .bringUp =
             [&] {
                 scene().setHelpLayerShow(true);
                 return static_cast<Node*>(&help);
             },
         .button = "onClickNext",
         .acted = [&] { return !help.isVisible() || findButton("onClickPre", &help); },
         .keyActs = true,
         .undo = [&] { help.setShow(false); }},
        {.name = "the briefing, over the flag",
         .bringUp =
             [&] {
                 pilot.tap(tapPointOf(*findMarker(kStage)));
                 return static_cast<Node*>(&briefing);
             },
         .button = "onStartFight",
         .acted = [&] { return !briefing.isVisible() || briefing.isClosing() || isLeavingTheLobby(); },
         .keyActs = true,
         .undo = closeBriefing},
        // Once seen, "Fight!" has led here.
        {.name = "the choice before the battle",
         .bringUp =
             [&] {
                 if (choice.isVisible()) {
                     scene().setHsShow(true);
                 } else {
                     EXPECT_TRUE(pilot.runUntil([&] { return choice.isVisible(); }, 10));
                 }
                 return static_cast<Node*>(&choice);
             },
         .button = "onClickContinue",
         .acted = [&] { return !choice.isVisible() || sight::timeline(choice) == "tishidonghua"; }},
        // A hand still tapping through the curtain, where the result's "Map" was, or pressing the back key.
        {.name = "the map as the curtain opens on it",
         .bringUp = backOnTheMap,
         .button = "onClickSoldier",
         .acted = [&] { return levelUp()->isVisible() || Director::shared().exitStatus().has_value(); },
         .keyActs = true,
         // The bars slide in as the curtain parts.
         .alsoTooSoon = {0.85f},
         .undo = putBack},
        {.name = "a flag as the curtain opens on the map",
         .bringUp = backOnTheMap,
         .place = [] { return tapPointOf(*findMarker(kStage)); },
         .acted = [&] { return briefing.isVisible(); },
         .undo = closeBriefing},
    };
    for (const Sighting& sighting : sightings) {
        expectUnseenUntouched(sighting);
        if (HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace lanehold
