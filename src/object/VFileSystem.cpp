/*
 * Reads and writes whole files or parts of them through an abstract file, with an implementation
 * over C streams. The positioned calls and `readAllData` are built on the virtual size, seek and
 * read operations, so a back end supplies just those. A stream file takes its path and mode first
 * and is opened afterwards.
 */
#include "object/VFileSystem.h"

#include <cassert>
#include <limits>
#include <utility>

#include "engine/io/FileUtils.h"
#include "object/Fields.h"

namespace oo {

OO_DEFINE_CLASS(VFileData) {}
OO_DEFINE_ABSTRACT_CLASS(VFileBase) {}
OO_DEFINE_CLASS(VFileSample) {}
OO_DEFINE_ABSTRACT_CLASS(VFileSystemBase) {}
OO_DEFINE_CLASS(VFileSystemSample) {}

void VFileData::create(int sz) {
    assert(sz >= 0);
    bytes.assign(sz, '\0');
}

bool VFileBase::readByPos(char* buffer, int pos, int len) {
    if (pos < 0) return false;
    // A failed seek is not reported here; only the read's own result reaches the caller.
    setCurPos(pos);
    return read(buffer, len);
}

bool VFileBase::writeByPos(const char* data, int pos, int len) {
    if (pos < 0) return false;
    setCurPos(pos);
    return write(data, len);
}

OPointer<VFileData> VFileBase::readAllData() {
    auto data = makeObject<VFileData>();
    data->create(getSize());
    // `getSize` may leave the position at the end, hence the read from 0. A failed read empties
    // the buffer, so no half-filled data gets out.
    if (!readByPos(data->bytes.data(), 0, data->length())) data->create(0);
    return data;
}

bool VFileSample::open() {
    // Reopening must not leak the stream already held.
    close();
    stream_ = std::fopen(path.c_str(), mode.c_str());
    return isOpen();
}

void VFileSample::close() {
    // The member is cleared along with the close, so a second call, such as the destructor's, does
    // nothing.
    if (stream_) std::fclose(std::exchange(stream_, nullptr));
}

int VFileSample::getSize() {
    // The size is the position at the end; it is 0 when that does not fit an `int`.
    return stream_ && std::fseek(stream_, 0, SEEK_END) == 0 ? getCurPos() : 0;
}

bool VFileSample::read(void* buffer, int len) {
    // Asking for one item of `len` bytes makes a partial read fail. Zero length is answered
    // separately because `fread` would return 0 for it.
    return stream_ && (len == 0 || (len > 0 && std::fread(buffer, len, 1, stream_) == 1));
}

bool VFileSample::write(const void* data, int len) {
    return stream_ && (len == 0 || (len > 0 && std::fwrite(data, len, 1, stream_) == 1));
}

bool VFileSample::isEof() {
    return !stream_ || std::feof(stream_) != 0;
}

int VFileSample::getCurPos() const {
    const long position = stream_ ? std::ftell(stream_) : 0;
    return position >= 0 && position <= std::numeric_limits<int>::max() ? static_cast<int>(position) : 0;
}

void VFileSample::setCurPos(int pos) {
    if (stream_) std::fseek(stream_, pos, SEEK_SET);
}

bool VFileSample::flush() {
    return stream_ && std::fflush(stream_) == 0;
}

String VFileSystemBase::readFile(const String& path) {
    const OPointer<VFileBase> file = openFile(path, "rb");
    // The file is ours alone, so its copy of the bytes can be taken.
    return file ? std::move(file->readAllData()->bytes) : String();
}

bool VFileSystemBase::writeFile(const String& path, std::string_view bytes) {
    return lanehold::files::writeFileAtomically(path, bytes);
}

bool VFileSystemSample::testFile(const String& path) {
    VFileSample file;
    file.path = path;
    // Opens with the default mode "rb", so testing creates nothing; the destructor closes the
    // stream.
    return file.open();
}

OPointer<VFileBase> VFileSystemSample::openFile(const String& path, const String& mode) {
    // Writing skips the test, since the file need not exist yet.
    if (isWriteMode(mode) || testFile(path)) return openAs<VFileSample>(path, mode);
    return {};
}

}  // namespace oo
