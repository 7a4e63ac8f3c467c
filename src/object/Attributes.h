#pragma once

#include <list>

#include "object/OObject.h"

/// Descriptions of an object's fields, for code that walks objects without knowing their classes.
namespace oo {

class ObjectValue;

using ObjectList = std::list<OPointer<OObject>>;

/// A visitor of field lists that is not an archive. It is given the fields themselves, as if they held `OObject`s, and
/// must not store an object of another class than `cls` in them.
class ArgBase {
public:
    virtual ~ArgBase() = default;
    virtual void visitMeta(const char* name, void* value, const char* typeName, Dword flags,
                           ObjectValue* descriptor) = 0;
    virtual void visitMetaArray(const char* name, void* values, const char* typeName, Dword flags,
                                ObjectValue* descriptor) = 0;
    virtual void visitObject(const char* name, OObject*& object, OClass* cls, Dword flags, ObjectValue* descriptor) = 0;
    virtual void visitObjArray(const char* name, OObject::Array& objects, OClass* cls, Dword flags,
                               ObjectValue* descriptor) = 0;
    virtual void visitObjList(const char* name, ObjectList& objects, OClass* cls, Dword flags,
                              ObjectValue* descriptor) = 0;
};

/// One field of one object; it must not outlive that object.
class OAttribute : public OUnknown {
public:
    enum Kind : int { None = -1, Value = 0, ValueArray = 1, Object = 2, ObjectArray = 3, ObjList = 4 };

    OAttribute& operator=(const OAttribute&) = delete;
    void doRelease() override { delete this; }
    /// What a single object field holds; null for every other kind.
    virtual OObject* getObject() const { return nullptr; }

    Kind kind = None;
    const char* name = nullptr;
    Dword flags = 0;
    ObjectValue* descriptor = nullptr;
    void* address = nullptr;
};

/// A field of plain values, with the name of their type.
class MetaAttri : public OAttribute {
public:
    const char* typeName = nullptr;
};

/// A field that holds objects, with the class it declares.
class ObjAttri : public OAttribute {
public:
    OObject* getObject() const override;

    OClass* declaredClass = nullptr;
};

/// Collects an attribute for each field, in field order.
class AttriVisitor : public ArgBase {
public:
    void visitMeta(const char* name, void* value, const char* typeName, Dword flags, ObjectValue* descriptor) override;
    void visitMetaArray(const char* name, void* values, const char* typeName, Dword flags,
                        ObjectValue* descriptor) override;
    void visitObject(const char* name, OObject*& object, OClass* cls, Dword flags, ObjectValue* descriptor) override;
    void visitObjArray(const char* name, OObject::Array& objects, OClass* cls, Dword flags,
                       ObjectValue* descriptor) override;
    void visitObjList(const char* name, ObjectList& objects, OClass* cls, Dword flags,
                      ObjectValue* descriptor) override;

    std::list<OPointer<OAttribute>> attributes;

private:
    template <class Attribute>
    Attribute& add(OAttribute::Kind kind, const char* name, void* address, Dword flags, ObjectValue* descriptor);
};

}  // namespace oo
