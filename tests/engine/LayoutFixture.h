/*
 * Lets a test write a layout body as text, read it through a LayoutReader and inspect the root
 * that comes back. The root keeps bound nodes and values in plain fields and answers handler
 * lookups with callables that append a name to one list, so the order of calls can be compared.
 * The root's class is registered before a test body runs, which is why the written layouts can
 * name it.
 */
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/layout/LayoutBinding.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/LoaderLibrary.h"
#include "engine/layout/TimelineManager.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "support/EngineTest.h"

namespace lanehold {

/// A layout's root that answers every handler and call, and notes them as they come.
struct ProbeScreen : Layer, LayoutTarget {
    struct Slot {
        ObjRef<Sprite> icon;
    };

    bool bindMember(const MemberBinding& member) override {
        // The chain stops at the first field that takes the member. For arrays the name carries an
        // index, so `star:2` lands in stars[2].
        return member.to("node", node) || member.to("sprite", sprite) || member.to("star", stars) ||
               member.to("icon", slots, &Slot::icon);
    }
    bool bindProperty(const PropertyBinding& property) override { return property.to("range", range); }
    LayoutHandler resolveMenuHandler(std::string_view name) override { return noting("menu " + std::string(name)); }
    LayoutHandler resolveControlHandler(std::string_view name) override {
        return noting("control " + std::string(name));
    }
    LayoutHandler resolveTimelineCall(std::string_view name) override { return noting(std::string(name)); }

    LayoutHandler noting(const std::string& name) {
        // The name is captured by copy because the argument may be a temporary; `this` is a raw
        // pointer, so the handler relies on the screen being alive.
        return [this, name](Node*, ControlEvent) {
            heard.push_back(name);
            if (onHeard) onHeard();
        };
    }

    Node* node = nullptr;
    Sprite* sprite = nullptr;
    std::array<Node*, 3> stars{};
    std::array<Slot, 2> slots;
    float range = 0;
    std::vector<std::string> heard;
    std::function<void()> onHeard;
};

class LayoutTest : public EngineTest {
protected:
    using Names = std::vector<std::string>;

    LayoutTest() {
        loaders->add("Probe", [](LayoutEntry&) { return makeAutoreleased<ProbeScreen>(); });
    }

    /// Writes a layout whose root is a `ProbeScreen` with this body.
    void writeLayout(const std::string& name, const std::string& body) {
        writeFile("ccb/" + name + ".ccbi", "return { class = 'Probe', " + body + " }");
    }

    // The path is the same on each call and the reader keeps what it has read, so a second call in
    // one test yields the first body again.
    ProbeScreen* show(const std::string& body) {
        writeLayout("Screen", body);
        return add(static_cast<ProbeScreen*>(reader.read("ccb/Screen.ccbi")));
    }

    ObjRef<LoaderLibrary> loaders = LoaderLibrary::create();
    LayoutReader reader{loaders};
};

}  // namespace lanehold
