/*
 * Loads a pause pop-up from a layout written by the test and checks its three condition rows and
 * three buttons. The layout ties its nodes to the pop-up's members and handlers by name, so the
 * strings in both must agree. The fixture builds the pop-up once for each test. One test feeds the
 * rows and reads the visible texts and pictures, while the other taps the buttons and follows the
 * calls to an owner object.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/layout/LayoutReader.h"
#include "engine/layout/LoaderLibrary.h"
#include "game/results/dormant/BkgLayer.h"
#include "game/support/FixtureScreenTest.h"
#include "game/support/Sight.h"

namespace lanehold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A condition's star, text and progress share one height, 420, 360 or 300, and so form a row. The
// texts are later expected in the order of these entries: the three conditions, then the three
// progress values, then the buttons.
constexpr const char* kLayout = R"(
    kit.heading { member = "title", text = "Paused", at = { 480, 560 } },
    kit.heading { member = "day", text = "Day 1", at = { 480, 520 } },
    kit.icon { icon = "star", member = "firstStar", at = { 300, 420 } },
    kit.icon { icon = "star", member = "secondStar", at = { 300, 360 } },
    kit.icon { icon = "star", member = "thirdStar", at = { 300, 300 } },
    kit.ink { member = "firstCondition", at = { 480, 420 } },
    kit.ink { member = "secondCondition", at = { 480, 360 } },
    kit.ink { member = "thirdCondition", at = { 480, 300 } },
    kit.ink { member = "firstProgress", at = { 700, 420 } },
    kit.ink { member = "secondProgress", at = { 700, 360 } },
    kit.ink { member = "thirdProgress", at = { 700, 300 } },
    kit.button { class = "ControlButton", member = "menuItem", handler = "onMenuItemUp", sound = false, text = "Menu", at = { 240, 120 } },
    kit.button { class = "ControlButton", member = "restartItem", handler = "onRestartItemUp", sound = false, text = "Again", at = { 480, 120 } },
    kit.button { class = "ControlButton", member = "resumeItem", handler = "onResumeItemUp", sound = false, text = "On", at = { 720, 120 } },
)";

// Stands in for the screen that opens the pop-up and notes the tag of each button that calls it.
struct Owner : Ref {
    void onButton(Node* sender) { tags.push_back(sender->getTag()); }
    std::vector<int> tags;
};

class PausePopUp : public FixtureScreenTest {
protected:
    PausePopUp() {
        enterScene();
        writeLayout("BkgLayer", kLayout);
        // No loader knows the class: its owner would bring one.
        LoaderLibrary* loaders = LoaderLibrary::create();
        // Must be registered before the layout is read, because the reader looks up the class
        // named there in this library.
        loaders->add("BkgLayer", [](LayoutEntry&) -> Node* { return makeAutoreleased<BkgLayer>(); });
        popUp = dynamic_cast<BkgLayer*>(LayoutReader(loaders).read("ccb/BkgLayer.ccbi"));
        // A constructor cannot hold a fatal assertion, so a failed load leaves popUp null and the
        // tests assert it first.
        if (popUp) show(popUp);
    }

    BkgLayer* popUp = nullptr;
};

TEST_F(PausePopUp, RowsShowWhatTheOwnerGivesAndHideWhole) {
    ASSERT_TRUE(popUp);
    popUp->setShowData();
    EXPECT_THAT(sight::texts(*popUp),
                ElementsAre("Paused", "Day 1", "Win the battle", "Keep the camp above half its health",
                            "Defeat enemies", "0/1", "0/50", "0/30", "Menu", "Again", "On"));
    EXPECT_EQ(sight::pictures(*popUp, "Kit.pkg/star").size(), 3u);

    // False hides the star along with both texts, so the count of stars falls from 3 to 2. The new
    // text is not found either, until the same call is made with true.
    popUp->setSecondCondition("Lose no building", "2/3", false);
    EXPECT_EQ(sight::pictures(*popUp, "Kit.pkg/star").size(), 2u);
    EXPECT_FALSE(sight::label(*popUp, "Keep the camp above half its health"));
    EXPECT_FALSE(sight::label(*popUp, "Lose no building")) << "hidden";
    popUp->setSecondCondition("Lose no building", "2/3", true);
    EXPECT_TRUE(sight::label(*popUp, "Lose no building"));
    EXPECT_TRUE(sight::label(*popUp, "2/3"));
    // Null texts are accepted, and the old condition must not stay behind in the row.
    popUp->setThirdCondition(nullptr, nullptr, true);
    EXPECT_FALSE(sight::label(*popUp, "Defeat enemies"));
}

TEST_F(PausePopUp, ButtonsAreToldApartByTagAndCallNothingWithoutAnOwner) {
    ASSERT_TRUE(popUp);
    // No owner has been set yet: the tap is logged with its tag and calls nobody.
    tapButton("onMenuItemUp");
    EXPECT_TRUE(log.has("PausePopLayer::onMenuItemUp"));
    EXPECT_TRUE(log.has("touch tag: 0"));

    const ObjRef<Owner> owner = makeAutoreleased<Owner>();
    // The type is spelled out because nullptr gives the template no member function to deduce it
    // from. An owner without a function must be left alone like no owner at all.
    popUp->setCallbackFunc<Owner>(owner.get(), nullptr);
    tapButton("onRestartItemUp");
    EXPECT_THAT(owner->tags, IsEmpty()) << "no function";
    EXPECT_TRUE(log.has("touch tag: 1"));

    popUp->setCallbackFunc(owner.get(), &Owner::onButton);
    // Pressed in another order than the layout's, so the result 2, 0, 1 shows that the tags belong
    // to the buttons: menu 0, restart 1, resume 2.
    for (const char* handler : {"onResumeItemUp", "onMenuItemUp", "onRestartItemUp"}) tapButton(handler);
    EXPECT_THAT(owner->tags, ElementsAre(2, 0, 1));
    EXPECT_TRUE(log.has("PausePopLayer::onResumeItemUp"));

    // The pop-up is destroyed here, as the log confirms, so popUp must not be used afterwards.
    popUp->removeFromParent();
    step();
    EXPECT_TRUE(log.has("~PausePopLayer"));
}

}  // namespace
}  // namespace lanehold
