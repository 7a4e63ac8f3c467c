/*
 * Drives the settings popup and the help and about overlays through taps on a fixture screen, and
 * checks the sound switches, the recorded audio and which layer is visible. The layouts are plain
 * strings, and taps find their buttons by the handler names in them. Layers are built hidden, so a
 * test has to show one before it can be tapped. The switches isHaveMusic and isHaveEffect are
 * globals that outlive a test, so a test whose result depends on one sets it before it opens the
 * screen.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/scene/View.h"
#include "engine/ui/Button.h"
#include "game/config/ConfigManager.h"
#include "game/lobby/dormant/AboutGameLayer.h"
#include "game/lobby/dormant/HelperLayer.h"
#include "game/lobby/dormant/SettingLayer.h"
#include "game/shell/Switches.h"
#include "game/support/FixtureScreenTest.h"
#include "game/support/Sight.h"

namespace lanehold {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The handler strings are what the taps search for, so renaming one here breaks the tests. No
// title or button reads "On" or "Off", so counting those texts counts just the two switch labels.
constexpr const char* kSettingsLayout = R"(
    kit.shade(),
    kit.window { size = { 520, 420 }, title = "Settings",
        kit.ink { member = "musicLabel", at = { 320, 300 } },
        kit.ink { member = "effectLabel", at = { 320, 220 } },
        Menu {
            kit.button { handler = "onMusic", sound = "click", text = "Music", at = { 140, 300 } },
            kit.button { handler = "onEffect", sound = "click", text = "Effects", at = { 140, 220 } },
            kit.button { handler = "onHelp", sound = "click", text = "Help", size = { 140, 60 }, at = { 100, 100 } },
            kit.button { handler = "onAbout", sound = "click", text = "About", size = { 140, 60 }, at = { 260, 100 } },
            kit.button { handler = "onMoreGame", sound = "click", text = "More", size = { 140, 60 }, at = { 420, 100 } },
            kit.closeButton { handler = "onCancel", sound = "click" },
        },
    },
)";

/// Drawn for the design width.
constexpr const char* kHelperLayout = R"(
    size = { 960, 640 },
    kit.shade(),
    kit.heading { text = "How to play", at = kit.CENTRE },
)";

// Its close button has the same handler name as the one in the settings window, so a test with
// both layers open must say which screen it means.
constexpr const char* kAboutLayout = R"(
    kit.shade(),
    kit.window { size = { 400, 300 }, kit.ink { text = "Made by us", at = kit.CENTRE },
        Menu { kit.closeButton { handler = "onCancel", sound = "click" } },
    },
)";

class Settings : public FixtureScreenTest {
protected:
    // The sound table has to be on disk before loadUISound reads it. Its path and file columns
    // join to "sound/click.mp3", the ending that clicks() looks for.
    Settings() {
        useTexts({{"musicOn", "On"}, {"musicOff", "Off"}});
        writeFile("sound/SND_UI.csv", "name,path,file\n-,-,-\nclick,sound/,click.mp3\n");
        enterScene();
        ConfigManager::shared()->loadUISound();
    }

    SettingLayer* openSettings() {
        SettingLayer* settings = open<SettingLayer>("SettingLayer", kSettingsLayout);
        EXPECT_FALSE(settings->isVisible()) << "hidden when built";
        settings->setShow(true);
        return settings;
    }

    /// Taps the button of this screen whose layout names the handler.
    void tapOn(Node& screen, std::string_view handler) {
        for (const Button* button : sight::all<Button>(screen)) {
            // A prefix of the handler name is enough and the first match wins. The return leaves
            // the method, so the failure below is reached only when no button matched.
            if (button->getHandlerName().starts_with(handler)) return tap(sight::middle(*button));
        }
        ADD_FAILURE() << "no button for " << handler;
    }

    std::size_t clicks() {
        std::size_t count = 0;
        for (const std::string& effect : audio().effects()) count += effect.ends_with("sound/click.mp3") ? 1 : 0;
        return count;
    }
};

TEST_F(Settings, TheSwitchesReadAsTheyStandAndFlipTheSharedSwitches) {
    // One switch on and the other off, so that a label wired to the wrong switch would be noticed
    // after the first tap.
    isHaveMusic = true;
    isHaveEffect = false;
    SettingLayer* settings = openSettings();
    EXPECT_EQ(SettingLayer::shared(), settings);
    EXPECT_THAT(sight::texts(*settings), Contains("On").Times(1));
    EXPECT_THAT(sight::texts(*settings), Contains("Off").Times(1));

    // Starts a different track from the one expected later, so the check after the second tap
    // proves that the background music was started anew and this track was not resumed.
    audio().playMusic("level.mp3", true);
    tapButton("onMusic");
    EXPECT_FALSE(isHaveMusic);
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_THAT(sight::texts(*settings), Contains("Off").Times(2));
    EXPECT_EQ(clicks(), 0u) << "effects are off";

    tapButton("onMusic");
    EXPECT_TRUE(isHaveMusic);
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_TRUE(audio().music().ends_with("backgroundmusic.mp3"));

    // Silent as effects come on, heard as they go off.
    tapButton("onEffect");
    EXPECT_TRUE(isHaveEffect);
    EXPECT_EQ(clicks(), 0u);
    EXPECT_THAT(sight::texts(*settings), Contains("On").Times(2));
    tapButton("onEffect");
    EXPECT_FALSE(isHaveEffect);
    // The click is counted although the switch is now off: whether it sounds depends on the value
    // before the flip.
    EXPECT_EQ(clicks(), 1u);
    EXPECT_THAT(sight::texts(*settings), Contains("Off").Times(1));
}

TEST_F(Settings, OnlyTheSwitchesClickAndTheOtherButtonsOpenWhatExists) {
    // With effects on, the count of zero at the end means that these buttons do not click, not
    // that they were muted.
    isHaveEffect = true;
    // The last argument replaces a value that the environment may already hold.
    setenv("LANEHOLD_MORE_GAMES_URL", "https://example.org/games", 1);
    SettingLayer* settings = openSettings();
    // Neither layer exists yet, so both handlers must cope with having nothing to show.
    tapButton("onHelp");
    tapButton("onAbout");
    EXPECT_TRUE(settings->isVisible()) << "neither popup was built";
    tapButton("onMoreGame");
    EXPECT_THAT(view().webPages(), ElementsAre("https://example.org/games"));

    auto* help = open<HelperLayer>("HelperLayer", kHelperLayout);
    auto* about = open<AboutGameLayer>("AboutGameLayer", kAboutLayout);
    EXPECT_FALSE(help->isVisible());
    EXPECT_FALSE(about->isVisible());
    tapButton("onAbout");
    EXPECT_TRUE(about->isVisible());
    tapOn(*about, "onCancel");
    EXPECT_FALSE(about->isVisible());
    EXPECT_TRUE(settings->isVisible());
    tapButton("onHelp");
    EXPECT_TRUE(help->isVisible());
    // The help layout has no button, so a tap in the middle of the 960 by 640 screen lands on the
    // overlay itself and closes it.
    tap({480, 320});
    EXPECT_FALSE(help->isVisible());

    tapOn(*settings, "onCancel");
    EXPECT_FALSE(settings->isVisible());
    EXPECT_EQ(clicks(), 0u);
}

TEST_F(Settings, EachPopupIsModalWhileShown) {
    SettingLayer* settings = openSettings();
    auto* about = open<AboutGameLayer>("AboutGameLayer", kAboutLayout);
    auto* help = open<HelperLayer>("HelperLayer", kHelperLayout);
    for (UIBase* popup : std::initializer_list<UIBase*>{settings, about, help}) {
        // Exactly one popup is visible in each pass, so the blocked tap can be put down to that
        // popup alone.
        for (UIBase* other : std::initializer_list<UIBase*>{settings, about, help}) other->setVisible(other == popup);
        EXPECT_FALSE(tapGoesThrough({20, 20}));
    }
    // The counter-check: with all three hidden the same tap gets through, so nothing else on the
    // screen was blocking it.
    help->setVisible(false);
    about->setVisible(false);
    settings->setVisible(false);
    EXPECT_TRUE(tapGoesThrough({20, 20}));
}

TEST_F(Settings, TheHelpOverlayClosesAtTheEndOfATouchThatBeganOnIt) {
    // The height still fits at scale 1, but the view is now 1200 wide while the layout is 960, so
    // the overlay must stretch by 1200 / 960 = 1.25 in width only.
    view().resize({1200, 640});
    view().fitDesignToHeight(View::kDefaultDesignSize);
    auto* help = open<HelperLayer>("HelperLayer", kHelperLayout);
    EXPECT_FLOAT_EQ(help->getScaleX(), 1.25f);
    EXPECT_EQ(help->getScaleY(), 1);
    EXPECT_EQ(help->boundingBox().width, 1200);
    press({300, 300});
    step();
    help->setShow(true);
    release({300, 300});
    step();
    EXPECT_TRUE(help->isVisible()) << "that touch began while it was hidden";

    press({300, 300});
    step();
    EXPECT_TRUE(help->isVisible());
    // Far from where the touch began and beyond x = 960, so it lies in the stretched part; only
    // the start of the touch decides whether its end closes the overlay.
    release({1100, 100});
    step();
    EXPECT_FALSE(help->isVisible());
    EXPECT_EQ(HelperLayer::shared(), help);
}

}  // namespace
}  // namespace lanehold
