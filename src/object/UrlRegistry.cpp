#include "object/UrlRegistry.h"

#include <cassert>

#include "object/OObject.h"

namespace oo {

// Neither container is ever destroyed: a static holder may release a shared object at any point of the exit.
std::map<String, OObject*>& getRefObjMap() {
    static auto* objects = new std::map<String, OObject*>;
    return *objects;
}

std::list<OObject*>& getRefObjects() {
    static auto* objects = new std::list<OObject*>;
    return *objects;
}

void setObjUrl(OObject* obj, const String& url) {
    assert(obj);
    if (!obj->getUrl().empty()) removeRefObj(obj);
    obj->setUrl(url);
    if (!url.empty()) addRefObj(obj);
}

void addRefObj(OObject* obj) {
    assert(!getRefObjMap().contains(obj->getUrl()));
    getRefObjects().push_back(obj);
    getRefObjMap()[obj->getUrl()] = obj;
}

void removeRefObj(OObject* obj) {
    assert(OObject::findByUrl(obj->getUrl()) == obj);
    getRefObjMap().erase(obj->getUrl());
    getRefObjects().remove(obj);
}

OObject* OObject::findByUrl(const String& url) {
    const auto found = getRefObjMap().find(url);
    return found == getRefObjMap().end() ? nullptr : found->second;
}

int OObject::findByClass(std::list<OObject*>& out, const OClass* cls, bool exactFirst) {
    out.clear();
    for (OObject* obj : getRefObjects()) {
        if ((exactFirst && obj->getClass() == cls) || obj->isA(cls)) out.push_back(obj);
    }
    return static_cast<int>(out.size());
}

}  // namespace oo
