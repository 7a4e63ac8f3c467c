#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/ObjRef.h"
#include "game/config/ForEachFunBase.h"
#include "game/config/LevelSceneBackGroundConfig.h"
#include "game/config/TrapUpgradeConfig.h"

namespace lanehold {

class AttachEffect;
class BattleResourceCostConfig;
class BattleResourceLimitConfig;
class BattleResourcesConfig;
class BattleResourceSpeedConfig;
class BulletConfig;
class DiamondProductConfig;
class FoundationConfig;
class GameEndConditionConfig;
class LevelActionConfig;
class LevelAttributeConfig;
class LevelConfig;
class LevelInfoConfig;
class LevelProductConfig;
class LevelTriggerConfig;
class MonsterConfig;
class MonsterExpConfig;
class MonsterIndexConfig;
class MonsterUpgradeConfig;
class MonsterUpgradeConfigLevel;
class NpcAvatarConfig;
class NpcConfig;
class PresetMonsterConfig;
class PromotionInfoConfig;
class RoadSceneLayersConfig;
class ShopForeverGoodsConfig;
class SoundConfig;
class StarEvaluationConfig;
class StarEvaluationProductConfig;
class StrongPointConfig;
class TalkConfig;
class ThemeConfig;
class TrapBuildAnimationConfig;
class TrapConfig;
class TrapListConfig;
class TrapUpgradeCfg;
class UnlockConfig;
struct BattleResourceLevelItem;
struct FoundationItem;
struct GameEndCondition;
struct StarEvaluationCondition;
struct ThemeItem;
struct TrapUpgradeAttr;
struct UnlockCondition;

/// Owns every configuration table. They are read once, at start-up; what a query returns stays valid for the whole
/// run. A query never fails: for a missing table or key it answers null, 0, false or empty, and leaves out arguments
/// alone. Files are named relative to the resource folder, and are keyed exactly as the tables spell them.
class ConfigManager {
public:
    static ConfigManager* shared();

    /// Reads all tables, in the order in which they refer to one another.
    void loadAllConfig();
    /// The one table that the title screen needs.
    void loadUISound();

    // Sounds, prices and the scene.

    const SoundConfig* getSoundConfig(const std::string& name) const;
    /// The seconds of upgrade cooldown that one gem ends.
    int getPrices() const { return pricePerSec_; }
    int getAdvertisementCoolTime() const { return advertisementCoolTime_; }
    int getSeriesNum() const { return seriesNum_; }
    const DiamondProductConfig* getDiamondProductCfg() const { return diamondDrops_; }
    const PromotionInfoConfig* getPromotionInfoConfig() const { return promotions_; }
    const ShopForeverGoodsConfig* getForeverGoodsCfg() const { return foreverGoods_; }
    const RoadSceneLayersConfig* getRoadSceneLayersConfig(const std::string& layersName) const;

    // The battle resource. Its upgrade levels count from 0.

    int getBattleResourceLimit(int level) const;
    int getBattleResourceSpeed(int level) const;
    const BattleResourceLevelItem* getBattleResourceLimitItem(int level) const;
    const BattleResourceLevelItem* getBattleResourceSpeedItem(int level) const;
    /// Prohibitive for a level that does not exist.
    int getBattleResourceLimitPrice(int level) const;
    int getBattleResourceSpeedPrice(int level) const;
    int getTrapEndCDPrice(float seconds) const;
    int getTrapEndBuildPrice(float seconds) const;

    // Bullets and status effects. Visits go in name order.

    const BulletConfig* getBulletConfig(const std::string& name) const;
    const AttachEffect* getAttachEffect(const std::string& name) const;
    void forEachBulletConfig(const std::function<void(BulletConfig*)>& visit) const;
    void forEachAttachEffect(const std::function<void(AttachEffect*)>& visit) const;

    // Traps. A kind is named by its upgrade id or by its index in the trap list; levels count from 1.

