/*
 * Plays one battle in the running game by touch, and answers whatever screen stands in the way
 * before any fighting is done. Control runs from the lobby through briefing, turns and report back
 * to the lobby, and a step that gets no further gives an empty or false result. Each turn looks at
 * the scene afresh, so no record of open screens is kept between turns. Touches made here are told
 * to the commander, whose readiness then decides whether the next turn may touch or only watch.
 * The watcher hears of each stage of the way before the touch that ends it.
 */
#include "pilot/BattlePlayer.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "game/battle/LevelScene.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/battle/RoadNode.h"
#include "game/combat/Trap.h"
#include "game/config/ConfigManager.h"
#include "game/core/Utility.h"
#include "game/hud/HelpTalkLayer.h"
#include "game/hud/NewGuide.h"
#include "game/hud/TalkLayer.h"
#include "game/hud/shoudongxuanze.h"
#include "game/hud/skillGuide.h"
#include "game/monsters/Monster.h"
#include "game/profile/BattleLevelDataManager.h"
#include "game/profile/StarEvaluationDataController.h"
#include "game/profile/UnlockLayer.h"
#include "game/results/GameResultLayer.h"
#include "game/upgrades/GamblingMachine.h"
#include "pilot/Navigation.h"
#include "pilot/Pilot.h"

