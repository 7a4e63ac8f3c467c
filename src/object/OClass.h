#pragma once

#include <list>

#include "object/Types.h"

namespace oo {

class OObject;

enum ClassFlag : Dword {
    /// Creating the class creates its first creatable child.
    CF_Abstract = 2,
    CF_Creatable = 4,
    /// Like `CF_Abstract` when creating.
    CF_Delegating = 8,
    /// With `CF_Creatable`: the class stands in for its base, under whose name it is archived.
    CF_Implementation = 16,
    CF_Hidden = 128,
    /// Hidden unless `OObject::bDevMode` is on.
    CF_DevOnly = 256,
    /// Skipped by the binary reader while `OObject::bClientMode` is on.
    CF_SkippedOnClient = 512,
    /// Always skipped by the binary reader.
    CF_Skipped = 1024,
};

/// The run-time record of a class. Records are constants until they are registered, so the order in which static
/// objects are built does not matter to them.
struct OClass {
    using CreateFunction = OObject* (*)();
    using BaseGetter = OClass* (*)();

    constexpr OClass(const char* name, int size, CreateFunction create, BaseGetter base)
        : className(name), instanceSize(size), createFunction(create), m_funGetBaseClass(base) {}
    OClass(const OClass&) = delete;
    OClass& operator=(const OClass&) = delete;

    /// The master record of exactly that name, or null.
    static OClass* fromName(const char* name, bool useAlias);
    static bool registerAlias(const char* className, const char* alias);

    bool hasFlags(Dword wanted) const { return (flags & wanted) == wanted; }
    bool isMaster() const { return master == this; }
    bool isHidden() const;
    /// Not for the root record.
    OClass* getBaseClass() const;
    /// A class is derived from itself.
    bool isDerivedFrom(const OClass* other) const;
    /// Appends the subclasses that have any of the flags, and returns how many.
    int findSubs(std::list<OClass*>& out, Dword anyFlags, bool recursive) const;
    /// How many records stand for this class, the master included.
    int calcSlaveNum() const;

    /// The class of what `createObject` makes; null when it can make nothing.
    const OClass* getCreatedClass() const;
    /// A new object without a reference. Asserts that there is a class to create.
    OObject* createObject() const;
    /// The class under whose name objects of this one are written.
    const OClass* getArchivedClass() const;

    const char* className = nullptr;
    int instanceSize = 0;
    Dword flags = 0;
    Dword version = 0;
    CreateFunction createFunction = nullptr;
    BaseGetter m_funGetBaseClass = nullptr;
    /// The first subclass, and the next subclass of the same base.
    OClass* child = nullptr;
    OClass* sibling = nullptr;
    /// The next record of all, in order of registration.
    OClass* next = nullptr;
    /// The first record registered under this name.
    OClass* master = this;
};

void ooClassInit(OClass* newClass, OClass* baseClass, Dword flags, Dword version);
/// Starts the list of all records with the root record. The first registration calls it.
void init_gObj();

/// Registers a class when the library loads.
struct OO_CLASSINIT {
    OO_CLASSINIT(OClass* newClass, OClass* baseClass, Dword flags, Dword version) {
        ooClassInit(newClass, baseClass, flags, version);
    }
};

}  // namespace oo
