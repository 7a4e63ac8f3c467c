#pragma once

#include <concepts>
#include <utility>
#include <vector>

#include "object/Attributes.h"
#include "object/BinArchive.h"
#include "object/Log.h"
#include "object/OObject.h"
#include "object/XmlArchive.h"

/// A class lists its saved fields once, in its source, and every kind of visitor runs that list:
///
///     OO_DEFINE_CLASS(TrapSave) {
///         oo::visitField("trapID", trapID, arg);
///         oo::visitField("trapName", trapName, arg);
///     }
///
/// The order is part of the binary format, and the names are part of the XML format.
namespace oo {

/// The list type behind a record class's `Array`.
template <class T>
struct OArray {
    using Type = std::vector<T>;
};

template <class Arg>
concept Writer = std::derived_from<Arg, ArgWriter>;
template <class Arg>
concept Reader = std::derived_from<Arg, ArgReader>;

template <ArchiveValue T, class Arg>
void visitMeta(const char* name, T& value, const char* typeName, Arg& arg, Dword flags = 0,
               ObjectValue* descriptor = nullptr) {
    if constexpr (Writer<Arg>) {
        arg.writeValue(name, value, typeName);
    } else if constexpr (Reader<Arg>) {
        arg.readValue(name, value, typeName);
    } else {
        arg.visitMeta(name, &value, typeName, flags, descriptor);
    }
}

template <ArchiveValue T, class Arg>
void visitMetaArray(const char* name, std::vector<T>& values, const char* typeName, Arg& arg, Dword flags = 0,
                    ObjectValue* descriptor = nullptr) {
    if constexpr (Writer<Arg>) {
        arg.writeValues(name, values, typeName);
    } else if constexpr (Reader<Arg>) {
        arg.readValues(name, values, typeName);
    } else {
        arg.visitMetaArray(name, &values, typeName, flags, descriptor);
    }
}

/// The field owns one reference to what it points at. `cls` is `T` or a subclass: readers refuse anything else.
template <class T, class Arg>
void visitObject(const char* name, T*& object, OClass* cls, Arg& arg, Dword flags = 0,
                 ObjectValue* descriptor = nullptr) {
    if constexpr (Writer<Arg>) {
        arg.writeObject(name, object);
    } else if constexpr (Reader<Arg>) {
        OPointer<OObject> slot;
        slot.pointerRef() = std::exchange(object, nullptr);
        arg.readObject(name, slot, cls);
        object = static_cast<T*>(std::exchange(slot.pointerRef(), nullptr));
    } else {
        arg.visitObject(name, reinterpret_cast<OObject*&>(object), cls, flags, descriptor);
    }
}

template <class T>
T*& _convertObjPtr(OPointer<T>& holder) {
    return holder.pointerRef();
}

template <class To, class From>
std::vector<OPointer<To>> convertArray(const std::vector<OPointer<From>>& objects) {
    std::vector<OPointer<To>> converted;
    converted.reserve(objects.size());
    for (From* object : objects) converted.emplace_back(static_cast<To*>(object));
    return converted;
}

template <class T, class Arg>
void visitObjArray(const char* name, std::vector<OPointer<T>>& objects, OClass* cls, Arg& arg, Dword flags = 0,
                   ObjectValue* descriptor = nullptr) {
    if constexpr (Writer<Arg>) {
        arg.writeObjects(name, convertArray<OObject>(objects));
    } else if constexpr (Reader<Arg>) {
        OObject::Array slots = convertArray<OObject>(objects);
        arg.readObjects(name, slots, cls);
        objects = convertArray<T>(slots);
    } else {
        arg.visitObjArray(name, reinterpret_cast<OObject::Array&>(objects), cls, flags, descriptor);
    }
}

/// What the XML archive calls each type of value.
template <ArchiveValue T>
constexpr const char* kTypeName = std::same_as<T, int>            ? "int"
                                  : std::same_as<T, unsigned int> ? "unsigned int"
                                  : std::same_as<T, Dword>        ? "Dword"
                                  : std::same_as<T, float>        ? "float"
                                                                  : "String";

/// `visitField` takes the kind of visit, and the type name or the class, from the type of the field.
template <ArchiveValue T, class Arg>
void visitField(const char* name, T& value, Arg& arg) {
    visitMeta(name, value, kTypeName<T>, arg);
}

template <ArchiveValue T, class Arg>
void visitField(const char* name, std::vector<T>& values, Arg& arg) {
    visitMetaArray(name, values, kTypeName<T>, arg);
}

template <class T, class Arg>
void visitField(const char* name, OPointer<T>& object, Arg& arg) {
    visitObject(name, _convertObjPtr(object), T::_CLASS.master, arg);
}

template <class T, class Arg>
void visitField(const char* name, std::vector<OPointer<T>>& objects, Arg& arg) {
    visitObjArray(name, objects, T::_CLASS.master, arg);
}

/// A binary record has no field names, so a stand-in that will be read back as its base must write only that base.
template <class Arg>
bool writesOnlyItsBase(const OClass& cls) {
    if (!std::same_as<Arg, ArgWriteBin> || !cls.hasFlags(CF_Creatable | CF_Implementation)) return false;
    return cls.getArchivedClass()->getCreatedClass() != &cls;
}

/// Archives the fields that one class adds to an object. The object's record holds the version of its own class only,
/// so each base puts its version before its fields.
template <class Arg, class FieldList>
void visitClassPart(const OClass& cls, const char* versionField, Arg& arg, bool asBase, FieldList fieldList) {
    const Dword outerVersion = arg.currentVersion;
    if constexpr (Writer<Arg>) {
        arg.currentVersion = cls.version;
        if (asBase) visitField(versionField, arg.currentVersion, arg);
    } else {
        if (asBase) arg.currentVersion = 0;
        if (asBase && arg.hasBaseVersions()) visitField(versionField, arg.currentVersion, arg);
        if (arg.currentVersion > cls.version) {
            logWarning(0, "从文件中读取的类版本比本程序更新！Class: %s, CurVer: %d, ReadVer: %d, Path: %s",
                       cls.className, static_cast<int>(cls.version), static_cast<int>(arg.currentVersion),
                       arg.path.c_str());
        }
    }
    fieldList();
    arg.currentVersion = outerVersion;
}

}  // namespace oo

