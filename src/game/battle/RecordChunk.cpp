/*
 * Records messages to a file and reads them back for a replay, one mode at a time. Writing packs a
 * message behind a header into cache_, which goes to the file when it grows past its limit or the
 * recording closes. Reading takes a header, fills the registered prototype of that id and hands it
 * out.
 */
#include "game/battle/RecordChunk.h"

#include <cmath>
#include <cstdint>
#include <filesystem>

#include "engine/base/Log.h"
#include "game/battle/RecordMsgDef.h"

namespace lanehold {
namespace {

// One mebibyte. Beyond it writeMessage() flushes the cache in the middle of a recording.
constexpr std::size_t kCacheLimit = 1 << 20;

/// What stands before each message of a record file: its kind and its length.
struct RecordHeader {
    std::uint16_t id = 0;
    std::uint16_t size = 0;
};

// Checks values that unpack without error but cannot be played: a frame time that is negative,
// infinite or not a number, and a touch type outside Began to Cancelled.
bool makesSense(const MsgBase& message) {
    if (const auto* tick = dynamic_cast<const MsgTick*>(&message)) return std::isfinite(tick->dt) && tick->dt >= 0;
    if (const auto* delivery = dynamic_cast<const MsgTouches*>(&message))
        return delivery->type >= MsgTouches::Began && delivery->type <= MsgTouches::Cancelled;
    return true;
}

// Fills the shared prototype, so each record overwrites the last message of its id. Null stands
// for an unknown id, a short file, a failed unpacking or values that make no sense.
MsgBase* readBody(oo::VFileBase& file, RecordHeader header) {
    MsgBase* message = findMessage(header.id);
    std::string payload(header.size, '\0');
    if (!message || !file.read(payload.data(), header.size)) return nullptr;
    MsgUnpacker unpacker(payload);
    unpacker.visitMsg(message);
    return !unpacker.hasFailed() && makesSense(*message) ? message : nullptr;
}

}  // namespace

RecordChunk* RecordChunk::shared() {
    static RecordChunk chunk;
    return &chunk;
}

bool RecordChunk::open(const std::string& path, bool replay) {
    // close() saves a recording but leaves a replay running; dropFile() then ends that as well.
    close();
    dropFile();

    const auto file = oo::makeObject<oo::VFileSample>();
    file->path = path;
    file->mode = replay ? "rb" : "wb";
    if (!file->open()) {
        logLine("cannot open the record file \"%s\"", path.c_str());
        return false;
    }
    file_ = file;
    mode_ = replay ? Mode::Replay : Mode::Record;
    return true;
}

bool RecordChunk::isRecordFile(const std::string& path) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) return false;
    const auto file = oo::makeObject<oo::VFileSample>();
    file->path = path;
    RecordHeader header;
    // Opens its own file object, so the current mode and file stay as they are. One readable first
    // message is enough.
    return file->open() && file->read(&header, sizeof header) && readBody(*file, header) != nullptr;
}

void RecordChunk::close() {
    if (!isRecord()) return;
    saveFile();
    dropFile();
}

void RecordChunk::endReplay() {
    if (isReplay()) dropFile();
}

void RecordChunk::writeMessage(MsgBase* message) {
    if (!isRecord()) return;
    MsgPacker packer;
    packer.visitMsg(message);
    if (packer.hasFailed()) {
        logLine("message %d is too large to record: the recording ends here", message->getMsgID());
        return close();
    }

    const RecordHeader header{static_cast<std::uint16_t>(message->getMsgID()),
                              static_cast<std::uint16_t>(packer.getSize())};
    cache_.write(&header, sizeof header);
    cache_.write(packer.getBuffer(), packer.getSize());
    if (cache_.tellp() > kCacheLimit && !saveFile()) dropFile();
}

MsgBase* RecordChunk::readMessage() {
    RecordHeader header;
    if (!isReplay() || !file_->read(&header, sizeof header)) return nullptr;
    MsgBase* message = readBody(*file_, header);
    if (!message) {
        logLine("a damaged record ends the replay of \"%s\"", file_->path.c_str());
        // The mode stays Replay until endReplay(); closing the file keeps later calls from reading
        // on past the damage.
        file_->close();
    }
    return message;
}

bool RecordChunk::saveFile() {
    if (!isRecord()) return false;
    const bool saved = file_->write(cache_.str().data(), static_cast<int>(cache_.tellp())) && file_->flush();
    if (!saved) logLine("cannot write the record file \"%s\"", file_->path.c_str());
    // Emptied even after a failed write, so those bytes cannot end up in the next recording.
    cache_.seekp(0);
    return saved;
}

void RecordChunk::dropFile() {
    file_ = nullptr;
    mode_ = Mode::Off;
}

}  // namespace lanehold