    const TrapConfig* getTrapConfig(const std::string& name) const;
    const TrapConfig* getTrapConfig(const std::string& trapUpgradeID, int level) const;
    const TrapConfig* getTrapConfig(int index, int level) const;
    /// Visits every trap, whatever the visitor answers.
    void forEachTrapConfig(ForEachFunBase<TrapConfig>* visitor) const;
    int getTrapNum() const;
    const std::string& getTrapUpgradeID(int index) const;
    const std::string& getPlayerCampUID() const { return getTrapUpgradeID(0); }
    /// -1 when the list lacks it.
    int getTrapIdx(const std::string& trapUpgradeID) const;
    const TrapUpgradeAttr* getTrapUpgradeAttr(const std::string& trapUpgradeID, int level) const;
    int getTrapMaxLevel(const std::string& trapUpgradeID) const;

    // Units. Mind where each query's level counts from.

    const MonsterConfig* getMonsterConfig(const std::string& name) const;
    const NpcConfig* getNpcConfig(const std::string& name) const;
    const NpcAvatarConfig* getNpcAvatarConfig(const std::string& path) const;
    /// Visits every avatar, whatever the visitor answers.
    void forEachNpcAvatar(ForEachFunBase<NpcAvatarConfig>* visitor) const;
    const MonsterIndexConfig* getMonsterIndexConfig(int index) const;
    /// The index of a type, or -1.
    int getMicIdx(const std::string& typeName) const;
    int getMonsterTypeNum() const { return static_cast<int>(monsterTypes_.size()); }
    const MonsterUpgradeConfigLevel* getMonsterUpgradeConfig(const std::string& typeName) const;
    /// `level` counts from 0.
    const MonsterUpgradeConfig* getMonsterUpgradeConfig(const std::string& typeName, int level) const;
    const MonsterExpConfig* getMonsterExpConfig(const std::string& typeName) const;
    /// The level reached, counted from 0.
    int getMonsterLevel(const std::string& typeName, int exp) const;
    /// The threshold of a level counted from 1.
    int getMonsterLevelExp(const std::string& typeName, int level) const;
    int getMonsterMaxLevel(const std::string& typeName) const;
    /// The way from the reached threshold to the next, 0 to 1; 1 at the last level.
    float getMonsterExpProInLevel(const std::string& typeName, int exp) const;

    // The campaign: chapters ("big levels") and their stages ("small levels") count from 1.

    const LevelAttributeConfig* getLevelAttributeCfg(const std::string& path) const;
    const LevelAttributeConfig* getLevelAttributeCfg(int bigLevel) const;
    void getBigLevelTitle(int bigLevel, std::string& title) const;
    bool isCorrectLevelNum(int bigLevel, int smallLevel, int difficulty) const;
    bool isLastSmallLevel(int bigLevel, int smallLevel) const;
    int getSmallLevelNum(int bigLevel) const;
    void getSmallLevelId(int bigLevel, int smallLevel, std::string& levelId) const;
    bool getSmallLevelIndex(const std::string& levelId, int& bigLevel, int& smallLevel) const;
    int getLevelStarNum(int bigLevel, int smallLevel, int difficulty) const;
    int getLevelCollectionNum(int bigLevel, int smallLevel, int difficulty) const;
    // The same, summed over the difficulties.
    int getLevelStarNum(int bigLevel, int smallLevel) const;
    int getLevelCollectionNum(int bigLevel, int smallLevel) const;
    /// After the last level comes the last level again.
    void getNextLevel(int bigLevel, int smallLevel, int difficulty, int& outBig, int& outSmall,
                      int& outDifficulty) const;
    bool getNextLevel(int bigLevel, int smallLevel, int difficulty, int& outBig, int& outSmall) const;
    /// Advances the furthest chapter and its furthest stage at each difficulty for a won level.
    void getUnLockLevelProgress(int bigLevel, int smallLevel, int difficulty, int& furthestBig, int& progress0,
                                int& progress1, int& progress2) const;

    // The files that a level's row names.

    const LevelConfig* getLevelConfig(const std::string& path) const;
    const LevelConfig* getCardConfig(const std::string& path) const;
    const LevelProductConfig* getProductCfg(const std::string& path) const;
    const BattleResourcesConfig* getBattleResourcesCfg(const std::string& path) const;
    /// Reads the file on first request. Null when it has no line.
    const std::vector<ObjRef<TalkConfig>>* getTalkConfigs(const std::string& path);

    // The rules around a level.

