#pragma once

#include <cstdio>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/ObjRef.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonData.h"
#include "pilot/Pilot.h"

namespace lanehold {

class CElement;
class CSVTable;

/// Follows every link of the baked content through the game's own readers, and reports each one that is broken as
/// "FILE:LINE: what", counting the lines of a table as the reader does (blank lines are none). A Lua file has line 0.
class ContentCheck {
public:
    /// What the text of a cell must name.
    enum class Link {
        Filled,     ///< Anything: an empty cell would read as 0.
        Unit,       ///< A row of the unit table.
        UnitOrAll,  ///< The same, or "all".
        UnitType,   ///< A summonable type.
        Loss,       ///< One of ours as its loss is counted: by its type name, or by its unit's when it has none.
        Bullet,
        StatusEffect,  ///< A row of the status effect table.
        HitEffect,     ///< A Lua file of a blow's look.
        Skill,         ///< A Lua file of a skill.
        Avatar,        ///< A unit's or site's look.
        TrapRow,       ///< A row of the trap table.
        TrapKind,      ///< A building's upgrade id.
        Unlock,
        Star,
        EndCondition,
        Spot,
        LayerSet,
        Trigger,
        Picture,
        Text,
        Sound,
        File,
        Skeleton,  ///< A ".json" beside its ".atlas".
        WaveFile,
        CardFile,
        TalkFile,
        DropFile,  ///< A battle-resource drop table.
        CollectionFile,
        Prompt,    ///< A timeline of the wave prompt.
        LaneText,  ///< Literal text in the lane's number font.
    };

    /// A cell of every data row; a list is cut at ";". With `when`, only rows whose cell there is neither empty nor 0.
    struct Column {
        std::string_view name;
        Link link;
        bool isList = false;
        std::string_view when = {};
    };

    explicit ContentCheck(std::FILE* out) : out_(out) {}

    /// Loads everything that a play loads, checks it all, and answers the number of problems.
    int run();

    /// The line of a table's row.
    static int lineOf(int row) { return row + 1; }
    void report(std::string_view file, int line, const std::string& what);

private:
    // Tables: ContentCheck.cpp
    void checkTables();
    void checkTable(const std::string& file, std::span<const Column> columns, int firstRow = 2,
                    std::string_view keyColumn = {});
    void checkFamily(const std::string& file, Link family);
    void checkLink(std::string_view file, int line, std::string_view column, const std::string& value, Link link);
    bool isKnown(const std::string& value, Link link);
    bool isPromptTimeline(const std::string& name);
    void checkTexts();
    void checkLuaFiles();
    void checkSounds();

    // Looks: ContentCheckLooks.cpp
    /// Null, after a report, when the skeleton cannot be read. An empty atlas is the one beside the data.
    SkeletonData* loadSkeleton(std::string_view file, int line, const std::string& json, std::string atlas = {});
    void checkClip(std::string_view file, int line, const SkeletonData& data, const std::string& json,
                   const std::string& clip);
    void checkAvatar(std::string_view file, int line, const std::string& avatar);
    /// Also learns the bones that status effects are shown on.
    void checkStatusEffectLooks();
    void checkUnits();
    void checkTraps();
    void checkUpgradeLooks();
    void checkSiteLooks();
    void checkBullets();
    void checkHitEffectFile(std::string_view file, int line, const std::string& path);
    void checkEffectsOfSkill(const std::string& file, const CElement& element);
    void checkSkeletonSounds();
    void checkFixedAssets();

    // Levels: ContentCheckLevels.cpp
    void checkLevels();
    /// Chapters count from 1.
    void checkStage(const std::string& chapter, int bigLevel, const CSVTable& table, int row);
    void checkSceneryReach(const std::string& chapter, int line, const std::string& setName);

    // Screens: ContentCheckScreens.cpp
    void checkScreens();
    void checkScreen(const std::string& layout);

    std::FILE* out_;
    int problems_ = 0;
    std::set<std::string> checkedFiles_;
    std::set<std::string> checkedLayerSets_;
    /// The bones that blows and status effects are shown on: every unit needs them.
    std::set<std::string> hitBones_;
    std::map<std::string, ObjRef<SkeletonData>> skeletons_;
    ObjRef<Node> promptLayout_;
};

/// The `check-content` command: true when the content has no problem.
bool runContentCheck(const PilotSettings& settings, std::FILE* out);

}  // namespace lanehold
