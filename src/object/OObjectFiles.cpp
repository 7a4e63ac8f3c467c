#include <algorithm>
#include <cassert>
#include <utility>
#include <vector>

#include "object/Attributes.h"
#include "object/BinArchive.h"
#include "object/Log.h"
#include "object/OObject.h"
#include "object/StringHelpers.h"
#include "object/UrlRegistry.h"
#include "object/VFileSystem.h"
#include "object/XmlArchive.h"

namespace oo {
namespace {

OObject::LoadingErrorCallback& loadingErrorCallback() {
    static OObject::LoadingErrorCallback callback;
    return callback;
}

/// The files that are being read, outermost first.
std::vector<String>& loadingPaths() {
    static std::vector<String> paths;
    return paths;
}

bool isBeingLoaded(const String& path) {
    return std::ranges::any_of(loadingPaths(),
                               [&](const String& other) { return uString::stricmp(other.c_str(), path.c_str()) == 0; });
}

OPointer<OObject> readBinFile(const String& bytes, const String& path, VFileSystemBase* fs, Dword* userVersion) {
    ArgReadBin arg;
    arg.path = path;
    arg.fileSystem = fs;
    OPointer<OObject> root = readBinArchive(bytes, BinForm::File, arg);
    if (userVersion) *userVersion = arg.userVersion;
    if (arg.gaveUp) {
        logError(0, "[OObject::loadFromFile]未知错误！，Path:%s", path.c_str());
        OObject::addLoadingError(OObject::LE_Failed, path);
    }
    return root;
}

/// The object shared under the path, or else what `read` makes of the file's bytes, shared from now on.
template <class Read>
OObject* loadShared(VFileSystemBase* fs, const String& path, Read read) {
    if (OObject* shared = OObject::findByUrl(path)) return shared;
    if (!fs || path.empty() || !fs->testFile(path)) return nullptr;
    if (isBeingLoaded(path)) {
        logError(0, "Found circle-reference when loading '%s'", path.c_str());
        return nullptr;
    }

    loadingPaths().push_back(path);
    OPointer<OObject> root = read(fs->readFile(path));
    loadingPaths().pop_back();

    if (!root) {
        logError(0, "从文件中装载对象失败！path: %s", path.c_str());
        return nullptr;
    }
    setObjUrl(root, path);
    logInfo(0, "Object loaded from '%s', Ref=%d", path.c_str(), root->getRef());
    return root.detach();
}

/// What the single object fields hold.
std::vector<OObject*> heldObjects(OObject& holder) {
    AttriVisitor visitor;
    holder._objVisit(visitor);
    std::vector<OObject*> objects;
    for (const OAttribute* attribute : visitor.attributes) {
        if (OObject* object = attribute->getObject()) objects.push_back(object);
    }
    return objects;
}

}  // namespace

OObject* OObject::loadFromFile(VFileSystemBase* fs, const String& path, Dword* userVersion) {
    return loadShared(fs, path, [&](const String& bytes) {
        return bytes.starts_with('<') ? readXmlArchive(bytes, path, fs) : readBinFile(bytes, path, fs, userVersion);
    });
}

OObject* OObject::loadFromXml(VFileSystemBase* fs, const String& path, Dword*) {
    return loadShared(fs, path, [&](const String& bytes) { return readXmlArchive(bytes, path, fs); });
}

OObject* OObject::loadFromBin(VFileSystemBase* fs, const String& path, Dword* userVersion) {
    return loadShared(fs, path, [&](const String& bytes) { return readBinFile(bytes, path, fs, userVersion); });
}

OObject* OObject::importObject(VFileSystemBase* fs, const String& path) {
    Dword userVersion = 0;
    const OPointer<OObject> loaded = loadFromFile(fs, path, &userVersion);
    return cloneObject(loaded, userVersion);
}

OObject* OObject::cloneObject(OObject* obj, Dword userVersion) {
    return cloneObject(obj, nullptr, userVersion);
}

OObject* OObject::cloneObject(OObject* obj, OObject* target, Dword userVersion) {
    if (!obj) return nullptr;
    const String record = writeBinArchive(*obj, BinForm::BareRecord, {}, userVersion);
    if (target) target->release();
    ArgReadBin arg;
    arg.userVersion = userVersion;
    return readBinArchive(record, BinForm::BareRecord, arg).detach();
}

bool OObject::saveToXml(VFileSystemBase* fs, const String& path, Dword userVersion) {
    return fs && !path.empty() && fs->writeFile(path, writeXmlArchive(*this, path, userVersion));
}

bool OObject::saveToBin(VFileSystemBase* fs, const String& path, Dword userVersion) {
    return fs && !path.empty() && fs->writeFile(path, writeBinArchive(*this, BinForm::File, path, userVersion));
}

bool OObject::saveToFile(VFileSystemBase* fs, const String& path, FileType type, Dword userVersion) {
    return type == FT_Xml ? saveToXml(fs, path, userVersion) : saveToBin(fs, path, userVersion);
}

bool OObject::saveUrlObjects(VFileSystemBase* fs, bool recursive, FileType type, Dword userVersion) {
    bool saved = true;
    for (OObject* held : heldObjects(*this)) {
        // A copy, because the save hides the object's own URL.
        const String url = held->getUrl();
        if (!url.empty() && !held->saveToFile(fs, url, type, userVersion)) saved = false;
        if (recursive && !held->saveUrlObjects(fs, true, type, userVersion)) saved = false;
    }
    return saved;
}

bool OObject::hasObject(const OObject* obj, bool deep) {
    assert(obj);
    return std::ranges::any_of(heldObjects(*this),
                               [&](OObject* held) { return held == obj || (deep && held->hasObject(obj, true)); });
}

OObject::LoadingErrorCallback OObject::registerLoadingErrorCallback(LoadingErrorCallback callback) {
    return std::exchange(loadingErrorCallback(), std::move(callback));
}

void OObject::addLoadingError(LoadingErrorCode code, const String& text) {
    if (const auto& callback = loadingErrorCallback()) callback(code, text);
}

}  // namespace oo
