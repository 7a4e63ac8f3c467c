#include "object/UrlRegistry.h"

#include <algorithm>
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
    getRefObjects().push_back(obj);
    assert(getRefObjMap().find(obj->getUrl()) == getRefObjMap().end());
    getRefObjMap()[obj->getUrl()] = obj;
}

void removeRefObj(OObject* obj) {
    {
        const auto it = getRefObjMap().find(obj->getUrl());
        assert(it != getRefObjMap().end());
        // Another object may be shared under a URL that this one only carries.
        if (it != getRefObjMap().end() && it->second == obj) getRefObjMap().erase(it);
    }
    const auto it = std::ranges::find(getRefObjects(), obj);
    assert(it != getRefObjects().end());
    if (it != getRefObjects().end()) getRefObjects().erase(it);
}

OObject* OObject::findByUrl(const String& url) {
    const auto found = getRefObjMap().find(url);
    return found == getRefObjMap().end() ? nullptr : found->second;
}

int OObject::findByClass(std::list<OObject*>& out, const OClass* cls, bool exactFirst) {
    out.clear();
    for (OObject* obj : getRefObjects()) {
        if (exactFirst ? obj->getClass() == cls : obj->isA(cls)) out.push_back(obj);
    }
    return static_cast<int>(out.size());
}

}  // namespace oo
