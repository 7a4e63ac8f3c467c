/*
 * Drives the game with random touches, back presses, background visits and clock jumps until a
 * frame limit or a first failure. play alternates a random burst with recover, which uses plain,
 * sensible moves to get back to a lobby that still answers. Frames of a burst pass through step,
 * which counts the screen they show and calls check; recover drives the pilot directly and checks
 * after each plain move. Whatever goes wrong first is kept in report_.failure, and the loops watch
 * that string to wind down. The random choices draw from one generator in a fixed order, so
 * adding, removing or reordering a draw changes what a given seed plays.
 */
#include "pilot/Monkey.h"

#include <array>
#include <chrono>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "game/battle/LevelScene.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/battle/RoadNode.h"
#include "game/config/LevelDifficulty.h"
#include "game/hud/NewGuide.h"
#include "game/hud/TalkScreen.h"
#include "game/hud/skillGuide.h"
#include "game/lobby/HelpLayer.h"
#include "game/lobby/LobbyLayer.h"
#include "game/lobby/MapMarker.h"
#include "game/monsters/Monster.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/SavePlayerInfo.h"
#include "game/upgrades/LockPayLayer.h"
#include "object/ObjectFile.h"
#include "pilot/BattlePlayer.h"
#include "pilot/Navigation.h"

