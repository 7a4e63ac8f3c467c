#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "object/OObject.h"

namespace lanehold {

class MsgVisitorBase;

/// Something a record file can hold.
class MsgBase {
public:
    virtual ~MsgBase() = default;

    virtual int getMsgID() const = 0;
    /// Shows each field to the visitor, which writes it or fills it in.
    virtual void visit(MsgVisitorBase* visitor) = 0;
};

/// Moves a message's fields into or out of a payload, little-endian. After its first failure it moves nothing more.
class MsgVisitorBase {
public:
    /// A payload is always smaller.
    static constexpr std::size_t kCapacity = 16384;

    virtual ~MsgVisitorBase() = default;

    virtual void visitInt(int& value) = 0;
    virtual void visitString(std::string& text) = 0;
    virtual void visitFloat(float& value) = 0;
    virtual void visitObject(oo::OPointer<oo::OObject>& object) = 0;
    virtual bool isPacker() const = 0;

    void visitMsg(MsgBase* message) { message->visit(this); }

    template <class Message>
    void visitMsgArray(std::vector<Message>& messages) {
        int count = static_cast<int>(messages.size());
        visitInt(count);
        if (!isPacker()) messages.resize(admitCount(count));
        for (Message& message : messages) visitMsg(&message);
    }

    void write(const void* source, std::size_t size);
    void read(void* destination, std::size_t size);

    const char* getBuffer() const { return buffer_.data(); }
    /// The bytes written or read so far.
    std::size_t getSize() const { return cursor_; }
    bool hasFailed() const { return failed_; }

protected:
    MsgVisitorBase() = default;
    explicit MsgVisitorBase(std::string_view payload);

    /// A count or a length from the payload; 0, and a failure, when the bytes that are left cannot back it.
    std::size_t admitCount(int count);

private:
    std::array<char, kCapacity> buffer_{};
    std::uint16_t cursor_ = 0;
    std::uint16_t readable_ = 0;
    bool failed_ = false;
};

/// Writes a message's fields into a payload, for a record file.
class MsgPacker : public MsgVisitorBase {
public:
    void visitInt(int& value) override { write(&value, sizeof value); }
    void visitString(std::string& text) override;
    void visitFloat(float& value) override { write(&value, sizeof value); }
    void visitObject(oo::OPointer<oo::OObject>& object) override;
    bool isPacker() const override { return true; }
};

/// Fills a message's fields from a payload of a record file, and fails rather than read past its end.
class MsgUnpacker : public MsgVisitorBase {
public:
    explicit MsgUnpacker(std::string_view payload) : MsgVisitorBase(payload) {}

    void visitInt(int& value) override { read(&value, sizeof value); }
    void visitString(std::string& text) override;
    void visitFloat(float& value) override { read(&value, sizeof value); }
    void visitObject(oo::OPointer<oo::OObject>& object) override;
    bool isPacker() const override { return false; }
};

}  // namespace lanehold
