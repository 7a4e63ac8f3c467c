#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/base/ObjRef.h"
#include "engine/input/Touch.h"

namespace lanehold {

class TouchDispatcher;

/// The window: it fits the design points into its pixels and turns pointers into touches.
class View {
public:
    static constexpr Size kDefaultDesignSize{960.0f, kDesignHeight};
    static constexpr float kMinDesignWidth = 854.0f;
    static constexpr float kMaxDesignWidth = 1280.0f;

    virtual ~View() = default;

    virtual Size pixelSize() const = 0;
    /// Shows the frame that was just drawn.
    virtual void present() = 0;
    /// Does not block.
    virtual void showMessage(const std::string& text, const std::string& title) = 0;
    /// Only http and https addresses are passed on; false for any other.
    bool openWebPage(const std::string& address);

    /// Takes the height and lets the width follow the window's present shape, within the limits above.
    void fitDesignToHeight(Size design);
    Size designSize() const { return designSize_; }
    /// The pixels, from the window's top-left, that show the design; the rest are bars.
    Rect viewport() const;

    void setTouchReceiver(TouchDispatcher* receiver);

    // Pointer input, in pixels from the window's top-left. Moves are gathered, so a touch moves at most once a frame.

    void pointerDown(int id, Vec2 pixel);
    void pointerMove(int id, Vec2 pixel);
    void pointerUp(int id, Vec2 pixel);
    void cancelTouches();
    /// The director calls this as a frame starts.
    void deliverMoves();

protected:
    virtual bool launchBrowser(const std::string& address) = 0;

private:
    /// A finger or the mouse that is down, and where it went since it was last reported.
    struct Pointer {
        Touch touch;
        /// Where it is now; `touch` is where it was last reported.
        Vec2 latest;
    };

    Vec2 toViewPoint(Vec2 pixel) const;
    void deliverMove(Pointer& pointer);

    Size designSize_ = kDefaultDesignSize;
    ObjRef<TouchDispatcher> receiver_;
    std::map<int, Pointer> pointers_;
};

}  // namespace lanehold