namespace lanehold {
namespace {

/// The stages won before the first burst, one of them for each seed.
constexpr std::array kStagesWon{0, 0, 1, 2, 3, 4, 5, 6, 8, 10, 13, 16, 20, 22};
/// Phones of many shapes: the lane shows more or less of itself.
constexpr std::array kScreens{Size{960, 640},   Size{1136, 640}, Size{1280, 720}, Size{1024, 768},
                              Size{2340, 1080}, Size{800, 480},  Size{2048, 1536}};
// An exclusive bound: the gift drawn from it is 0 to 19999 gems.
constexpr int kMostGems = 20000;

// With the longest below, a burst is planned for 300 + (0 to 2699) frames, so 300 to 2999; an
// action begun before the end still runs to its own end.
constexpr int kShortestBurst = 300;
constexpr int kLongestBurst = 3000;
// The saved profile is read from disk and parsed, so it is compared only after this many frames
// rather than on each one.
constexpr long kProgressCheckFrames = 600;
constexpr float kPlainWait = 0.5f;
constexpr int kFingers = 2;

// The same seed gives the same window, so a repeat needs no size: seed 9 picks index 9 % 7 = 2,
// which is 1280x720.
Size screenFor(unsigned seed) {
    return kScreens[seed % kScreens.size()];
}

// Null counts as not shown, so the result of a lookup can be passed straight in.
bool isShownScreen(const Node* screen) {
    return screen && screen->isVisible();
}

/// Whatever a finger could mean to press: buttons, map markers and the openings of a tutorial's pointers.
std::vector<Vec2> findControls() {
    std::vector<Vec2> places;
    // Returning false for each node keeps the search going through the whole tree; the places are
    // gathered as a side effect and the search's own result is ignored.
    findNode([&](Node& node) {
        if (const auto* button = dynamic_cast<const Button*>(&node); button && button->isEnabled() && button->isShown())
            places.push_back(centreOf(*button));
        if (const auto* marker = dynamic_cast<const MapMarker*>(&node); marker && marker->isVisible())
            places.push_back(tapPointOf(*marker));
        return false;
    });
    // A tutorial's opening is a rectangle of its pointer rather than a node of a kind matched
    // above, so its centre is added here.
    if (isShownScreen(NewGuide::share())) places.push_back(NewGuide::share()->getOpening().center());
    if (isShownScreen(skillGuide::share())) places.push_back(skillGuide::share()->getOpening().center());
    return places;
}

/// Back quits from the title, and from a lobby that has no window open.
bool wouldBackQuit() {
    const Director& director = Director::shared();
    const LevelScene* scene = LevelScene::shared();
    // Anything but a settled level scene is answered like the title, so that back is withheld
    // while a transition runs.
    if (!scene || director.getRunningScene() != scene || director.isInTransition()) return true;
    // Outside the lobby, or while the place is changing, back is taken not to quit.
    if (scene->isChangingPlace() || scene->getSceneState() != SceneState::Lobby) return false;
    return !isShownScreen(findScreen<HelpLayer>()) && !isShownScreen(findScreen<LockPayLayer>());
}

bool isTalkWaiting() {
    return findNode([](Node& node) {
        const auto* talk = dynamic_cast<const TalkScreen*>(&node);
        return talk && talk->isVisible();
    });
}

/// The kind of screen that has the player's attention.
const char* describeScreen() {
    // The order decides the name: a pointer or a talk can lie over the lobby or a battle, so both
    // are asked about before the scene's state.
    const LevelScene* scene = LevelScene::shared();
    if (!scene || Director::shared().getRunningScene() != scene) return "title";
    if (scene->isChangingPlace()) return "curtain";
    if (isShownScreen(NewGuide::share()) || isShownScreen(skillGuide::share())) return "pointer";
    if (isTalkWaiting()) return "talk";
    switch (scene->getSceneState()) {
        case SceneState::Lobby: return "lobby";
        case SceneState::Window: return "window";
        case SceneState::Battle: return "battle";
        case SceneState::Frozen: return "frozen";
        case SceneState::Result: return "result";
        case SceneState::Stopped: break;
    }
    return "stopped";
}

/// Empty while every unit on the lane is filed once, in its team's grid and in the cell of its x.
std::string findGridFault() {
    // Checks in both directions: first that what the cells hold belongs there, then that what the
    // lane holds is in some cell. When several units are at fault in one pass, the last one met is
    // reported. Without a battle there is nothing to check and the result is empty.
    RoadLevelLayer* battle = RoadLevelLayer::shared();
    RoadNode* lane = battle ? battle->getRoad() : nullptr;
    if (!lane) return {};
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    for (const TeamType team : {TT_Player, TT_Enemy}) {
        const MonsterGrid& grid = *lane->getMonsterGrid(team);
        std::set<const Monster*> filed;
        std::string fault;
        // The infinite range takes in the cells whatever their x, and the pass fills `filed`,
        // which the second pass relies on.
        grid.forEachCells(-kInfinity, kInfinity, [&](Monster* unit) {
            if (!filed.insert(unit).second) fault = formatText("unit %d is filed twice", unit->getID());
            // Compares the object and not just the ID: a unit left in a cell after the lane
            // dropped it, or gave its ID to another, shows up here.
            if (lane->findMonster(unit->getID()) != unit || unit->getTeamID() != team)
                fault = formatText("the grid of team %d holds unit %d, which is not on its side", team, unit->getID());
            // A unit remembers the cell it was filed in; after a move across a cell's border the
            // two numbers differ until it is filed again.
            if (unit->getCellIndex() != grid.getCellIndex(unit->getPositionX()))
                fault = formatText("unit %d at x %.1f is filed in cell %d", unit->getID(),
                                   static_cast<double>(unit->getPositionX()), unit->getCellIndex());
        });
        if (!fault.empty()) return fault;
        lane->forEachMonster(team, [&](const Monster* unit) {
            if (!filed.contains(unit))
                fault = formatText("unit %d at x %.1f of team %d is in no cell", unit->getID(),
                                   static_cast<double>(unit->getPositionX()), team);
        });
        if (!fault.empty()) return fault;
    }
    return {};
}

/// What the profile on disk has achieved, by names for quantities that only ever grow.
std::map<std::string, int> readSavedProgress() {
    // The names are keys for comparing one reading with the next, so they must stay the same for
    // the same quantity: chapter 1, stage 3, difficulty 0 gives "stars of 1-3-0". A file that does
    // not load gives an empty map.
    std::map<std::string, int> progress;
    const oo::OPointer<SavePlayerInfo> saved =
        oo::objectCast<SavePlayerInfo>(ObjectFile::loadXmlConfig(files::writablePath() + "playerInfo.xml"));
    if (!saved) return progress;
    for (const StarCollectionData* stage : saved->starCollectionDatas) {
        if (stage)
            progress[formatText("stars of %d-%d-%d", stage->bigLevel, stage->smallLevel, stage->levelDifficulty)] =
                stage->starNum;
    }
    for (const PlayerGameProgress* chapter : saved->playerGameProgress) {
        // A null chapter is replaced by an empty array. The conditional yields a temporary that
        // the loop keeps alive to its end, and the body, which reads `chapter`, does not run for a
        // null one.
        for (const PlayerLevelProgress* stage : chapter ? chapter->playerLevelProgress : PlayerLevelProgress::Array{})
            if (stage) progress[formatText("opening of %d-%d", chapter->bigLevel, stage->smallLevel)] = stage->openDif;
    }
    for (const TrapRecord* trap : saved->trapRecords) {
        if (trap) progress["level of " + trap->trapUpgradeID] = trap->level;
    }
    for (const MonsterTypeExpData* type : saved->monsterDatas) {
        if (type) progress["experience of " + type->name] = type->typeExp;
    }
    progress["sap limit"] = saved->battleResourceLimitLevel;
    progress["sap speed"] = saved->battleResourceSpeedLevel;
    // Tutorial marks are compared as numbers like the rest, so one that goes from taught back to
    // untaught counts as a fall.
    for (const auto& [name, taught] : {std::pair{"tutorial 1", saved->teach1},
                                       {"tutorial 2", saved->teach2},
                                       {"tutorial 4", saved->teach4},
                                       {"tutorial 5", saved->teach5}})
        progress[name] = taught;
    return progress;
}

}  // namespace

// The seed is read from options_ and not from the parameter, which has been moved from by then;
// options_ must therefore stay declared before random_.
Monkey::Monkey(Pilot& pilot, MonkeyOptions options)
    : pilot_(pilot), options_(std::move(options)), random_(options_.seed) {}

MonkeyReport Monkey::play() {
    // Assertions that failed before this run are subtracted, so only its own count.
    assertionsBefore_ = failedAssertionCount();
    // Some runs begin on the title, with a new profile.
    if (chance(4) != 0) prepareProfile();
    for (int burstNumber = 0; !isDone(); ++burstNumber) {
        if (options_.beforeBurst) options_.beforeBurst(burstNumber);
        burst();
        // A failure ends the run before recover, so that further play does not follow it.
        if (!report_.failure.empty()) break;
        // The frame limit is not looked at while recovering, so the final frame count can exceed
        // the one asked for.
        if (!recover()) {
            report_.stuck = 1;
            fail("plain play did not bring back a usable lobby");
            break;
        }
    }
    report_.frames = static_cast<long>(Director::shared().frameCount());
    report_.assertions = failedAssertionCount() - assertionsBefore_;
    return report_;
}

// Opens the lobby with a random number of stages won and a random gift of gems, so that bursts
// begin at different points of the game.
void Monkey::prepareProfile() {
    const int stages = kStagesWon[random_() % kStagesWon.size()];
    if (!goToLobby(pilot_, [stages] { winStages(stages); })) {
        // Since fail keeps only the first message, checking first lets a more exact cause, such as
        // the game having quit, win over the general one.
        check();
        return fail("the lobby did not open after launch");
    }
    LevelScene::shared()->addDiamond(chance(kMostGems), true);
}

void Monkey::burst() {
    // The end is set before the way into a battle is taken, so the frames spent on that count
    // towards the burst.
    const long end =
        static_cast<long>(Director::shared().frameCount()) + kShortestBurst + chance(kLongestBurst - kShortestBurst);
    // A burst may begin the way into a battle, so that more of them fall into one.
    if (chance(3) == 0 && isLobbyUsable()) startStage(pilot_, PlayerInfo::shared()->battleLevel->smallLevel);
    while (static_cast<long>(Director::shared().frameCount()) < end && !isDone() && report_.failure.empty()) act();
}

void Monkey::act() {
    using Action = void (Monkey::*)();
    /// An action of the monkey, and how often it comes up.
    struct Weighted {
        int weight;
        Action action;
    };
    static constexpr std::array kActions{
        Weighted{30, &Monkey::tapControl}, Weighted{10, &Monkey::tapAnywhere},    Weighted{6, &Monkey::doubleTap},
        Weighted{5, &Monkey::hold},        Weighted{8, &Monkey::dragAnywhere},    Weighted{4, &Monkey::twoFingers},
        Weighted{3, &Monkey::cancelTouch}, Weighted{5, &Monkey::pressBackIfSafe}, Weighted{2, &Monkey::visitBackground},
        Weighted{2, &Monkey::longFrame},   Weighted{2, &Monkey::jumpWallClock},
    };
    int total = 0;
    for (const Weighted& weighted : kActions) total += weighted.weight;
    // The weights add up to 77, and each is taken off the pick until it falls below zero. A pick
    // of 35 becomes 5 after tapControl's 30, then -5 after tapAnywhere's 10, so tapAnywhere runs.
    int pick = chance(total);
    for (const Weighted& weighted : kActions) {
        if ((pick -= weighted.weight) >= 0) continue;
        (this->*weighted.action)();
        break;
    }
    // A person's pause, often none.
    if (chance(2) == 0) run(seconds(0, 1.5f));
    // Delivers a frame after a finger lifted at the end of an action. It also moves the frame
    // count on after actions that step no frame themselves, such as a clock jump, without which
    // burst's loop might not end.
    step();
}

void Monkey::tapControl() {
    tapAt(aControl());
}

void Monkey::tapAnywhere() {
    tapAt(anywhere());
}

void Monkey::doubleTap() {
    // The point is chosen once, so both taps land on the same spot even if the control has moved
    // or gone.
    const Vec2 point = chance(2) == 0 ? anywhere() : aControl();
    for (int taps = 0; taps < 2; ++taps) {
        tapAt(point);
        // Runs one to six frames, so the first release is seen before the second press.
        for (int frames = chance(6); frames >= 0; --frames) step();
    }
}

/// The finger is lifted before the next frame.
void Monkey::tapAt(Vec2 point) {
    pilot_.press(point);
    step();
    pilot_.release(point);
}

void Monkey::hold() {
    const Vec2 point = anywhere();
    pilot_.press(point);
    // A failure cuts the wait short, but the finger is still lifted afterwards.
    run(seconds(0.3f, 3));
    pilot_.release(point);
}

void Monkey::dragAnywhere() {
    const Vec2 from = anywhere();
    const Vec2 to = anywhere();
    // At least one frame, so the division below is never by zero. With 4 frames the finger goes to
    // 0.25, 0.5, 0.75 and 1 of the way, and is lifted exactly where it last moved.
    const int frames = 1 + chance(60);
    pilot_.press(from);
    step();
    for (int frame = 1; frame <= frames; ++frame) {
        pilot_.moveTo(lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        step();
    }
    pilot_.release(to);
}

void Monkey::twoFingers() {
    std::array<Vec2, kFingers> from{anywhere(), anywhere()};
    std::array<Vec2, kFingers> to{anywhere(), anywhere()};
    for (int finger = 0; finger < kFingers; ++finger) {
        pilot_.press(from[finger], finger);
        // Zero to three frames between the presses, so the fingers may land together or one after
        // the other.
        for (int frames = chance(4); frames > 0; --frames) step();
    }
    const int frames = 1 + chance(40);
    for (int frame = 1; frame <= frames; ++frame) {
        for (int finger = 0; finger < kFingers; ++finger)
            pilot_.moveTo(lerp(from[finger], to[finger], static_cast<float>(frame) / static_cast<float>(frames)),
                          finger);
        step();
    }
    // Either finger may lift first; `1 - first` names the other one only as long as there are two.
    const int first = chance(kFingers);
    pilot_.release(to[first], first);
    for (int frames = chance(4); frames > 0; --frames) step();
    pilot_.release(to[1 - first], 1 - first);
}

void Monkey::cancelTouch() {
    const Vec2 point = anywhere();
    pilot_.press(point);
    for (int frames = chance(20); frames > 0; --frames) step();
    if (chance(2) == 0) {
        pilot_.moveTo(anywhere());
        step();
    }
    // The touch ends without a release, as when the system takes it away, so whatever was pressed
    // has to let go without acting on a tap.
    pilot_.cancelTouches();
}

void Monkey::pressBackIfSafe() {
    // A back press that quits would be reported by check as a failure of the game, so it is held
    // back where quitting is its normal effect.
    if (!wouldBackQuit()) Director::shared().keyDispatcher().dispatch(Key::Back);
}

void Monkey::visitBackground() {
    pilot_.goToBackground();
    // The time passes between leaving and returning, so the game finds the clock moved on when it
    // comes back: by less than a minute half of the time, otherwise by anything up to three days.
    pilot_.passTime(std::chrono::seconds(chance(2) == 0 ? chance(kSecondsPerMinute) : chance(3 * kSecondsPerDay)));
    pilot_.comeToForeground();
}

void Monkey::longFrame() {
    // One single frame that claims to have lasted 0.1 to 10 seconds, as after a stall.
    step(seconds(0.1f, 10));
}

void Monkey::jumpWallClock() {
    // One time in three the clock goes back by less than an hour; otherwise it goes forward by
    // less than two days, with the game in the foreground.
    pilot_.passTime(std::chrono::seconds(chance(3) == 0 ? -chance(kSecondsPerHour) : chance(2 * kSecondsPerDay)));
}

// Returns true for a usable lobby and also for a failure found on the way: play then stops through
// isDone, and only a lobby that does not come back counts as stuck.
bool Monkey::recover() {
    pilot_.cancelTouches();
    pilot_.comeToForeground();
    const auto deadline =
        Director::shared().frameCount() + static_cast<long>(options_.patienceSeconds / Pilot::kFrameTime);
    // The deadline is looked at between moves, so a long one, such as a battle fought to its end,
    // may run past it.
    while (Director::shared().frameCount() < deadline) {
        if (isLobbyUsable()) return true;
        takePlainStep();
        check();
        if (!report_.failure.empty()) return true;
    }
    return false;
}

// Makes one move towards the lobby and returns, leaving recover to look again. The cases go from
// the most blocking to the least: title, change of place, windows that close on back, battle,
// talks, and then whatever back can leave.
void Monkey::takePlainStep() {
    LevelScene* scene = LevelScene::shared();
    if (!scene || Director::shared().getRunningScene() != scene) {
        if (!tapButton(pilot_, "onStartGame")) pilot_.run(kPlainWait);
        return;
    }
    if (scene->isChangingPlace() || Director::shared().isInTransition()) return pilot_.run(kPlainWait);
    // These two close on back, over the lobby and over a battle.
    if (isShownScreen(findScreen<LockPayLayer>()) || isShownScreen(findScreen<HelpLayer>())) {
        pilot_.back();
        return pilot_.run(kPlainWait);
    }
    const SceneState state = scene->getSceneState();
    // Comes before the talks and pointers, because leaveBattle answers those that hold up a battle
    // itself.
    if (state == SceneState::Battle || state == SceneState::Result) return leaveBattle();
    // Talks and pointers also come up in the lobby.
    if (isTalkWaiting() || isShownScreen(NewGuide::share()) || isShownScreen(skillGuide::share())) {
        // A turn that does not fight is enough to answer a talk or follow a pointer.
        Tactics idle;
        idle.fights = false;
        return BattlePlayer(pilot_, idle).takeTurn();
    }
    // Here this means a lobby with no window open that is not usable yet: waiting may help, while
    // back would quit the game.
    if (wouldBackQuit()) return pilot_.run(kPlainWait);
    pilot_.back();
    pilot_.run(kPlainWait);
}

/// As a player who has had enough: answers what holds the battle up, then leaves through the pause screen, or from
/// the result. Where the pause screen does not let go, the battle is fought to its end.
void Monkey::leaveBattle() {
    const int stage = PlayerInfo::shared()->battleLevel->smallLevel;
    BattlePlayer player(pilot_, Tactics::plain(stage));
    // A battle that is neither over nor in play is being held up, so one turn is spent on that and
    // the rest is left to the next plain step.
    if (!BattlePlayer::isOver() && !RoadLevelLayer::shared()->isInGame()) return player.takeTurn();
    // A stage's first win may be what the lobby waits for, as the first tutorial's does.
    if (PlayerInfo::shared()->findResult(1, stage, LD_Easy) &&
        (player.leave() || !RoadLevelLayer::shared()->isInGame()))
        return;
    if (player.fight()) player.leave();
}

// Has side effects: after the plain checks it opens the current stage's briefing and goes back
// again, which proves that the lobby answers touches and not only that it is shown.
bool Monkey::isLobbyUsable() {
    LevelScene* scene = LevelScene::shared();
    if (!scene || Director::shared().getRunningScene() != scene || Director::shared().isInTransition() ||
        scene->isChangingPlace() || scene->getSceneState() != SceneState::Lobby ||
        !isShownScreen(scene->getLobbyLayer()))
        return false;
    if (isTalkWaiting() || isShownScreen(NewGuide::share()) || isShownScreen(findScreen<HelpLayer>())) return false;
    if (!openBriefing(pilot_, PlayerInfo::shared()->battleLevel->smallLevel)) return false;
    pilot_.back();
    // Allows twenty plain waits, 0.5 * 20 = 10, for the briefing to close and the lobby to settle.
    return pilot_.runUntil([scene] { return !scene->isChangingPlace() && scene->getSceneState() == SceneState::Lobby; },
                           kPlainWait * 20);
}

// Rounds to the nearest whole frame, so less than half a frame's time runs none, and stops early
// once a failure is noted.
void Monkey::run(float seconds) {
    for (long frames = std::lround(seconds / Pilot::kFrameTime); frames > 0 && report_.failure.empty(); --frames)
        step();
}

void Monkey::step(float dt) {
    pilot_.step(dt);
    // The frame is credited to the screen that it leads to, since the question is asked after the
    // step.
    ++report_.framesOn[describeScreen()];
    check();
}

bool Monkey::isDone() const {
    return static_cast<long>(Director::shared().frameCount()) >= options_.frames || !report_.failure.empty();
}

void Monkey::check() {
    if (!report_.failure.empty()) return;
    // Asked before the other checks, so that quitting is what gets reported; the last message
    // shown to the player, if there is one, is added as a likely reason.
    if (Director::shared().exitStatus()) {
        const std::vector<std::string>& said = pilot_.view().messages();
        return fail(said.empty() ? "the game quit" : "the game quit: " + said.back());
    }
    // A failed assertion does not stop the run. Only the first is noted with its frame, while the
    // total is taken at the end of play.
    if (failedAssertionCount() > assertionsBefore_ && report_.firstAssertion.empty()) {
        report_.firstAssertionAt = static_cast<long>(Director::shared().frameCount());
        report_.firstAssertion =
            formatText("seed=%u frame=%ld: an assertion failed", options_.seed, report_.firstAssertionAt);
    }
    const PlayerInfo* profile = PlayerInfo::shared();
    // The gems are compared only once the profile has been loaded.
    if (profile && profile->isLoaded() && profile->diamondNum.getValue() < 0)
        return fail(formatText("the gems fell to %d", profile->diamondNum.getValue()));
    if (const std::string fault = findGridFault(); !fault.empty()) return fail(fault);
    const auto frame = static_cast<long>(Director::shared().frameCount());
    // Measures the distance from the last check instead of testing for a multiple, because plain
    // play can pass many frames between two calls.
    if (frame - lastProgressCheck_ >= kProgressCheckFrames) {
        lastProgressCheck_ = frame;
        checkSavedProgress();
    }
}

void Monkey::checkSavedProgress() {
    Progress progress = readSavedProgress();
    // An unreadable or absent profile is passed over and the former reading kept, so the next good
    // one is still compared with it.
    if (progress.empty()) return;
    // Values may stay or rise, and new names may appear. Stars of 2 followed by 3 make 3 the new
    // floor; a later 2 then fails.
    for (const auto& [name, value] : savedProgress_) {
        const auto now = progress.find(name);
        if (now == progress.end()) return fail("the saved profile lost the " + name);
        if (now->second < value)
            return fail(formatText("the saved %s fell from %d to %d", name.c_str(), value, now->second));
    }
    savedProgress_ = std::move(progress);
}

void Monkey::fail(const std::string& what) {
    // Keeps the first failure, since later ones may merely follow from it.
    if (!report_.failure.empty()) return;
    report_.failedAt = static_cast<long>(Director::shared().frameCount());
    report_.failure = formatText("seed=%u frame=%ld: %s", options_.seed, report_.failedAt, what.c_str());
}

Vec2 Monkey::aControl() {
    const std::vector<Vec2> controls = findControls();
    // With no control in sight any point will do, which also avoids a remainder by zero.
    return controls.empty() ? anywhere() : controls[random_() % controls.size()];
}

Vec2 Monkey::anywhere() {
    const Size screen = winSize();
    std::uniform_real_distribution<float> along(0, 1);
    // Braces evaluate from left to right, so x is drawn before y; the order of function arguments
    // would not be fixed, and a seed might play differently elsewhere.
    return {along(random_) * screen.width, along(random_) * screen.height};
}

float Monkey::seconds(float least, float most) {
    // The standard leaves the exact results of this distribution to the library, so a seed is sure
    // to repeat a run only with the same one.
    return std::uniform_real_distribution<float>(least, most)(random_);
}

// Returns true only without a failure and without failed assertions. Findings go to stderr and the
// figures to `out`, so the two can be read apart.
bool runMonkey(PilotSettings settings, bool sizeGiven, const MonkeyOptions& options, std::FILE* out) {
    if (!sizeGiven) settings.pixels = screenFor(options.seed);
    MonkeyReport report;
    {
        // The inner block ends the pilot's life before the results are printed; the report is a
        // copy that outlives it.
        Pilot pilot(settings);
        report = Monkey(pilot, options).play();
    }
    // The size is repeated in the command only when it was given, as the seed brings back the
    // other ones.
    const std::string size = sizeGiven ? formatText(" --size %.0fx%.0f", static_cast<double>(settings.pixels.width),
                                                    static_cast<double>(settings.pixels.height))
                                       : "";
    // Each finding carries its own frame as the limit for the repeat: an assertion at frame 1234
    // with seed 7 prints "monkey --seed 7 --frames 1234", even if the run went on much longer.
    for (const auto& [finding, frame] :
         {std::pair{report.firstAssertion, report.firstAssertionAt}, std::pair{report.failure, report.failedAt}}) {
        if (!finding.empty())
            std::fprintf(stderr, "lanehold-pilot: monkey %s (repeat: monkey --seed %u --frames %ld%s)\n",
                         finding.c_str(), options.seed, frame, size.c_str());
    }
    for (const auto& [screen, frames] : report.framesOn) std::fprintf(out, "%s=%ld ", screen.c_str(), frames);
    std::fputc('\n', out);
    std::fprintf(out, "frames=%ld stuck=%d assertions=%d\n", report.frames, report.stuck, report.assertions);
    return report.failure.empty() && report.assertions == 0;
}

}  // namespace lanehold
