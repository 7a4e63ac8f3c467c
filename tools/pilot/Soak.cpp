#include "pilot/Soak.h"

#include <unistd.h>

#include <fstream>
#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "pilot/BattlePlayer.h"
#include "pilot/Navigation.h"

namespace lanehold {
namespace {

/// The battles before the holdings count: caches fill and pools grow on the way to a level.
constexpr int kWarmUpBattles = 5;
/// Stages with their tutorials behind them, played in turn.
constexpr int kStages = 4;
constexpr float kGiveUpSeconds = 40;
/// In the lobby before the holdings count, so that its own effects have come and gone.
constexpr float kSettleSeconds = 10;
/// What the end may hold above the fifth battle: the lobby's scene has a few dozen nodes more or fewer from one moment
/// to the next, and the allocator keeps some loose ends. A node outside the scene is never spare.
constexpr long kSpareNodesInScene = 64;
constexpr long kSpareResidentBytes = 1L << 20;

long residentBytes() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

Holdings measure() {
    drainAutoreleasePool();
    Holdings held{.nodes = static_cast<long>(Node::livingCount()),
                  .textureBytes = static_cast<long>(Texture::totalBytes()),
                  .residentBytes = residentBytes()};
    findNode([&held](Node&) {
        ++held.nodesInScene;
        return false;
    });
    return held;
}

void printHoldings(std::FILE* out, const char* label, const Holdings& held) {
    std::fprintf(out, "%s nodes=%ld in-scene=%ld textures=%ld resident=%ld\n", label, held.nodes, held.nodesInScene,
                 held.textureBytes, held.residentBytes);
}

/// Even battles are fought to their result, odd ones left through the pause screen. Says how it went; nothing when the
/// game would not go on.
std::optional<std::string> playBattle(Pilot& pilot, int number) {
    const int stage = 1 + number % kStages;
    BattlePlayer player(pilot, Tactics::plain(stage), {}, static_cast<unsigned>(number));
    if (number % 2 == 0) {
        const std::optional<BattleReport> report = player.play(stage);
        if (!report) return std::nullopt;
        return formatText("stage %d %s after %.0f s", stage, report->won ? "won" : "lost",
                          static_cast<double>(report->seconds));
    }
    if (!startStage(pilot, stage) || !player.fight(kGiveUpSeconds)) return std::nullopt;
    const float seconds = player.report().seconds;
    if (!player.leave()) return std::nullopt;
    return formatText("stage %d left after %.0f s", stage, static_cast<double>(seconds));
}

bool isLevel(const Holdings& early, const Holdings& late) {
    const auto outsideScene = [](const Holdings& held) { return held.nodes - held.nodesInScene; };
    return outsideScene(late) <= outsideScene(early) && late.nodesInScene <= early.nodesInScene + kSpareNodesInScene &&
           late.textureBytes <= early.textureBytes && late.residentBytes <= early.residentBytes + kSpareResidentBytes;
}

}  // namespace

bool runSoak(const PilotSettings& settings, int battles, std::FILE* out) {
    Pilot pilot(settings);
    if (!goToLobby(pilot, [] { winStages(kStages); })) return false;

    std::optional<Holdings> warm;
    Holdings held = measure();
    printHoldings(out, "lobby", held);
    for (int number = 1; number <= battles; ++number) {
        const std::optional<std::string> course = playBattle(pilot, number);
        if (!course) {
            std::fprintf(stderr, "lanehold-pilot: stuck in battle %d\n", number);
            return false;
        }
        pilot.run(kSettleSeconds);
        held = measure();
        printHoldings(out, formatText("battle %d, %s:", number, course->c_str()).c_str(), held);
        if (number == kWarmUpBattles) warm = held;
    }
    if (failedAssertionCount() > 0) {
        std::fprintf(stderr, "lanehold-pilot: %d assertions failed\n", failedAssertionCount());
        return false;
    }
    if (!warm) return true;
    const bool level = isLevel(*warm, held);
    std::fprintf(out, "level=%s nodes=%+ld in-scene=%+ld textures=%+ld resident=%+ld\n", level ? "yes" : "no",
                 held.nodes - warm->nodes, held.nodesInScene - warm->nodesInScene,
                 held.textureBytes - warm->textureBytes, held.residentBytes - warm->residentBytes);
    return level;
}

}  // namespace lanehold
