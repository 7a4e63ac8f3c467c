/*
 * Plays the start menu, the stage selection and the difficulty page against layouts, tables and
 * pictures that the fixture writes itself. The fixture's constructor writes the files and then
 * enters the scene; playSome fills the profile, and openLevels builds the screens and goes through
 * the start menu to the stages. Tests that need progress call the two in that order. From there
 * they tap buttons by the name of their handler, or cells by their place on screen, and read back
 * the texts, pictures and table offsets in view.
 */
#include <gmock/gmock.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/TableView.h"
#include "game/lobby/dormant/SelectDifficultyLayer.h"
#include "game/lobby/dormant/SelectLevelCell.h"
#include "game/lobby/dormant/SelectLevelLayer.h"
#include "game/lobby/dormant/StartLayer.h"
#include "game/profile/PlayerInfo.h"
#include "game/support/FixtureScreenTest.h"
#include "game/support/Sight.h"
#include "pilot/Navigation.h"

namespace lanehold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Members and handlers are matched by name, so they have to agree with those the start menu's
// class offers. The timeline calls onShowAnim at 0.2 s, when the button has grown to full size.
constexpr const char* kStartLayout = R"(
    kit.button { class = "ControlButton", member = "playItem", handler = "onPlayUp", sound = false, icon = "up",
                 at = { 480, 420 } },
    kit.button { class = "ControlButton", member = "upgradeItem", handler = "onUpgradeUp", sound = false,
                 icon = "star", at = { 480, 320 } },
    kit.button { class = "ControlButton", member = "levelItem", handler = "onLevelUp", sound = false, icon = "map",
                 at = { 480, 220 } },
    timelines = { show = { playItem = { scale = { { 0, 0.8 }, { 0.2, 1 } } }, calls = { { 0.2, "onShowAnim" } } } },
)";

