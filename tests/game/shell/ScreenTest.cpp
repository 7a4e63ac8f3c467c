/*
 * Checks how screens are loaded from layouts and how their handler names and timeline keys trigger
 * sounds. A small dialog counts its loads and its handler calls, and the fixture registers it with
 * a loader and supplies two sounds. The tests then resolve names directly or play a timeline, and
 * compare the effects played with the expected files. The last test covers the test mode switch,
 * which needs no screen.
 */
#include "engine/layout/TimelineManager.h"
#include "game/config/ConfigManager.h"
#include "game/core/UISoundEffect.h"
#include "game/shell/Switches.h"
#include "game/shell/UILoader.h"
#include "game/shell/UIManager.h"
#include "support/EngineTest.h"

namespace lanehold {
namespace {

struct Dialog : UIBase, UISoundEffect {
    static Dialog* create() { return makeAutoreleased<Dialog>(); }

    // Counts a load only if the timeline manager is already there, so loads also proves the order
    // of the two.
    void postLoaded() override { loads += getAnimManager() ? 1 : 0; }
    LayoutHandler resolveMenuHandler(std::string_view name) override {
        return handlers(name, {{"onOk", &Dialog::onOk}});
    }
    LayoutHandler resolveTimelineCall(std::string_view name) override {
        // Answers one of the sound keys itself, which keeps the file of that name from being
        // played.
        return handlers(name, {{"sound:own", &Dialog::onOk}});
    }
    void onOk() {
        // The key is the handler's own name: after resolving "onOk#click" it plays click, and
        // after a bare "onOk" nothing.
        playUISoundEffect("onOk");
        ++oks;
    }

    int loads = 0;
    int oks = 0;
};

class Screens : public EngineTest {
protected:
    Screens() {
        writeFile("sound/SND_UI.csv", "name,path,file\n-,-,-\nclick,sound/,click.mp3\nown,sound/,own.mp3\n");
        ConfigManager::shared()->loadUISound();
        manager->loaders()->add("Dialog", UILoader<Dialog>::loader());
    }

    // A number cannot become a string, so the braces mean count and value: clicks(2) is the same
    // path twice.
    std::vector<std::string> clicks(std::size_t count) const { return {count, folder() + "sound/click.mp3"}; }

    ObjRef<UIManager> manager = UIManager::create();
};

TEST_F(Screens, AHandlerNameMayCarryASound) {
    struct Case {
        const char* name;
        bool binds;
        std::size_t sounds;
    };
    // A leading or doubled # is tolerated, but a trailing one or a second sound leaves the name
    // unbound. An unknown sound still binds the handler and just stays silent.
    for (const auto& [name, binds, sounds] : {Case{"onOk", true, 0},
                                              {"onOk#click", true, 1},
                                              {"#onOk##click", true, 1},
                                              {"onOk#unknown", true, 0},
                                              {"onOk#", false, 0},
                                              {"onOk#click#click", false, 0},
                                              {"onOkay#click", false, 0}}) {
        audio().forgetEffects();
        Dialog* dialog = Dialog::create();
        const LayoutHandler handler = dialog->resolveMenuHandler(name);
        if (handler) handler(nullptr, ControlEvent::UpInside);
        EXPECT_EQ(dialog->oks, binds ? 1 : 0) << name;
        EXPECT_EQ(audio().effects(), clicks(sounds)) << name;
    }
}

TEST_F(Screens, SoundKeysPlayUnlessTheScreenAnswersThemOrEffectsAreOff) {
    // Of the eight keys, the first two play click. The dialog answers "sound:own", the unknown
    // sound is logged, and the malformed keys do nothing.
    writeFile("Dialog.ccbi", R"(return { class = "Dialog", timelines = { show = { calls = {
        { 0, "sound:click" }, { 0, "::sound:click" }, { 0, "sound:own" }, { 0, "sound:unknown" },
        { 0, "sound:" }, { 0, "sound:click:b" }, { 0, "sounds:click" }, { 0, "sound" } } } } })");
    Dialog* dialog = add(manager->load<Dialog>("Dialog.ccbi"));
    dialog->playAnimation("show");
    step();
    EXPECT_EQ(audio().effects(), clicks(2));
    EXPECT_EQ(dialog->oks, 1);
    EXPECT_TRUE(log.has("uiEvent:unknown"));

    // The effects are not cleared, so two clicks still means that none was added. The log is, or
    // the earlier uiEvent line would be found again.
    log.clear();
    isHaveEffect = false;
    dialog->playAnimation("show");
    step();
    EXPECT_EQ(audio().effects(), clicks(2));
    EXPECT_FALSE(log.has("uiEvent"));
}

TEST_F(Screens, EveryLoadGivesAScreenOfItsOwn) {
    writeFile("Dialog.ccbi", "return { class = 'Dialog', { class = 'UISimple' } }");
    const Dialog* first = manager->load<Dialog>("Dialog.ccbi");
    const Dialog* second = UIManager::shared()->load<Dialog>("Dialog.ccbi");
    // Separate timeline managers mean that one screen's animations cannot drive the other's.
    EXPECT_NE(first->getAnimManager(), second->getAnimManager());
    EXPECT_EQ(first->loads, 1);
    EXPECT_EQ(second->loads, 1);
}

TEST_F(Screens, ALayoutWithoutAScreenIsReported) {
    writeFile("Plain.ccbi", "return Layer {}");
    // One layout has a root that is no screen, and the other file does not exist. Both give null,
    // the same report and one failed assertion each.
    for (const std::string path : {"Plain.ccbi", "Gone.ccbi"}) {
        EXPECT_EQ(manager->loadFromFile(path), nullptr);
        EXPECT_TRUE(log.has("Load UI error! file = " + path));
    }
    EXPECT_EQ(failedAssertionCount(), 2);
}

TEST_F(Screens, AScreenWithoutTimelinesPlaysNothing) {
    // Created directly instead of from a layout, so it has no timeline manager and playAnimation
    // has to cope with that.
    UISimple* screen = UISimple::create();
    screen->playAnimation("show");
    EXPECT_EQ(screen->getAnimManager(), nullptr);
}

TEST(Switches, TestModeCannotBeLeft) {
    // Works only while nothing in the process has turned test mode on. Once this test has, it
    // stays on for the tests that run after it.
    setTestMode(false);
    EXPECT_FALSE(getTestMode());
    setTestMode(true);
    setTestMode(false);
    EXPECT_TRUE(getTestMode());
}

}  // namespace
}  // namespace lanehold
