/*
 * Lets screens be tested on layouts, texts and blank pictures that the test writes itself. The
 * constructor copies the baked kit and fonts into the test's folder; the writers add to it, and
 * `enterScene` gives a bare running scene to show screens in. The tap helpers find their target by
 * handler or picture name in that scene, so the screen has to be added first.
 */
#include "game/support/FixtureScreenTest.h"

#include <filesystem>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "game/config/ConfigManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/Translation.h"
#include "game/support/Sight.h"
#include "platform/Process.h"

namespace lanehold {
namespace {

/// What every fixture layout may use: the interface kit, and the pop of a window that calls its screen back.
constexpr const char* kLayoutPrelude = R"(local kit = include 'kit'
local popTimelines = { show = kit.popIn { calls = { { 0.24, "onShowAnim" } } },
                       close = kit.popOut { calls = { { 0.15, "onCloseAnim" } } } }
)";

/// Asked after every screen.
class Floor : public Layer {
public:
    Floor() {
        setTouchPriority(kScreenTouchPriority + 1);
        setTouchEnabled(true);
    }

    // Claims the touch, and notes that no layer asked earlier had taken it.
    bool onTouchBegan(const Touch& /*touch*/) override { return touched = true; }

    bool touched = false;
};

}  // namespace

FixtureScreenTest::FixtureScreenTest() {
    namespace fs = std::filesystem;
    const fs::path baked = executableFolder() + "/Resources";
    // `copy` does not make missing parent folders. The `ccb` folder is there already, from the
    // layout written by the base class.
    fs::create_directories(folder() + "texture");
    for (const char* path : {"fonts", "ccb/kit.ccbi", "texture/Kit.pkg.plist", "texture/Kit.pkg@2x.png"})
        fs::copy(baked / path, folder() + path);
}

void FixtureScreenTest::writeLayout(const std::string& name, const std::string& fields) {
    // The name serves as both file name and root class. `fields` goes into the Lua table as it is,
    // so `timelines = popTimelines` works there.
    writeFile("ccb/" + name + ".ccbi",
              kLayoutPrelude + std::string("return { class = '") + name + "', " + fields + " }");
}

void FixtureScreenTest::useTexts(std::initializer_list<std::pair<std::string, std::string>> texts) {
    std::string utf16 = "\xff\xfe";
    for (const auto& [key, text] : texts) {
        // Writes little-endian UTF-16 behind its byte order mark: each character is followed by a
        // zero byte, so `a` becomes 61 00. The braced list keeps that zero, which appending a C
        // string would drop.
        for (const char letter : key + "=" + text + "\n") utf16 += {letter, '\0'};
    }
    writeFile("language/texts", utf16);
    writeFile("language/AllFile.lst", "texts");
    Translation::initLanguage();
}

void FixtureScreenTest::addPictures(std::initializer_list<std::string> names, Size size) {
    for (const std::string& name : names) {
        const std::string path = "texture/" + name + ".png";
        writePicture(path, static_cast<int>(size.width), static_cast<int>(size.height));
        ResourceManager::shared()->addTexture(path);
        // The image is named by the last part of the path: `Kit.pkg/ok` becomes the texture
        // `texture/Kit.pkg/ok.png` with the image `ok.png`, which covers it whole.
        ResourceManager::shared()->addImage(path, path.substr(path.rfind('/') + 1), Rect::at({}, size), {}, size,
                                            false);
    }
}

void FixtureScreenTest::enterScene() {
    LevelScene* scene = LevelScene::create();
    ConfigManager::shared()->loadAllConfig();
    scene->loadingPlayerInfo();
    // Unlike `launch`, this makes no road layer and hands the scene straight to the director.
    Director::shared().replaceScene(scene);
    step();
    step();
}

void FixtureScreenTest::tapButton(std::string_view handler) {
    for (const Button* button : sight::all<Button>(runningScene())) {
        const std::string& name = button->getHandlerName();
        // Compares only the part before `#`, so `onStartGame` finds `onStartGame#click`. A name
        // without `#` is compared whole, because `find` then returns `npos`.
        if (name.substr(0, name.find('#')) == handler) return tap(sight::middle(*button));
    }
    ADD_FAILURE() << "no button in sight for " << handler;
}

void FixtureScreenTest::tapPicture(const std::string& name) {
    const std::vector<Node*> sprites = sight::pictures(runningScene(), name);
    ASSERT_FALSE(sprites.empty()) << name << " is not in sight";
    tap(sight::middle(*sprites.front()));
}

bool FixtureScreenTest::tapGoesThrough(Vec2 point) {
    // The reference keeps the layer alive after its removal, for the last read. The tap is a real
    // one, so whatever takes it also acts on it.
    const ObjRef<Floor> floor = show(makeAutoreleased<Floor>());
    tap(point);
    floor->removeFromParent();
    return floor->touched;
}

Scene& FixtureScreenTest::runningScene() {
    return *Director::shared().getRunningScene();
}

}  // namespace lanehold
