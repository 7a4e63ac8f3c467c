/*
 * Queues live touches and hands them out at the start of a frame, writing each message to the
 * record first and closing the frame with a tick that carries its time step. In a replay the same
 * hook reads the record instead, up to the next tick. Both ways meet in `useTouchMsg`, which turns
 * messages back into touches, so the layers see the same input in either.
 */
#include "game/battle/TouchQueue.h"

#include <map>
#include <utility>
#include <vector>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "game/battle/RecordChunk.h"

namespace lanehold {
namespace {

std::vector<MsgTouches> pendingMessages;
/// By id. A touch stays after its end, until the id begins again.
std::map<int, Touch> knownTouches;

// Messages carry only an id and a position, so the touch itself is kept here between them. A move
// or an end whose id never began is dropped.
std::vector<Touch> trackTouches(const MsgTouches& message) {
    std::vector<Touch> touches;
    for (const MsgTouch& touch : message.touches) {
        const Vec2 position{static_cast<float>(touch.x), static_cast<float>(touch.y)};
        if (message.type == MsgTouches::Began) {
            touches.push_back(knownTouches[touch.id] = Touch(touch.id, position));
        } else if (const auto known = knownTouches.find(touch.id); known != knownTouches.end()) {
            known->second.moveTo(position);
            touches.push_back(known->second);
        }
    }
    return touches;
}

float replayFrame(float liveDt) {
    // Live touches are thrown away, so a finger on the screen cannot disturb the replay.
    pendingMessages.clear();
    while (const MsgBase* message = RecordChunk::shared()->readMessage()) {
        // The tick closes the frame: what follows it in the record waits for the next call.
        if (const auto* tick = dynamic_cast<const MsgTick*>(message)) return tick->dt;
        if (const auto* touches = dynamic_cast<const MsgTouches*>(message)) useTouchMsg(touches);
    }
    // The record has run out, so this frame already uses the live step.
    Director::shared().showMessageBox("end", "");
    RecordChunk::shared()->endReplay();
    return liveDt;
}

}  // namespace

void pushTouchMessage(MsgTouches::TouchType type, std::span<const Touch> touches) {
    MsgTouches& message = pendingMessages.emplace_back();
    message.type = type;
    for (const Touch& touch : touches) {
        MsgTouch& entry = message.touches.emplace_back();
        entry.id = touch.getId();
        entry.x = static_cast<int>(touch.getLocationInView().x);
        entry.y = static_cast<int>(touch.getLocationInView().y);
    }
}

void useTouchMsg(const MsgTouches* message) {
    const std::vector<Touch> touches = trackTouches(*message);
    // The base class's handling: the installed dispatcher's own would only queue the touches again.
    TouchDispatcher& dispatcher = Director::shared().touchDispatcher();
    switch (message->type) {
        case MsgTouches::Began: return dispatcher.TouchDispatcher::touchesBegan(touches);
        case MsgTouches::Moved: return dispatcher.TouchDispatcher::touchesMoved(touches);
        case MsgTouches::Ended: return dispatcher.TouchDispatcher::touchesEnded(touches);
        case MsgTouches::Cancelled: return dispatcher.TouchDispatcher::touchesCancelled(touches);
    }
}

float deltaTimeCallback(float dt) {
    if (isReplay()) return replayFrame(dt);

    // The queue is emptied before any handler runs, so a touch pushed by one waits for the next
    // frame and does not grow the list being walked.
    for (MsgTouches& message : std::exchange(pendingMessages, {})) {
        RecordChunk::shared()->writeMessage(&message);
        useTouchMsg(&message);
    }
    MsgTick tick;
    tick.dt = dt;
    RecordChunk::shared()->writeMessage(&tick);
    return dt;
}

bool startRecord(const std::string& path) {
    return RecordChunk::shared()->open(path, false);
}

bool startReplay(const std::string& path) {
    return RecordChunk::shared()->open(path, true);
}

bool isRecordFile(const std::string& path) {
    return RecordChunk::isRecordFile(path);
}

void stopRecord() {
    RecordChunk::shared()->close();
}

bool isReplay() {
    return RecordChunk::shared()->isReplay();
}

// A replay takes the next message from the record, so calls must come in the same order as when it
// was made.
bool recordConfig(oo::OPointer<oo::OObject>& object) {
    if (isReplay()) {
        if (const auto* recorded = dynamic_cast<const MsgConfig*>(RecordChunk::shared()->readMessage()))
            object = recorded->object;
        return true;
    }
    MsgConfig message;
    message.object = object;
    RecordChunk::shared()->writeMessage(&message);
    return false;
}

}  // namespace lanehold
