/*
 * Loads the game's data and looks for references that lead nowhere, printing each problem with its
 * file and line and counting it. The column lists state what kind of link each CSV column holds;
 * checkTable() walks the rows and passes the cells to checkLink(), which asks isKnown() whether
 * the target exists and follows some links into the files they name. Those lookups go to the
 * managers, so run() has to load everything before the first check. The set of files already
 * checked is shared, so a file that many rows name is gone through once.
 */
#include "pilot/ContentCheck.h"

#include <algorithm>
#include <filesystem>
#include <functional>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Unicode.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/TimelineManager.h"
#include "engine/ui/BitmapFont.h"
#include "engine/ui/BitmapLabel.h"
#include "game/config/ConfigManager.h"
#include "game/config/FoundationConfig.h"
#include "game/config/LevelConfig.h"
#include "game/config/TableFiles.h"
#include "game/config/TableRow.h"
#include "game/core/CLConfig.h"
#include "game/core/CSVTable.h"
#include "game/core/ResourceManager.h"
#include "game/core/SoundConfig.h"
#include "game/core/Translation.h"
#include "game/shell/UIManager.h"

namespace lanehold {
namespace {

using Link = ContentCheck::Link;
using Column = ContentCheck::Column;

// Tables whose header takes more than two lines.
constexpr int kFirstTrapRow = 4;
// Passed to checkTable() as the first row to read; whatever stands above it is taken as header.
constexpr int kFirstEffectRow = 4;
constexpr int kFirstTriggerRow = 3;

// Read on first need by isPromptTimeline() and kept for later questions.
constexpr const char* kPromptLayout = "ccb/InGamePrompt.ccbi";
constexpr const char* kProseFont = "fonts/text.fnt";
/// Drops describe themselves in it.
constexpr const char* kLaneFont = "fonts/num03.fnt";

// Each entry names a column and the kind of value it must hold. A Filled column has to exist and
// have a value in each row; the other kinds may be empty or absent. The third field marks a list,
// and the fourth names a column that must be non-zero for the check to apply, so maxHitNum matters
// only where bHitAll is set.
const Column kUnits[] = {{"avatar", Link::Avatar},
                         {"health", Link::Filled},
                         {"height", Link::Filled},
                         {"hitFlySpeedScale", Link::Filled},
                         {"maxHitNum", Link::Filled, false, "bHitAll"},
                         {"hitEnemyEffectSmall", Link::HitEffect},
                         {"hitEnemyEffectBig", Link::HitEffect},
                         {"bulletName", Link::Bullet},
                         {"skill", Link::Skill},
                         {"skill2", Link::Skill},
                         {"skill3", Link::Skill},
                         {"attachEffectName", Link::StatusEffect},
                         {"pathAttribute01", Link::Text},
                         {"pathAttribute02", Link::Text}};

const Column kUnitTypes[] = {{"typeName", Link::UnitType}};

// The scale is asked for only where jsonPath names a skeleton, since a path is never read as zero.
const Column kUnitLevels[] = {{"name", Link::Unit},          {"buildNumOnce", Link::Filled},
                              {"requirement", Link::Unlock}, {"upgradeName", Link::Text},
                              {"instruction", Link::Text},   {"unlockInstruction", Link::Text},
                              {"image", Link::Picture},      {"unlockImage", Link::Picture},
                              {"jsonPath", Link::Skeleton},  {"scale", Link::Filled, false, "jsonPath"}};

// Here configName must name a row of the trap table, where the unit levels name a unit.
const Column kTrapLevels[] = {
    {"configName", Link::TrapRow},  {"requirement", Link::Unlock},     {"upgradeName", Link::Text},
    {"instruction", Link::Text},    {"unlockInstruction", Link::Text}, {"buildIcon", Link::Picture},
    {"unlockImage", Link::Picture}, {"jsonPath", Link::Skeleton},      {"scale", Link::Filled, false, "jsonPath"}};

// A dotted name is looked up whole, as one column name. The two hit counts matter only where
// hitInfo.bEnable is set. tempTrap must be a trap row, while attackTrapUpgradeID must be a
// building with a first level.
const Column kTraps[] = {{"spriteInfo.file", Link::Skeleton},
                         {"spriteInfo.scale", Link::Filled},
                         {"spriteInfo.speed", Link::Filled},
                         {"hitInfo.loopNum", Link::Filled, false, "hitInfo.bEnable"},
                         {"hitInfo.hitNum", Link::Filled, false, "hitInfo.bEnable"},
                         {"hitInfo.bullet.name", Link::Bullet},
                         {"hitEnemyEffect", Link::HitEffect},
                         {"attachEffectName", Link::StatusEffect},
                         {"manual.tempTrap", Link::TrapRow},
                         {"manual.attackTrapUpgradeID", Link::TrapKind},
                         {"undead.manualCallMonsterName", Link::Unit},
                         {"undead.autoCallMonsterName", Link::Unit},
                         {"barrack.guardName", Link::Unit},
                         {"progressLightPath", Link::Picture},
                         {"pathAttribute01", Link::Text},
                         {"pathAttribute02", Link::Text},
                         {"pathAttribute03", Link::Text}};

// A bullet with no explodeRange, or one of 0, may leave explodeHitScale empty.
const Column kBullets[] = {{"json", Link::Skeleton},
                           {"scale", Link::Filled},
                           {"speed", Link::Filled},
                           {"maxDistance", Link::Filled},
                           {"explodeHitScale", Link::Filled, false, "explodeRange"},
                           {"attachEffectName", Link::StatusEffect}};

const Column kStatusEffects[] = {{"effect.duration", Link::Filled}, {"effect.attachment.json", Link::Skeleton}};

const Column kSpots[] = {{"initialBuilding", Link::TrapKind}};
const Column kLayerRows[] = {{"ccbi", Link::File}, {"width", Link::Filled}};
// Both targets are lists parted by semicolons. Our side's must be units; the enemy's may also be
// names from the unit upgrade table.
const Column kEndConditions[] = {
    {"winCondition", Link::Text}, {"ourCountTarget", Link::Unit, true}, {"enemyCountTarget", Link::Loss, true}};
// The admission lists take unit names or the word "all".
const Column kSites[] = {{"avatar", Link::Avatar},
                         {"playerAdmitMonsterIDS", Link::UnitOrAll, true},
                         {"npcAdmitMonsterIDS", Link::UnitOrAll, true}};
const Column kActions[] = {{"trigger", Link::Trigger}, {"wave", Link::Filled}, {"maxNum", Link::Filled}};
// An empty containNum fires on the first entry; an empty enterNum never counts.
const Column kTriggers[] = {{"range.enterNum", Link::Filled, false, "range.bEnable"},
                            {"range.containNum", Link::Filled, false, "range.bEnable"}};
const Column kPresets[] = {{"name", Link::Unit}, {"lv", Link::Filled}};
const Column kGemLook[] = {{"imagePath", Link::Picture}, {"coolDownTime", Link::Filled}};
const Column kOffers[] = {{"goodsName", Link::Text}, {"description", Link::Text}};
const Column kChapters[] = {{"path", Link::File}, {"title", Link::Text}};
const Column kDescribed[] = {{"description", Link::Text}};
const Column kStarRewards[] = {{"scale", Link::Filled}, {"firstWinScale", Link::Filled}};
// Serves both the limit and the speed table. Despite its name, attriIcon is checked as a text;
// only icon and unlockImage are pictures.
const Column kResourceLevels[] = {{"requirement", Link::Unlock}, {"levelName", Link::Text},
                                  {"instruction", Link::Text},   {"unlockInstruction", Link::Text},
                                  {"attriIcon", Link::Text},     {"icon", Link::Picture},
                                  {"jsonPath", Link::Skeleton},  {"scale", Link::Filled, false, "jsonPath"}};
const Column kNpcs[] = {{"avatar", Link::Avatar}};

// Serves wave files and card files alike. batch.enemyNum counts only where batchNum is set, and
// talkPath leads on to a talk file, which is then checked in turn.
const Column kWaves[] = {{"enemy.name", Link::Unit},
                         {"enemy.num", Link::Filled},
                         {"lv", Link::Filled},
                         {"batch.enemyNum", Link::Filled, false, "batchNum"},
                         {"enemy.dropOutRatio", Link::Filled},
                         {"hitFlySpeedScale", Link::Filled},
                         {"wavePrompt", Link::Text},
                         {"wavePromptImage", Link::Picture},
                         {"wavePromptAnimName", Link::Prompt},
                         {"talkPath", Link::TalkFile}};
const Column kTalks[] = {{"content", Link::Text},     {"leftPer", Link::Picture},   {"rightPer", Link::Picture},
                         {"leftFeel", Link::Picture}, {"rightFeel", Link::Picture}, {"imagePath", Link::Picture},
                         {"bubble", Link::Picture},   {"leftClr", Link::Filled},    {"fontClr", Link::Filled}};
// The description is checked letter by letter against the lane's font, not looked up as a text
// key.
const Column kDrops[] = {{"imagePath", Link::Picture}, {"bulletName", Link::Bullet}, {"description", Link::LaneText}};
const Column kCollections[] = {{"imagePath", Link::Picture}};
// A gem drop shows its description on the lane, as the other drops do.
const Column kGemDrops[] = {{"description", Link::LaneText}};

// Empty, "0" and "0.00" are zero; "0.5" is not, and neither is a word or a path.
bool isZero(const std::string& cell) {
    return cell.empty() || cell.find_first_not_of("0.") == std::string::npos;
}

// The words fit into the message of checkLink(), as in "bulletName: no bullet arrow". The switch
// has no default, so the return after it answers for a kind that is not listed.
const char* describe(Link link) {
    switch (link) {
        case Link::Filled: return "a value";
        case Link::Unit:
        case Link::UnitOrAll: return "unit";
        case Link::UnitType: return "summonable type";
        case Link::Loss: return "unit or type";
        case Link::Bullet: return "bullet";
        case Link::StatusEffect: return "status effect";
        case Link::HitEffect: return "hit effect file";
        case Link::Skill: return "skill file";
        case Link::Avatar: return "avatar file";
        case Link::TrapRow: return "trap row";
        case Link::TrapKind: return "building";
        case Link::Unlock: return "unlock condition";
        case Link::Star: return "star condition";
        case Link::EndCondition: return "end condition";
        case Link::Spot: return "build spot";
        case Link::LayerSet: return "layer set";
        case Link::Trigger: return "trigger";
        case Link::Picture: return "picture";
        case Link::Text: return "text";
        case Link::Sound: return "sound";
        case Link::File:
        case Link::WaveFile:
        case Link::CardFile:
        case Link::TalkFile:
        case Link::DropFile:
        case Link::CollectionFile: return "file";
        case Link::Skeleton: return "skeleton";
        case Link::Prompt: return "timeline in ccb/InGamePrompt.ccbi:";
        case Link::LaneText: return "glyph in fonts/num03.fnt for";
    }
    return "link";
}

}  // namespace

int ContentCheck::run() {
    // Before the lobby the game has no manager of its own.
    const ObjRef<UIManager> manager = UIManager::shared() ? UIManager::shared() : UIManager::create();
    // Language, resources and configs are loaded before any check, because a lookup in an unloaded
    // manager would make sound references look broken.
    Translation::initLanguage();
    loadAllResource(ResourceManager::shared(), nullptr);
    ConfigManager::shared()->loadUISound();
    ConfigManager::shared()->loadAllConfig();

    checkTables();
    checkTexts();
    checkLuaFiles();
    checkSounds();
    checkUnits();
    checkTraps();
    checkUpgradeLooks();
    checkSiteLooks();
    checkBullets();
    checkSkeletonSounds();
    checkLevels();
    checkScreens();
    std::fprintf(out_, "problems=%d\n", problems_);
    // The total is returned as well as printed, so the caller can tell success without reading the
    // output.
    return problems_;
}

void ContentCheck::report(std::string_view file, int line, const std::string& what) {
    ++problems_;
    // A string_view need not end in a zero byte, so its length is passed along with it.
    std::fprintf(out_, "%.*s:%d: %s\n", static_cast<int>(file.size()), file.data(), line, what.c_str());
}

// Three tables start their data later than the default. The trigger table is also the one here
// keyed by a named column instead of its first.
void ContentCheck::checkTables() {
    checkTable("monster/monster.csv", kUnits);
    checkTable("monster/monsterIndex.csv", kUnitTypes);
    checkTable("monster/monsterUpgrade.csv", kUnitLevels);
    checkTable("npc/npc.csv", kNpcs);
    checkTable("traps/traps.csv", kTraps, kFirstTrapRow);
    checkTable("traps/trapUpgradeCfg.csv", kTrapLevels);
    checkTable("bullets/bullet.csv", kBullets);
    checkTable("hitEffect/hitEffect.csv", kStatusEffects, kFirstEffectRow);
    checkTable("level/foundation.csv", kSpots);
    checkTable("level/background2.csv", kLayerRows);
    checkTable("level/gameEndConditionConfig.csv", kEndConditions);
    checkTable("level/strongPoint.csv", kSites);
    checkTable("level/action.csv", kActions);
    checkTable("level/presetMonster.csv", kPresets);
    checkTable("level/diamoendCommonConfig.csv", kGemLook);
    checkTable("level/diamoendProductConfig.csv", kGemDrops);
    checkTable("level/promotion.csv", kOffers);
    checkTable("level/levelInfo.csv", kChapters);
    checkTable("unlock/unlockCondition.csv", kDescribed);
    checkTable("starEvaluation/starEvaluationCondition.csv", kDescribed);
    checkTable("starEvaluation/StarEvaluationProduct.csv", kStarRewards);
    checkTable("battleResource/battleResourceLimit.csv", kResourceLevels);
    checkTable("battleResource/battleResourceSpeed.csv", kResourceLevels);
    checkTable("level/trigger.csv", kTriggers, kFirstTriggerRow, "name");
}

// Checks the header first and then each row. An empty key column means that the first cell tells
// whether the row is in use.
void ContentCheck::checkTable(const std::string& file, std::span<const Column> columns, int firstRow,
                              std::string_view keyColumn) {
    // Without the file there is nothing to walk, so this one report stands for the whole table.
    if (!files::exists(file)) return report(file, 0, "the file is missing");
    const CSVTable table = openTable(file);
    for (const Column& column : columns) {
        // Only a Filled column is missed, because its absence would leave each row without a
        // value. The other kinds may be empty, so a table may do without them.
        if (table.getColIndex(column.name) < 0 && column.link == Link::Filled)
            report(file, 1, "no column " + std::string(column.name));
    }
    forEachRow(
        table,
        [&](const TableRow& row) {
            const std::string& key = keyColumn.empty() ? table.getString(row.number(), 0) : row.text(keyColumn);
            // Rows with an empty key and rows commented out with '#' are not data, and their blank
            // cells would be reported for nothing.
            if (key.empty() || key.starts_with('#')) return;
            for (const Column& column : columns) {
                if (table.getColIndex(column.name) < 0) continue;
                // Skips a cell whose feature is switched off in this row, such as a hit count
                // where hits are disabled.
                if (!column.when.empty() && isZero(row.text(column.when))) continue;
                const std::string& cell = row.text(column.name);
                if (!column.isList) {
                    // The row number is turned into a line of the file, so that the report points
                    // to the place to edit.
                    checkLink(file, lineOf(row.number()), column.name, cell, column.link);
                    continue;
                }
                // In a list such as "a;;b" only a and b are checked; an empty item is no
                // reference.
                for (const std::string& item : CSVReader::splitString(cell, ";")) {
                    if (!item.empty()) checkLink(file, lineOf(row.number()), column.name, item, column.link);
                }
            }
        },
        firstRow);
}

void ContentCheck::checkFamily(const std::string& file, Link family) {
    // The insertion fails for a file already seen, so its problems are reported and counted once,
    // however many rows name it.
    if (!checkedFiles_.insert(file).second) return;
    switch (family) {
        case Link::WaveFile:
        // Rows are keyed by enemy.name here, so a row that names no enemy is passed over whole.
        case Link::CardFile: return checkTable(file, kWaves, CSVTable::kFirstDataRow, "enemy.name");
        case Link::TalkFile: return checkTable(file, kTalks, CSVTable::kFirstDataRow, "content");
        // Drop and collection files are keyed by their first cell, as most tables are.
        case Link::DropFile: return checkTable(file, kDrops);
        case Link::CollectionFile: return checkTable(file, kCollections);
        default: return;
    }
}

// Works in two steps: the target must exist, and then a target that holds references of its own is
// opened and checked as well.
void ContentCheck::checkLink(std::string_view file, int line, std::string_view column, const std::string& value,
                             Link link) {
    // Handled first because here the empty cell is the problem, while for the other kinds it means
    // no reference.
    if (link == Link::Filled) {
        if (value.empty()) report(file, line, "empty " + std::string(column) + " would mean 0");
        return;
    }
    if (value.empty()) return;
    // An unknown target is reported and not followed, so one missing file does not set off further
    // reports.
    if (!isKnown(value, link)) return report(file, line, std::string(column) + ": no " + describe(link) + " " + value);

    switch (link) {
        case Link::Avatar: return checkAvatar(file, line, value);
        case Link::HitEffect: return checkHitEffectFile(file, line, value);
        case Link::Skeleton: loadSkeleton(file, line, value); return;
        case Link::Skill: {
            // Several units may share a skill, and its script is run and checked for the first of
            // them only.
            if (!checkedFiles_.insert(value).second) return;
            CLConfig lua;
            // A script that yields no globals is passed over here; checkLuaFiles() reports those
            // in its folders.
            if (const CElement* globals = lua.loadLFile(files::fullPath(value))) checkEffectsOfSkill(value, *globals);
            return;
        }
        case Link::WaveFile:
        case Link::CardFile:
        case Link::TalkFile:
        case Link::DropFile:
        // Leads back into checkTable(), so a wave file can open a talk file within the same walk.
        case Link::CollectionFile: return checkFamily(value, link);
        default: return;
    }
}

bool ContentCheck::isPromptTimeline(const std::string& name) {
    // The layout is read once and kept. If it cannot be read, no name is known, and each prompt is
    // reported.
    if (!promptLayout_) promptLayout_ = LayoutReader(UIManager::shared()->loaders()).read(kPromptLayout);
    const TimelineManager* timelines = promptLayout_ ? TimelineManager::of(promptLayout_) : nullptr;
    return timelines && timelines->find(name);
}

// Answers only whether the target exists; what the target itself holds is left to checkLink().
bool ContentCheck::isKnown(const std::string& value, Link link) {
    const ConfigManager& config = *ConfigManager::shared();
    switch (link) {
        // Emptiness is judged in checkLink(), so there is nothing to look up.
        case Link::Filled: return true;
        case Link::UnitOrAll: return value == "all" || config.getMonsterConfig(value);
        case Link::Unit: return config.getMonsterConfig(value) != nullptr;
        // Index 0 is a valid type, so only a negative answer means unknown.
        case Link::UnitType: return config.getMicIdx(value) >= 0;
        // Takes a name from the upgrade table or a single unit, whichever knows it.
        case Link::Loss: return config.getMonsterUpgradeConfig(value) || config.getMonsterConfig(value);
        case Link::Bullet: return config.getBulletConfig(value) != nullptr;
        case Link::StatusEffect: return config.getAttachEffect(value) != nullptr;
        case Link::TrapRow: return config.getTrapConfig(value) != nullptr;
        // Having a first level is what makes a kind a building.
        case Link::TrapKind: return config.getTrapUpgradeAttr(value, 1) != nullptr;
        case Link::Unlock: return config.getUnlockCondition(value) != nullptr;
        case Link::Star: return config.getStarEvaluationCondition(value) != nullptr;
        case Link::EndCondition: return config.getGameEndCondition(value) != nullptr;
        // The lookup takes a list of names and fills a list of spots, so the name is wrapped in
        // one and counts as known when at least one spot comes back.
        case Link::Spot: {
            std::vector<FoundationItem> spots;
            config.getFoundationData({value}, spots);
            return !spots.empty();
        }
        case Link::LayerSet: return config.getRoadSceneLayersConfig(value) != nullptr;
        case Link::Trigger: return config.getLevelTriggerConfig(value) != nullptr;
        case Link::Picture: return ResourceManager::shared()->getImage(value) != nullptr;
        // A key whose text is empty counts as missing, just like one that is absent.
        case Link::Text: return !localText(value).empty();
        case Link::Sound: return config.getSoundConfig(value) != nullptr;
        // Being there is not enough: the name must end in ".json", so a path to some other
        // existing file is refused.
        case Link::Skeleton: return files::exists(value) && value.ends_with(".json");
        case Link::Prompt: return isPromptTimeline(value);
        // Here the value is the text itself. It passes only if the lane font has a glyph for each
        // of its UTF-16 units, and a line break gets no exception as it does in checkTexts().
        case Link::LaneText: {
            const BitmapLabel* label = BitmapLabel::create("", kLaneFont);
            const std::u16string text = utf8ToUtf16(value);
            return label &&
                   std::all_of(text.begin(), text.end(), [&](char16_t each) { return label->getFont()->glyph(each); });
        }
        // For these kinds the value is a path, and being known means only that the file is there.
        case Link::HitEffect:
        case Link::Skill:
        case Link::Avatar:
        case Link::File:
        case Link::WaveFile:
        case Link::CardFile:
        case Link::TalkFile:
        case Link::DropFile:
        case Link::CollectionFile: return files::exists(value);
    }
    return false;
}

// Every text may be shown in the layouts' face for prose.
void ContentCheck::checkTexts() {
    const BitmapLabel* label = BitmapLabel::create("", kProseFont);
    // Without the font each letter would count as lacking, so the check stops at one report.
    if (!label) return report(kProseFont, 0, "the font is missing");
    Translation::shared()->forEachText([&](const std::string& key, const std::string& text) {
        for (const char16_t character : utf8ToUtf16(text)) {
            // A line break is laid out, not drawn, so it needs no glyph.
            if (character == u'\n' || label->getFont()->glyph(character)) continue;
            // The text is named by its key and the file given as "language", as the walk over the
            // texts gives no line number.
            report("language", 0,
                   "the text " + key + " has \"" + utf16ToUtf8(std::u16string(1, character)) + "\", which " +
                       kProseFont + " lacks");
            // One report per text: only the first letter that the font lacks is named, so a text
            // with five of them adds one problem.
            break;
        }
    });
}

// The readers take a Lua file with an error for whatever it assigned before: nothing at all, often.
void ContentCheck::checkLuaFiles() {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(files::fullPath("traps/traplist.lua")).parent_path().parent_path();
    for (const char* folder : {"avatars", "skills", "hitEffect", "traps"}) {
        // Looks at each folder's own entries without going deeper. A folder that is not there
        // makes the iterator throw, so all four must exist.
        for (const fs::path& path : fs::directory_iterator(root / folder)) {
            if (path.extension() != ".lua") continue;
            // Made relative to the data folder again, so that reports name files the way the
            // tables do.
            const std::string file = path.lexically_relative(root).string();
            CLConfig lua;
            const CElement* globals = lua.loadLFile(files::fullPath(file));
            // Catches both a script that could not be loaded and one that ran but left no globals
            // behind.
            if (!globals || globals->getElementMap().empty()) report(file, 0, "the file runs to nothing");
        }
    }
}

void ContentCheck::checkSounds() {
    for (const char* file :
         {"sound/SND_UI.csv", "sound/SND_Music.csv", "sound/SND_NPC.csv", "sound/SND_Trap.csv", "sound/SND_VE.csv"}) {
        if (!files::exists(file)) {
            // Goes on to the next table, so one missing file does not hide problems in the others.
            report(file, 0, "the file is missing");
            continue;
        }
        const CSVTable table = openTable(file);
        forEachRow(table, [&](const TableRow& row) {
            const std::string& name = row.text("name");
            if (name.empty() || name.starts_with('#')) return;
            // The sound is looked up by name in the loaded configs, not read from the row, so this
            // also catches a row that the loader did not take in.
            const SoundConfig* sound = ConfigManager::shared()->getSoundConfig(name);
            if (!sound || sound->files.empty())
                return report(file, lineOf(row.number()), "sound " + name + " has no file");
            // A sound may have several files, and each missing one is a problem of its own.
            for (const std::string& path : sound->files) {
                if (!files::exists(path)) report(file, lineOf(row.number()), "no sound file " + path);
            }
        });
    }
    // These names are checked by themselves because a reference walk through the tables would not
    // notice that one is gone.
    for (const char* fixed : {"snd_ui_button_click_01", "snd_ui_button_fall_01", "snd_ui_button_paygem_01"}) {
        if (!ConfigManager::shared()->getSoundConfig(fixed))
            report("sound/SND_UI.csv", 0, std::string("no sound ") + fixed);
    }
    if (!files::exists("backgroundmusic.mp3")) report("backgroundmusic.mp3", 0, "the file is missing");
}

// Answers true only when not a single problem was found. The pilot is made before the check and
// lives until it is over.
bool runContentCheck(const PilotSettings& settings, std::FILE* out) {
    Pilot pilot(settings);
    return ContentCheck(out).run() == 0;
}

}  // namespace lanehold
