#pragma once

#include <string>
#include <vector>

#include "game/core/SafeNum.h"
#include "game/profile/ProfileRecords.h"

namespace lanehold {

class SavePlayerInfo;

/// The bits of `goodsService`.
enum PermanentItem : int {
    PI_DiamondMultiple = 1,
    PI_AutoCollect = 4,
    PI_UpgradeCDMultiple = 8,
    PI_BuildMonsterCDReduce = 16,
    PI_SkillCDReduce = 32,
};

/// What the player owns and has achieved between battles. Callers read and write its fields, and those of
/// `ProfileContent`, directly, and call `saveData` after a change that must survive.
/// Chapters ("big") and stages ("small") count from 1, difficulties from 0.
class PlayerInfo : public ProfileContent {
public:
    PlayerInfo() { battleLevel = oo::makeObject<BattleLevel>(); }
    static PlayerInfo* shared();

    /// Once, after the configuration is loaded. Without a readable file it starts a new profile.
    void loadData();
    void loadDefualtData();
    /// Does nothing where it could only destroy the player's file: before `loadData`, when the profile came from a
    /// recording, or when the tables that its records belong to are missing.
    void saveData();
    /// Puts the profile into `saved` as `saveData` writes it.
    void fillSaved(SavePlayerInfo& saved) const;
    /// Sees what every `saveData` writes, just before it is written; null for none. For a player that runs on a clock
    /// of its own and saves for one that does not.
    using SaveFilter = void (*)(SavePlayerInfo& saved);
    static void setSaveFilter(SaveFilter filter);
    bool isLoaded() const { return loaded_; }

    /// Null for an unknown id or name.
    TrapRecord* findTrapRecord(const std::string& trapUpgradeID) const;
    MonsterTypeExpData* findMonsterData(const std::string& typeName) const;
    /// 1 for an unknown id.
    int getTrapBuildLevel(const std::string& id) const;
    int getCampLevel() const;

    bool isDiamondMultiple() const { return goodsService & PI_DiamondMultiple; }
    bool isAutoCollect() const { return goodsService & PI_AutoCollect; }
    bool isUpgradeCDMultiple() const { return goodsService & PI_UpgradeCDMultiple; }
    bool isBuildMonsterCDReduce() const { return goodsService & PI_BuildMonsterCDReduce; }
    bool isSkillCDReduce() const { return goodsService & PI_SkillCDReduce; }

    // Progress. It only ever grows.

    /// The current level as the one number that analytics knows it by.
    int getOnBattleLevel() const;
    /// The highest open difficulty; -1 for a stage that is not open.
    int maxDifInLevel(int big, int small) const;
    bool bLevelDifCanBattle(int big, int small, int dif) const;
    bool isLockSmallLevelDif(int big, int small, int dif) const { return !bLevelDifCanBattle(big, small, dif); }
    bool isLockSmallLevel(int big, int small) const { return isLockSmallLevelDif(big, small, 0); }
    /// A stage opens first at easy and a chapter first at its stage 1; any other first request is ignored.
    void unLockSmallLevel(int big, int small, int dif);
    /// Opens what a win of the current level opens.
    void unLockLevelProgress();
    /// Moves the current level on to the next one that can be played, if there is one.
    void calNextLevel();

    // Results.

    /// Records a win of the current level. Sets `isNew` when it is the first, and leaves it alone otherwise.
    void calStarCollection(const std::vector<std::string>& names, int stars, int pro1, int pro2, int pro3, bool& isNew);
    /// Null for a level that was never won.
    StarCollectionData* findResult(int big, int small, int dif) const;
    int getLevelStarNum(int big, int small, int dif) const;
    int getLevelCollectionNum(int big, int small, int dif) const;
    /// These two sum over the difficulties.
    int getLevelStarNum(int big, int small) const;
    int getLevelCollectionNum(int big, int small) const;
    /// Appends the items found on that level.
    void getCollection(int big, int small, int dif, std::vector<std::string>& items) const;
    /// Distinct items, over all levels.
    int getCollectionNum() const;
    bool isCollection(const std::string& name) const;
    /// All the stars won at a difficulty.
    int getCollectionStarNum(int dif) const;
    /// How many stages have exactly that many stars at a difficulty.
    int getSmallLevelNumCollectionStarNum(int dif, int stars) const;

    // Statistics of the enemies, by career.

    void addHurtCarrerData(int dif, int career, int kills, unsigned int damage);
    /// At the current level's difficulty.
    void addHurtCarrerDatas(const HurtCarrerData::Array& records);
    int getKillCarrerNum(int dif, int career) const;
    /// Stops at the largest int.
    int getHurtCarrerNum(int dif, int career) const;

    // What only dormant screens ask for. The profile keeps no count of themes.

    int getTrapGradeLevel(const std::string& trapId) const;
    int getTrapEndureLevel(const std::string& trapId) const;
    int getTrapCurBuildNum(const std::string& trapId) const;
    void upgradeTrapGradeLEvel(const std::string& trapId);
    void upgradeTrapEndureLevel(const std::string& trapId);
    /// Not the level that `getTrapBuildLevel` gives.
    void upgradeTrapBuildLevel(const std::string& trapId);
    int getThemeNum(const std::string& /*id*/) const { return 0; }
    int getThemeUseNum(const std::string& /*id*/) const { return 0; }
    void addThemeNum(const std::string& /*id*/) {}
    void addUseTheme(const std::string& /*id*/) {}
    void decUseTheme(const std::string& /*id*/) {}
    void changeTheme(int /*floor*/, const std::string& /*id*/) {}

    /// Gems change only through `LevelScene::addDiamond`.
    SafeNum diamondNum;
    SafeNum costDiamond;
    SafeNum diamondDropOutTime;
    /// Battle seconds towards the next box and the next slot machine. Not saved.
    SafeNum boxTime;
    SafeNum gamblingTime;
    SafeNum advertisementTime;
    /// The wall-clock seconds at which the building and the soldier upgrade cooldowns end.
    SafeNum trapNextUpgradeTime;
    SafeNum soldierUpgradeCoolTime;
    /// The length of the building cooldown; 0 once it is finished early.
    SafeNum trapUpgradeCooldownTime;
    SafeNum redBtnTimes;
    SafeNum goldBtnTimes;
    /// Not saved.
    TrapKindData::Array trapKindDatas;

private:
    void takeSaved(const SavePlayerInfo& saved);
    void matchRecordsToTables();
    void keepToTheCampaign();
    void openChapter(int big, int openDif);
    const PlayerLevelProgress* findStage(int big, int small) const;
    const HurtCarrerData* findCareer(int dif, int career) const;

    bool loaded_ = false;
    bool maySave_ = false;
    /// The last save failed, and the player has been told.
    bool saveFailing_ = false;
};

}  // namespace lanehold
