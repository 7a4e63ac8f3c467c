/*
 * Turns the timeline tables of a layout into Timeline objects and adds them to the manager. Calls
 * are read first, then the node entries, and last the length, which depends on both. A property is
 * looked up in kProperties and split into one Track per channel, so a colour is parsed again for
 * each channel, which keeps only its own part. Nodes must already have their layout values,
 * because a new Track takes the present value as its rest.
 */
#include "engine/layout/TimelineReader.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/layout/LayoutDocument.h"
#include "engine/layout/LayoutEntry.h"
#include "engine/layout/LayoutSyntax.h"
#include "engine/layout/Timeline.h"
#include "engine/layout/TimelineManager.h"
#include "engine/scene/Sprite.h"

namespace lanehold {
namespace {

/// How the values of a property's keys are written.
enum class Form { Number, Length, Point, Offset, Factors, Color, Flag, Picture };

/// A property that a timeline file may animate, and the channels it drives.
struct Property {
    std::string_view name;
    Form form;
    /// The property sets `count` channels in a row.
    Channel first;
    int count;
};

// The rows rely on the order of Channel: "color" starts at Red with a count of 3 and so drives
// Red, Green and Blue. A channel put between them would change what the row animates.
constexpr Property kProperties[] = {
    {"at", Form::Point, Channel::X, 2},
    {"move", Form::Offset, Channel::X, 2},
    {"x", Form::Length, Channel::X, 1},
    {"y", Form::Length, Channel::Y, 1},
    {"scale", Form::Factors, Channel::ScaleX, 2},
    {"scaleX", Form::Number, Channel::ScaleX, 1},
    {"scaleY", Form::Number, Channel::ScaleY, 1},
    {"rotation", Form::Number, Channel::Rotation, 1},
    {"opacity", Form::Number, Channel::Opacity, 1},
    {"color", Form::Color, Channel::Red, 3},
    {"visible", Form::Flag, Channel::Visible, 1},
    {"picture", Form::Picture, Channel::Picture, 1},
};

/// Reads the keys of one channel of one node.
class TrackReader {
public:
    TrackReader(LayoutDocument& document, Node& node, Form form, Channel channel, std::string place)
        : document_(document),
          parentSize_(document.parentSizeOf(node)),
          form_(form),
          channel_(channel),
          place_(std::move(place)),
          track_(node, channel, &node == document.root()) {}

    // Works once per reader, since the finished track is moved out. A bad key gives up the whole
    // track.
    std::optional<Track> read(const LayoutValue& keys) {
        if (keys.items.empty()) return fail("it has no keys");
        float earliest = 0;
        for (const LayoutValue& key : keys.items) {
            const std::vector<LayoutValue>& parts = key.items;
            if (parts.size() < 2) return fail("a key must be { time, value } or { time, value, easing }");
            const std::optional<float> time = layoutSyntax::number(parts[0]);
            // Equal times pass and make a jump: 0, 1, 1, 2 is accepted, 0, 2, 1 is not. As
            // `earliest` begins at 0, a negative first time fails too.
            if (!time || *time < earliest) return fail("the times of its keys must be numbers that rise from 0");
            const std::optional<float> value = readValue(parts[1]);
            if (!value) return fail("a key's value has the wrong form");
            // An easing shapes the way to its own key, so that of the first key has no effect.
            const Easing easing = parts.size() == 2 ? findEasing("linear") : readEasing(parts[2]);
            if (!easing) return fail("a key has an unknown easing");
            track_.addKey({*time, *value, easing});
            earliest = *time;
        }
        return std::move(track_);
    }

private:
    static Easing readEasing(const LayoutValue& name) { return name.text() ? findEasing(*name.text()) : nullptr; }

    std::optional<float> readValue(const LayoutValue& value) {
        switch (form_) {
            case Form::Number: return layoutSyntax::number(value);
            // The channel picks the side: "50%" in a parent of 320 by 480 is 160 for X and 240 for
            // Y.
            case Form::Length: return layoutSyntax::length(value, ownPart(Vec2{parentSize_.width, parentSize_.height}));
            case Form::Point: return ownPart(layoutSyntax::point(value, parentSize_));
            // An offset of 10 on a node that rests at 50 becomes the key value 60.
            case Form::Offset: return fromRest(ownPart(layoutSyntax::point(value, parentSize_)));
            case Form::Factors: return ownPart(layoutSyntax::factors(value));
            case Form::Color: return ownPart(layoutSyntax::color(value));
            case Form::Flag: return value.flag() ? std::optional<float>(*value.flag()) : std::nullopt;
            case Form::Picture: break;
        }
        if (!value.text()) return std::nullopt;
        // Each key gets a new index, even when the name repeats. Index 0 already belongs to the
        // picture at rest, so the first key gets 1.
        return track_.addPicture(document_.picture(*value.text(), place_));
    }

