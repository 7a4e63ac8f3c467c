#pragma once

#include <string>

#include "object/VFileSystem.h"

namespace lanehold {

class MsgBase;

/// Bytes on their way to a file.
class DataBuffer {
public:
    void write(const void* bytes, std::size_t size) { bytes_.append(static_cast<const char*>(bytes), size); }
    std::size_t tellp() const { return bytes_.size(); }
    /// Drops everything from `position` on.
    void seekp(std::size_t position) { bytes_.resize(position); }
    const std::string& str() const { return bytes_; }

private:
    std::string bytes_;
};

/// The record file being written or replayed: messages, each a 16-bit id, a 16-bit size and the payload.
class RecordChunk {
public:
    static RecordChunk* shared();
    ~RecordChunk() { close(); }

    /// Ends whatever was under way. A file that cannot be opened leaves both modes off.
    bool open(const std::string& path, bool replay);
    /// Ends a recording; a replay goes on.
    void close();
    void endReplay();

    /// A message that is too large, or a failed write, ends the recording.
    void writeMessage(MsgBase* message);
    /// Valid until the next read of the same id. Null at the end of the file, and from a damaged record on.
    MsgBase* readMessage();
    /// Writes out the cache.
    bool saveFile();

    bool isRecord() const { return mode_ == Mode::Record; }
    bool isReplay() const { return mode_ == Mode::Replay; }
    static bool isRecordFile(const std::string& path);

private:
    enum class Mode { Off, Record, Replay };

    void dropFile();

    Mode mode_ = Mode::Off;
    oo::OPointer<oo::VFileSample> file_;
    DataBuffer cache_;
};

}  // namespace lanehold
