/*
 * Turns a tree of objects into XML text and back. To write, an object is visited with an
 * ArgWriteXml that is aimed at its element, and a nested object or array gets a writer of its own,
 * one level deeper. Reading mirrors this: ArgReadXml looks fields up through a cursor over the
 * object's element and makes nested objects from theirs. An element's Store attribute tells
 * whether the object is null, inline with its fields, or a reference by URL. Damage inside a
 * parsed document is reported as loading errors while the reading goes on.
 */
#include "object/XmlArchive.h"

#include <tinyxml.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/io/XmlDocument.h"
#include "object/Log.h"
#include "object/StringHelpers.h"

namespace oo {
namespace {

constexpr int kXmlFormat = 2;
constexpr const char* kItem = "Item";
constexpr const char* kValueArray = "MetaArray";
constexpr const char* kObjectArray = "ObjArray";
// Accepted when reading; the writer makes ObjArray.
constexpr const char* kObjectList = "ObjList";

// The parent owns the new element, so the pointer lives as long as the document and must not be
// deleted.
TiXmlElement* appendElement(TiXmlNode* parent, const char* name) {
    return parent->LinkEndChild(new TiXmlElement(name))->ToElement();
}

TiXmlElement* appendField(TiXmlNode* parent, const char* name, const char* typeName) {
    TiXmlElement* element = appendElement(parent, name);
    element->SetAttribute("Class", typeName);
    return element;
}

/// Null, with a loading error, when the attribute is missing.
const char* requireAttribute(const TiXmlElement& element, const char* attribute) {
    const char* text = element.Attribute(attribute);
    if (!text) OObject::addLoadingError(OObject::LE_Mismatch, element.Value());
    return text;
}

// A missing or unreadable attribute leaves the output variable alone, so the fallback comes back
// as it was passed in.
int intAttribute(const TiXmlElement& element, const char* attribute, int fallback) {
    element.QueryIntAttribute(attribute, &fallback);
    return fallback;
}

/// The field's element, if it has one and that is of one of the types.
const TiXmlElement* findField(XmlCursor& fields, const char* name, std::initializer_list<std::string_view> typeNames) {
    const TiXmlElement* element = fields.CurChildElement(name);
    if (!element) return nullptr;
    const char* typeName = element->Attribute("Class");
    // An element without Class counts as a mismatch too.
    if (typeName && std::ranges::find(typeNames, typeName) != typeNames.end()) return element;
    OObject::addLoadingError(OObject::LE_Mismatch, name);
    return nullptr;
}

/// Whether the text is one value of the type and nothing else, as the writer writes it. The reader still takes what it
/// can of any other text, but reports it: "12abc", "" or "1.5e3" in an int field is damage, not a number.
template <ArchiveValue T>
bool isWholeValue(const char* text) {
    if constexpr (std::is_same_v<T, String>) {
        return true;
    } else {
        // The strto functions skip leading spaces, and for empty text they leave `end` on the
        // terminator, which the last test would take for a whole value.
        if (!*text || std::isspace(static_cast<unsigned char>(*text))) return false;
        char* end = nullptr;
        // These functions set errno on overflow but do not clear it, so an old ERANGE would
        // condemn a good number.
        errno = 0;
        bool fits = true;
        if constexpr (std::is_same_v<T, float>) {
            std::strtod(text, &end);
        } else if constexpr (std::is_same_v<T, int>) {
            const long value = std::strtol(text, &end, 10);
            // Where long has 64 bits, 2147483648 parses without ERANGE and is caught here.
            fits = value >= INT_MIN && value <= INT_MAX;
        } else {
            // Base 0 lets a Dword be written as "0x1F". A minus sign has to be refused by hand,
            // because strtoul accepts it and wraps the value around.
            const unsigned long value = std::strtoul(text, &end, std::is_same_v<T, Dword> ? 0 : 10);
            fits = *text != '-' && value <= UINT_MAX;
        }
        return fits && errno != ERANGE && *end == '\0';
    }
}

template <ArchiveValue T>
void parseValue(const char* name, const char* text, T& value) {
    cString::parse(text, value);
    if (!isWholeValue<T>(text)) OObject::addLoadingError(OObject::LE_Mismatch, name);
}

// The pointers lead into the document and are good while it lives. Children with other names are
// passed over.
std::vector<const TiXmlElement*> itemsOf(const TiXmlElement& array) {
    std::vector<const TiXmlElement*> items;
    for (const auto* item = array.FirstChildElement(kItem); item; item = item->NextSiblingElement(kItem))
        items.push_back(item);
    return items;
}

}  // namespace

// With children A, B, C and the last match at B, asking for C takes one step, while asking for A
// runs off the end and starts again from the first child. The last match is itself tried first, so
// the same name asked twice gives the same node. The parent must not be null.
const TiXmlNode* XmlCursor::CurChild(const char* name) {
    const TiXmlNode* found = current_;
    if (found && std::string_view(found->Value()) != name) found = found->NextSibling(name);
    if (!found) found = parent_->FirstChild(name);
    // A miss leaves the place as it was, so a field that is absent does not spoil the search for
    // the next one.
    if (found) current_ = found;
    return found;
}

const TiXmlElement* XmlCursor::CurChildElement(const char* name) {
    const TiXmlNode* child = CurChild(name);
    if (!child) return nullptr;
    // The value of a comment or text node is its text, which can equal the name; the search then
    // moves on to a real element.
    return child->ToElement() ? child->ToElement() : child->NextSiblingElement(name);
}

template <ArchiveValue T>
void ArgWriteXml::writeValue(const char* name, const T& value, const char* typeName) {
    appendField(target, name, typeName)->SetAttribute("Value", cString::toString(value).c_str());
}

template <ArchiveValue T>
void ArgWriteXml::writeValues(const char* name, const std::vector<T>& values, const char* typeName) {
    // The array's own element is marked MetaArray, and the value's type goes on each item.
    ArgWriteXml items = inside(appendField(target, name, kValueArray));
    for (const T& value : values) items.writeValue(kItem, value, typeName);
}

void ArgWriteXml::writeObject(const char* name, OObject* object) {
    TiXmlElement* element = appendElement(target, name);
    if (!object) return element->SetAttribute("Store", OObject::storeNull);

    // Runs before the URL is looked at, so a URL that changes in this call decides how the object
    // is stored. A null object gets neither this call nor `postSaved`.
    object->beforeSaved();
    if (object->getUrl().empty()) {
        // Name and version have to come from the same class, because the reader uses the version
        // for the class it finds by that name.
        const OClass* cls = object->getClass()->getArchivedClass();
        element->SetAttribute("Store", OObject::storeInline);
        element->SetAttribute("Class", cls->className);
        element->SetAttribute("Version", static_cast<int>(cls->version));
        ArgWriteXml fields = inside(element);
        object->_objVisit(fields, false);
    } else {
        element->SetAttribute("Store", OObject::storeUrl);
        element->SetAttribute("Ref", object->getUrl().c_str());
    }
    object->postSaved();
}

void ArgWriteXml::writeObjects(const char* name, const OObject::Array& objects) {
    ArgWriteXml items = inside(appendField(target, name, kObjectArray));
    for (OObject* object : objects) items.writeObject(kItem, object);
}

// Carries the path and user version over to a writer that differs in its target alone.
ArgWriteXml ArgWriteXml::inside(TiXmlNode* element) const {
    return {{{path, userVersion}}, element};
}

template <ArchiveValue T>
void ArgReadXml::readValue(const char* name, T& value, const char* typeName) {
    // A missing element ends here without an error, a missing Value with one; both leave `value`
    // untouched.
    const TiXmlElement* element = findField(fields, name, {typeName});
    if (const char* text = element ? requireAttribute(*element, "Value") : nullptr) parseValue(name, text, value);
}

template <ArchiveValue T>
void ArgReadXml::readValues(const char* name, std::vector<T>& values, const char*) {
    const TiXmlElement* array = findField(fields, name, {kValueArray});
    if (!array) return;
    // Items gather in a vector of their own, so one without a Value leaves the field's old
    // contents whole. Badly formed text is reported but does not stop the loop.
    std::vector<T> read;
    for (const TiXmlElement* item : itemsOf(*array)) {
        const char* text = requireAttribute(*item, "Value");
        if (!text) return;
        parseValue(kItem, text, read.emplace_back());
    }
    values = std::move(read);
}

void ArgReadXml::readObject(const char* name, OPointer<OObject>& object, const OClass* declared) {
    const TiXmlElement* element = fields.CurChildElement(name);
    if (!element) return;
    // From here on the old object is gone: an element that cannot be read leaves the field null,
    // unlike a plain value, which is kept.
    object = nullptr;
    object = visitObjectOfElem(*element, declared);
}

void ArgReadXml::readObjects(const char* name, OObject::Array& objects, const OClass* declared) {
    const TiXmlElement* array = findField(fields, name, {kObjectArray, kObjectList});
    if (!array) return;
    objects.clear();
    // An item that fails to load is still added, as null, so the others keep their places: a bad
    // second item of three gives object, null, object.
    for (const TiXmlElement* item : itemsOf(*array)) objects.push_back(visitObjectOfElem(*item, declared));
}

OPointer<OObject> ArgReadXml::visitObjectOfElem(const TiXmlElement& element, const OClass* declared) const {
    // An element without Store reads as null and raises no error; an unknown number does raise
    // one.
    const int store = intAttribute(element, "Store", OObject::storeNull);
    if (store == OObject::storeInline) {
        const char* className = requireAttribute(element, "Class");
        if (const OClass* cls = className ? findClassToCreate(className, declared) : nullptr) {
            const auto version = static_cast<Dword>(intAttribute(element, "Version", 0));
            // The nested reader takes over this one's settings but gets a new cursor, so reading
            // the inner fields does not move the outer object's place.
            return readInlineObject(*cls, version, ArgReadXml{*this, XmlCursor(&element)});
        }
    } else if (store == OObject::storeUrl) {
        if (const char* url = requireAttribute(element, "Ref")) return loadReference(url, declared);
    } else if (store != OObject::storeNull) {
        OObject::addLoadingError(OObject::LE_BadStore, "Load object in xml file failed: store != OObject::storeNull");
    }
    return {};
}

String writeXmlArchive(OObject& root, const String& path, Dword userVersion) {
    TiXmlDocument document;
    // Has to live until the writing is done: without it, a root that has a URL would be stored as
    // a mere reference.
    const InlineScope written(root);
    ArgWriteXml{{{path, userVersion}}, &document}.writeObject("Object", &root);

    TiXmlPrinter printer;
    // Leaves out indentation and line breaks.
    printer.SetStreamPrinting();
    document.Accept(&printer);
    // For user version 3 the text begins `<!--XmlFormat=2--><!--Version=3-->`. The reader below
    // goes straight to the root element and does not look at these comments.
    return uString::format("<!--XmlFormat=%d--><!--Version=%d-->", kXmlFormat, static_cast<int>(userVersion)) +
           printer.CStr();
}

OPointer<OObject> readXmlArchive(const String& text, const String& path, VFileSystemBase* fileSystem) {
    TiXmlDocument document;
    if (!lanehold::parseXml(text, document)) {
        logError(0, "从文件中装载对象失败！path: %s，错误信息：%s", path.c_str(), document.ErrorDesc());
        return {};
    }
    // A document may parse and still hold no element; that gives null without a log line.
    if (!document.RootElement()) return {};
    const ArgReadXml arg{{{path}, fileSystem}, XmlCursor(&document)};
    return arg.visitObjectOfElem(*document.RootElement(), &OObject::_CLASS);
}

// The templates are defined in this source file, so each value type must be instantiated here or
// its users will not link.
#define OO_INSTANTIATE_XML_VALUE(T)                                                          \
    template void ArgWriteXml::writeValue(const char*, const T&, const char*);               \
    template void ArgWriteXml::writeValues(const char*, const std::vector<T>&, const char*); \
    template void ArgReadXml::readValue(const char*, T&, const char*);                       \
    template void ArgReadXml::readValues(const char*, std::vector<T>&, const char*);
OO_FOR_EACH_ARCHIVE_VALUE(OO_INSTANTIATE_XML_VALUE)

}  // namespace oo
