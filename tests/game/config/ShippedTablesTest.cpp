/*
 * Runs the game's own tables through the manager, both as they are and damaged. The tests collect
 * the table files by walking the resource folder, then write changed copies under the same names:
 * cut short, emptied or with the columns turned round. A fresh manager loads the result, and its
 * answers are compared with those of the intact tables or with a map of expected answers for each
 * file or folder. Changes must be written before the load. Where files are damaged one at a time,
 * each is removed or restored before the next has its turn.
 */
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "ConfigTest.h"
#include "TableDescription.h"
#include "engine/io/FileUtils.h"
#include "game/config/FoundationConfig.h"
#include "game/config/LevelAttributeConfig.h"
#include "game/config/MonsterUpgradeConfig.h"
#include "game/config/UnlockConfig.h"
#include "game/core/Utility.h"

namespace lanehold {
namespace {

namespace fs = std::filesystem;

/// The game's own tables. A file that the test writes hides the one of the same name.
class ShippedTables : public ConfigTest {
protected:
    // Done in the constructor, so that the shipped files can already be found when a test body
    // starts.
    ShippedTables() { useBakedResources(); }

    /// Every table with a fixed name, and one of each family that other tables name.
    static std::vector<std::string> sampleFiles() { return tableFiles(true); }

    // The folder that holds traps is taken as the root, and names are given relative to it, such
    // as level/chapter1.csv. That is the form that files::read and writeFile are called with.
    static std::vector<std::string> tableFiles(bool onePerFamily) {
        const fs::path root = fs::path(files::fullPath("traps")).parent_path();
        // A family is told by the last folder alone, so files in level/waves count as waves.
        const std::set<std::string> families{"avatars", "skills", "talk", "waves", "cards"};
        std::set<std::string> seen;
        std::vector<std::string> names;
        for (const fs::path& file : fs::recursive_directory_iterator(root)) {
            if (file.extension() != ".csv" && file.extension() != ".lua") continue;
            const std::string parent = file.parent_path().filename().string();
            // insert reports false for a folder seen before, and the && before it keeps other
            // folders out of the set. The file kept is the first one met, and since the order of a
            // directory walk is unspecified, no test may count on a particular one.
            if (onePerFamily && families.contains(parent) && !seen.insert(parent).second) continue;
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
    // The recruit is level 0 of the first type in the unit index, so reordering that index changes
    // which unit is checked here.
    const MonsterUpgradeConfig& recruit = *config.getMonsterUpgradeConfig(config.getMonsterIndexConfig(0)->typeName, 0);
    const UnlockCondition* opening = config.getUnlockCondition(recruit.requirement);
    // An empty requirement counts as open. A named one must exist, which is tested before
    // unlockType is read.
    EXPECT_TRUE(recruit.requirement.empty() || (opening && opening->unlockType == UT_Always))
        << "the first recruit is open on a new profile, not " << recruit.requirement;
    // The stage must start with enough to pay for that recruit, or it could not be bought at once.
    EXPECT_GE(first.initialBattleResources, recruit.price);
    EXPECT_EQ(first.cardCfg, "");

    std::vector<FoundationItem> spots;
    config.getFoundationData(chapter->getLevelAttributeItem(2, LD_Easy)->foundationIdx, spots);
    // Strongholds and spots without a building are dropped first, so 0 and 1 below mean the first
    // two prepared spots. They come in the order in which foundationIdx names them, so reordering
    // that list matters.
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
    // Guards against a wrong root: with an empty list the loop would check nothing and still pass.
    ASSERT_THAT(names, testing::Contains("level/chapter1.csv"));
    for (const std::string& name : names) {
        // Read before the first write, because the damaged copy then hides the shipped file of
        // that name.
        const std::string whole = files::read(name).value();
        // The cut pays no heed to line ends, so it can fall inside a row or a cell: 900 bytes
        // become 600. Length 0 leaves not even the column names.
        for (const std::size_t length : {std::size_t{0}, whole.size() * 2 / 3}) {
            writeFile(name, whole.substr(0, length));
            // A new manager for each length, so that an entry from an earlier load cannot pass for
            // one of this load.
            ConfigManager damaged;
            damaged.loadAllConfig();
            // Losing a file may only cost lookups in its own folder. With a skills file cut, for
            // example, both the trap and the stage must still be found.
            EXPECT_TRUE(damaged.getTrapConfig(0, 1) || name.starts_with("traps/")) << name;
            EXPECT_TRUE(damaged.isCorrectLevelNum(1, 1, LD_Easy) || name.starts_with("level/")) << name;
            // Done in each round, so that the objects and messages of many loads do not pile up.
            drainAutoreleasePool();
            log.clear();
        }
        // Uncovers the shipped file again. Otherwise the damage would add up, and a failure would
        // no longer point to one file.
        fs::remove(folder() + name);
    }
}

/// The same cells with the columns the other way round.
std::string withColumnsReversed(const std::string& text) {
    std::vector<std::vector<std::string>> lines;
    std::size_t width = 0;
    for (const std::string& line : CSVReader::splitString(text, "\n")) {
        lines.push_back(CSVReader::splitString(line, ","));
        width = std::max(width, lines.back().size());
    }
    std::string reversed;
    for (std::vector<std::string>& cells : lines) {
        // Short rows are filled up first, or their cells would land under the wrong names: with
        // columns a,b,c the row 1,2 has to become ,2,1 under c,b,a. The last piece is left alone,
        // since after a closing newline it is empty and filling it would add a row of commas.
        if (&cells != &lines.back()) cells.resize(width);
        std::ranges::reverse(cells);
        for (std::size_t i = 0; i < cells.size(); ++i) reversed += (i ? "," : "") + cells[i];
        // No newline after the last piece, so the text ends as it did before.
        if (&cells != &lines.back()) reversed += '\n';
    }
    return reversed;
}

TEST_F(ShippedTables, ColumnsMayStandInAnyOrder) {
    // Loaded before anything is written, since the written copies hide the shipped tables.
    ConfigManager shipped;
    shipped.loadAllConfig();
    const std::string expected = Description(shipped).of();
    // Two empty descriptions would be equal as well, so a known stage and a trap have to show up
    // first.
    ASSERT_THAT(expected, testing::HasSubstr("\nstage 2 0 stage02 "));
    ASSERT_THAT(expected, testing::HasSubstr("\ntrap "));

    for (const std::string& name : tableFiles(false)) {
        // The Lua list has no columns and stays as it is.
        if (name.ends_with(".csv")) writeFile(name, withColumnsReversed(files::read(name).value()));
    }
    // By now the read gives the reversed copy. Reversing it once more must change it, which shows
    // that the columns really stood in another order during the load below.
    ASSERT_NE(files::read("level/chapter1.csv"), withColumnsReversed(files::read("level/chapter1.csv").value()));
    ConfigManager reversed;
    reversed.loadAllConfig();
    EXPECT_EQ(Description(reversed).of(), expected);
}

/// What the queries of a table answer while it is missing or empty. `shipped` is the table as the game has it.
using EmptyAnswers = std::function<void(ConfigManager& damaged, const CSVTable& shipped, const std::string& name)>;

// Maps a file name, or the start of one, to the checks for that table. When they run, the table
// under test is gone or empty and the others are whole, so a check can also show what the
// neighbouring tables still give.
std::map<std::string, EmptyAnswers> emptyAnswers() {
    // The key has to be one that the shipped table holds: a made-up one would find nothing even
    // with the rows in place.
    const auto key = [](const CSVTable& shipped, const char* column, int row = CSVTable::kFirstDataRow) {
        return shipped.getString(row, column);
    };
    // The units whose rows name the file in that column.
    const auto unitsNaming = [](const std::string& name, const char* column) {
        // Opened when the check runs, not when the map is built. Only the file under test is
        // damaged then, so the unit rows can be read.
        const CSVTable units(files::fullPath("monster/monster.csv"));
        std::vector<std::string> found;
        for (int row = CSVTable::kFirstDataRow; row < units.getRows(); ++row) {
            if (units.getString(row, column) == name) found.push_back(units.getString(row, "name"));
        }
        return found;
    };
    return {
        {"hitEffect/hitEffect.csv",
         [](ConfigManager& damaged, const CSVTable&, const std::string&) {
             int effects = 0;
             damaged.forEachAttachEffect([&effects](AttachEffect*) { ++effects; });
             EXPECT_EQ(effects, 0);
             // Bullets come from another table and are still visited, but their link to an effect
             // is null.
             damaged.forEachBulletConfig([](BulletConfig* bullet) { EXPECT_EQ(bullet->attachEffect, nullptr); });
         }},
        {"hitEffect/",
         [unitsNaming](ConfigManager& damaged, const CSVTable&, const std::string& name) {
             for (const std::string& unit : unitsNaming(name, "hitEnemyEffectSmall")) {
                 // The unit itself must still be found; only its link to the lost file is null.
                 EXPECT_EQ(damaged.getMonsterConfig(unit)->hitEnemyEffectSmall.get(), nullptr) << unit;
             }
         }},
        {"skills/",
         [unitsNaming](ConfigManager& damaged, const CSVTable&, const std::string& name) {
             // The position in this list is the slot: a file named under skill2 belongs to
             // skills[1].
             const char* columns[] = {"skill", "skill2", "skill3"};
             for (std::size_t slot = 0; slot < std::size(columns); ++slot) {
                 for (const std::string& unit : unitsNaming(name, columns[slot])) {
                     EXPECT_EQ(damaged.getMonsterConfig(unit)->skills[slot].get(), nullptr) << unit;
                 }
             }
         }},
        {"bullets/bullet.csv",
         [](ConfigManager& damaged, const CSVTable& shipped, const std::string&) {
             EXPECT_EQ(damaged.getBulletConfig(shipped.getString(CSVTable::kFirstDataRow, "name")), nullptr);
             struct Visit : ForEachFunBase<TrapConfig> {
                 bool operator()(TrapConfig* trap) override {
                     // Traps load without the bullet table, as the calling test also checks, and
                     // keep a null link.
                     EXPECT_EQ(trap->hitInfo.bulletConfig.get(), nullptr) << trap->name;
                     return true;
                 }
             } visit;
             damaged.forEachTrapConfig(&visit);
         }},
        {"traps/traps.csv",
         [key](ConfigManager& damaged, const CSVTable& shipped, const std::string&) {
             EXPECT_EQ(damaged.getTrapConfig(key(shipped, "name", 4)), nullptr);
             // The lookup by position depends on three files: it is null without this table,
             // without traplist.lua and without trapUpgradeCfg.csv.
             EXPECT_EQ(damaged.getTrapConfig(0, 1), nullptr);
         }},
        {"traps/traplist.lua",
         [](ConfigManager& damaged, const CSVTable&, const std::string&) {
             EXPECT_EQ(damaged.getTrapNum(), 0);
             EXPECT_EQ(damaged.getPlayerCampUID(), "");
             EXPECT_EQ(damaged.getTrapConfig(0, 1), nullptr);
         }},
        {"traps/trapUpgradeCfg.csv",
         [key](ConfigManager& damaged, const CSVTable& shipped, const std::string&) {
             EXPECT_EQ(damaged.getTrapMaxLevel(key(shipped, "trapID")), 0);
             // The trap's own row is intact here, yet without upgrade rows its highest level is 0
             // and level 1 has no attributes.
             EXPECT_EQ(damaged.getTrapUpgradeAttr(key(shipped, "trapID"), 1), nullptr);
             EXPECT_EQ(damaged.getTrapConfig(0, 1), nullptr);
         }},
        {"npc/npc.csv", [key](ConfigManager& damaged, const CSVTable& shipped,
                              const std::string&) { EXPECT_EQ(damaged.getNpcConfig(key(shipped, "name")), nullptr); }},
        {"monster/monster.csv",
         [key](ConfigManager& damaged, const CSVTable& shipped, const std::string&) {
             EXPECT_EQ(damaged.getMonsterConfig(key(shipped, "name")), nullptr);
         }},
        {"monster/monsterIndex.csv",
         [](ConfigManager& damaged, const CSVTable&, const std::string&) {
             EXPECT_EQ(damaged.getMonsterTypeNum(), 0);
             EXPECT_EQ(damaged.getMonsterIndexConfig(0), nullptr);
         }},
        {"monster/monsterUpgrade.csv",
         [key](ConfigManager& damaged, const CSVTable& shipped, const std::string&) {
             EXPECT_EQ(damaged.getMonsterUpgradeConfig(key(shipped, "typeName"), 0), nullptr);
             // The unit survives, but its typeName stays empty without the upgrade table.
             EXPECT_EQ(damaged.getMonsterConfig(key(shipped, "name"))->typeName, "");
         }},
        {"monster/monsterExp.csv",
         [](ConfigManager& damaged, const CSVTable&, const std::string&) {
             // The index is a table of its own and still whole, so this is a real type name.
             const std::string& type = damaged.getMonsterIndexConfig(0)->typeName;
             EXPECT_EQ(damaged.getMonsterExpConfig(type), nullptr);
             // One sum covers two answers, the level reached and the highest level. Even a million
             // points must give level 0 when no row says what a level takes.
             EXPECT_EQ(damaged.getMonsterLevel(type, 1000000) + damaged.getMonsterMaxLevel(type), 0);
             EXPECT_EQ(damaged.getMonsterExpProInLevel(type, 1000000), 0);
         }},
        {"monster/price.csv",
         [](ConfigManager& damaged, const CSVTable&, const std::string&) { EXPECT_EQ(damaged.getPrices(), 0); }},
        {"level/levelInfo.csv",
         [](ConfigManager& damaged, const CSVTable&, const std::string&) {
             EXPECT_EQ(damaged.getLevelAttributeCfg(1), nullptr);
             EXPECT_EQ(damaged.getSmallLevelNum(1), 0);
             // The title comes back through the argument, which must keep its old text when there
             // is no row, so a caller has to set a default beforehand.
             std::string title = "untouched";
             damaged.getBigLevelTitle(1, title);
             EXPECT_EQ(title, "untouched");
         }},
        {"level/chapter1.csv",
         [](ConfigManager& damaged, const CSVTable&, const std::string& name) {
             // A chapter without rows is still an object, only with no stages, whereas losing
             // levelInfo.csv gives null. Callers meet both cases.
             EXPECT_NE(damaged.getLevelAttributeCfg(name), nullptr);
             EXPECT_EQ(damaged.getSmallLevelNum(1), 0);
             EXPECT_FALSE(damaged.isCorrectLevelNum(1, 1, LD_Easy));
         }},
        {"level/collection.csv",
         [](ConfigManager& damaged, const CSVTable&, const std::string& name) {
             EXPECT_THAT(damaged.getProductCfg(name)->items, IsEmpty());
             EXPECT_EQ(damaged.getLevelCollectionNum(1, 1), 0);
         }},
        {"battleResource/drops",
         [](ConfigManager& damaged, const CSVTable&, const std::string& name) {
             EXPECT_THAT(damaged.getBattleResourcesCfg(name)->items, IsEmpty());
             // An object comes back even without the file, and with no items it must report that
             // nothing can drop.
             EXPECT_FALSE(damaged.getBattleResourcesCfg(name)->isCanDropOutForDeath());
         }},
        {"battleResource/battleResourceLimit.csv",
         [](ConfigManager& damaged, const CSVTable&, const std::string&) {
             EXPECT_EQ(damaged.getBattleResourceLimit(0), 0);
             EXPECT_EQ(damaged.getBattleResourceLimitItem(0), nullptr);
             // The cap falls back to 0 but the price to 10000, so a missing row does not read as a
             // free upgrade. The speed table below follows the same rule.
             EXPECT_EQ(damaged.getBattleResourceLimitPrice(0), 10000);
         }},
        {"battleResource/battleResourceSpeed.csv",
         [](ConfigManager& damaged, const CSVTable&, const std::string&) {
             EXPECT_EQ(damaged.getBattleResourceSpeed(0), 0);
             EXPECT_EQ(damaged.getBattleResourceSpeedItem(0), nullptr);
             EXPECT_EQ(damaged.getBattleResourceSpeedPrice(0), 10000);
         }},
        {"unlock/unlockCondition.csv",
         [key](ConfigManager& damaged, const CSVTable& shipped, const std::string&) {
             EXPECT_EQ(damaged.getUnlockCondition(key(shipped, "conditionId")), nullptr);
         }},
        {"level/foundation.csv",
         [key](ConfigManager& damaged, const CSVTable& shipped, const std::string&) {
             std::vector<FoundationItem> spots;
             damaged.getFoundationData({key(shipped, "id")}, spots);
             EXPECT_THAT(spots, IsEmpty());
         }},
        {"starEvaluation/starEvaluationCondition.csv",
         [key](ConfigManager& damaged, const CSVTable& shipped, const std::string&) {
             const std::string id = key(shipped, "conditionId");
             EXPECT_EQ(damaged.getStarEvaluationCondition(id), nullptr);
             EXPECT_EQ(damaged.getStarGoalNum(id), 0);
             // The goal reads 0, which a plain comparison would let any larger value pass. An
             // unknown star must be refused all the same.
             EXPECT_FALSE(damaged.isGetStar(id, 1000000));
         }},
        {"starEvaluation/StarEvaluationProduct.csv",
         [](ConfigManager& damaged, const CSVTable&, const std::string&) {
             for (int stars = 0; stars <= 3; ++stars) EXPECT_EQ(damaged.getStarProductScale(stars), 0);
         }},
        {"level/diamoendProductConfig.csv",
         [](ConfigManager& damaged, const CSVTable&, const std::string&) {
             EXPECT_THAT(damaged.getDiamondProductCfg()->items, IsEmpty());
             // 0 is also the index of the first gem, so this answer alone does not tell that the
             // table is empty.
             EXPECT_EQ(damaged.getDiamondProductCfg()->randomDropOut(), 0);
         }},
        {"level/diamoendCommonConfig.csv",
         [](ConfigManager& damaged, const CSVTable&, const std::string&) {
             // The cooldown comes from this second file but is asked of the same object as the
             // gems.
             EXPECT_EQ(damaged.getDiamondProductCfg()->getCoolDownTime(), 0);
         }},
        {"level/gameEndConditionConfig.csv",
         [key](ConfigManager& damaged, const CSVTable& shipped, const std::string&) {
             EXPECT_EQ(damaged.getGameEndCondition(key(shipped, "idx")), nullptr);
         }},
        {"shopGoods/foreverGoods.csv",
         [](ConfigManager& damaged, const CSVTable&, const std::string&) {
             const ShopForeverGoodsConfig& goods = *damaged.getForeverGoodsCfg();
             EXPECT_EQ(goods.diamondMultiple + goods.monsterExpMultiple + goods.upgradeCDMultiple, 0);
             // The plain fields add up to 0, while the getter still answers 1, so multiplying by
             // it leaves an amount as it was.
             EXPECT_EQ(goods.getDiamondMultiple(), 1);
         }},
        {"level/strongPoint.csv",
         [](ConfigManager& damaged, const CSVTable&, const std::string&) {
             EXPECT_THAT(damaged.getStrongPointConfig()->points, IsEmpty());
         }},
        {"level/promotion.csv",
         [](ConfigManager& damaged, const CSVTable&, const std::string&) {
             EXPECT_THAT(damaged.getPromotionInfoConfig()->offers, IsEmpty());
         }},
        {"sound/", [key](ConfigManager& damaged, const CSVTable& shipped,
                         const std::string&) { EXPECT_EQ(damaged.getSoundConfig(key(shipped, "name")), nullptr); }},
        {"level/background2.csv",
         [key](ConfigManager& damaged, const CSVTable& shipped, const std::string&) {
             EXPECT_EQ(damaged.getRoadSceneLayersConfig(key(shipped, "layersName")), nullptr);
         }},
        {"level/trigger.csv",
         [key](ConfigManager& damaged, const CSVTable& shipped, const std::string&) {
             // Row 3 is used because the first data row does not become a trigger, so a null for
             // it would prove nothing.
             EXPECT_EQ(damaged.getLevelTriggerConfig(key(shipped, "name", 3)), nullptr);
         }},
        {"level/action.csv",
         [](ConfigManager& damaged, const CSVTable& shipped, const std::string&) {
             constexpr int kRow = CSVTable::kFirstDataRow;
             // Big level, small level and difficulty form the key together, so all three are taken
             // from one shipped row.
             EXPECT_EQ(
                 damaged.getLevelActionConfig(shipped.getInt(kRow, "bigLevel"), shipped.getInt(kRow, "smallLevel"),
                                              shipped.getInt(kRow, "difficulty")),
                 nullptr);
         }},
        {"level/presetMonster.csv",
         [](ConfigManager& damaged, const CSVTable& shipped, const std::string&) {
             constexpr int kRow = CSVTable::kFirstDataRow;
             EXPECT_EQ(damaged.getPresetConfig(shipped.getInt(kRow, "bigLevel"), shipped.getInt(kRow, "smallLevel"),
                                               shipped.getInt(kRow, "difficulty")),
                       nullptr);
         }},
        {"level/waves/", [](ConfigManager& damaged, const CSVTable&,
                            const std::string& name) { EXPECT_THAT(damaged.getLevelConfig(name)->waves, IsEmpty()); }},
        {"level/cards/", [](ConfigManager& damaged, const CSVTable&,
                            const std::string& name) { EXPECT_THAT(damaged.getCardConfig(name)->waves, IsEmpty()); }},
        {"talk/",
         [](ConfigManager& damaged, const CSVTable&, const std::string& name) {
             EXPECT_EQ(damaged.getTalkConfigs(name), nullptr);
             // Asked twice on purpose: a first try that fails must not leave behind an entry that
             // the second one would return.
             EXPECT_EQ(damaged.getTalkConfigs(name), nullptr);
         }},
        {"avatars/",
         [](ConfigManager& damaged, const CSVTable&, const std::string& name) {
             const NpcAvatarConfig* avatar = damaged.getNpcAvatarConfig(name);
             // A lost avatar file still gives an object with blank fields; null means that no
             // loaded table refers to the file. ASSERT leaves only this lambda, so the calling
             // test goes on with its next checks.
             ASSERT_NE(avatar, nullptr) << "no table names " << name;
             EXPECT_EQ(avatar->file, "");
             EXPECT_EQ(avatar->scale + avatar->speed, 0);
         }},
    };
}

TEST_F(ShippedTables, AMissingOrEmptyTableGivesTheAnswersOfNoTable) {
    // Only the tables, so that taking one of them away leaves nothing to stand in for it.
    std::map<std::string, std::string> shipped;
    // Texts and names are both gathered before the root moves, while the shipped folder is still
    // the one found.
    for (const std::string& name : tableFiles(false)) shipped[name] = files::read(name).value();
    const std::vector<std::string> names = sampleFiles();
    files::setRoot(folder());
    files::addSearchPath(folder());
    // The whole set is copied, not just the sample, because tables may name family files that the
    // sample leaves out.
    for (const auto& [name, text] : shipped) writeFile(name, text);

    const std::map<std::string, EmptyAnswers> answers = emptyAnswers();
    for (const std::string& name : names) {
        // The answers of the name itself, or of the longest start of it that has some.
        auto found = answers.end();
        // For hitEffect/hitEffect.csv both that name and hitEffect/ match. The longer one must
        // win, or the checks for a single effect file would run on the table of all effects.
        for (auto each = answers.begin(); each != answers.end(); ++each) {
            if (name.starts_with(each->first) && (found == answers.end() || each->first.size() > found->first.size()))
                found = each;
        }
        // A new table that has no answers yet stops the test here, before found is followed.
        ASSERT_NE(found, answers.end()) << "what " << name << " answers without its rows";
        // Parsed while the file is whole, so that the checks can still take keys from it once it
        // is gone.
        const CSVTable rows(files::fullPath(name));
        // Both states must give the same answers. The file is removed first, and the second pass
        // then creates it again without any text.
        for (const bool isMissing : {true, false}) {
            SCOPED_TRACE(name + (isMissing ? " missing" : " empty"));
            if (isMissing) {
                fs::remove(folder() + name);
            } else {
                writeFile(name, "");
            }
            // Built after the change to the file, and anew in each pass, so nothing read from the
            // whole table is left in it.
            ConfigManager damaged;
            damaged.loadAllConfig();
            found->second(damaged, rows, name);
            // The harm must stay within the folder of the lost file, as in the test with cut
            // files.
            EXPECT_TRUE(damaged.getTrapConfig(0, 1) || name.starts_with("traps/"));
            EXPECT_TRUE(damaged.isCorrectLevelNum(1, 1, LD_Easy) || name.starts_with("level/"));
            drainAutoreleasePool();
            log.clear();
        }
        // Puts the table back, so that the next name is again the only one lacking.
        writeFile(name, shipped[name]);
    }
}

}  // namespace
}  // namespace lanehold