namespace lanehold {
namespace {

/// The pause between two moves.
constexpr int kQuickestFrames = 24;
// Not reached itself: the pause is 24 plus a remainder of 0 to 29, so 24 to 53 frames.
constexpr int kSlowestFrames = 54;
/// How much later than it might a rested slow hand moves again, at most.
constexpr int kReactionFrames = 12;
constexpr float kReadingSeconds = 1;
/// The battle's clock may stand still for no longer.
constexpr float kLongestHoldUp = 120;
constexpr float kResultSeconds = 15;
/// A spin is bought only out of plenty.
constexpr int kSpinsInPurse = 2;
/// The fire of a tutorial needs a finger that stays so long.
constexpr float kTutorialHoldSeconds = 0.3f;

/// One of the scene's own screens, while it shows.
template <class Screen>
Screen* shownScreen() {
    // Only direct children of the scene are searched, and a hidden one counts as absent. The first
    // match wins.
    for (Node* child : LevelScene::shared()->getChildren()) {
        if (auto* screen = child->isVisible() ? dynamic_cast<Screen*>(child) : nullptr) return screen;
    }
    return nullptr;
}

/// Makes the side's choice the first of `wanted` that are unlocked, as far as there is room.
void choose(Pilot& pilot, const shoudongxuanze::Side& side, const std::vector<int>& wanted) {
    std::vector<int> choice;
    for (const int index : wanted) {
        const auto offer = side.lineup.findOffer(index);
        // Unknown and locked offers are passed over without using up room. With three slots and
        // five wanted of which the second is locked, the choice is the first, third and fourth.
        if (offer && !offer->locked && choice.size() < side.slots.size()) choice.push_back(index);
    }
    // The window takes no empty choice.
    if (choice.empty()) return;

    // Unwanted entries go first, to make room for the taps below. The lineup is read anew on every
    // pass, and going from the last place to the first keeps the remaining places valid when a tap
    // shortens it.
    for (std::size_t place = side.lineup.getChosen().size(); place-- > 0;) {
        if (!isInArray(choice, side.lineup.getChosen()[place])) pilot.tap(centreOf(*side.slots[place]));
    }
    for (const int index : choice) {
        if (!side.lineup.isChosen(index)) tapCell(pilot, *side.table, index, shoudongxuanze::kCellSize);
    }
}

// Keeps the order of the names, which `choose` takes as the order of preference.
std::vector<int> indicesOf(const std::vector<std::string>& names,
                           int (ConfigManager::*indexOf)(const std::string&) const) {
    std::vector<int> indices;
    for (const std::string& name : names) indices.push_back((ConfigManager::shared()->*indexOf)(name));
    return indices;
}

int countUnitsAlive() {
    int count = 0;
    battle().getRoad()->forEachMonster(TT_Both, [&](const Monster* unit) { count += !unit->isDead(); });
    return count;
}

}  // namespace

// The commander gets the member `watcher_`, since the parameter has been moved from by then;
// `watcher_` must therefore stay declared before `commander_`. One is added to the seed because
// this generator treats 0 like 1, so seeds 0 and 1 would otherwise play alike.
BattlePlayer::BattlePlayer(Pilot& pilot, const Tactics& tactics, Watcher watcher, unsigned seed)
    : pilot_(pilot),
      tactics_(tactics),
      watcher_(std::move(watcher)),
      commander_(pilot, tactics, watcher_),
      pace_(seed + 1) {}

std::optional<BattleReport> BattlePlayer::play(int stage) {
    notify(watcher_, Moment::Lobby);
    if (!openBriefing(pilot_, stage)) return std::nullopt;
    notify(watcher_, Moment::Briefing);
    if (!startBriefedStage(pilot_) || !fight()) return std::nullopt;
    // Taken before leaving: in the lobby `isOver` is false, and a win would be reported as a loss.
    const BattleReport outcome = report();
    return leave() ? std::optional(outcome) : std::nullopt;
}

bool BattlePlayer::isOver() {
    return LevelScene::shared()->getSceneState() == SceneState::Result;
}

void BattlePlayer::takeTurn() {
    // What has just come up, or the battle back from under it, is not seen at once.
    if (Director::shared().sightGate().holdsAny()) {
        pilot_.step();
        return;
    }
    // The first screen that answers ends the chain, so one turn deals with one screen. While the
    // hand rests nothing may be touched, and the screens are only looked for.
    const bool wasHeldUp =
        commander_.isHandReady() ? readTalk() || followPointer() || makeSelection() || answerSlotMachine() : isHeldUp();
    if (!wasHeldUp && battle().isInGame()) {
        mostUnitsAlive_ = std::max(mostUnitsAlive_, countUnitsAlive());
        notify(watcher_, Moment::Fight);
        // The watcher has run since the last check, so the battle is asked again. A player who
        // does not fight still has the units counted and the watcher told.
        if (tactics_.fights && battle().isInGame()) commander_.act();
    }
    // A slow hand that has just touched moves again soon after it has rested, and watches until then.
    if (!commander_.isHandReady()) {
        while (!commander_.isHandReady()) pilot_.step();
        for (int frames = static_cast<int>(pace_() % kReactionFrames); frames > 0; --frames) pilot_.step();
        return;
    }
    // A draw of 100 leaves 100 % 30 = 10, hence a pause of 34 frames.
    for (int frames = kQuickestFrames + static_cast<int>(pace_() % (kSlowestFrames - kQuickestFrames)); frames > 0;
         --frames)
        pilot_.step();
}

bool BattlePlayer::fight(float untilSeconds) {
    // Counts frames of the game rather than real time, so the limit does not depend on how quickly
    // the frames are computed.
    const auto now = [] { return static_cast<float>(Director::shared().frameCount()) * Pilot::kFrameTime; };
    float lastMovedAt = now();
    // Until the battle opens, the play time is still that of the one before.
    while (!isOver() && !(battle().isInGame() && battle().getLevelBattleTime() >= untilSeconds)) {
        const float clock = battle().getCurTime();
        takeTurn();
        if (battle().getCurTime() != clock) lastMovedAt = now();
        // The stillness adds up over turns, so a screen that keeps coming back unanswered ends the
        // battle too.
        if (now() - lastMovedAt > kLongestHoldUp) return false;
    }
    return true;
}

bool BattlePlayer::leave() {
    if (isOver()) {
        if (!closeAnnouncements()) return false;
        notify(watcher_, Moment::Result);
        if (!tapButton(pilot_, "onLobbyItemUp", GameResultLayer::shared())) return false;
    } else {
        // The hall button is looked for after the back key has been pressed, which leads to the
        // pause screen.
        pilot_.back();
        if (!tapButton(pilot_, "onClickHall")) return false;
        // The curtain comes only once the pause screen has closed.
        pilot_.run(kReadingSeconds);
    }
    const auto isInLobby = [] { return LevelScene::shared()->getSceneState() == SceneState::Lobby; };
    return pilot_.runUntil(isInLobby, kResultSeconds) && waitForCurtain(pilot_);
}

BattleReport BattlePlayer::report() const {
    BattleLevelDataManager& data = *BattleLevelDataManager::shared();
    const StarEvaluationDataController& stars = *StarEvaluationDataController::shared();
    const Trap* camp = battle().getRoad()->getStronghold(TT_Player);

    // A battle still running counts as not won. A missing camp gives 0 percent, as does one below
    // zero.
    BattleReport report{.won = isOver() && data.isLevelWin(),
                        .seconds = battle().getLevelBattleTime(),
                        .campHealthPercent = camp ? std::max(camp->getCurHealthPer(), 0) : 0,
                        .gemsWon = data.getPlayerBattleData()->getLevelGainDiamond(),
                        .mostUnitsAlive = mostUnitsAlive_};
    // Without a win the stars and conditions keep their zeros, and the gems are those of the level
    // alone.
    if (!report.won) return report;
    report.stars = stars.getStarNum();
    report.conditions = {stars.isObtainStar(0), stars.isObtainStar(1), stars.isObtainStar(2)};
    report.gemsWon += data.getStarAddDiamondNum();
    return report;
}

// Must name the same screens as the chain in `takeTurn`. One left out here would let a resting
// hand's turn count as fighting.
bool BattlePlayer::isHeldUp() {
    return shownScreen<TalkScreen>() || shownScreen<NewGuide>() || shownScreen<skillGuide>() ||
           shownScreen<shoudongxuanze>() || shownScreen<GamblingMachine>();
}

bool BattlePlayer::readTalk() {
    const TalkScreen* talk = shownScreen<TalkScreen>();
    if (!talk) return false;
    // Still counts as held up, so that nobody fights behind a talk that cannot be tapped yet.
    if (!talk->acceptsTap()) return true;

    pilot_.run(kReadingSeconds);
    notify(watcher_, dynamic_cast<const TalkLayer*>(talk) ? Moment::Talk : Moment::Tutorial);
    pilot_.tap(Rect::at({}, winSize()).center());
    commander_.noteTouch();
    return true;
}

bool BattlePlayer::followPointer() {
    const NewGuide* circle = shownScreen<NewGuide>();
    const skillGuide* box = shownScreen<skillGuide>();
    if (!circle && !box) return false;

    notify(watcher_, Moment::Tutorial);
    const Vec2 point = (circle ? circle->getOpening() : box->getOpening()).center();
    // A drag from a point to itself is a press held in place.
    pilot_.drag(point, point, kTutorialHoldSeconds);
    commander_.noteTouch();
    return true;
}

bool BattlePlayer::makeSelection() {
    shoudongxuanze* window = shownScreen<shoudongxuanze>();
    if (!window) return false;

    // A player who does not fight keeps the choice the window offers, unless one side is empty;
    // then both are chosen.
    const bool lacksChoice = window->getTrapSide().lineup.isEmpty() || window->getSoldierSide().lineup.isEmpty();
    if (tactics_.fights || lacksChoice) {
        choose(pilot_, window->getTrapSide(), indicesOf(tactics_.buildings, &ConfigManager::getTrapIdx));
        choose(pilot_, window->getSoldierSide(), indicesOf(tactics_.soldiers, &ConfigManager::getMicIdx));
    }
    notify(watcher_, Moment::Selection);
    tapButton(pilot_, "onClickContinue", window);
    commander_.noteTouch();
    return true;
}

bool BattlePlayer::answerSlotMachine() {
    GamblingMachine* machine = shownScreen<GamblingMachine>();
    if (!machine) return false;

    pilot_.run(kReadingSeconds);
    notify(watcher_, Moment::SlotMachine);
    // At a price of 50 a spin needs 100 gems in hand; with 99 the machine is closed instead.
    const bool spins = tactics_.fights && LevelScene::shared()->getDiamond() >= kSpinsInPurse * machine->getSpinPrice();
    tapButton(pilot_, spins ? "onClickStart" : "onClickX", machine);
    commander_.noteTouch();
    // Running out of time is no failure here: a machine still showing is answered again next turn.
    pilot_.runUntil([machine] { return !machine->isVisible(); }, kResultSeconds);
    return true;
}

bool BattlePlayer::closeAnnouncements() {
    UnlockLayer* popup = UnlockLayer::shared();
    const auto waitsForTap = [popup] {
        return popup->isVisible() || findButton("onLobbyItemUp", GameResultLayer::shared());
    };
    while (pilot_.runUntil(waitsForTap, kResultSeconds)) {
        pilot_.run(kReadingSeconds);
        // Asked after the pause, so that a popup which came up meanwhile is closed before the
        // result is reported ready.
        if (!popup->isVisible()) return true;
        notify(watcher_, Moment::Unlock);
        if (!tapButton(pilot_, "onOk", popup)) return false;
        // Gives the popup time to go or the next one to come before the loop looks again.
        pilot_.run(kReadingSeconds);
    }
    return false;
}

}  // namespace lanehold
