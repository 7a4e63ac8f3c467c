/*
 * Keeps a whole file in memory: opening reads it once through the engine, and reads then copy from
 * that buffer at a cursor.
 */
#include "object/VFileSystemEngine.h"

#include <utility>

#include "engine/io/FileUtils.h"
#include "object/Fields.h"

namespace lanehold {

OO_DEFINE_CLASS(VFileEngine) {}
OO_DEFINE_CLASS(VFileSystemEngine) {}

bool VFileEngine::open() {
    cursor_ = 0;
    // A failed open leaves a fresh, empty buffer here, not the contents of an earlier open.
    data_ = oo::makeObject<oo::VFileData>();
    auto bytes = files::read(path);
    if (bytes) data_->bytes = std::move(*bytes);
    return bytes.has_value();
}

bool VFileEngine::read(void* buffer, int len) {
    // A cursor beyond the end would make the string's copy throw; one exactly at the end passes
    // and copies nothing.
    if (!data_ || len < 0 || cursor_ < 0 || cursor_ > getSize()) return false;
    const auto copied = static_cast<int>(data_->bytes.copy(static_cast<char*>(buffer), len, cursor_));
    cursor_ += copied;
    // Asked for 10 bytes with 4 left, it copies the 4, moves the cursor and returns false.
    return copied == len;
}

oo::OPointer<oo::VFileData> VFileEngine::readAllData() {
    return data_ ? data_ : oo::makeObject<oo::VFileData>();
}

bool VFileSystemEngine::testFile(const std::string& path) {
    return files::exists(path);
}

oo::OPointer<oo::VFileBase> VFileSystemEngine::openFile(const std::string& path, const std::string& mode) {
    // Comes before the test for existence, since a file to be written may not exist yet.
    if (isWriteMode(mode)) return openAs<oo::VFileSample>(path, mode);
    if (testFile(path)) return openAs<VFileEngine>(path, mode);
    return {};
}

}  // namespace lanehold
