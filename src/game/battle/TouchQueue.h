#pragma once

#include <span>
#include <string>

#include "engine/input/Touch.h"
#include "game/battle/RecordMsgDef.h"

/// Every touch waits here for the start of the next frame, so that no handler runs in the middle of a step and a whole
/// play can be recorded as touches and frame times.
namespace lanehold {

/// Positions are cut to whole view coordinates.
void pushTouchMessage(MsgTouches::TouchType type, std::span<const Touch> touches);
/// Hands a message to the layers.
void useTouchMsg(const MsgTouches* message);

/// The director's hook: dispatches the waiting (or the recorded) touches and answers the frame's time step.
float deltaTimeCallback(float dt);

/// False when the file cannot be opened.
bool startRecord(const std::string& path);
bool startReplay(const std::string& path);
/// Whether the file begins as a recording does: a file of its own whose first message can be read.
bool isRecordFile(const std::string& path);
void stopRecord();
bool isReplay();

/// Records an object that was just loaded or, in a replay, puts the recorded one in its place. True in a replay: what
/// comes of the object then is not the player's own.
bool recordConfig(oo::OPointer<oo::OObject>& object);

/// A replay may run free of the display's pace where the platform offers that; none does.
inline bool isGlSync() {
    return false;
}
inline void enableGlSync(int /*enabled*/) {}

}  // namespace lanehold
