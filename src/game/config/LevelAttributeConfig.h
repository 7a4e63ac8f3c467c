#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "game/config/ConfigRecord.h"
#include "game/config/LevelDifficulty.h"

namespace lanehold {

class CSVTable;

/// A stage has three star conditions; each one met earns a star.
inline constexpr int kStarConditions = 3;

/// The stages ("small levels") of one chapter. Lookups leave their out arguments alone when they find nothing.
class LevelAttributeConfig : public ConfigRecord<LevelAttributeConfig> {
public:
    /// The ids of the three star conditions and the base gem reward.
    struct StarAttr {
        std::string first;
        std::string second;
        std::string third;
        int allProduct = 0;
    };

    /// How often the stage's enemies drop items when hurt, when they escape and when they die.
    struct DropOutAttr {
        int hurtScoreThreshold = 0;
        int hurtMinDropOutNum = 0;
        int hurtMaxDropOutNum = 0;
        float baseEscapePosability = 0;
        int escapeMinDropOutNum = 0;
        int escapeMaxDropOutNum = 0;
        float baseDeathPosability = 0;
        int deathMinDropOutNum = 0;
        int deathMaxDropOutNum = 0;
    };

    /// No column fills it.
    struct UnLockAttr {
        std::string first;
        std::string second;
        std::string third;
    };

    /// One stage at one difficulty: the root of a battle, which names every other table that it needs.
    struct LevelAttributeItem {
        int smallLevel = 0;
        std::string levelId;
        std::string smallLevelTitle;
        LevelDifficulty difficulty = LD_Easy;
        bool bLock = false;
        std::string name;
        std::string openDescription;
        std::string layersName;
        std::string lockDescription;
        UnLockAttr unLock;
        StarAttr starCondition;
        DropOutAttr dropOut;
        std::string endConditionIdx;
        std::string normalDropOutCfg;    ///< The collection table.
        std::string enemyProductCfg;     ///< The main wave file.
        std::string cardCfg;             ///< The card wave file; empty for a level with the summon bar.
        std::string resourceDropOutCfg;  ///< The battle-resource drop table.
        int initialBattleResources = 0;
        float battleResSpeedScale = 0;
        std::vector<std::string> foundationIdx;
        std::vector<std::string> talkCfg;
        float leftBornPoint = 0;  ///< In points.
        float rightBornPoint = 0;
        std::string winCondition;
        std::vector<std::string> trapsFilter;
        std::vector<std::string> monstersFilter;  ///< Types that cannot be summoned here.
        std::string backGroundMusicName;

        // The sweep that clears the way in a continued battle; its reach is in points.
        int payHurtDis = 0;
        int payHurtNum = 0;
        Vec2 payFlySpeed;
        std::vector<int> payFlyIgnoreCarrer;

        std::string winTalk;
        std::string loseTalk;
        float boxFate = 0;
        float gamblingFate = 0;  ///< Chance of the slot machine per enemy death.
    };

    using Stages = std::map<int, std::vector<LevelAttributeItem>>;

    void loadCfg(const CSVTable& table);
    static void loadAttributeItem(LevelAttributeItem& item, const CSVTable& table, int row);
    /// No column fills the lock: it stays empty.
    static void loadUnLockAttr(const CSVTable& table, int row, UnLockAttr& lock);
    static void loadStarAttr(const CSVTable& table, int row, StarAttr& stars);
    static void loadDropOutAttr(const CSVTable& table, int row, DropOutAttr& drops);

    const Stages& getCfg() const { return stages_; }
    const LevelAttributeItem* getLevelAttributeItem(int smallLevel, int difficulty) const;
    int getSmallLevelNum() const { return static_cast<int>(stages_.size()); }
    /// A stage's id is that of its first row.
    void getSmallLevelID(int smallLevel, std::string& levelId) const;
    bool getSmallLevelIndex(const std::string& levelId, int& smallLevel) const;

    /// The campaign's order: all stages at one difficulty, then from stage 1 at the next.
    bool getNextSmallLevel(int smallLevel, int difficulty, int& nextSmall, int& nextDifficulty) const;
    bool getNextSmallLevelAndSameDif(int smallLevel, int difficulty, int& nextSmall, int& nextDifficulty) const;
    bool getSmallLevelAndNextDif(int smallLevel, int difficulty, int& nextSmall, int& nextDifficulty) const;
    /// The next stage, at whatever difficulty it exists.
    bool getNextSmallLevel(int smallLevel, int difficulty, int& nextSmall) const;

private:
    Stages stages_;
};

using LevelAttributeItem = LevelAttributeConfig::LevelAttributeItem;

}  // namespace lanehold