#define OO_DEFINE_ARCHIVE_VISIT(T, Arg)                                                                \
    void T::_objVisit(::oo::Arg& arg, bool asBase) {                                                   \
        if (!asBase && ::oo::writesOnlyItsBase<::oo::Arg>(_CLASS)) return Base::_objVisit(arg, false); \
        Base::_objVisit(arg, true);                                                                    \
        ::oo::visitClassPart(_CLASS, "__superVersion_" #T, arg, asBase, [&] { T##_objVisit(arg); });   \
    }

/// Registers a class and opens its field list, in which the visitor is called `arg`.
#define OO_DEFINE_CLASS_WITH(T, create, flags, version)                                      \
    constinit ::oo::OClass T::_CLASS{#T, sizeof(T), create, &T::getBaseClass};               \
    static const ::oo::OO_CLASSINIT _init_##T(&T::_CLASS, &T::Base::_CLASS, flags, version); \
    OO_DEFINE_ARCHIVE_VISIT(T, ArgWriteXml)                                                  \
    OO_DEFINE_ARCHIVE_VISIT(T, ArgReadXml)                                                   \
    OO_DEFINE_ARCHIVE_VISIT(T, ArgWriteBin)                                                  \
    OO_DEFINE_ARCHIVE_VISIT(T, ArgReadBin)                                                   \
    void T::_objVisit(::oo::ArgBase& arg) {                                                  \
        Base::_objVisit(arg);                                                                \
        T##_objVisit(arg);                                                                   \
    }                                                                                        \
    template <class Arg>                                                                     \
    void T::T##_objVisit([[maybe_unused]] Arg& arg)

#define OO_DEFINE_CLASS(T) OO_DEFINE_CLASS_WITH(T, &T::createObject, ::oo::CF_Creatable, 0)
#define OO_DEFINE_ABSTRACT_CLASS(T) OO_DEFINE_CLASS_WITH(T, nullptr, ::oo::CF_Abstract, 0)
