#pragma once

#include <concepts>
#include <utility>

#include "object/OObject.h"

/// What the XML and the binary archive have in common.
namespace oo {

/// The types of field that archives hold by value.
template <class T>
concept ArchiveValue = std::same_as<T, int> || std::same_as<T, unsigned int> || std::same_as<T, Dword> ||
    std::same_as<T, float> || std::same_as<T, String>;

#define OO_FOR_EACH_ARCHIVE_VALUE(APPLY) APPLY(int) APPLY(unsigned int) APPLY(Dword) APPLY(float) APPLY(String)

inline constexpr Dword kNoVersion = static_cast<Dword>(-1);

/// A visitor is copied for each nested object or array, and owns nothing but its path.
struct OArgBase {
    /// Empty for archives in memory.
    String path;
    Dword userVersion = 0;
    /// That of the class whose fields are being visited: a field list may consult it to read an older layout.
    Dword currentVersion = kNoVersion;
};

/// What every archive writer shares, so that a field list can tell writing from reading.
struct ArgWriter : OArgBase {};

/// What every archive reader shares: which class to make for a record, and where a reference to another file leads.
struct ArgReader : OArgBase {
    /// The class to create for a record of that class in a slot of the declared one. When there is none, the slot stays
    /// null and a loading error tells why.
    static const OClass* findClassToCreate(const String& className, const OClass* declared);
    /// What a reference to another file stands for.
    OPointer<OObject> loadReference(const String& url, const OClass* declared) const;

    /// Null: only objects that are already shared can be referred to.
    VFileSystemBase* fileSystem = nullptr;
};

/// Creates an object and reads its fields through `fields`.
template <std::derived_from<ArgReader> Arg>
OPointer<OObject> readInlineObject(const OClass& cls, Dword version, Arg fields) {
    const OPointer<OObject> object = cls.createObject();
    fields.currentVersion = version;
    object->_objVisit(fields, false);
    object->postLoaded(version);
    return object;
}

/// Hides an object's URL for a while, so that the root of an archive is written out and not as a reference to itself.
class InlineScope {
public:
    explicit InlineScope(OObject& object) : object_(object), url_(object.getUrl()) { object.setUrl({}); }
    InlineScope(const InlineScope&) = delete;
    InlineScope& operator=(const InlineScope&) = delete;
    ~InlineScope() { object_.setUrl(std::move(url_)); }

private:
    OObject& object_;
    String url_;
};

}  // namespace oo
