/*
 * Decides what a reader may put in a slot: both functions hold the class against the declared one,
 * and answer a mismatch with a loading error and null.
 */
#include "object/ArchiveVisitor.h"

namespace oo {

const OClass* ArgReader::findClassToCreate(const String& className, const OClass* declared) {
    const OClass* named = OClass::fromName(className.c_str(), true);
    if (!named) {
        OObject::addLoadingError(OObject::LE_UnknownClass, className);
        return nullptr;
    }
    // The class to create can differ from the named one, so it is the one checked.
    const OClass* created = named->getCreatedClass();
    if (created && created->isDerivedFrom(declared)) return created;
    OObject::addLoadingError(OObject::LE_Mismatch, className);
    return nullptr;
}

OPointer<OObject> ArgReader::loadReference(const String& url, const OClass* declared) const {
    OPointer<OObject> object = OObject::loadFromFile(fileSystem, url);
    if (!object || object->isA(declared)) return object;
    OObject::addLoadingError(OObject::LE_Mismatch, url);
    return {};
}

}  // namespace oo
