/*
 * Loads a popup from a small layout, shows it over a layer that counts touches, and checks that
 * none slips through between the show and the end of the closing timeline. The numbers in Tag
 * match the tags in the layout text, which is how the test reaches the popup's nodes.
 */
#include <gtest/gtest.h>

#include "engine/ui/BitmapLabel.h"
#include "game/profile/UnlockLayer.h"
#include "game/shell/UIManager.h"
#include "support/EngineTest.h"

namespace lanehold {
namespace {

enum Tag { kAttributes = 1, kItem, kContent };

/// Counts the touches that get past the popup.
class Underlay : public Layer {
public:
    Underlay() { setTouchEnabled(true); }
    // The incremented count is nonzero, so the return value also claims the touch.
    bool onTouchBegan(const Touch&) override { return ++touches; }

    int touches = 0;
};

using UnlockLayerTest = EngineTest;

TEST_F(UnlockLayerTest, HoldsEveryTouchFromItsShowUntilItsCloseHasPlayed) {
    writePicture("dot.png", 40, 40);
    writeFile("a.fnt",
              "common lineHeight=10\npage id=0 file=\"dot.png\"\nchar id=97 x=0 y=0 width=8 height=8 xadvance=8\n");
    writeFile("unlock.ccbi", R"(return { class = "UnlockLayer",
        Node { member = "attUpNode", tag = 1 },
        Node { member = "itemUpNode", tag = 2, Sprite { member = "itemIcon", picture = "dot.png" } },
        BitmapLabel { member = "contentLabel", tag = 3, font = "a.fnt" },
        BitmapLabel { member = "titleLabel", font = "a.fnt" },
        Menu { MenuItem { handler = "onOk#click", normal = "dot.png", at = { 100, 100 } } },
        timelines = {
            attriShow = { attUpNode = { rotation = { { 0, 10 } } } },
            ItemShow = { itemUpNode = { rotation = { { 0, 20 } } } },
            close = { calls = { { 0.5, "onClose" } } },
        } })");
    const ObjRef<UIManager> screens = UIManager::create();
    const Underlay* underlay = add(makeAutoreleased<Underlay>());
    UnlockLayer* popup = screens->load<UnlockLayer>("unlock.ccbi");
    ASSERT_TRUE(popup);
    add(popup);

    int touchesWhileHidden = 0;
    // The attribute pass goes first, while no timeline has turned the item node and it still
    // stands at 0; the second pass plays ItemShow and finds 20.
    for (const bool isAttribute : {true, false}) {
        tap({400, 400});
        ++touchesWhileHidden;
        popup->initShow("title", "content", isAttribute, "");
        popup->setShow(true);
        EXPECT_EQ(popup->getChildByTag(kAttributes)->isShown(), isAttribute);
        EXPECT_EQ(popup->getChildByTag(kItem)->isShown(), !isAttribute);
        EXPECT_EQ(popup->getChildByTag(kItem)->getRotation(), isAttribute ? 0 : 20);
        EXPECT_EQ(static_cast<BitmapLabel*>(popup->getChildByTag(kContent))->getString(), "content");

        tap({100, 100});
        EXPECT_TRUE(popup->isVisible()) << "OK before it could be seen";
        run(1);
        tap({100, 100});
        // OK has started the close by now, and a tap beside the button must still be held back.
        tap({400, 400});
        EXPECT_EQ(underlay->touches, touchesWhileHidden);
        // The close timeline calls onClose at 0.5, so 0.6 is enough to get past it.
        run(0.6f);
        EXPECT_FALSE(popup->isVisible());
    }
}

}  // namespace
}  // namespace lanehold