// Each of the six tabs is a plain picture, a selected picture and a button at one point, 80 points
// apart: tab 2 sits at x = 160. The tests read the selected chapter from which of the two pictures
// shows. The menu with the buttons is appended last, after the pictures.
constexpr const char* kLevelsLayout = R"(
    Sprite { member = "bkg", picture = "panel.png", anchor = 0 },
    kit.heading { member = "bigLevelLabel", at = { 480, 620 } },
    (function()
        local nodes, tabs = {}, Menu {}
        for k = 1, 6 do
            local at = { 80 * k, 580 }
            nodes[#nodes + 1] = Sprite { member = "norBkg" .. k, picture = "texture/SelectLevel.pkg/tab" .. k .. ".png", at = at }
            nodes[#nodes + 1] = Sprite { member = "selBkg" .. k, picture = "texture/SelectLevel.pkg/on" .. k .. ".png", at = at }
            tabs[#tabs + 1] = kit.button { member = "item" .. k, handler = "onLevel" .. k, sound = false,
                                           size = { 60, 40 }, at = at }
        end
        tabs[#tabs + 1] = kit.closeButton { handler = "onCloseItemUp", sound = false, at = { 900, 590 } }
        nodes[#nodes + 1] = tabs
        return nodes
    end)(),
)";

// The three pages share one place, so just the open difficulty's may show, and each lock lies on
// the tab it closes. The slots are numbered from 0 and run from x = 130 to 630, which limits the
// page to six items.
constexpr const char* kDifficultyLayout = R"(
    kit.shade(),
    kit.window { size = { 760, 560 },
        kit.ink { member = "levelTitle", at = { "50%", 500 } },
        kit.ink { member = "levelDescription", at = { "50%", 460 } },
        Sprite { member = "starL", picture = "texture/SelectLevel.pkg/starL.png", at = { 280, 400 } },
        Sprite { member = "starM", picture = "texture/SelectLevel.pkg/starM.png", at = { 380, 400 } },
        Sprite { member = "starR", picture = "texture/SelectLevel.pkg/starR.png", at = { 480, 400 } },
        (function()
            local slots = {}
            for i = 0, 5 do
                slots[#slots + 1] = Sprite { member = "dropIcon" .. i, picture = "texture/SelectLevel.pkg/slot.png",
                                             at = { 130 + 100 * i, 300 } }
            end
            return slots
        end)(),
        Sprite { member = "easyPageBkg", picture = "texture/SelectLevel.pkg/easyPage.png", at = { 380, 200 } },
        Sprite { member = "normalPageBkg", picture = "texture/SelectLevel.pkg/normalPage.png", at = { 380, 200 } },
        Sprite { member = "hardPageBkg", picture = "texture/SelectLevel.pkg/hardPage.png", at = { 380, 200 } },
        Sprite { member = "easyLockBkg", picture = "texture/SelectLevel.pkg/easyLock.png", at = { 180, 140 } },
        Sprite { member = "normalLockBkg", picture = "texture/SelectLevel.pkg/normalLock.png", at = { 380, 140 } },
        Sprite { member = "hardLockBkg", picture = "texture/SelectLevel.pkg/hardLock.png", at = { 580, 140 } },
        Menu {
            kit.button { member = "easyItem", handler = "onEasyItemUp", icon = "leaf", size = { 160, 60 }, at = { 180, 140 } },
            kit.button { member = "normalItem", handler = "onNormalItemUp", icon = "map", size = { 160, 60 }, at = { 380, 140 } },
            kit.button { member = "hardItem", handler = "onHardItemUp", icon = "star", size = { 160, 60 }, at = { 580, 140 } },
            kit.button { handler = "onBattleItemUp", icon = "up", at = { 380, 60 } },
            kit.closeButton { handler = "onCloseItemUp" },
        },
    },
    timelines = popTimelines,
)";

// Names as the picture search takes them, without the leading "texture/" and the ".png" that the
// layouts and tables write.
constexpr const char* kLock = "SelectLevel.pkg/sl_lock";
constexpr const char* kPassed = "SelectLevel.pkg/sl_passLevel";
constexpr const char* kAttack = "SelectLevel.pkg/sl_attack";
constexpr const char* kToFind = "SelectLevel.pkg/sd_dropIconLock";
constexpr const char* kRuby = "SelectLevel.pkg/ruby";
constexpr const char* kOpal = "SelectLevel.pkg/opal";

// A cell's counter turns red when it is complete and is white until then.
constexpr Color3 kRed{255, 0, 0};
constexpr Color3 kWhite{255, 255, 255};

// In a cell's own coordinates. Cells are 320 by 230, so three fill a row of 960, and the two row
// starts below lie 230 apart.
constexpr Vec2 kCellMiddle{160, 115};
/// Where the first column of each row is on screen.
constexpr Vec2 kUpperLeft{160, 435};
constexpr Vec2 kLowerLeft{160, 205};

/// Chapter 1 has seven stages, of which the first can be played at every difficulty and holds items; chapter 2 has
/// six, and chapter 3 none.
class LevelSelect : public FixtureScreenTest {
protected:
    // Everything is written before enterScene, the last call, so that the scene finds its tables,
    // layouts and pictures in place.
    LevelSelect() {
        addPictures({"TrapUpgrade.pkg/trapsIconBackground"}, {300, 210});
        addPictures({kLock, kPassed, kAttack, kToFind, kRuby, kOpal, "SelectLevel.pkg/sl_star", "SelectLevel.pkg/slot",
                     "SelectLevel.pkg/starL", "SelectLevel.pkg/starM", "SelectLevel.pkg/starR"});
        for (const std::string difficulty : {"easy", "normal", "hard"}) {
            addPictures({"SelectLevel.pkg/" + difficulty + "Page", "SelectLevel.pkg/" + difficulty + "Lock"});
        }
        for (int tab = 1; tab <= 6; ++tab) {
            addPictures({"SelectLevel.pkg/tab" + std::to_string(tab), "SelectLevel.pkg/on" + std::to_string(tab)});
        }
        writePicture("panel.png", 960, 640);
        useTexts({{"collection", "Items"},
                  {"woods", "Woods"},
                  {"hills", "Hills"},
                  {"ford", "Ford"},
                  {"mill", "Mill"},
                  {"dawn", "Ford at dawn"},
                  {"noon", "Ford at noon"},
                  {"hold", "Hold the ford"},
                  {"keep", "Keep the ford"}});

        // The third chapter names a stage table that is not written, which makes it the chapter
        // without stages.
        writeTable("level/levelInfo.csv", "path,title",
                   {"level/one.csv,woods", "level/two.csv,hills", "level/three.csv,heath"});
        // Stage 1 has a row for each difficulty. The hard one leaves out name, description and
        // drop table, so its page has nothing to show. Stages 2 to 7 exist at easy alone.
        std::vector<std::string> stages = {"1,0,ford,dawn,hold,level/gems.csv", "1,1,ford,noon,keep,level/eight.csv",
                                           "1,2,ford,,,"};
        for (int stage = 2; stage <= 7; ++stage) stages.push_back(std::to_string(stage) + ",0,mill,,,");
        writeTable("level/one.csv", "smallLevel,difficulty,smallLevelTitle,name,openDescription,normalDropOutCfg",
                   stages);
        stages.clear();
        for (int stage = 1; stage <= 6; ++stage) stages.push_back(std::to_string(stage) + ",0,ford");
        writeTable("level/two.csv", "smallLevel,difficulty,smallLevelTitle", stages);
        // The coin is marked as no collection item, so the easy difficulty counts three items.
        // With the eight of the normal table, stage 1 has eleven to find.
        writeTable("level/gems.csv", "id,isCollectionItem,deathAppearPosability,imagePath",
                   {"ruby,1,1,texture/SelectLevel.pkg/ruby.png", "opal,1,1,texture/SelectLevel.pkg/opal.png",
                    "jade,1,1,texture/SelectLevel.pkg/ruby.png", "coin,0,1,texture/SelectLevel.pkg/opal.png"});
        stages.clear();
        for (int item = 1; item <= 8; ++item) {
            stages.push_back("gem" + std::to_string(item) + ",1,1,texture/SelectLevel.pkg/ruby.png");
        }
        writeTable("level/eight.csv", "id,isCollectionItem,deathAppearPosability,imagePath", stages);

        writeLayout("StartLayer", kStartLayout);
        writeLayout("SelectLevelLayer", kLevelsLayout);
        writeLayout("SelectDifficultyLayer", kDifficultyLayout);
        enterScene();
    }

    /// The profile holds stage 1 at every difficulty, with two stars and the opal at easy and three stars and one
    /// gem at normal; stage 2 with three stars; and chapters 2 and 3.
    void playSome() {
        profile().unLockSmallLevel(1, 1, LD_Hard);
        profile().unLockSmallLevel(1, 2, LD_Easy);
        profile().unLockSmallLevel(2, 1, LD_Easy);
        profile().unLockSmallLevel(3, 1, LD_Easy);
        addResult(1, 1, LD_Easy, 2, {"opal"});
        addResult(1, 1, LD_Normal, 3, {"gem3"});
        addResult(1, 2, LD_Easy, 3, {});
    }

    // Appends a new result each time without looking for an earlier one, so call it once for a
    // stage and difficulty. The profile's list keeps the object; the raw pointer just fills it in.
    void addResult(int bigLevel, int smallLevel, int difficulty, int stars, std::vector<std::string> items) {
        StarCollectionData* result = profile().starCollectionDatas.emplace_back(oo::makeObject<StarCollectionData>());
        result->bigLevel = bigLevel;
        result->smallLevel = smallLevel;
        result->levelDifficulty = difficulty;
        result->starNum = stars;
        result->collection = std::move(items);
    }

    /// Loads the menus as the scene would, and opens the level selection from the start menu.
    void openLevels() {
        // The screens have to exist before the start menu can be shown and tapped. The assertion
        // at the end leaves this helper alone, not the test that called it, so the test carries on
        // after a failure.
        levelScene().loadingWin();
        levelScene().setStartLayerShow(true);
        tapButton("onLevelUp");
        ASSERT_TRUE(levels()->isVisible());
    }

    SelectLevelLayer* levels() { return find<SelectLevelLayer>(); }
    SelectDifficultyLayer* difficulty() { return find<SelectDifficultyLayer>(); }
    StartLayer* menu() { return find<StartLayer>(); }
    // Index 0 is the upper row and 1 the lower. Another index would read past the end of the list.
    TableView& row(int which) { return *sight::all<TableView>(*levels())[static_cast<std::size_t>(which)]; }

    /// The visible cell of the upper row that shows this stage.
    SelectLevelCell* cellOf(int bigLevel, int smallLevel) {
        // Returns null when no cell shows the stage, so check the result before use. Cells are
        // recognised by the stage they carry, not by their place.
        for (SelectLevelCell* cell : sight::all<SelectLevelCell>(*levels())) {
            if (cell->getBigLevel() == bigLevel && cell->getSmallLevel() == smallLevel) return cell;
        }
        return nullptr;
    }

    /// The stages in view, from the left of the upper row to the right of the lower one.
    std::vector<std::string> stagesInView() {
        // Goes through the six places of a page and lists the cell whose middle lies within one
        // point of each. The order thus comes from the screen and not from the node tree, and a
        // row that is still gliding or has stopped between pages yields fewer entries.
        std::vector<std::string> stages;
        for (const Vec2 rowStart : {kUpperLeft, kLowerLeft}) {
            for (float column = 0; column < 3; ++column) {
                const Vec2 place = rowStart + Vec2{column * SelectLevelLayer::kCellSize.width, 0};
                for (SelectLevelCell* cell : sight::all<SelectLevelCell>(*levels())) {
                    if (isNear(cell->convertToWorldSpace(kCellMiddle), place, 1))
                        stages.push_back(formatText("%d-%d", cell->getBigLevel(), cell->getSmallLevel()));
                }
            }
        }
        return stages;
    }

    // Takes the label by its exact text, so a wrong counter is not found at all and the default
    // colour comes back.
    static Color3 colorOf(Node& cell, const char* text) {
        Node* label = sight::label(cell, text);
        return label ? label->getColor() : Color3{};
    }

    static PlayerInfo& profile() { return *PlayerInfo::shared(); }
};

TEST_F(LevelSelect, TheStartMenuLeadsToTheLevelsWhichLeadBackToIt) {
    // The first request comes before the screens are built and must do no harm. Once they are, the
    // menu exists while the other two screens stay hidden.
    levelScene().setStartLayerShow(true);
    levelScene().loadingWin();
    ASSERT_TRUE(menu());
    EXPECT_FALSE(levels()->isVisible());
    EXPECT_FALSE(difficulty()->isVisible());

    levelScene().setStartLayerShow(true);
    EXPECT_EQ(sight::timeline(*menu()), "show");
    EXPECT_FALSE(tapGoesThrough({100, 100})) << "the menu is modal";
    tapButton("onLevelUp");
    EXPECT_FALSE(menu()->isVisible());
    EXPECT_TRUE(levels()->isVisible());
    EXPECT_THAT(sight::texts(*levels()), testing::Contains("Woods"));
    EXPECT_FALSE(tapGoesThrough({100, 100}));

    tapButton("onCloseItemUp");
    EXPECT_FALSE(levels()->isVisible());
    EXPECT_TRUE(menu()->isVisible());

    // Neither asks for a screen that exists.
    for (const char* handler : {"onUpgradeUp", "onPlayUp"}) {
        // The handler tapped in the pass before has hidden the menu, so it is shown again for the
        // next one.
        levelScene().setStartLayerShow(true);
        tapButton(handler);
        EXPECT_FALSE(menu()->isVisible()) << handler;
        EXPECT_FALSE(levels()->isVisible()) << handler;
    }
}

TEST_F(LevelSelect, TheRowsListTheOpenedChaptersBySixAndTheTabsFollowThem) {
    playSome();
    openLevels();
    EXPECT_THAT(stagesInView(), ElementsAre("1-1", "1-2", "1-3", "1-4", "1-5", "1-6"));
    EXPECT_THAT(sight::texts(*levels()), testing::Contains("Woods"));
    // Three chapters are open, so three tabs can be tapped, and the first is marked as selected.
    for (int tab = 1; tab <= 6; ++tab) {
        EXPECT_EQ(findButton("onLevel" + std::to_string(tab)) != nullptr, tab <= 3)
            << "a chapter without stages counts";
        EXPECT_EQ(sight::pictures(*levels(), "SelectLevel.pkg/on" + std::to_string(tab)).size(), tab == 1 ? 1u : 0u);
    }

    // Page 2 holds stage 7 and five empty slots; chapter 2 begins on page 3, and chapter 3 has no page.
    const std::vector<std::tuple<int, int, int, bool>> cells = {
        {3, 1, 7, true}, {4, 1, 8, false}, {5, 1, 9, false}, {6, 2, 1, true}, {8, 2, 3, true}};
    // An index counts columns, three to a page. Chapter 1 has seven stages and takes two pages, so
    // index 3 in the upper row is stage 7 and index 6 is the first of chapter 2. For an empty slot
    // the call returns false but still fills in the chapter and the number the slot would have.
    for (auto [index, chapter, stage, real] : cells) {
        int bigLevel = 0;
        int smallLevel = 0;
        EXPECT_EQ(levels()->getCellData(index, bigLevel, smallLevel, true), real) << index;
        EXPECT_EQ(std::tie(bigLevel, smallLevel), std::tie(chapter, stage)) << index;
    }
    int bigLevel = 0;
    int smallLevel = 0;
    // Chapter 2 ends with index 8. In the lower row, three stages further on, that column holds
    // stage 6.
    EXPECT_FALSE(levels()->getCellData(9, bigLevel, smallLevel, true));
    EXPECT_TRUE(levels()->getCellData(8, bigLevel, smallLevel, false));
    EXPECT_EQ(smallLevel, 6);

    tapButton("onLevel2");
    // Chapter 2 begins after two pages of 960 points, hence -1920. No time is run between the tap
    // and the check.
    EXPECT_TRUE(isNear(row(0).getContentOffset(), {-1920, 0})) << "a short jump takes no time";
    EXPECT_TRUE(isNear(row(1).getContentOffset(), {-1920, 0}));
    EXPECT_THAT(stagesInView(), ElementsAre("2-1", "2-2", "2-3", "2-4", "2-5", "2-6"));
    EXPECT_THAT(sight::texts(*levels()), testing::Contains("Hills"));
    EXPECT_EQ(sight::pictures(*levels(), "SelectLevel.pkg/on2").size(), 1u);
    EXPECT_EQ(sight::pictures(*levels(), "SelectLevel.pkg/on1").size(), 0u);

    tapButton("onLevel1");
    EXPECT_THAT(stagesInView(), ElementsAre("1-1", "1-2", "1-3", "1-4", "1-5", "1-6"));
    EXPECT_THAT(sight::texts(*levels()), testing::Contains("Woods"));
}

TEST_F(LevelSelect, ARowSettlesOnTheNearerPageAndNeverPastTheLast) {
    playSome();
    openLevels();
    // The last drag pulls the row more than half a page beyond its end, where it gives only half as much.
    for (auto [distance, offset] :
         {std::pair{479.0f, 0.0f}, {480.0f, -960.0f}, {480.0f, -1920.0f}, {950.0f, -1920.0f}}) {
        // The turning point is half a page, 480 points: a drag of 479 falls back to 0, while 480
        // goes on to -960 and again to -1920. That is the last page, so 950 more change nothing.
        // The finger is on the upper row, which reaches from y = 320 to 550.
        drag({955, 400}, {955 - distance, 400}, 0.1f);
        run(1);
        EXPECT_TRUE(isNear(row(0).getContentOffset(), {offset, 0}, 1)) << distance;
        EXPECT_TRUE(isNear(row(1).getContentOffset(), {offset, 0}, 1)) << "the lower row follows";
    }
    EXPECT_THAT(sight::texts(*levels()), testing::Contains("Hills"));
    EXPECT_EQ(sight::pictures(*levels(), "SelectLevel.pkg/on2").size(), 1u);

    // The finger comes up at y = 600, above the row's top at 550. The row has been pulled back
    // from -1920 but does not settle, so it rests between two pages.
    drag({100, 400}, {400, 600}, 1);
    run(2);
    const float x = row(0).getContentOffset().x;
    EXPECT_TRUE(x > -1900 && x < -1000) << "a touch that ends beside the rows leaves them where they glide to";
}

TEST_F(LevelSelect, ACellShowsItsStageAndOnlyAnOpenOneAnswersATap) {
    playSome();
    openLevels();
    SelectLevelCell* first = cellOf(1, 1);
    ASSERT_TRUE(first);
    // Two stars at easy and three at normal make 5 of the 9 that three difficulties offer. The
    // opal and one gem make 2 of 3 + 8 items.
    EXPECT_THAT(sight::texts(*first), ElementsAre("Ford", "5/9", "Items", "2/11"));
    EXPECT_EQ(colorOf(*first, "5/9"), kWhite);
    EXPECT_EQ(sight::pictures(*first, kAttack).size(), 1u);
    EXPECT_EQ(sight::pictures(*first, kPassed).size(), 0u);

    SelectLevelCell* second = cellOf(1, 2);
    // Stage 2 has a single difficulty, so its three stars are the full number, and it gets the
    // passed mark in place of the attack one.
    EXPECT_THAT(sight::texts(*second), ElementsAre("Mill", "3/3", "Items", "0/0"));
    EXPECT_EQ(colorOf(*second, "3/3"), kRed);
    EXPECT_EQ(colorOf(*second, "0/0"), kRed) << "nothing to collect is all collected";
    EXPECT_EQ(sight::pictures(*second, kPassed).size(), 1u);
    EXPECT_EQ(sight::pictures(*second, kAttack).size(), 0u);

    SelectLevelCell* locked = cellOf(1, 3);
    // A locked cell shows its title and the lock, but no counters.
    EXPECT_THAT(sight::texts(*locked), ElementsAre("Mill"));
    EXPECT_EQ(sight::pictures(*locked, kLock).size(), 1u);
    // The third column of the upper row, 2 x 320 points from the first, holds the locked stage 3.
    tap(kUpperLeft + Vec2{640, 0});
    EXPECT_FALSE(difficulty()->isVisible());

    tap(kUpperLeft);
    EXPECT_TRUE(difficulty()->isVisible());
    EXPECT_EQ(sight::timeline(*difficulty()), "show");
}

TEST_F(LevelSelect, TheDifficultyPageShowsTheStarsAndItemsOfTheOpenDifficulty) {
    playSome();
    openLevels();
    tap(kUpperLeft);
    run(0.3f);
    EXPECT_THAT(sight::texts(*difficulty()), ElementsAre("Ford at dawn", "Hold the ford"));
    // The outer stars come first: one star lights the left, two the left and right, and the middle
    // one needs all three.
    EXPECT_EQ(sight::pictures(*difficulty(), "SelectLevel.pkg/starM").size(), 0u) << "two stars";
    EXPECT_EQ(sight::pictures(*difficulty(), "SelectLevel.pkg/starR").size(), 1u);
    EXPECT_EQ(sight::pictures(*difficulty(), kOpal).size(), 1u);
    // Three items can be found at easy and the opal is one of them, which leaves two still to
    // find. The remaining three slots show nothing.
    EXPECT_EQ(sight::pictures(*difficulty(), kToFind).size(), 2u);
    EXPECT_EQ(sight::pictures(*difficulty(), "SelectLevel.pkg/slot").size(), 0u) << "the other slots are hidden";
    EXPECT_EQ(sight::pictures(*difficulty(), "SelectLevel.pkg/easyPage").size(), 1u);
    EXPECT_FALSE(findButton("onEasyItemUp")) << "the open page's tab";
    EXPECT_FALSE(tapGoesThrough({20, 20}));

    tapButton("onNormalItemUp");
    EXPECT_THAT(sight::texts(*difficulty()), ElementsAre("Ford at noon", "Keep the ford"));
    EXPECT_EQ(sight::pictures(*difficulty(), "SelectLevel.pkg/starM").size(), 1u);
    EXPECT_EQ(sight::pictures(*difficulty(), kRuby).size(), 1u) << "the one gem found comes first";
    EXPECT_EQ(sight::pictures(*difficulty(), kToFind).size(), 5u) << "eight to find, in six slots";
    EXPECT_EQ(sight::pictures(*difficulty(), "SelectLevel.pkg/normalPage").size(), 1u);

    // The hard difficulty is open but has no name, no result and no drop table, so whatever the
    // normal page showed must be cleared. Going back to easy has to bring the opal back.
    tapButton("onHardItemUp");
    EXPECT_THAT(sight::texts(*difficulty()), IsEmpty());
    EXPECT_EQ(sight::pictures(*difficulty(), "SelectLevel.pkg/starL").size(), 0u);
    EXPECT_EQ(sight::pictures(*difficulty(), kToFind).size(), 0u);
    tapButton("onEasyItemUp");
    EXPECT_EQ(sight::pictures(*difficulty(), kOpal).size(), 1u);
    EXPECT_TRUE(findButton("onHardItemUp"));

    // Going into battle closes the page and the stage selection behind it, unlike the close
    // button, which returns to the selection.
    tapButton("onBattleItemUp");
    run(0.3f);
    EXPECT_FALSE(difficulty()->isVisible());
    EXPECT_FALSE(levels()->isVisible());
}

TEST_F(LevelSelect, AFoundItemThatTheDropTableDoesNotPictureShowsTheMissingPicture) {
    addPictures({"InGame.pkg/missTexture"});
    playSome();
    // The item is in the result, but the hard row names no drop table that could give its picture.
    // The slot must still count as found, with the substitute in it and no mark for an item to
    // find.
    addResult(1, 1, LD_Hard, 1, {"opal"});
    openLevels();
    tap(kUpperLeft);
    run(0.3f);
    tapButton("onHardItemUp");
    EXPECT_EQ(sight::pictures(*difficulty(), "SelectLevel.pkg/starL").size(), 1u);
    EXPECT_EQ(sight::pictures(*difficulty(), "InGame.pkg/missTexture").size(), 1u) << "in the slot of the opal";
    EXPECT_EQ(sight::pictures(*difficulty(), kOpal).size(), 0u);
    EXPECT_EQ(sight::pictures(*difficulty(), kToFind).size(), 0u);
}

TEST_F(LevelSelect, AStageOpenOnlyAtEasyLocksTheOtherTabsAndTheCloseButtonShutsThePage) {
    playSome();
    openLevels();
    // One column to the right of the first is stage 2, won with three stars at easy, so the middle
    // star shows although the page has no texts.
    tap(kUpperLeft + Vec2{320, 0});
    run(0.3f);
    EXPECT_THAT(sight::texts(*difficulty()), IsEmpty()) << "stage 2 has no title at easy";
    EXPECT_EQ(sight::pictures(*difficulty(), "SelectLevel.pkg/starM").size(), 1u);
    EXPECT_FALSE(findButton("onNormalItemUp"));
    EXPECT_FALSE(findButton("onHardItemUp"));
    EXPECT_EQ(sight::pictures(*difficulty(), "SelectLevel.pkg/normalLock").size(), 1u);
    EXPECT_EQ(sight::pictures(*difficulty(), "SelectLevel.pkg/hardLock").size(), 1u);
    EXPECT_EQ(sight::pictures(*difficulty(), "SelectLevel.pkg/easyLock").size(), 0u);

    // The stage selection behind has a close button with the same handler name, so the search is
    // limited to the difficulty page.
    Button* close = findButton("onCloseItemUp", difficulty());
    ASSERT_TRUE(close);
    tap(sight::middle(*close));
    EXPECT_TRUE(difficulty()->isVisible()) << "until the end of its timeline";
    run(0.3f);
    EXPECT_FALSE(difficulty()->isVisible());
    EXPECT_TRUE(levels()->isVisible());
    // The lower row begins with the fourth stage of the page. That the tap opens nothing also
    // shows that the closed page left no stage selected.
    tap(kLowerLeft);
    EXPECT_FALSE(difficulty()->isVisible()) << "stage 4 is locked";
}

}  // namespace
}  // namespace lanehold
