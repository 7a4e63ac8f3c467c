/*
 * Writes an object tree as raw words and zero-terminated strings, and reads it back, older layouts
 * included. Each object starts with a store tag for null, inline or URL; an inline record then
 * visits the object's fields, which can lead to further objects. Bad data is signalled by failing
 * the stream: from then on reads take nothing from it, counts come out as 0, and `readBinArchive`
 * drops the whole tree.
 */
#include "object/BinArchive.h"

#include <algorithm>
#include <bit>
#include <sstream>
#include <utility>

namespace oo {
namespace {

static_assert(std::endian::native == std::endian::little, "archives hold words as they lie in memory");
static_assert(sizeof(int) == 4 && sizeof(BinHeader) == 8);

/// The reader recurses for each nested object, and the stack must hold.
constexpr int kMaxDepth = 200;

/// By level.
constexpr std::array<std::string_view, 4> kMarks{"BIN", "B02", "B03", BinHeader::MARK};

template <class T>
void put(std::ostream& out, const T& value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

// Preferred to the template for a String, whose bytes in memory are not its text.
void put(std::ostream& out, const String& text) {
    _writeString(&out, text);
}

/// Leaves `value` alone unless all of it is there.
template <class T>
void take(std::istream& in, T& value) {
    T read{};
    if (in.read(reinterpret_cast<char*>(&read), sizeof read)) value = read;
}

void take(std::istream& in, String& text) {
    // `_readString` clears the text first, so a stream that has already failed must not reach it.
    if (in) _readString(&in, text);
}

void giveUp(std::istream& in) {
    in.setstate(std::ios::failbit);
}

bool isSkipped(const String& className) {
    const OClass* cls = OClass::fromName(className.c_str(), true);
    return cls && (cls->hasFlags(CF_Skipped) || (cls->hasFlags(CF_SkippedOnClient) && OObject::bClientMode));
}

void writeInlineRecord(OObject& object, ArgWriteBin fields) {
    std::ostream& out = *fields.stream;
    const OClass* cls = object.getClass()->getArchivedClass();
    put(out, String(cls->className));
    put(out, cls->version);

    const auto sizeAt = out.tellp();
    // The size is known only after the fields are written, so -1 holds its place. With the size at
    // 36 and a body from 40 to 52, 12 is written over it.
    put(out, -1);
    const auto bodyAt = out.tellp();
    object._objVisit(fields, false);
    const auto end = out.tellp();

    out.seekp(sizeAt);
    put(out, static_cast<int>(end - bodyAt));
    // Back to the end, or the next record would overwrite this body.
    out.seekp(end);
}

/// A file without a known mark is a bare record of the oldest level.
void readHeader(std::string_view bytes, ArgReadBin& arg) {
    const auto* mark = std::ranges::find(kMarks, bytes.substr(0, kMarks[0].size()));
    BinHeader header;
    arg.level = BL_Bare;
    if (mark != kMarks.end()) {
        arg.level = static_cast<BinLevel>(mark - kMarks.begin());
        // Taken off the stream only when there is a mark; without one, the first byte already
        // belongs to the record.
        take(*arg.stream, header);
    }
    arg.userVersion = header.userVersion;
}

}  // namespace

void _writeString(std::ostream* out, const String& text) {
    *out << text.c_str() << '\0';
}

void _readString(std::istream* in, String& text) {
    text.clear();
    // `getline` reaches the end of the data only if no zero byte came first, so "abc" without its
    // terminator is a failure and not a short string.
    if (std::getline(*in, text, '\0').eof()) giveUp(*in);
}

template <ArchiveValue T>
void ArgWriteBin::writeValue(const char*, const T& value, const char*) {
    put(*stream, value);
}

template <ArchiveValue T>
void ArgWriteBin::writeValues(const char*, const std::vector<T>& values, const char*) {
    put(*stream, static_cast<int>(values.size()));
    for (const T& value : values) put(*stream, value);
}

void ArgWriteBin::writeObject(const char*, OObject* object) {
    if (!object) return put(*stream, OObject::storeNull);

    object->beforeSaved();
    if (object->getUrl().empty()) {
        put(*stream, OObject::storeInline);
        writeInlineRecord(*object, *this);
    } else {
        put(*stream, OObject::storeUrl);
        put(*stream, object->getUrl());
    }
    object->postSaved();
}

void ArgWriteBin::writeObjects(const char* name, const OObject::Array& objects) {
    put(*stream, static_cast<int>(objects.size()));
    for (OObject* object : objects) writeObject(name, object);
}

template <ArchiveValue T>
void ArgReadBin::readValue(const char*, T& value, const char*) {
    take(*stream, value);
}

template <ArchiveValue T>
void ArgReadBin::readValues(const char*, std::vector<T>& values, const char*) {
    values.resize(readCount(std::same_as<T, String> ? 1 : sizeof(T)));
    for (T& value : values) take(*stream, value);
}

void ArgReadBin::readObject(const char*, OPointer<OObject>& object, const OClass* declared) {
    object = nullptr;
    // This start value turns a tag that cannot be read into a null object, without a bad-store
    // error.
    int store = OObject::storeNull;
    take(*stream, store);
    if (store == OObject::storeInline) {
        object = readInlineRecord(declared);
    } else if (store == OObject::storeUrl) {
        String url;
        take(*stream, url);
        if (*stream) object = loadReference(url, declared);
    } else if (store != OObject::storeNull) {
        OObject::addLoadingError(OObject::LE_BadStore, "Load object in bin file failed: store != OObject::storeNull");
    }
}

void ArgReadBin::readObjects(const char* name, OObject::Array& objects, const OClass* declared) {
    const int count = readCount(sizeof(OObject::Store));
    // Taken out of the shared slots before any item is read, so that arrays nested in the items do
    // not call them. They are not put back.
    const auto onCount = std::exchange(OObject::onReadObjectsNumCallback, nullptr);
    const auto onItem = std::exchange(OObject::onReadObjectsItemCallback, nullptr);
    void* const argument = std::exchange(OObject::onReadObjectsCallbackArg, nullptr);

    if (onCount) onCount(argument, count);
    objects.resize(count);
    for (OPointer<OObject>& object : objects) {
        readObject(name, object, declared);
        if (onItem) onItem(argument, object);
    }
}

/// A count or a size, believed only if the bytes that are left can hold that many items.
int ArgReadBin::readCount(std::size_t smallestItem) {
    int count = 0;
    take(*stream, count);
    // With 10 bytes left and items of 4, a count of 2 passes and 3 fails, before a caller resizes
    // anything. `in_avail` may answer -1, which must not turn into a huge unsigned number.
    const auto bytesLeft = static_cast<std::size_t>(std::max<std::streamsize>(stream->rdbuf()->in_avail(), 0));
    if (count >= 0 && static_cast<std::size_t>(count) <= bytesLeft / smallestItem) return count;
    giveUp(*stream);
    return 0;
}

OPointer<OObject> ArgReadBin::readInlineRecord(const OClass* declared) {
    String className;
    Dword version = 0;
    take(*stream, className);
    if (level >= BL_ClassVersions) take(*stream, version);
    const int bodySize = level >= BL_BodySizes ? readCount(1) : 0;
    if (depth >= kMaxDepth) giveUp(*stream);
    // One check for the name, the version, the size and the depth, before any object is made.
    if (!*stream) return {};

    if (const OClass* cls = isSkipped(className) ? nullptr : findClassToCreate(className, declared)) {
        // The copy keeps the greater depth from the record's siblings, while the stream is shared
        // and moves on for all.
        ArgReadBin fields = *this;
        ++fields.depth;
        return readInlineObject(*cls, version, std::move(fields));
    }
    // A known size lets the reader step over a record that makes no object, and what follows still
    // loads. Without one, the start of the next record cannot be found.
    if (level >= BL_BodySizes) {
        stream->seekg(bodySize, std::ios::cur);
    } else {
        giveUp(*stream);
    }
    return {};
}

String writeBinArchive(OObject& root, BinForm form, const String& path, Dword userVersion) {
    std::ostringstream out;
    if (form == BinForm::File) {
        BinHeader header;
        header.init();
        header.userVersion = userVersion;
        put(out, header);
    }
    const InlineScope written(root);
    ArgWriteBin arg{{{path, userVersion}}, &out};
    arg.writeObject(nullptr, &root);
    return std::move(out).str();
}

OPointer<OObject> readBinArchive(std::string_view bytes, BinForm form, ArgReadBin& arg) {
    std::istringstream in{String(bytes)};
    arg.stream = &in;
    // In the other form there is no header, and the level and user version stay as the caller set
    // them.
    if (form == BinForm::File) readHeader(bytes, arg);
    OPointer<OObject> root;
    arg.readObject(nullptr, root, &OObject::_CLASS);
    // The stream is local, so the caller's `arg` must not keep its address.
    arg.stream = nullptr;
    // A loading error alone leaves the stream good: a sized record of the wrong class costs its
    // own slot, not the tree.
    arg.gaveUp = !in;
    return arg.gaveUp ? OPointer<OObject>() : root;
}

#define OO_INSTANTIATE_BIN_VALUE(T)                                                          \
    template void ArgWriteBin::writeValue(const char*, const T&, const char*);               \
    template void ArgWriteBin::writeValues(const char*, const std::vector<T>&, const char*); \
    template void ArgReadBin::readValue(const char*, T&, const char*);                       \
    template void ArgReadBin::readValues(const char*, std::vector<T>&, const char*);
// The template bodies are visible only here, so other sources can link only to the types
// instantiated here.
OO_FOR_EACH_ARCHIVE_VALUE(OO_INSTANTIATE_BIN_VALUE)

}  // namespace oo
