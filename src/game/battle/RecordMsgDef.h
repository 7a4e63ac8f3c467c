#pragma once

#include <memory>
#include <vector>

#include "game/battle/MsgBase.h"

namespace lanehold {

/// As record files hold them.
enum MsgID : int { MI_Touch = 0, MI_Tick = 1, MI_Touches = 2, MI_Config = 3 };

/// One touch of a `MsgTouches`, in whole view coordinates.
struct MsgTouch : MsgBase {
    int getMsgID() const override { return MI_Touch; }
    void visit(MsgVisitorBase* visitor) override;

    int id = 0;
    int x = 0;
    int y = 0;
};

/// Ends a frame's messages.
struct MsgTick : MsgBase {
    int getMsgID() const override { return MI_Tick; }
    void visit(MsgVisitorBase* visitor) override { visitor->visitFloat(dt); }

    float dt = 0;
};

/// One delivery of touches by the platform.
struct MsgTouches : MsgBase {
    enum TouchType : int { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };

    int getMsgID() const override { return MI_Touches; }
    void visit(MsgVisitorBase* visitor) override;

    TouchType type = Began;
    std::vector<MsgTouch> touches;
};

/// An object that was loaded during play, so that a replay starts from the same one.
struct MsgConfig : MsgBase {
    int getMsgID() const override { return MI_Config; }
    void visit(MsgVisitorBase* visitor) override { visitor->visitObject(object); }

    oo::OPointer<oo::OObject> object;
};

/// Registers the prototype that records of its id are read into. The first of an id stays.
void addMessage(std::unique_ptr<MsgBase> prototype);
MsgBase* findMessage(int id);
/// Runs once, when the library is loaded.
void initMsg();

}  // namespace lanehold
