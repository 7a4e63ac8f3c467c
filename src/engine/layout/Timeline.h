#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/ObjRef.h"
#include "engine/layout/Easing.h"

namespace lanehold {

class Node;
class SpriteFrame;

/// One number of a node that a timeline can change.
enum class Channel { X, Y, ScaleX, ScaleY, Rotation, Opacity, Red, Green, Blue, Visible, Picture };

/// The keys of one channel of one node.
class Track {
public:
    /// A channel's value at a moment of the timeline.
    struct Key {
        float time = 0;
        float value = 0;
        /// Shapes the way to this key from the one before.
        Easing easing = nullptr;
    };

    /// Takes the node's present value as the one to return to. Only a sprite has a `Picture` channel. The root is not
    /// held, because it holds its tracks.
    Track(Node& node, Channel channel, bool isRoot);

    /// In the order of their times.
    void addKey(const Key& key) { keys_.push_back(key); }
    /// The value that stands for this picture in a key.
    float addPicture(SpriteFrame* picture);

    float restValue() const { return restValue_; }
    const Node* node() const { return node_; }
    Channel channel() const { return channel_; }
    /// Whether its keys take the channel through more than one value.
    bool changes() const {
        return std::ranges::any_of(keys_, [this](const Key& key) { return key.value != keys_.front().value; });
    }
    float endTime() const { return keys_.back().time; }

    void returnToRest() const { write(restValue_); }
    /// Before the first key its value holds, and after the last key that one's.
    void pose(float time) const { write(valueAt(time)); }
    /// As `pose`, but it leaves the node to others while the track has nothing new to say.
    void advance(float from, float to) const;

private:
    float valueAt(float time) const;
    float read();
    void write(float value) const;

    Node* node_ = nullptr;
    ObjRef<Node> heldNode_;
    Channel channel_;
    std::vector<Key> keys_;
    std::vector<ObjRef<SpriteFrame>> pictures_;
    float restValue_ = 0;
};

/// A named animation of a layout's nodes.
struct Timeline {
    /// A handler that the timeline calls by name when it passes a moment.
    struct Call {
        float time = 0;
        std::string name;
    };

    std::string name;
    float length = 0;
    /// The timeline that follows this one: its own name when it loops, empty for none.
    std::string next;
    std::vector<Track> tracks;
    /// In the order of their times, none after `length`.
    std::vector<Call> calls;
};

}  // namespace lanehold
