/*
 * Runs the start-up loading of the configuration tables and holds the sound table. `loadAllConfig`
 * goes through six groups in a fixed order, writing timings, log marks and loading progress on the
 * way. All sound files end up in one map, `sounds_`, which `getSoundConfig` searches; the UI
 * sounds have an entry point of their own.
 */
#include "game/config/ConfigManager.h"

#include <sys/time.h>

#include <cstdio>

#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"
#include "game/config/Lookup.h"
#include "game/config/TableFiles.h"
#include "game/core/ProfileManager.h"
#include "game/core/SoundConfig.h"
#include "game/shell/LoadingProgress.h"
#include "game/shell/Switches.h"

namespace lanehold {

namespace {

// Prints the milliseconds since `appBeginTime`. The microsecond difference may be negative and
// corrects the seconds: from 1.9 s to 2.1 s gives 1000 - 800 = 200. This is wall-clock time, so a
// clock change during start-up shifts the figures.
void printTimeBefore(const char* step) {
    timeval now{};
    gettimeofday(&now, nullptr);
    const double milliseconds = static_cast<double>(now.tv_sec - appBeginTime.tv_sec) * 1000.0 +
                                static_cast<double>(now.tv_usec - appBeginTime.tv_usec) / 1000.0;
    std::printf("\nbefore %s time %f\n", step, milliseconds);
}

}  // namespace

ConfigManager* ConfigManager::shared() {
    // Built on the first call and kept until the program ends; callers share this one object and
    // must not delete it.
    static ConfigManager g_ConfigManager;
    return &g_ConfigManager;
}

// A new table belongs after the tables it refers to. The groups call `setLoadingProgress` seven
// times directly, so adding or removing such a call changes how often progress is reported.
void ConfigManager::loadAllConfig() {
    loadTrapTables();
    loadUnitTables();
    loadCampaignTables();
    loadRewardTables();
    loadSoundTables();
    loadLevelScripts();
}

void ConfigManager::loadTrapTables() {
    printTimeBefore("loadTrapsConfigCsv");
    loadAllAttachEffect("hitEffect/hitEffect.csv");
    loadAllBulletConfig("bullets/bullet.csv");
    // The numbered marks show how far loading came: if start-up stops, the last one written
    // narrows down the table at fault.
    logLine("ConfigManager::loadAllConfig_0");
    loadTrapsConfigCsv("traps/traps.csv");
    logLine("ConfigManager::loadAllConfig_0.1");
    printTimeBefore("loadTrapListConfig");
    loadTrapListConfig("traps/traplist.lua");
    logLine("ConfigManager::loadAllConfig_1");
    setLoadingProgress();
}

void ConfigManager::loadUnitTables() {
    printTimeBefore("loadNpcConfigCsv");
    loadNpcConfigCsv("npc/npc.csv");
    loadMonsterConfig("monster/monster.csv");
    loadMonsterIndexConfig("monster/monsterIndex.csv");
    loadMonsterUpgradeConfig("monster/monsterUpgrade.csv");
    loadMonsterDeadAnimation();
    linkMonsterTypeNames();
    loadPriceCfg();
    logLine("ConfigManager::loadAllConfig_2");
    loadMonsterExpConfig();
    printTimeBefore("loadNpcAvatarConfig");
    // Reported before the avatars are read; the call at the top of `loadCampaignTables` follows
    // once they are done.
    setLoadingProgress();
    loadUnitAvatars();
}

void ConfigManager::loadCampaignTables() {
    printTimeBefore("loadLevelInfoCfg");
    setLoadingProgress();
    loadLevelInfoCfg();
    loadBattleResourceLimitConfig();
    loadBattleResourceSpeedConfig();
    loadBattleResourceCostConfig();
    loadUnlockConfig();
    loadTrapUpgradeAttrConfig("traps/trapUpgradeCfg.csv");
    loadFoundationConfig();
    logLine("ConfigManager::loadAllConfig_3");
}

void ConfigManager::loadRewardTables() {
    loadStarEvaluationConfig();
    loadStarEvaluationProductConfig();
    loadLevelBackgroudConfig("level/background.csv");
    loadDiamondConfig();
    loadThemeConfig();
    loadGameEndConditionConfig();
    loadShopForeverGoodsConfig();
    loadStrongPointConfig();
    loadPromotionInfoCfg();
    setLoadingProgress();
}

void ConfigManager::loadSoundTables() {
    printTimeBefore("loadSoundConfig");
    setLoadingProgress();
    // The files share one map, so a sound name can stand for only one record across all of them.
    loadSoundConfig("sound/SND_Music.csv");
    loadSoundConfig("sound/SND_NPC.csv");
    loadSoundConfig("sound/SND_Trap.csv");
    loadSoundConfig("sound/SND_VE.csv");
    setLoadingProgress();
    logLine("ConfigManager::loadAllConfig_4");
}

void ConfigManager::loadLevelScripts() {
    loadRoadSceneLayersConfig("level/background2.csv");
    setLoadingProgress();
    loadAllLevelTrigger("level/trigger.csv");
    loadAllLevelAction("level/action.csv");
    loadAllPresetConfig("level/presetMonster.csv");
}

// `loadAllConfig` does not read this file, so UI sounds are found only if this is called as well.
void ConfigManager::loadUISound() {
    loadSoundConfig("sound/SND_UI.csv");
}

void ConfigManager::loadSoundConfig(const std::string& path) {
    // Being static, the counter is registered once, on the first call; `timing` below is a new
    // object for each file and lives until the function returns.
    static const int counter = ProfileManager::instance()->reg("loadSoundConfig");
    const ProfileTime timing(counter);
    loadNamedRows(sounds_, openTable(path), [](const CSVTable& table, int row) {
        SoundConfig* sound = loadSoundConfigRow(&table, row);
        if (sound) {
            // Preloading happens while the table is read, so the audio device has to be usable
            // before any sound table is loaded.
            for (const std::string& file : sound->files) audio().preloadEffect(files::fullPath(file));
        }
        return sound;
    });
}

const SoundConfig* ConfigManager::getSoundConfig(const std::string& name) const {
    return findRecord(sounds_, name);
}

}  // namespace lanehold
