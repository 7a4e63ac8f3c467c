/*
 * Packs message fields into a fixed buffer and unpacks them again. A message's single visit()
 * serves both directions, so fields are read in the order in which they were written. Strings and
 * objects are stored as a length followed by their bytes.
 */
#include "game/battle/MsgBase.h"

#include <bit>
#include <cstring>

#include "engine/base/Log.h"
#include "object/ObjectFile.h"

namespace lanehold {

static_assert(std::endian::native == std::endian::little, "numbers are copied into payloads as they lie in memory");

// An oversized payload is refused whole: nothing is copied and readable_ stays 0.
MsgVisitorBase::MsgVisitorBase(std::string_view payload) : failed_(payload.size() >= kCapacity) {
    if (!failed_) readable_ = static_cast<std::uint16_t>(payload.copy(buffer_.data(), payload.size()));
}

void MsgVisitorBase::write(const void* source, std::size_t size) {
    if (failed_) return;
    // The strict comparison keeps the total below kCapacity: with 16380 bytes written, 3 more fit
    // and 4 fail.
    failed_ = !softAssert(size < kCapacity - cursor_, "MsgBase: write beyond the largest payload");
    if (failed_) return;
    std::memcpy(buffer_.data() + cursor_, source, size);
    cursor_ += static_cast<std::uint16_t>(size);
}

void MsgVisitorBase::read(void* destination, std::size_t size) {
    failed_ = failed_ || cursor_ + size > readable_;
    if (failed_) return;
    std::memcpy(destination, buffer_.data() + cursor_, size);
    cursor_ += static_cast<std::uint16_t>(size);
}

std::size_t MsgVisitorBase::admitCount(int count) {
    // Every counted item needs at least one byte, so a damaged count cannot cause a resize beyond
    // the bytes left.
    failed_ = failed_ || count < 0 || count > readable_ - cursor_;
    return failed_ ? 0 : count;
}

void MsgPacker::visitString(std::string& text) {
    // A text too long for 16 bits also exceeds kCapacity, so the second write fails and the
    // shortened length is never used.
    const auto length = static_cast<std::uint16_t>(text.size());
    write(&length, sizeof length);
    write(text.data(), text.size());
}

void MsgPacker::visitObject(oo::OPointer<oo::OObject>& object) {
    const oo::OPointer<oo::VFileData> packed = packObject(object);
    // A null pack is stored as length 0, which the unpacker turns back into a null object.
    int length = packed ? packed->length() : 0;
    visitInt(length);
    if (packed) write(packed->bytes.data(), packed->bytes.size());
}

void MsgUnpacker::visitString(std::string& text) {
    std::uint16_t length = 0;
    read(&length, sizeof length);
    text.resize(admitCount(length));
    read(text.data(), text.size());
}

void MsgUnpacker::visitObject(oo::OPointer<oo::OObject>& object) {
    object = nullptr;
    int length = 0;
    visitInt(length);
    if (length < 1) return;

    const auto packed = oo::makeObject<oo::VFileData>();
    packed->bytes.resize(admitCount(length));
    read(packed->bytes.data(), packed->bytes.size());
    if (!hasFailed()) object = unpackObject(packed);
}

}  // namespace lanehold
