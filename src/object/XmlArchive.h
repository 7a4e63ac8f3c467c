#pragma once

#include <vector>

#include "object/ArchiveVisitor.h"

class TiXmlElement;
class TiXmlNode;

/// The XML archive: an element for each object, and in it an element for each field, named after the field.
namespace oo {

/// Finds the children of one node by name. Each search starts at the last match and wraps around, so fields that are
/// asked for in the order they were written cost one step each.
class XmlCursor {
public:
    explicit XmlCursor(const TiXmlNode* parent = nullptr) : parent_(parent) {}

    const TiXmlNode* CurChild(const char* name);
    const TiXmlElement* CurChildElement(const char* name);

private:
    const TiXmlNode* parent_ = nullptr;
    const TiXmlNode* current_ = nullptr;
};

/// Writes fields as elements of an XML archive.
struct ArgWriteXml : ArgWriter {
    template <ArchiveValue T>
    void writeValue(const char* name, const T& value, const char* typeName);
    template <ArchiveValue T>
    void writeValues(const char* name, const std::vector<T>& values, const char* typeName);
    void writeObject(const char* name, OObject* object);
    void writeObjects(const char* name, const OObject::Array& objects);

    /// The element that is being filled.
    TiXmlNode* target = nullptr;

private:
    ArgWriteXml inside(TiXmlNode* element) const;
};

/// A field without an element keeps its value. So does one whose element is of another type, with a loading error.
struct ArgReadXml : ArgReader {
    template <ArchiveValue T>
    void readValue(const char* name, T& value, const char* typeName);
    template <ArchiveValue T>
    void readValues(const char* name, std::vector<T>& values, const char* typeName);
    void readObject(const char* name, OPointer<OObject>& object, const OClass* declared);
    void readObjects(const char* name, OObject::Array& objects, const OClass* declared);
    static bool hasBaseVersions() { return true; }

    OPointer<OObject> visitObjectOfElem(const TiXmlElement& element, const OClass* declared) const;

    /// Over the element of the object that is being read.
    XmlCursor fields;
};

/// The text of `root`, written inline whatever its URL.
String writeXmlArchive(OObject& root, const String& path, Dword userVersion);
/// Null unless the text is a whole document.
OPointer<OObject> readXmlArchive(const String& text, const String& path, VFileSystemBase* fileSystem);

}  // namespace oo