    // Called only for paired channels, so what is not X or ScaleX is Y or ScaleY.
    float ownPart(Vec2 pair) const { return channel_ == Channel::X || channel_ == Channel::ScaleX ? pair.x : pair.y; }

    float ownPart(Color3 color) const {
        if (channel_ == Channel::Red) return color.r;
        return channel_ == Channel::Green ? color.g : color.b;
    }

    template <class Whole>
    std::optional<float> ownPart(const std::optional<Whole>& whole) const {
        return whole ? std::optional(ownPart(*whole)) : std::nullopt;
    }

    std::optional<float> fromRest(std::optional<float> offset) const {
        return offset ? std::optional(track_.restValue() + *offset) : std::nullopt;
    }

    std::nullopt_t fail(const std::string& reason) {
        document_.fail(place_, reason);
        return std::nullopt;
    }

    LayoutDocument& document_;
    Size parentSize_;
    Form form_;
    Channel channel_;
    std::string place_;
    Track track_;
};

void readTracks(LayoutDocument& document, Node& node, const LayoutValue& properties, const std::string& nodePlace,
                Timeline& timeline) {
    if (properties.fields.empty()) return document.fail(nodePlace, "it must be a table of properties");
    for (const auto& [name, keys] : properties.fields) {
        const std::string place = nodePlace + "/" + name;
        const Property* property = std::ranges::find(kProperties, name, &Property::name);
        // The cast matters because a Picture track treats its node as a Sprite without checking.
        if (property == std::end(kProperties) || (property->form == Form::Picture && !dynamic_cast<Sprite*>(&node))) {
            return document.fail(place, "this cannot be animated");
        }
        for (int part = 0; part < property->count; ++part) {
            const auto channel = static_cast<Channel>(static_cast<int>(property->first) + part);
            std::optional<Track> track = TrackReader(document, node, property->form, channel, place).read(keys);
            if (!track) return;
            timeline.tracks.push_back(std::move(*track));
        }
    }
}

void readCalls(LayoutEntry& entry, Timeline& timeline) {
    for (const LayoutValue& call : entry.value("calls").items) {
        const std::optional<float> time = call.items.size() == 2 ? layoutSyntax::number(call.items[0]) : std::nullopt;
        if (!time || !call.items[1].text()) return entry.fail("a call must be { time, \"name\" }");
        timeline.calls.push_back({*time, *call.items[1].text()});
    }
    // A run fires calls front to back, so they must be in time order; calls of equal time keep the
    // order in which they are written.
    std::ranges::stable_sort(timeline.calls, {}, &Timeline::Call::time);
}

/// The stated length, or the time of the last key or call where that is later.
float readLength(LayoutEntry& entry, const Timeline& timeline) {
    // A stated length of 1 with a last key at 1.5 and a last call at 2 gives 2. A negative length
    // counts as 0.
    float length = std::max(entry.number("length").value_or(0), 0.0f);
    for (const Track& track : timeline.tracks) length = std::max(length, track.endTime());
    return timeline.calls.empty() ? length : std::max(length, timeline.calls.back().time);
}

Timeline readTimeline(LayoutEntry& entry, const std::string& name) {
    Timeline timeline;
    timeline.name = name;
    // A loop is a timeline that follows itself, and it takes precedence over "next".
    timeline.next = entry.flag("loop").value_or(false) ? name : entry.text("next").value_or("");
    readCalls(entry, timeline);
    for (const auto& [id, properties] : entry.table().fields) {
        // These four names are settings, so a node with one of them cannot be animated.
        if (id == "length" || id == "loop" || id == "next" || id == "calls") continue;
        const std::vector<Node*> nodes = entry.document().nodesNamed(id);
        if (nodes.empty()) entry.fail("there is no node " + id);
        // Nodes that share a name each get their own tracks and rest values, so "move" shifts each
        // from where it stands.
        for (Node* node : nodes) readTracks(entry.document(), *node, properties, entry.place() + "/" + id, timeline);
    }
    timeline.length = readLength(entry, timeline);
    return timeline;
}

}  // namespace

void readTimelines(LayoutDocument& document, const LayoutValue& timelines, TimelineManager& manager) {
    for (const auto& [name, table] : timelines.fields) {
        LayoutEntry entry(document, table, {}, "timeline " + name);
        Timeline timeline = readTimeline(entry, name);
        // Asks the table, not the manager, because the timeline that follows may be read later in
        // this loop.
        if (!timeline.next.empty() && !timelines[timeline.next]) entry.fail("there is no timeline " + timeline.next);
        manager.add(std::move(timeline));
    }
}

}  // namespace lanehold
