#pragma once

#include <list>
#include <map>

#include "object/Types.h"

/// The objects that are shared under a URL. The registry holds no references: an object leaves it when it dies.
namespace oo {

class OObject;

std::map<String, OObject*>& getRefObjMap();
/// In order of registration.
std::list<OObject*>& getRefObjects();

/// Shares the object under a URL that no other object has; the empty URL ends the sharing.
void setObjUrl(OObject* obj, const String& url);
void addRefObj(OObject* obj);
void removeRefObj(OObject* obj);

}  // namespace oo
