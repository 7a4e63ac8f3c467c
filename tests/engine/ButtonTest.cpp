/*
 * Drives menu items and control buttons with simulated fingers and checks which touches fire,
 * which are dropped and which pass through to what lies behind. For menus, a counter of fired
 * callbacks and a backdrop that counts unclaimed touches together tell where each touch went.
 * Control buttons are checked by the sequence of events that their callback receives.
 */
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "support/EngineTest.h"

namespace lanehold {
namespace {

// A look measures 100 by 50, so an item centred here spans 150 to 250 across and 175 to 225
// upwards; kOff lies well outside.
constexpr Vec2 kOn{200, 200};
constexpr Vec2 kOff{400, 200};

Node* look() {
    Node* node = Node::create();
    node->setContentSize({100, 50});
    return node;
}

/// Counts the touches that no button swallowed.
struct Backdrop : Layer {
    Backdrop() { setTouchEnabled(true); }
    // The incremented count is above zero, so the backdrop also claims each touch that it counts.
    bool onTouchBegan(const Touch&) override { return ++touches > 0; }
    int touches = 0;
};

class Menus : public EngineTest {
protected:
    Menus() {
        item->setPosition(kOn);
        // The menu enters the scene after the backdrop and is therefore asked first, which leaves
        // the backdrop the touches that the menu lets by.
        panel->addChild(menu);
    }

    int fired = 0;
    Backdrop* backdrop = add(makeAutoreleased<Backdrop>());
    Node* panel = add(Node::create());
    MenuItem* item = MenuItem::create(look(), look(), look(), [this](Node*) { ++fired; });
    Menu* menu = Menu::create({item});
};

TEST_F(Menus, AnItemFiresOnlyOnReleaseInsideAndLooksPressedMeanwhile) {
    Node* caption = Node::create();
    item->addChild(caption);
    item->setPressShift({0, -3});

    press(kOn);
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    EXPECT_EQ(caption->getPositionY(), -3);
    // Sliding off restores the normal look while the finger is still down. Neither lifting it
    // outside nor a cancelled press fires.
    moveTo(kOff);
    step();
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    release(kOff);
    press(kOn);
    cancelTouches();
    EXPECT_EQ(fired, 0);

    // The item's exact corner still counts as inside.
    tap({250, 225});
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(caption->getPositionY(), 0);
    EXPECT_EQ(backdrop->touches, 0);
}

// Lifted where it went down, after straying so far on the way.
TEST_F(Menus, AFingerThatStrayedIsADragAndFiresNothing) {
    // A stray of 6 is forgiven and one of 12 is not, though 12 is still far inside the item.
    // Distance therefore decides, not leaving the item, and coming back does not mend it.
    for (auto [stray, fires] : {std::pair{0.0f, true}, {6.0f, true}, {12.0f, false}, {80.0f, false}}) {
        const int before = fired;
        press(kOn);
        step();
        moveTo(kOn + Vec2{stray, 0});
        step();
        moveTo(kOn);
        step();
        release(kOn);
        step();
        EXPECT_EQ(fired - before, fires ? 1 : 0) << "strayed " << stray;
    }
}

TEST_F(Menus, TouchesPassAnItemThatIsHiddenOrDisabled) {
    const std::function<void(bool)> switches[] = {
        [&](bool on) { panel->setVisible(on); }, [&](bool on) { item->setVisible(on); },
        [&](bool on) { menu->setEnabled(on); }, [&](bool on) { item->setEnabled(on); }};
    for (const auto& turn : switches) {
        turn(false);
        tap(kOn);
        // The disabled look follows the item's own switch; the other three ways of refusing
        // touches leave it alone.
        EXPECT_EQ(item->getDisabledImage()->isVisible(), !item->isEnabled());
        turn(true);
    }
    EXPECT_EQ(fired, 0);
    // One tap for each of the four switches reached the backdrop.
    EXPECT_EQ(backdrop->touches, 4);

    // Hiding ends the press for good, so the release finds nothing to fire even after the item is
    // shown again.
    for (const auto& turn : {switches[0], switches[1]}) {
        press(kOn);
        turn(false);
        turn(true);
        release(kOn);
    }
    EXPECT_EQ(fired, 0) << "hidden while it was held, though shown again";
    tap(kOn);
    EXPECT_EQ(fired, 1) << "pressed afresh";

    press(kOn);
    item->setEnabled(false);
    release(kOn);
    EXPECT_EQ(fired, 1) << "disabled while it was held";
}

TEST_F(Menus, ASecondFingerCannotFireTheItemAgain) {
    press(kOn, 0);
    press(kOn, 1);
    release(kOn, 1);
    EXPECT_EQ(fired, 0);
    release(kOn, 0);
    EXPECT_EQ(fired, 1);
}

TEST_F(Menus, AMenuThatLostItsTouchWorksAgain) {
    press(kOn);
    // Moving the handler while a finger is down costs the menu that touch. The later tap must
    // still work, so the two together fire once.
    menu->moveTouchHandlerToFront();
    release(kOn);
    tap(kOn);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(item->isSelected());
}

TEST_F(Menus, TheItemInFrontWinsAndMayDestroyItsMenu) {
    // The callback removes the panel, and the menu with it, while that menu is still handling the
    // release. The second tap then finds no menu and falls to the backdrop.
    MenuItem* front = MenuItem::create(look(), nullptr, nullptr, [this](Node*) { panel->removeFromParent(); });
    front->setPosition(kOn);
    menu->addChild(front);
    step();
    tap(kOn);
    tap(kOn);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(backdrop->touches, 1);
}

using ControlButtons = EngineTest;

TEST_F(ControlButtons, EveryPressEndsInExactlyOneEvent) {
    using enum ControlEvent;
    std::vector<ControlEvent> events;
    ControlButton* button = add(ControlButton::create());
    button->setNormalImage(look());
    button->setPosition(kOn);
    button->setCallback([&](Node*, ControlEvent event) { events.push_back(event); });

    tap(kOff);
    tap(kOn);
    drag(kOn, kOff, 0.1f);
    press(kOn);
    press(kOn, 1);
    cancelTouches();
    // The tap outside reports nothing and the second finger adds no Down. The exchange also
    // empties the list for the next part.
    EXPECT_EQ(std::exchange(events, {}), (std::vector{Down, UpInside, Down, UpOutside, Down, Cancel}));

    press(kOn);
    scene().setVisible(false);
    release(kOn);
    tap(kOn);
    // Unlike a menu item, a button hidden while held still reports the end of its press.
    EXPECT_EQ(events, (std::vector{Down, UpInside})) << "hidden: the held touch ends, a new one is refused";
}

}  // namespace
}  // namespace lanehold
