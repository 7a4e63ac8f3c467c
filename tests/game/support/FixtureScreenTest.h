#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/layout/TimelineManager.h"
#include "game/shell/UILoader.h"
#include "game/support/BattleTest.h"

namespace lanehold {

/// For screens that ship without a layout or pictures: the test writes small ones of its own. Beside the tables of
/// `BattleTest` it has the baked interface kit and fonts, and no other content.
class FixtureScreenTest : public BattleTest {
protected:
    FixtureScreenTest();

    /// Writes "ccb/NAME.ccbi" with a root of the class NAME. `fields` are the root's, and may use `kit` and
    /// `popTimelines`, a window's pop in and out that call the screen back with "onShowAnim" and "onCloseAnim".
    void writeLayout(const std::string& name, const std::string& fields);
    /// Loads these texts in place of all others. ASCII only.
    void useTexts(std::initializer_list<std::pair<std::string, std::string>> texts);
    /// Gives the resource manager blank pictures that `sight::pictures` tells apart. Names are "PACK.pkg/NAME".
    void addPictures(std::initializer_list<std::string> names, Size size = {40, 40});

    /// Loads the tables and a new profile, and runs the game's scene with no screen in it.
    void enterScene();

    /// Writes the layout, reads it and adds the screen to the running scene, as a loader would.
    template <class Screen>
    Screen* open(const std::string& className, const std::string& fields) {
        writeLayout(className, fields);
        Screen* screen = UILoader<Screen>::readAlone(className, "ccb/" + className + ".ccbi");
        if (!screen) return nullptr;
        screen->setAnimManager(TimelineManager::of(screen));
        screen->postLoaded();
        return show(screen);
    }

    /// Adds a node to the running scene and hands it back.
    template <class T>
    T* show(T* node) {
        runningScene().addChild(node);
        return node;
    }

    /// The running scene's first child of a class, hidden or not; null without one.
    template <class Screen>
    Screen* find() {
        for (Node* child : runningScene().getChildren()) {
            if (auto* screen = dynamic_cast<Screen*>(child)) return screen;
        }
        return nullptr;
    }

    /// Taps the button in sight whose layout names this handler. Without one the test fails.
    void tapButton(std::string_view handler);
    /// Taps the first sprite in sight that shows "PACK.pkg/NAME". Without one the test fails.
    void tapPicture(const std::string& name);
    /// Whether a tap there gets past every layer of the running scene.
    bool tapGoesThrough(Vec2 point);

    static Scene& runningScene();
};

}  // namespace lanehold
