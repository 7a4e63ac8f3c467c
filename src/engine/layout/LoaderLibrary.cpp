/*
 * Maps class names to functions that make a node and read what is special to its class from a
 * LayoutEntry. A loader fills in defaults for absent properties and asks the entry's document for
 * pictures, translated texts and nested nodes. Menu items and control buttons share readButton for
 * their looks and readHandler for binding to the document's target. A bad alignment, inset, font
 * or handler is reported through the entry, and the loader still returns a node.
 */
#include "engine/layout/LoaderLibrary.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "engine/layout/LayoutBinding.h"
#include "engine/layout/LayoutDocument.h"
#include "engine/layout/LayoutEntry.h"
#include "engine/layout/LayoutSyntax.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapFont.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSlice.h"
#include "engine/ui/OutlineLabel.h"

namespace lanehold {
namespace {

SpriteFrame* readPicture(LayoutEntry& entry) {
    const std::optional<std::string> name = entry.text("picture");
    return name ? entry.document().picture(*name, entry.place()) : nullptr;
}

std::string readText(LayoutEntry& entry) {
    return entry.document().translate(entry.text("text").value_or(""), entry.place());
}

TextAlignment readAlignment(LayoutEntry& entry) {
    const std::string name = entry.text("align").value_or("center");
    if (name == "left") return TextAlignment::Left;
    if (name == "right") return TextAlignment::Right;
    if (name != "center") entry.fail("align must be left, center or right");
    return TextAlignment::Center;
}

/// Scales a sprite to the size it asks for: exactly, or in proportion until it covers that size.
void readStretch(LayoutEntry& entry, Sprite& sprite) {
    const std::optional<Size> cover = entry.size("cover");
    const std::optional<Size> wanted = cover ? cover : entry.size("stretch");
    const Size own = sprite.getContentSize();
    // A sprite without extent keeps its scale, since the divisions below need a size above zero.
    if (!wanted || own.width <= 0 || own.height <= 0) return;
    sprite.setScaleX(wanted->width / own.width);
    sprite.setScaleY(wanted->height / own.height);
    // A 100 by 50 sprite that must cover 200 by 200 has scales 2 and 4 at this point; taking 4 for
    // both makes it 400 by 200.
    if (cover) sprite.setScale(std::max(sprite.getScaleX(), sprite.getScaleY()));
}

Node* loadSprite(LayoutEntry& entry) {
    Sprite* sprite = Sprite::create();
    sprite->setFrame(readPicture(entry));
    sprite->setFlipX(entry.flag("flipX").value_or(false));
    sprite->setFlipY(entry.flag("flipY").value_or(false));
    if (entry.flag("additive").value_or(false)) sprite->setBlendMode(BlendMode::Additive);
    // Comes after setFrame, because it measures the sprite's content size.
    readStretch(entry, *sprite);
    return sprite;
}

Node* loadNineSlice(LayoutEntry& entry) {
    NineSlice* slices = NineSlice::create(readPicture(entry));
    const LayoutValue& insets = entry.value("insets");
    if (!insets) return slices;

    std::array<float, 4> sides{};
    for (std::size_t side = 0; side < sides.size(); ++side) {
        // A list of exactly four gives one width per side; otherwise the value itself must be a
        // number, which then serves all four sides. A list of three is no number, so it fails at
        // once and the insets stay 0. A bad item in a list of four keeps the sides before it and
        // leaves the rest at 0.
        const auto width = layoutSyntax::number(insets.items.size() == sides.size() ? insets.items[side] : insets);
        if (!width) {
            entry.fail("insets must be one number or { left, top, right, bottom }");
            break;
        }
        sides[side] = *width;
    }
    slices->setInsets({sides[0], sides[1], sides[2], sides[3]});
    return slices;
}

Node* loadBitmapLabel(LayoutEntry& entry) {
    const std::string path = entry.text("font").value_or("");
    // An entry without a font asks for the empty path, and a failed load still makes a label, with
    // a null font.
    BitmapFont* font = BitmapFontCache::shared().load(path);
    if (!font) entry.warn("there is no font " + path);
    auto* label = makeAutoreleased<BitmapLabel>(font);
    label->setStyle({.alignment = readAlignment(entry),
                     .fontSize = entry.number("fontSize").value_or(0),
                     .wrapWidth = entry.width("wrap").value_or(0),
                     .fitWidth = entry.width("fit").value_or(0),
                     .fitHeight = entry.number("fitHeight").value_or(0)});
    label->setString(readText(entry));
    if (const std::optional<std::string> group = entry.text("fitTogether")) {
        label->setFitGroup(entry.document().fitGroup(*group));
    }
    return label;
}

Node* loadOutlineLabel(LayoutEntry& entry) {
    constexpr float kUsualFontSize = 24;
    OutlineLabel* label =
        OutlineLabel::create({}, entry.text("font").value_or(""), entry.number("fontSize").value_or(kUsualFontSize));
    label->setWrapping(entry.width("wrap").value_or(0), readAlignment(entry));
    label->setString(readText(entry));
    return label;
}

/// A look is a picture's name or a node, whose percentages refer to the button.
Node* readLook(LayoutEntry& entry, std::string_view name, Size buttonSize) {
    const LayoutValue& look = entry.value(name);
    if (look.isTable()) return entry.document().buildNode(look, buttonSize, entry.place());
    const std::optional<std::string> picture = entry.text(name);
    return picture ? Sprite::createWithFrame(entry.document().picture(*picture, entry.place())) : nullptr;
}

void readButton(LayoutEntry& entry, Button& button) {
    const std::optional<Size> size = entry.size("size");
    // The normal look goes first: without a stated size its percentages refer to 0 by 0, and the
    // other two looks refer to the content size that the button has once the normal one is in
    // place.
    button.setNormalImage(readLook(entry, "normal", size.value_or(Size{})));
    button.setSelectedImage(readLook(entry, "selected", size.value_or(button.getContentSize())));
    button.setDisabledImage(readLook(entry, "disabled", size.value_or(button.getContentSize())));
    button.setPressShift(entry.factors("pressShift").value_or(Vec2{}));
    button.setEnabled(entry.flag("enabled").value_or(true));
    button.setHandlerName(entry.text("handler").value_or(""));
}

// The member pointer lets menu items and control buttons share this lookup. An entry without a
// handler gets an empty one in silence; a named handler gets a warning and comes back empty when
// there is no target or the target does not resolve it.
LayoutHandler readHandler(LayoutEntry& entry, LayoutHandler (LayoutTarget::*resolve)(std::string_view)) {
    const std::optional<std::string> name = entry.text("handler");
    if (!name) return {};
    LayoutTarget* target = entry.document().target();
    LayoutHandler handler = target ? (target->*resolve)(*name) : nullptr;
    if (!handler) entry.warn("nothing answers handler " + *name);
    return handler;
}

Node* loadMenu(LayoutEntry& entry) {
    Menu* menu = Menu::create();
    menu->setContentSize(entry.parentSize());
    return menu;
}

Node* loadMenuItem(LayoutEntry& entry) {
    MenuItem* item = MenuItem::create();
    readButton(entry, *item);
    if (LayoutHandler handler = readHandler(entry, &LayoutTarget::resolveMenuHandler)) {
        // A menu callback gets only the sender, so the event that the handler expects is fixed
        // here.
        item->setCallback([handler = std::move(handler)](Node* sender) { handler(sender, ControlEvent::UpInside); });
    }
    return item;
}

Node* loadControlButton(LayoutEntry& entry) {
    ControlButton* button = ControlButton::create();
    readButton(entry, *button);
    button->setCallback(readHandler(entry, &LayoutTarget::resolveControlHandler));
    return button;
}

}  // namespace

LoaderLibrary::LoaderLibrary()
    : loaders_{{"Node", [](LayoutEntry&) { return Node::create(); }},
               {"Layer", [](LayoutEntry&) { return Layer::create(); }},
               {"ColorLayer", [](LayoutEntry&) { return ColorLayer::create(withOpacity(kBlack, kOpaque)); }},
               {"Sprite", loadSprite},
               {"NineSlice", loadNineSlice},
               {"BitmapLabel", loadBitmapLabel},
               {"OutlineLabel", loadOutlineLabel},
               {"Menu", loadMenu},
               {"MenuItem", loadMenuItem},
               {"ControlButton", loadControlButton}} {}

// A name that is already known gets the new loader, so an engine class can be replaced.
void LoaderLibrary::add(std::string className, NodeLoader loader) {
    loaders_.insert_or_assign(std::move(className), std::move(loader));
}

// The pointer stays valid while other classes are added, because a map does not move its elements.
// The transparent comparison lets the view be looked up without making a string.
const NodeLoader* LoaderLibrary::find(std::string_view className) const {
    const auto found = loaders_.find(className);
    return found == loaders_.end() ? nullptr : &found->second;
}

}  // namespace lanehold
