/*
 * Describes each visited field by an attribute on the heap: the visit methods choose its type and
 * kind, and `add` fills in the common part. An attribute holds the address of the field and not
 * its value, so `getObject` answers with what the field holds at the time of the call.
 */
#include "object/Attributes.h"

#include <cstring>

namespace oo {

OObject* ObjAttri::getObject() const {
    // Stays null for an array or a list, whose address leads to a container and not to a single
    // pointer.
    OObject* object = nullptr;
    // The field is a pointer to some subclass, so it is copied and not read through the wrong type.
    if (kind == Object && address) std::memcpy(&object, address, sizeof object);
    return object;
}

// The name and the descriptor are kept as bare pointers, so what they point to must outlive the
// attribute.
template <class Attribute>
Attribute& AttriVisitor::add(OAttribute::Kind kind, const char* name, void* address, Dword flags,
                             ObjectValue* descriptor) {
    auto* attribute = new Attribute;
    attributes.emplace_back(attribute);
    attribute->kind = kind;
    attribute->name = name;
    attribute->address = address;
    attribute->flags = flags;
    attribute->descriptor = descriptor;
    return *attribute;
}

void AttriVisitor::visitMeta(const char* name, void* value, const char* typeName, Dword flags,
                             ObjectValue* descriptor) {
    add<MetaAttri>(OAttribute::Value, name, value, flags, descriptor).typeName = typeName;
}

void AttriVisitor::visitMetaArray(const char* name, void* values, const char* typeName, Dword flags,
                                  ObjectValue* descriptor) {
    add<MetaAttri>(OAttribute::ValueArray, name, values, flags, descriptor).typeName = typeName;
}

void AttriVisitor::visitObject(const char* name, OObject*& object, OClass* cls, Dword flags, ObjectValue* descriptor) {
    // `object` refers to the field's own pointer, so its address is that of the field, from which
    // `getObject` copies.
    add<ObjAttri>(OAttribute::Object, name, &object, flags, descriptor).declaredClass = cls;
}

void AttriVisitor::visitObjArray(const char* name, OObject::Array& objects, OClass* cls, Dword flags,
                                 ObjectValue* descriptor) {
    add<ObjAttri>(OAttribute::ObjectArray, name, &objects, flags, descriptor).declaredClass = cls;
}

void AttriVisitor::visitObjList(const char* name, ObjectList& objects, OClass* cls, Dword flags,
                                ObjectValue* descriptor) {
    add<ObjAttri>(OAttribute::ObjList, name, &objects, flags, descriptor).declaredClass = cls;
}

}  // namespace oo
