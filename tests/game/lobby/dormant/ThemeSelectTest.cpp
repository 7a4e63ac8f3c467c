/*
 * Builds the theme selection screen over a small theme table and checks the order of its pages,
 * what each one offers, and what buying, using and closing do. The fixture writes pictures, texts
 * and the table before it creates the screen, which starts hidden and is then shown. Tests turn
 * the pager to a page and compare the texts and pictures found on it. A balance of 40 gems and no
 * gold decides which buy buttons are live.
 */
#include <gmock/gmock.h>

#include <string>

#include "engine/ui/Button.h"
#include "game/config/ConfigManager.h"
#include "game/core/ResourceManager.h"
#include "game/lobby/dormant/ThemeSelectTableCell.h"
#include "game/lobby/dormant/ThemeSelectTableLayer.h"
#include "game/support/FixtureScreenTest.h"
#include "game/support/Sight.h"

namespace lanehold {
namespace {

using testing::ElementsAre;

class ThemeSelect : public FixtureScreenTest {
protected:
    ThemeSelect() {
        // The width of 819 is also the distance between two pages that turnTo scrolls by.
        addPictures({"UI.pkg/ft_bkg"}, {819, 620});
        addPictures({"UI.pkg/stone"}, {300, 160});
        for (const std::string name :
             {"cellBkg", "title", "goldBkg", "diamondBkg", "free", "close", "closeD", "curTheme", "max", "use", "useD",
              "unusable", "goldBuyBkg", "goldBuyBkgD", "diamondBuyBkg", "diamondBuyBkgD"}) {
            addPictures({"UI.pkg/ft_" + name});
        }
        addPictures({"UI.pkg/moss"});
        writePicture("texture/num2.png", 160, 20);
        useTexts({{"themeRemain", "Free"}, {"moss", "Moss"}, {"soft", "Soft"}, {"stone", "Stone"}, {"hard", "Hard"}});
        // The rows stand out of order on purpose: with "b" in use the pages must come as b, a, c,
        // which is not the order of the file. Row c allows no copies at all, a costs 300 gold and
        // b costs 40 gems.
        writeFile(
            "theme/theme.csv",
            "themeID,themeName,effectInstruction,themeFilePath,previewPath,maxBuyNum,effectID,goldCost,diamondCost\n"
            "-\n"
            "c,moss,hard,,texture/UI.pkg/moss.png,0,,0,5\n"
            "a,moss,soft,,texture/UI.pkg/moss.png,2,,300,0\n"
            "b,stone,hard,,texture/UI.pkg/stone.png,2,,0,40\n");
        enterScene();
        // Just enough for theme b, whose price is 40.
        levelScene().addDiamond(40, false);

        screen = ThemeSelectTableLayer::create();
        screen->initData(ConfigManager::shared(), ResourceManager::shared(), &levelScene(), nullptr);
        levelScene().addChild(screen);
        EXPECT_FALSE(screen->isVisible());
        screen->setVisible(true);
    }

    ThemeSelectTableCell* turnTo(int page) {
        auto* pager = sight::all<TableView>(*screen).front();
        // Later pages lie at negative offsets, so page 2 is at -1638.
        pager->setContentOffset({-819.0f * static_cast<float>(page), 0});
        return static_cast<ThemeSelectTableCell*>(pager->cellAtIndex(page));
    }

    ThemeSelectTableLayer* screen = nullptr;
};

TEST_F(ThemeSelect, TheThemeInUseComesFirstAndTheOthersOfferWhatTheirRowsSay) {
    screen->reloadTable("b");
    Node* page = turnTo(0);
    // The price of 40 from row b is absent, since the theme in use offers no purchase.
    EXPECT_THAT(sight::texts(*page), ElementsAre("Stone", "Hard", "Free", "0/0"));
    EXPECT_EQ(sight::pictures(*page, "UI.pkg/ft_unusable").size(), 1u);
    ASSERT_EQ(sight::pictures(*page, "UI.pkg/ft_curTheme").size(), 1u);
    EXPECT_TRUE(isNear(sight::pictures(*page, "UI.pkg/ft_curTheme").front()->getPosition(), {259.5f, 427.25f}));

    page = turnTo(1);
    EXPECT_THAT(sight::texts(*page), ElementsAre("Moss", "Soft", "Free", "0/0", "300"));
    EXPECT_EQ(sight::pictures(*page, "UI.pkg/moss").size(), 1u);
    EXPECT_EQ(sight::pictures(*page, "UI.pkg/ft_goldBuyBkgD").size(), 1u) << "there is no gold to pay with";
    EXPECT_EQ(sight::pictures(*page, "UI.pkg/ft_curTheme").size(), 0u);

    page = turnTo(2);
    // A limit of 0 copies is reached from the start, so the page shows the "max" picture and
    // leaves out the price of 5.
    EXPECT_THAT(sight::texts(*page), ElementsAre("Moss", "Hard", "Free", "0/0"));
    EXPECT_EQ(sight::pictures(*page, "UI.pkg/ft_max").size(), 1u);

    // An id without a row still gets the first page, but with no name or effect text on it.
    screen->reloadTable("unknown");
    EXPECT_THAT(sight::texts(*turnTo(0)), ElementsAre("Free", "0/0"));
}

TEST_F(ThemeSelect, BuyingShowsTheBalancesAndTakesNoGems) {
    turnTo(1);
    // Both balance labels hold this text until the tap on the buy button fills in the real
    // amounts.
    EXPECT_THAT(sight::texts(*screen), testing::Contains("8645").Times(2));
    tapPicture("UI.pkg/ft_diamondBuyBkg");
    EXPECT_THAT(sight::texts(*screen), testing::Not(testing::Contains("8645")));
    EXPECT_THAT(sight::texts(*screen), testing::Contains("40").Times(2)) << "the gem balance, and the price again";
    // Whole texts are compared, so "0/0" does not count as a "0".
    EXPECT_THAT(sight::texts(*screen), testing::Contains("0").Times(1)) << "the gold balance";
    EXPECT_EQ(levelScene().getDiamond(), 40);
}

TEST_F(ThemeSelect, AFreeCopyCanBeUsedAndUsingOrClosingHidesTheScreen) {
    ThemeSelectTableCell* page = turnTo(1);
    // The fourth value is the price, the fifth the copies owned and the seventh the copies in use.
    // These calls change just those: no price, then 1 owned against 2 in use, then 2 owned against
    // 1 in use, which leaves one copy free.
    page->setIconState(0, 0, 0, 0, 1, 2, 1, false);
    EXPECT_TRUE(sight::all<Button>(*page).empty()) << "a theme without a price";
    page->setIconState(0, 0, 0, 40, 1, 2, 2, false);
    EXPECT_TRUE(sight::all<Button>(*page).empty()) << "more in use than owned";
    EXPECT_TRUE(log.has("theme data error!!!!!"));

    page->setIconState(0, 0, 0, 40, 2, 2, 1, false);
    tapPicture("UI.pkg/ft_use");
    EXPECT_FALSE(screen->isVisible());

    // Using the theme hid the screen, so it must be shown again before its close button can be
    // tapped.
    screen->setVisible(true);
    tapPicture("UI.pkg/ft_close");
    EXPECT_FALSE(screen->isVisible());
}

}  // namespace
}  // namespace lanehold
