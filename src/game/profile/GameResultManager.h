#pragma once

#include <string>
#include <vector>

namespace lanehold {

class PlayerBattleCountData;
struct GameEndCondition;

/// Decides when a battle is over, and who has won.
class GameResultManager {
public:
    static GameResultManager* shared();

    /// Forgets everything but a forced win.
    void resetData();
    /// Null changes nothing.
    void initWinOrLoseCondition(const GameEndCondition* condition);
    /// Runs the countdown, when there is one, and shows it.
    void tick(float dt);
    /// Restores the countdown, when running out of it loses.
    void payContinueGame();

    /// Time comes before health and health before goals; in each pair the player's side is looked at first.
    bool isLevelEnd(const PlayerBattleCountData* player, const PlayerBattleCountData* enemy);
    /// The outcome of the last test that ended the battle.
    bool isLevelWin() const { return win_; }

    bool hasTimeLimit() const { return timeLimit_ > 0; }
    float getRemainTime() const { return remainTime_; }
    bool bHaveStrongPoint() const { return !strongPointIdxs_.empty(); }
    void getStrongPointIdx(std::vector<std::string>& ids) const { ids = strongPointIdxs_; }

    /// The console's switch. It holds for every later battle too.
    void setForceWinGame(bool win) { forceWin_ = win; }
    bool isForceWinGame() const { return forceWin_; }

private:
    bool endWith(bool win);

    float timeLimit_ = -1;
    float remainTime_ = -1;
    bool timeResult_ = false;
    bool beCountEnd_ = false;
    bool win_ = false;
    bool forceWin_ = false;
    std::vector<std::string> strongPointIdxs_;
};

}  // namespace lanehold
