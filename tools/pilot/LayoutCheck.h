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
#include <vector>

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

/// Looks at what a screen draws, as it stands, for three faults that players see: a picture or a text that the window's
/// edge or a clip cuts where nothing can scroll it into view, a text wider than its box, and a part of one screen that
/// another screen's picture, panel or text covers in part. Reports each fault as a line "SHAPE SCREEN PATH: what",
/// once, on the first screen that shows it.
class LayoutCheck {
public:
    /// A cut or an overflow of less than this is a rounding of the art, not a fault.
    static constexpr float kTolerance = 1;
    /// Boxes of round art that meet by less than this, across or up, leave what lies under them in view.
    static constexpr float kCoverTolerance = 3;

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
        /// The place, in the order of drawing, of the screen that this lies in: what a later screen draws covers it.
        int screen = 0;
        /// Within a world that moves under the screens (the map, the lane and its scenery), which are laid over it
        /// wherever it stands.
        bool inWorld = false;
        /// Within what the player has to find and tap on the lane while the battle runs: a drop or a building.
        bool mustShow = false;
        /// Within one of the battle's own screens.
        bool ofBattle = false;
        /// Within a pointer that lies over what it points at on purpose, or a node that a timeline moves about or
        /// fades.
        bool overlays = false;
    };

private:
    /// `inheritedAlpha` is the opacity that the parent hands down.
    void walk(Node& node, const Transform& parentWorld, const Bounds& bounds, const std::string& path,
              float inheritedAlpha);
    /// `text` is the quoted text of a label, empty for a picture.
    void checkCut(const Rect& box, bool isText, const Bounds& bounds, const std::string& path, const std::string& text);
    void checkText(const Label& label, const Rect& box, const std::string& path);
    void findTravellers(Node& node);
    /// What shows of the screen being inspected, as the walk met it.
    struct Shown {
        Rect box;
        int screen = 0;
        /// A part that the player reads or taps, which must show whole or not at all.
        bool isPart = false;
        /// Opaque enough to hide what lies under it.
        bool covers = false;
        /// A ground that others lie on: a window's board, a strip.
        bool isGround = false;
        std::string path;
        /// What it is, for a report: "picture", "building", or "text" and the quoted text.
        std::string what;
    };

    /// Keeps what of `shown` lies within the bounds, unless it neither counts nor covers.
    void note(Shown shown, const Bounds& bounds);
    void checkCovers();
    void report(const std::string& path, std::string_view kind, const std::string& what);

    std::FILE* out_;
    std::string shape_;
    std::string screen_;
    /// A fault is known by its node's path and its kind.
    std::set<std::string> reported_;
    /// What the running timelines move about: the screen is settled, but these are on their way, for ever.
    std::set<const Node*> travelling_;
    /// What they fade in or out: a flash, a blink.
    std::set<const Node*> fading_;
    /// The lane's drops and buildings count only while the battle runs: a window over a paused battle may lie on them.
    bool battleRuns_ = false;
    bool battlePlays_ = false;
    std::vector<Shown> shown_;
    PictureInk ink_;
};

/// What a tap meant for the battle could land on instead of the button that the slot machine spends gems with: each
/// of the battle's own buttons (the summon bar's slots, the tower icons, the hero's pad, the pause button) that lies
/// within `kSpinClearance` of Spin, as "what at x,y wxh". Empty when the machine is not open.
std::vector<std::string> findButtonsNearSpin(Node& root);
/// Points between Spin and any button of the battle: a finger's slip.
constexpr float kSpinClearance = 16;

/// The `check-layout` command: every screen of the tour at each shape, or at the settings' size alone when `oneSize`;
/// true when nothing is cut or too wide.
bool runLayoutCheck(const PilotSettings& settings, bool oneSize, std::FILE* out);

}  // namespace lanehold