    const UnlockCondition* getUnlockCondition(const std::string& id) const;
    void getUnlockConditionDescription(const std::string& id, std::string& description) const;
    const StarEvaluationCondition* getStarEvaluationCondition(const std::string& id) const;
    void getStarEvaluationDescription(const std::string& id, std::string& description) const;
    bool isGetStar(const std::string& id, int value) const;
    int getStarGoalNum(const std::string& id) const;
    float getStarProductScale(int stars) const;
    float getStarFirstWinScale(int stars) const;
    const GameEndCondition* getGameEndCondition(const std::string& idx) const;
    const StrongPointConfig* getStrongPointConfig() const { return strongPoints_; }
    const LevelTriggerConfig* getLevelTriggerConfig(const std::string& name) const;
    const LevelActionConfig* getLevelActionConfig(int bigLevel, int smallLevel, int difficulty) const;
    const PresetMonsterConfig* getPresetConfig(int bigLevel, int smallLevel, int difficulty) const;
    /// Appends the build spots with these ids.
    void getFoundationData(const std::vector<std::string>& ids, std::vector<FoundationItem>& out) const;
    /// Appends the build spots on which these trap kinds stand.
    void getSkillData(const std::vector<std::string>& names, std::vector<FoundationItem>& out) const;

    // Tables that only dormant screens ask for.

    const ThemeItem* getThemeItem(const std::string& themeID) const;
    const std::map<std::string, ThemeItem>* getThemeCfg() const;
    int getThemeNum() const;

    int getBkgLayerNum() const;
    const LevelSceneBackGroundConfig::Layer* getBkgLayerCfg(int layer) const;
    void getBkgLayerImagePath(std::string& out, int layer) const;
    float getBkgLayerHorizotalMoveScale(int layer) const;
    float getBkgLayerVerticalMoveScale(int layer) const;
    float getBkgLayerImageZoomScale(int layer) const;
    void getBkgLayerImageOffset(int layer, Vec2& out) const;

    const TrapUpgradeConfig* getTrapUpgradeCfg() const { return legacyTrapUpgrades_; }
    const TrapUpgradeConfig::trapAttributeItem* getTrapAttr(const std::string& trapId) const;
    const TrapUpgradeConfig::grade* getTrapLevelConfig(const std::string& trapId, int level) const;
    void getTrapUpgradeName(const std::string& trapId, int level, std::string& out) const;
    const std::string& getTrapImage(const std::string& trapId, int level) const;
    const std::string& getTrapImage(int index, int level) const;
    int getTrapCost(const std::string& trapId, int level) const;
    int getTrapCost(int index, int level) const;
    int getTrapSell(const std::string& trapId, int level) const;
    int getTrapSell(int index, int level) const;
    int getTrapBuildUpperLimit(const std::string& trapId, int level) const;
    int getTrapBuildUpperLimit(int index, int level) const;
    int getTrapRepairCost(const std::string& trapId, int level) const;
    int getTrapEndure(const std::string& trapId, int level) const;
    int getTrapBuildTime(const std::string& trapId, int level) const;
    int getTrapRepairTime(const std::string& trapId, int level) const;
    bool isTrapLevelMax(const std::string& trapId, int gradeLevel, int endureLevel, int buildLevel) const;
    bool getTrapBuildAnimation(int gridNum, int direction, std::string& json) const;

    // The steps of `loadAllConfig`. Effects come before bullets, and both before traps and units, which link to them.

