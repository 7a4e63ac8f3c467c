#include "object/OClass.h"

#include <cassert>
#include <cstring>
#include <map>

#include "object/Log.h"
#include "object/OObject.h"

namespace oo {
namespace {

constinit OClass* firstRecord = nullptr;
constinit OClass* lastRecord = nullptr;

std::map<String, String>& aliases() {
    static std::map<String, String> classNameByAlias;
    return classNameByAlias;
}

void appendToChain(OClass*& head, OClass* record) {
    OClass** end = &head;
    while (*end) end = &(*end)->sibling;
    *end = record;
}

}  // namespace

void init_gObj() {
    firstRecord = lastRecord = &OObject::_CLASS;
}

void ooClassInit(OClass* newClass, OClass* baseClass, Dword flags, Dword version) {
    assert(newClass);
    newClass->flags = flags;
    newClass->version = version;
    if (!firstRecord) init_gObj();

    if (OClass* existing = OClass::fromName(newClass->className, false)) {
        logNotice(0, "注册类到引擎类库时发现该类已经注册过！如果该类在Lib中这种情况则是正常，类名：%s",
                  newClass->className);
        assert(!newClass->child && !newClass->sibling);
        newClass->master = existing;
    } else if (baseClass) {
        appendToChain(baseClass->child, newClass);
    }
    lastRecord->next = newClass;
    lastRecord = newClass;
}

OClass* OClass::fromName(const char* name, bool useAlias) {
    if (useAlias) {
        if (const auto alias = aliases().find(name); alias != aliases().end()) name = alias->second.c_str();
    }
    OClass* record = firstRecord;
    while (record && std::strcmp(record->className, name) != 0) record = record->next;
    return record;
}

bool OClass::registerAlias(const char* className, const char* alias) {
    aliases()[alias] = className;
    return true;
}

bool OClass::isHidden() const {
    return hasFlags(CF_Hidden) || (hasFlags(CF_DevOnly) && !OObject::bDevMode);
}

OClass* OClass::getBaseClass() const {
    assert(m_funGetBaseClass);
    return m_funGetBaseClass();
}

bool OClass::isDerivedFrom(const OClass* other) const {
    if (!other) return false;
    const OClass* masterThis = master;
    while (masterThis && masterThis != other->master) {
        masterThis = masterThis->m_funGetBaseClass ? masterThis->getBaseClass() : nullptr;
        assert(!masterThis || masterThis->isMaster());
    }
    return masterThis != nullptr;
}

int OClass::findSubs(std::list<OClass*>& out, Dword anyFlags, bool recursive) const {
    const auto before = out.size();
    for (OClass* sub = child; sub; sub = sub->sibling) {
        if (sub->flags & anyFlags) out.push_back(sub);
        if (recursive) sub->findSubs(out, anyFlags, true);
    }
    return static_cast<int>(out.size() - before);
}

int OClass::calcSlaveNum() const {
    int count = 0;
    for (const OClass* record = firstRecord; record; record = record->next) count += record->master == master;
    return count;
}

const OClass* OClass::getCreatedClass() const {
    if (!(flags & (CF_Abstract | CF_Delegating))) return createFunction ? this : nullptr;
    for (const OClass* sub = child; sub; sub = sub->sibling) {
        if (sub->flags & (CF_Creatable | CF_Implementation)) return sub->getCreatedClass();
    }
    return nullptr;
}

OObject* OClass::createObject() const {
    const OClass* created = getCreatedClass();
    if (!created) {
        logError(0, "Trying to create object which is not DECLARE_DYNCREATE or DECLARE_SERIAL: %s.", className);
        assert(0);
        return nullptr;
    }
    return created->createFunction();
}

const OClass* OClass::getArchivedClass() const {
    const OClass* cls = this;
    while (cls->hasFlags(CF_Creatable | CF_Implementation)) {
        cls = cls->getBaseClass();
        assert(cls);
    }
    return cls;
}

}  // namespace oo
