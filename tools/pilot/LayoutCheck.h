#pragma once

#include <array>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/base/Geometry.h"
#include "pilot/Pilot.h"
#include "platform/PictureReader.h"

namespace lanehold {

class Label;
class Node;
class Texture;

/// The inked part of pictures: the baked art keeps clear margins around many pictures, which no cut can take from.
class PictureInk {
public:
    /// The part of `rect`, in the texture's points from its top-left, that is not clear, measured from the rect's
    /// top-left; an empty rect for a clear one, nothing when the picture's file cannot be read.
    std::optional<Rect> within(const Texture& texture, const Rect& rect);

private:
    const PicturePixels* pixelsOf(const Texture& texture);

    std::map<unsigned, std::optional<PicturePixels>> files_;
    std::map<std::tuple<unsigned, float, float, float, float>, std::optional<Rect>> parts_;
};

/// Looks at what a screen draws, as it stands, for two faults that players see: a picture or a text that the window's
/// edge or a clip cuts where nothing can scroll it into view, and a text wider than its box. Reports each fault as a
/// line "SHAPE SCREEN PATH: what", once, on the first screen that shows it.
class LayoutCheck {
public:
    /// A cut or an overflow of less than this is a rounding of the art, not a fault.
    static constexpr float kTolerance = 1;

    /// `shape` names the window in the report: "1024x768".
    LayoutCheck(std::FILE* out, std::string shape) : out_(out), shape_(std::move(shape)) {}

    /// Everything shown at or below `root`, which stands for the whole window.
    void inspect(const std::string& screen, Node& root);
    int problems() const { return static_cast<int>(reported_.size()); }

    /// Where drawing shows: the window, cut by the clips around a node. Each side remembers what set it.
    struct Bounds {
        enum class Limit {
            Window,
            Clip,
            /// A scroller that can still bring what lies beyond this side into view.
            Scroll,
            /// The window's edge across a battle's landscape, whose scenery runs on past it.
            Landscape,
        };
        Rect area;
        /// Left, right, bottom, top.
        std::array<Limit, 4> limits{};
        /// Within a panel or a button, which must show whole.
        bool mustShowWhole = false;
        /// Within a figure that pops up where something happened and is gone about a second later.
        bool passing = false;
    };

private:
    /// `inheritedAlpha` is the opacity that the parent hands down.
    void walk(Node& node, const Transform& parentWorld, const Bounds& bounds, const std::string& path,
              float inheritedAlpha);
    /// `text` is the quoted text of a label, empty for a picture.
    void checkCut(const Rect& box, bool isText, const Bounds& bounds, const std::string& path, const std::string& text);
    void checkText(const Label& label, const Rect& box, const std::string& path);
    void findTravellers(Node& node);
    void report(const std::string& path, std::string_view kind, const std::string& what);

    std::FILE* out_;
    std::string shape_;
    std::string screen_;
    /// A fault is known by its node's path and its kind.
    std::set<std::string> reported_;
    /// What the running timelines move about: the screen is settled, but these are on their way, for ever.
    std::set<const Node*> travelling_;
    PictureInk ink_;
};

/// The `check-layout` command: every screen of the tour at each shape, or at the settings' size alone when `oneSize`;
/// true when nothing is cut or too wide.
bool runLayoutCheck(const PilotSettings& settings, bool oneSize, std::FILE* out);

}  // namespace lanehold
