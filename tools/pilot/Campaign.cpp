/*
 * Plays stages in a row through `BattlePlayer` and prints a row for each battle. `Campaign` walks
 * a fixed route: it spends the gems, tries the stage, and replays earlier ones for gems or stars,
 * while a stuck game is passed up through every step and ends the walk. Progress lives in the
 * game's own profile, so open caves and missing stars are asked of it each time. Three commands
 * stand on top: the whole campaign, a single traced battle, and an idle run that replays each
 * stage from a copied save in a process of its own.
 */
#include "pilot/Campaign.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "game/battle/LevelScene.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/battle/RoadNode.h"
#include "game/combat/Trap.h"
#include "game/config/LevelAttributeConfig.h"
#include "game/config/LevelDifficulty.h"
#include "game/config/Tile.h"
#include "game/lobby/MapMarker.h"
#include "game/monsters/Monster.h"
#include "game/profile/BattleLevelDataManager.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/StarEvaluationDataController.h"
#include "game/upgrades/UpgradeLine.h"
#include "pilot/Navigation.h"
#include "pilot/Shopper.h"
#include "pilot/Standstill.h"
#include "platform/TemporaryFolder.h"

namespace lanehold {
namespace {

// Stages with a higher number are the caves, which need stars to open and may be lost without
// ending the campaign.
constexpr int kLastFlag = 20;
/// Each cave is visited where the road passes it.
constexpr std::array kRoute{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 21, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22};
constexpr int kAllStars = kStarConditions;
constexpr float kTraceSeconds = 10;
/// Between two pictures of `battle --shots`.
constexpr float kShotSeconds = 4;

int starsOf(int stage) {
    return PlayerInfo::shared()->getLevelStarNum(1, stage, LD_Easy);
}

// A cave without a marker counts as closed.
bool isCaveOpen(int cave) {
    return findMarker(cave) && findMarker(cave)->isOpened();
}

/// The latest first, which pay best.
std::vector<int> stagesWithStarsLeft() {
    std::vector<int> stages;
    for (auto stage = kRoute.rbegin(); stage != kRoute.rend(); ++stage) {
        // Only stages with a recorded result qualify. With results for 1, 2 and 3 and all stars at
        // 2, the list is 3, 1.
        if (PlayerInfo::shared()->findResult(1, *stage, LD_Easy) && starsOf(*stage) < kAllStars)
            stages.push_back(*stage);
    }
    return stages;
}

void printHeading(std::FILE* out) {
    if (out) std::fputs("stage  tries   result  stars  seconds  camp%   gems  units\n", out);
}

/// `tries` is their number, or a word for a battle that is none.
void printRow(std::FILE* out, int stage, const std::string& tries, const BattleReport& report) {
    if (!out) return;
    std::string stars;
    // Position tells which condition was met: `**-` means the first two but not the third.
    for (const bool met : report.conditions) stars += met ? '*' : '-';
    std::fprintf(out, "%5d  %-6s  %-6s  %-5s  %7.0f  %5d  %5d  %5d\n", stage, tries.c_str(),
                 report.won ? "won" : "lost", stars.c_str(), static_cast<double>(report.seconds),
                 report.campHealthPercent, report.gemsWon, report.mostUnitsAlive);
}

// Unlike the rows, the totals need an `out` that is not null.
void printTotals(std::FILE* out, int won, int stars) {
    std::fprintf(out, "won=%d of=%zu stars=%d\n", won, kRoute.size(), stars);
}

/// A letter for each tile of the lane, o for the forest and x for the machines, capital for a crowd; then the numbers.
std::string sketchLane() {
    const RoadNode& lane = *RoadLevelLayer::shared()->getRoad();
    const int tiles = lane.getMaxLength() / static_cast<int>(kTile);
    std::string sketch(static_cast<std::size_t>(tiles), '.');
    std::string numbers;
    // The enemy is drawn second and covers our letter on a shared tile.
    for (const auto& [team, letters] : {std::pair{TT_Player, "oO"}, {TT_Enemy, "xX"}}) {
        int count = 0;
        lane.forEachMonster(team, [&, letters = letters](const Monster* unit) {
            if (unit->isDead()) return;
            // A unit beyond either end of the lane is drawn on the outermost tile, which keeps the
            // index in range.
            char& tile = sketch.at(std::clamp(static_cast<int>(unit->getPositionX() / kTile), 0, tiles - 1));
            // Three of ours on a tile make it o, O and again O; one enemy after them makes it x.
            // The count below still includes all four units.
            tile = tile == letters[0] || tile == letters[1] ? letters[1] : letters[0];
            ++count;
        });
        const Trap* camp = lane.getStronghold(team);
        numbers += formatText("  %2d units, camp %3d%%", count, camp ? camp->getCurHealthPer() : 0);
    }
    return sketch + numbers;
}

/// The two goal counters as the HUD shows them, when the stage counts any.
std::string sketchGoals() {
    std::string goals;
    for (const bool isOurs : {true, false}) {
        const PlayerBattleCountData& count = BattleLevelDataManager::shared()->getCountData(isOurs);
        // A side without a goal is left out. Progress is capped, so 12 of 10 reads 10/10.
        if (count.getGoalNum() < 1) continue;
        goals += formatText("  %s %d/%d", isOurs ? "ours" : "theirs", std::min(count.getGamePro(), count.getGoalNum()),
                            count.getGoalNum());
    }
    return goals;
}

/// 0 for a side without a camp, which then never falls.
int campHealth(TeamType team) {
    const Trap* camp = RoadLevelLayer::shared()->getRoad()->getStronghold(team);
    return camp ? camp->getHealth() : 0;
}

// Both complaints are printed where both apply. A failed assertion spoils even a run that reached
// its end.
bool isSound(bool gameWentOn) {
    if (!gameWentOn)
        std::fprintf(stderr, "lanehold-pilot: stuck at stage %d\n", PlayerInfo::shared()->battleLevel->smallLevel);
    if (failedAssertionCount() > 0)
        std::fprintf(stderr, "lanehold-pilot: %d assertions failed\n", failedAssertionCount());
    return gameWentOn && failedAssertionCount() == 0;
}

/// What an idle battle's process answers: the stars of a win, or one of these.
enum IdleStatus : int { kIdleLost = kAllStars + 1, kIdleFailed };

// The answer becomes the exit status of a process, so one number has to carry everything: with
// three star conditions, 0 to 3 are the stars of a win, 4 is a loss and 5 a failure.
int playIdle(const PilotSettings& settings, int stage, std::FILE* out) {
    Pilot pilot(settings);
    if (!goToLobby(pilot)) return kIdleFailed;
    Tactics tactics = Tactics::plain(stage);
    tactics.fights = false;
    const std::optional<BattleReport> report = BattlePlayer(pilot, tactics).play(stage);
    if (!isSound(report.has_value())) return kIdleFailed;
    printRow(out, stage, "idle", *report);
    return report->won ? report->stars : kIdleLost;
}

}  // namespace

Campaign::Campaign(Pilot& pilot, CampaignOptions options, std::FILE* out)
    : pilot_(pilot), options_(std::move(options)), out_(out) {}

bool Campaign::play() {
    if (!goToLobby(pilot_)) return false;
    printHeading(out_);
    std::vector<int> closedCaves;
    for (const int stage : kRoute) {
        // Ordinary stages need no stars and pass as if already opened.
        const Outcome opening = stage > kLastFlag ? earnStarsFor(stage) : Outcome::Won;
        if (opening == Outcome::Stuck) return false;
        // A cave that the stars have not opened yet is visited once they do.
        if (opening == Outcome::Lost) {
            closedCaves.push_back(stage);
            continue;
        }
        const std::optional<Outcome> outcome = enter(stage);
        // An empty outcome means that the options asked to stop, which is no failure.
        if (!outcome) return true;
        if (*outcome == Outcome::Stuck) return false;
        // A cave bars no road.
        if (*outcome == Outcome::Lost && stage <= kLastFlag) break;

        // Checked after every stage entered, since its stars may have opened a cave. If 21 is
        // closed in its turn after 10, stage 11 is played first and 21 is then looked at again.
        for (auto cave = closedCaves.begin(); cave != closedCaves.end();) {
            if (!isCaveOpen(*cave)) {
                ++cave;
                continue;
            }
            const int opened = *cave;
            // Taken off the list before it is played, so a cave gets one visit, won or lost. The
            // number is copied first because erasing invalidates the iterator.
            cave = closedCaves.erase(cave);
            const std::optional<Outcome> visit = enter(opened);
            if (!visit) return true;
            if (*visit == Outcome::Stuck) return false;
        }
    }
    return true;
}

std::optional<Campaign::Outcome> Campaign::enter(int stage) {
    // The gems go before the stop is considered, so the save left behind already has the upgrades.
    if (!spendGems(stage)) return Outcome::Stuck;
    // Stage numbers begin at 1, so a `stopBefore` of 0 never matches.
    hasStopped_ = stage == options_.stopBefore;
    if (hasStopped_ || (options_.beforeStage && !options_.beforeStage(stage))) return std::nullopt;
    const Outcome outcome = conquer(stage);
    // Counted here and not in `conquer` or `replay`, so a stage won again in a replay adds
    // nothing.
    if (outcome == Outcome::Won) ++stagesWon_;
    return outcome;
}

Campaign::Outcome Campaign::conquer(int stage) {
    // Has no end condition of its own; the returns inside end it, at the latest after the third
    // loss.
    for (int tries = 1;; ++tries) {
        const std::optional<BattleReport> report = playBattle(stage, Tactics::plain(stage));
        if (!report) return Outcome::Stuck;
        printRow(out_, stage, std::to_string(tries), *report);
        if (report->won) return Outcome::Won;
        if (tries == kMostTries) return Outcome::Lost;

        const std::vector<int> earlier = stagesWithStarsLeft();
        // The five replays are a budget for the whole campaign, not for one stage. Once they are
        // used up, the next try follows at once.
        if (earlier.empty() || replays_ == kMostReplays) continue;
        // Takes turns among the stages with stars left: with two of them, the third replay is back
        // at the first. A lost replay is accepted, and the gems are spent again before the next
        // try.
        if (replay(earlier[replays_++ % earlier.size()]) == Outcome::Stuck || !spendGems(stage)) return Outcome::Stuck;
    }
}

Campaign::Outcome Campaign::earnStarsFor(int cave) {
    for (int round = 0; round < kMostTries; ++round) {
        // The list is made anew each round, dropping stages that have all their stars by now.
        // These replays do not draw on the budget that `conquer` keeps.
        for (const int stage : stagesWithStarsLeft()) {
            // Asked before each replay, so no more are played than the cave needs.
            if (isCaveOpen(cave)) return Outcome::Won;
            if (!spendGems(stage) || replay(stage) == Outcome::Stuck) return Outcome::Stuck;
        }
    }
    // The last replay may have been the one that opened it.
    return isCaveOpen(cave) ? Outcome::Won : Outcome::Lost;
}

Campaign::Outcome Campaign::replay(int stage) {
    const std::optional<BattleReport> report =
        playBattle(stage, Tactics::forStars(stage, !lostForStars_.contains(stage)));
    if (!report) return Outcome::Stuck;
    printRow(out_, stage, "replay", *report);
    if (!report->won) lostForStars_.insert(stage);
    return report->won ? Outcome::Won : Outcome::Lost;
}

bool Campaign::spendGems(int stage) {
    // The shopper is given the same narrowed army that `playBattle` will field.
    return !options_.upgrades || Shopper(pilot_, handicap(Tactics::plain(stage)), options_.watcher).spendGems();
}

// Until the one type is unlocked the player has the whole army, or most types would not get past the first stage.
Tactics Campaign::handicap(Tactics tactics) const {
    const std::optional<UpgradeLine> only = UpgradeLine::ofSoldier(options_.onlyType);
    // A type without an upgrade line, or one still locked, leaves the soldiers as they were.
    if (only && !only->isFirstLevelLocked()) tactics.soldiers = {options_.onlyType};
    return tactics;
}

std::optional<BattleReport> Campaign::playBattle(int stage, const Tactics& tactics) {
    constexpr unsigned kBattlesPerSeed = 1000;
    Tactics played = handicap(tactics);
    played.secondsPerTouch = options_.secondsPerTouch;
    // Every battle gets a seed of its own, so a second try is not paced like the first. With seed
    // 2 the fourth battle gets 2003; up to 1000 battles stay clear of the next seed's numbers.
    return BattlePlayer(pilot_, played, options_.watcher, options_.seed * kBattlesPerSeed + battles_++).play(stage);
}

bool runCampaign(const PilotSettings& settings, const CampaignOptions& options, std::FILE* out) {
    Pilot pilot(settings);
    CampaignOptions checked = options;
    bool isTypeKnown = true;
    checked.beforeStage = [&](int) {
        // Replaces any callback in the given options and is asked in the lobby before the first
        // stage. An unknown type makes `play` return true like a wanted stop, so the flag is kept
        // to tell the two apart. The lambda refers to locals, which must outlive the campaign.
        return isTypeKnown = options.onlyType.empty() || UpgradeLine::ofSoldier(options.onlyType);
    };

    Campaign campaign(pilot, checked, out);
    const bool sound = isSound(campaign.play());
    if (!isTypeKnown) {
        std::fprintf(stderr, "lanehold-pilot: no creature is of type %s\n", options.onlyType.c_str());
        return false;
    }
    printTotals(out, campaign.getStagesWon(), PlayerInfo::shared()->getCollectionStarNum(LD_Easy));
    // Stopping before a stage promises the save of a player about to play it: a way that ends sooner has failed.
    if (options.stopBefore > 0) {
        if (sound && !campaign.hasStopped())
            std::fprintf(stderr, "lanehold-pilot: the campaign ended before stage %d\n", options.stopBefore);
        return sound && campaign.hasStopped();
    }
    const bool isHandicapped = !options.upgrades || !options.onlyType.empty();
    // Without a handicap all 22 stages, caves included, must be won. With one, an early end by a
    // loss is acceptable.
    return sound && (isHandicapped || campaign.getStagesWon() == std::ssize(kRoute));
}

bool runBattle(PilotSettings settings, int stage, bool forStars, const CampaignOptions& options,
               const std::string& shotsFolder, std::FILE* out) {
    // Must be set before the pilot is made from the settings.
    if (!shotsFolder.empty()) settings.drawing = Pilot::Drawing::Offscreen;
    Pilot pilot(settings);
    if (!goToLobby(pilot)) return false;

    float nextLineAt = 0;
    float nextShotAt = 0;
    bool hasShotFailed = false;
    StandstillWatch standstill;
    bool hasStoodStill = false;
    const auto trace = [&](Moment moment) {
        const float seconds = RoadLevelLayer::shared()->getLevelBattleTime();
        if (moment != Moment::Fight) return;
        if (!shotsFolder.empty() && seconds >= nextShotAt) {
            // Advances from the planned time, not the actual one, so delays do not add up. A
            // picture due at 4 but taken at 4.3 is named 004s.png, and the next is due at 8.
            nextShotAt += kShotSeconds;
            const std::string path = formatText("%s/%03.0fs.png", shotsFolder.c_str(), static_cast<double>(seconds));
            hasShotFailed |= !pilot.savePicture(path);
        }
        if (seconds < nextLineAt) return;
        nextLineAt += kTraceSeconds;
        // The watch sees the camps only when a line is printed, about every ten seconds.
        const bool isStill = standstill.observe(seconds, campHealth(TT_Player), campHealth(TT_Enemy));
        hasStoodStill |= isStill;
        std::fprintf(out, "%3.0fs  %s%s%s\n", static_cast<double>(seconds), sketchLane().c_str(), sketchGoals().c_str(),
                     isStill ? "  standstill" : "");
    };
    Tactics tactics = forStars ? Tactics::forStars(stage) : Tactics::plain(stage);
    tactics.secondsPerTouch = options.secondsPerTouch;
    const std::optional<BattleReport> report = BattlePlayer(pilot, tactics, trace, options.seed).play(stage);
    // A lost battle passes; only a stuck game, a failed assertion or a picture that was not saved
    // fails the command.
    if (!isSound(report.has_value()) || hasShotFailed) return false;

    const StarEvaluationDataController& stars = *StarEvaluationDataController::shared();
    printHeading(out);
    printRow(out, stage, "1", *report);
    const PlayerBattleCountData& goal = BattleLevelDataManager::shared()->getCountData(true);
    std::fprintf(out, "won=%d stars=%d progress=%d,%d,%d goal=%d/%d standstill=%d\n", report->won, report->stars,
                 stars.getCurProgress(0), stars.getCurProgress(1), stars.getCurProgress(2), goal.getGamePro(),
                 goal.getGoalNum(), hasStoodStill);
    return true;
}

bool runIdleCampaign(const PilotSettings& settings, const CampaignOptions& options, std::FILE* out) {
    const TemporaryFolder saves;
    const auto saveBefore = [&saves](int stage) { return saves.path() + std::to_string(stage); };

    // The plain campaign runs in a child, which keeps this process free of a pilot. It prints no
    // rows, having no `out`.
    const int plainStatus = runInOwnProcess(kIdleFailed, [&] {
        CampaignOptions copying = options;
        copying.beforeStage = [&](int stage) {
            std::error_code error;
            // A copy that fails ends the plain campaign there, so later stages have no save and
            // count as failed below.
            std::filesystem::copy(files::writablePath(), saveBefore(stage), error);
            return !error;
        };
        Pilot pilot(settings);
        return isSound(Campaign(pilot, copying).play()) ? EXIT_SUCCESS : EXIT_FAILURE;
    });

    printHeading(out);
    bool succeeded = plainStatus == EXIT_SUCCESS;
    int won = 0;
    int stars = 0;
    for (const int stage : kRoute) {
        PilotSettings fromSave = settings;
        fromSave.saveFolder = saveBefore(stage);
        fromSave.isSaveOnTheRealClock = false;
        const bool wasReached = std::filesystem::exists(fromSave.saveFolder);
        const int status =
            wasReached ? runInOwnProcess(kIdleFailed, [&] { return playIdle(fromSave, stage, out); }) : kIdleFailed;
        // A loss is what an idle player should get: it adds nothing and leaves the success
        // untouched.
        if (status == kIdleLost) continue;

        const bool isWin = status <= kAllStars;
        if (!isWin) std::fprintf(stderr, "lanehold-pilot: stage %d could not be played\n", stage);
        won += isWin;
        stars += isWin ? status : 0;
        // Reached by wins and failures only, so anything but a win at the first stage fails the
        // command. Stage 5 won with two stars adds 1 and 2 to the totals and still makes the
        // answer false.
        succeeded &= isWin && stage == kRoute.front();
    }
    printTotals(out, won, stars);
    return succeeded;
}

}  // namespace lanehold
