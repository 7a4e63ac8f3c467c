#pragma once

#include "engine/input/TouchDispatcher.h"
#include "game/battle/TouchQueue.h"

namespace lanehold {

/// Dispatches nothing itself: it queues what the platform delivers, for the start of the next frame.
class MyTouchDispatcher : public TouchDispatcher {
public:
    static MyTouchDispatcher* create() { return makeAutoreleased<MyTouchDispatcher>(); }

    void touchesBegan(std::span<const Touch> touches) override { pushTouchMessage(MsgTouches::Began, touches); }
    void touchesMoved(std::span<const Touch> touches) override { pushTouchMessage(MsgTouches::Moved, touches); }
    void touchesEnded(std::span<const Touch> touches) override { pushTouchMessage(MsgTouches::Ended, touches); }
    void touchesCancelled(std::span<const Touch> touches) override { pushTouchMessage(MsgTouches::Cancelled, touches); }
};

}  // namespace lanehold
