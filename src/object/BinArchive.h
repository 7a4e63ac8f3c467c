#pragma once

#include <array>
#include <cstddef>
#include <iosfwd>
#include <string_view>
#include <vector>

#include "object/ArchiveVisitor.h"

/// The binary archive: little-endian words and zero-ended texts, in the order of the field lists and without names.
namespace oo {

/// Each level adds to the one before.
enum BinLevel : int { BL_Bare = 0, BL_ClassVersions = 1, BL_BodySizes = 2, BL_BaseVersions = 3 };

/// The first eight bytes of a file.
struct BinHeader {
    static constexpr char MARK[] = "B04";

    void init() { *this = {{MARK[0], MARK[1], MARK[2]}, 0, 0}; }

    std::array<char, 3> mark{};
    char pad = 0;
    Dword userVersion = 0;
};

/// Writes the text up to its first zero byte, and then a zero.
void _writeString(std::ostream* out, const String& text);
/// Reads up to and including a zero byte. Without one it gives what there was, and the stream fails.
void _readString(std::istream* in, String& text);

/// Writes fields as the bytes of a binary archive.
struct ArgWriteBin : ArgWriter {
    template <ArchiveValue T>
    void writeValue(const char* name, const T& value, const char* typeName);
    template <ArchiveValue T>
    void writeValues(const char* name, const std::vector<T>& values, const char* typeName);
    void writeObject(const char* name, OObject* object);
    void writeObjects(const char* name, const OObject::Array& objects);

    std::ostream* stream = nullptr;
};

/// Data that ends early or cannot be followed fails the stream; from then on nothing is read.
struct ArgReadBin : ArgReader {
    template <ArchiveValue T>
    void readValue(const char* name, T& value, const char* typeName);
    template <ArchiveValue T>
    void readValues(const char* name, std::vector<T>& values, const char* typeName);
    void readObject(const char* name, OPointer<OObject>& object, const OClass* declared);
    void readObjects(const char* name, OObject::Array& objects, const OClass* declared);
    bool hasBaseVersions() const { return level >= BL_BaseVersions; }

    /// Over data in memory.
    std::istream* stream = nullptr;
    BinLevel level = BL_BaseVersions;
    int depth = 0;
    /// Set by `readBinArchive` when the data was cut or corrupt.
    bool gaveUp = false;

private:
    int readCount(std::size_t smallestItem);
    OPointer<OObject> readInlineRecord(const OClass* declared);
};

enum class BinForm { File, BareRecord };

/// The bytes of `root`, written inline whatever its URL.
String writeBinArchive(OObject& root, BinForm form, const String& path, Dword userVersion);
/// Null when the data is cut or corrupt, which sets `arg.gaveUp`. A file's header sets `arg.userVersion`.
OPointer<OObject> readBinArchive(std::string_view bytes, BinForm form, ArgReadBin& arg);

}  // namespace oo