    void loadAllAttachEffect(const std::string& path);
    void loadAllBulletConfig(const std::string& path);
    void loadTrapsConfigCsv(const std::string& path);
    void loadTrapListConfig(const std::string& path);
    void loadTrapUpgradeAttrConfig(const std::string& path);
    void loadNpcConfigCsv(const std::string& path);
    void loadMonsterConfig(const std::string& path);
    void loadMonsterIndexConfig(const std::string& path);
    void loadMonsterUpgradeConfig(const std::string& path);
    static void loadMonsterDeadAnimation();
    void linkMonsterTypeNames();
    void loadPriceCfg();
    void loadMonsterExpConfig();
    void loadUnitAvatars();
    void loadNpcAvatarConfig(const std::string& path);
    void loadLevelInfoCfg();
    void loadLevelAttributeConfig();
    void loadLevelAttributeConfig(const std::string& path);
    void loadLevelConfig(const std::string& path);
    void loadCardConfig(const std::string& path);
    void loadLevelProductConfig(const std::string& path);
    void loadBattleResourcesConfig(const std::string& path);
    void loadTalkConfig(const std::string& path);
    void loadBattleResourceLimitConfig();
    void loadBattleResourceSpeedConfig();
    void loadBattleResourceCostConfig();
    void loadUnlockConfig();
    void loadFoundationConfig();
    void loadStarEvaluationConfig();
    void loadStarEvaluationProductConfig();
    void loadLevelBackgroudConfig(const std::string& path);
    void loadDiamondConfig();
    void loadThemeConfig();
    void loadGameEndConditionConfig();
    void loadShopForeverGoodsConfig();
    void loadStrongPointConfig();
    void loadPromotionInfoCfg();
    void loadSoundConfig(const std::string& path);
    void loadRoadSceneLayersConfig(const std::string& path);
    void loadAllLevelTrigger(const std::string& path);
    void loadAllLevelAction(const std::string& path);
    void loadAllPresetConfig(const std::string& path);

    // Tables that `loadAllConfig` leaves out.

    void loadTrapUpgradeConfig(const std::string& path);
    void loadTrapBuildAnimationConfig();
    void loadAdvertisementCfg();

private:
    template <class Record>
    using ByName = std::map<std::string, ObjRef<Record>>;
    template <class Record>
    using ByNumber = std::map<int, ObjRef<Record>>;

    void loadTrapTables();
    void loadUnitTables();
    void loadCampaignTables();
    void loadRewardTables();
    void loadSoundTables();
    void loadLevelScripts();

    int chapterCount() const;
    /// Empty for an unknown chapter.
    std::string chapterPath(int bigLevel) const;

    ByName<AttachEffect> attachEffects_;
    ByName<BulletConfig> bullets_;

    ByName<TrapConfig> traps_;
    ObjRef<TrapListConfig> trapList_;
    ObjRef<TrapUpgradeCfg> trapUpgrades_;

    ByName<NpcConfig> npcs_;
    ByName<MonsterConfig> monsters_;
    ByNumber<MonsterIndexConfig> monsterTypes_;
    ByName<MonsterUpgradeConfigLevel> monsterUpgrades_;
    ByName<MonsterExpConfig> monsterExperience_;
    ByName<NpcAvatarConfig> avatars_;

    ObjRef<LevelInfoConfig> levelInfo_;
    ByName<LevelAttributeConfig> chapters_;
    ByName<LevelConfig> waveFiles_;
    ByName<LevelConfig> cardFiles_;
    ByName<LevelProductConfig> collections_;
    ByName<BattleResourcesConfig> resourceDrops_;
    std::map<std::string, std::vector<ObjRef<TalkConfig>>> talks_;

    ObjRef<UnlockConfig> unlockConditions_;
    ObjRef<StarEvaluationConfig> starConditions_;
    ObjRef<StarEvaluationProductConfig> starRewards_;
    ObjRef<GameEndConditionConfig> endConditions_;
    ObjRef<StrongPointConfig> strongPoints_;
    ObjRef<FoundationConfig> foundations_;
    ByName<LevelTriggerConfig> triggers_;
    ByNumber<LevelActionConfig> levelActions_;
    ByNumber<PresetMonsterConfig> presetMonsters_;

    int pricePerSec_ = 0;
    ObjRef<BattleResourceLimitConfig> resourceLimits_;
    ObjRef<BattleResourceSpeedConfig> resourceSpeeds_;
    ObjRef<BattleResourceCostConfig> resourceCosts_;
    ObjRef<DiamondProductConfig> diamondDrops_;
    ObjRef<PromotionInfoConfig> promotions_;
    ObjRef<ShopForeverGoodsConfig> foreverGoods_;
    ByName<RoadSceneLayersConfig> sceneLayers_;
    ByName<SoundConfig> sounds_;

    ObjRef<ThemeConfig> themes_;
    ObjRef<LevelSceneBackGroundConfig> background_;
    ObjRef<TrapUpgradeConfig> legacyTrapUpgrades_;
    ObjRef<TrapBuildAnimationConfig> trapBuildAnimations_;
    int advertisementCoolTime_ = 0;
    int seriesNum_ = 0;
};

}  // namespace lanehold
