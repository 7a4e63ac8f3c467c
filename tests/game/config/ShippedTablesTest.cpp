#include <filesystem>
#include <set>

#include "ConfigTest.h"
#include "engine/io/FileUtils.h"
#include "game/config/FoundationConfig.h"
#include "game/config/LevelAttributeConfig.h"
#include "game/config/MonsterUpgradeConfig.h"
#include "game/config/UnlockConfig.h"

namespace lanehold {
namespace {

namespace fs = std::filesystem;

/// The game's own tables. A file that the test writes hides the one of the same name.
class ShippedTables : public ConfigTest {
protected:
    ShippedTables() { useBakedResources(); }

    /// Every table with a fixed name, and one of each family that other tables name.
    static std::vector<std::string> sampleFiles() {
        const fs::path root = fs::path(files::fullPath("traps")).parent_path();
        const std::set<std::string> families{"avatars", "skills", "talk", "waves", "cards"};
        std::set<std::string> seen;
        std::vector<std::string> names;
        for (const fs::path& file : fs::recursive_directory_iterator(root)) {
            if (file.extension() != ".csv" && file.extension() != ".lua") continue;
            const std::string parent = file.parent_path().filename().string();
            if (families.contains(parent) && !seen.insert(parent).second) continue;
            names.push_back(file.lexically_relative(root).string());
        }
        return names;
    }
};

TEST_F(ShippedTables, TheTutorialStagesHaveWhatTheirStepsWaitFor) {
    config.loadAllConfig();
    const LevelAttributeConfig* chapter = config.getLevelAttributeCfg(1);
    ASSERT_NE(chapter, nullptr);

    const LevelAttributeItem& first = *chapter->getLevelAttributeItem(1, LD_Easy);
    const MonsterUpgradeConfig& recruit = *config.getMonsterUpgradeConfig(config.getMonsterIndexConfig(0)->typeName, 0);
    const UnlockCondition* opening = config.getUnlockCondition(recruit.requirement);
    EXPECT_TRUE(recruit.requirement.empty() || (opening && opening->unlockType == UT_Always))
        << "the first recruit is open on a new profile, not " << recruit.requirement;
    EXPECT_GE(first.initialBattleResources, recruit.price);
    EXPECT_EQ(first.cardCfg, "");

    std::vector<FoundationItem> spots;
    config.getFoundationData(chapter->getLevelAttributeItem(2, LD_Easy)->foundationIdx, spots);
    std::erase_if(spots, [](const FoundationItem& spot) { return spot.bStronghold || spot.initialBuilding.empty(); });
    ASSERT_GE(spots.size(), 2u);
    EXPECT_EQ(spots[0].initialBuilding, "flame");
    EXPECT_EQ(spots[1].initialBuilding, "stakes");

    for (int step = 1; step <= 4; ++step) {
        EXPECT_NE(config.getTalkConfigs("talk/guide_" + std::to_string(step) + ".csv"), nullptr) << step;
    }
}

TEST_F(ShippedTables, OneDamagedFileDoesNotStopTheOthersFromLoading) {
    const std::vector<std::string> names = sampleFiles();
    ASSERT_THAT(names, testing::Contains("level/chapter1.csv"));
    for (const std::string& name : names) {
        const std::string whole = files::read(name).value();
        for (const std::size_t length : {std::size_t{0}, whole.size() * 2 / 3}) {
            writeFile(name, whole.substr(0, length));
            ConfigManager damaged;
            damaged.loadAllConfig();
            EXPECT_TRUE(damaged.getTrapConfig(0, 1) || name.starts_with("traps/")) << name;
            EXPECT_TRUE(damaged.isCorrectLevelNum(1, 1, LD_Easy) || name.starts_with("level/")) << name;
            drainAutoreleasePool();
            log.clear();
        }
        fs::remove(folder() + name);
    }
}

}  // namespace
}  // namespace lanehold
