/*
 * Keeps one prototype for each message id and defines how touch messages are laid out. A static
 * object registers the prototypes before main code asks for them through findMessage().
 */
#include "game/battle/RecordMsgDef.h"

#include <map>
#include <utility>

#include "engine/base/Log.h"

namespace lanehold {
namespace {

// The map is a local static, so it is built on first use and is ready even during static
// initialisation.
std::map<int, std::unique_ptr<MsgBase>>& prototypes() {
    static std::map<int, std::unique_ptr<MsgBase>> byId;
    return byId;
}

const struct _InitMsg_ {
    _InitMsg_() { initMsg(); }
} registration;

}  // namespace

void MsgTouch::visit(MsgVisitorBase* visitor) {
    visitor->visitInt(id);
    visitor->visitInt(x);
    visitor->visitInt(y);
}

void MsgTouches::visit(MsgVisitorBase* visitor) {
    // The enum travels as an int: packing writes this copy, unpacking overwrites it, and the cast
    // back serves both.
    int number = type;
    visitor->visitInt(number);
    type = static_cast<TouchType>(number);
    visitor->visitMsgArray(touches);
}

void addMessage(std::unique_ptr<MsgBase> prototype) {
    // Read before the pointer is moved into the map.
    const int id = prototype->getMsgID();
    softAssert(prototypes().try_emplace(id, std::move(prototype)).second,
               "RecordMsgDef: addMessage with an id conflict");
}

MsgBase* findMessage(int id) {
    const auto entry = prototypes().find(id);
    return entry == prototypes().end() ? nullptr : entry->second.get();
}

void initMsg() {
    addMessage(std::make_unique<MsgTick>());
    addMessage(std::make_unique<MsgTouches>());
    addMessage(std::make_unique<MsgConfig>());
}

}  // namespace lanehold
