#include "object/OObject.h"

#include <cassert>

#include "object/Fields.h"
#include "object/UrlRegistry.h"

namespace oo {
namespace {

template <class Arg>
void visitRootPart(Arg& arg, bool asBase) {
    visitClassPart(OObject::_CLASS, "__superVersion_OObject", arg, asBase, [] {});
}

}  // namespace

constinit OClass OObject::_CLASS{"OObject", sizeof(OObject), nullptr, nullptr};

OObject::~OObject() {
    if (!url_.empty() && findByUrl(url_) == this) removeRefObj(this);
    _unlinkObj();
}

OObject* OObject::createObject(const String& className) {
    const OClass* cls = OClass::fromName(className.c_str(), false);
    return cls ? cls->createObject() : nullptr;
}

void OObject::_objVisit(ArgWriteXml& arg, bool asBase) {
    visitRootPart(arg, asBase);
}

void OObject::_objVisit(ArgReadXml& arg, bool asBase) {
    visitRootPart(arg, asBase);
}

void OObject::_objVisit(ArgWriteBin& arg, bool asBase) {
    visitRootPart(arg, asBase);
}

void OObject::_objVisit(ArgReadBin& arg, bool asBase) {
    visitRootPart(arg, asBase);
}

void OObject::_linkObj() {
    assert(_objListTail ? !_objListTail->_nextObj : !_objListHead);
    _prevObj = std::exchange(_objListTail, this);
    (_prevObj ? _prevObj->_nextObj : _objListHead) = this;
    ++_numObj;
}

void OObject::_unlinkObj() {
    assert(_objListTail && _objListHead);
    assert(!_nextObj || _nextObj->_prevObj == this);
    (_prevObj ? _prevObj->_nextObj : _objListHead) = _nextObj;
    (_nextObj ? _nextObj->_prevObj : _objListTail) = _prevObj;
    assert(!_objListTail || !_objListTail->_nextObj);
    --_numObj;
}

OObject* ooDynamicDownCast(const OClass* cls, OObject* obj) {
    return obj && obj->isA(cls) ? obj : nullptr;
}

}  // namespace oo
