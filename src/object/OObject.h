#pragma once

#include <functional>
#include <list>
#include <utility>
#include <vector>

#include "object/OClass.h"
#include "object/OPointer.h"
#include "object/OUnknown.h"
#include "object/Types.h"

namespace oo {

class ArgBase;
class OAttribute;
class VFileSystemBase;
struct ArgReadBin;
struct ArgReadXml;
struct ArgWriteBin;
struct ArgWriteXml;

enum FileType : int { FT_Xml = 0, FT_Bin = 1 };

/// Base of every object that can be archived. A subclass names it, or another subclass, as its first base and opens
/// with `OO_DECLARE_CLASS`; object/Fields.h shows how its source lists the saved fields.
///
/// An object loaded from a file is shared under that path, its URL, for as long as it lives, and a field that holds
/// such an object is archived as a reference to the file.
class OObject : public OUnknown {
public:
    using Array = std::vector<OPointer<OObject>>;

    /// How an archive holds the object of a slot.
    enum Store : int { storeInline = 0, storeUrl = 1, storeNull = 2 };

    enum LoadingErrorCode : int {
        LE_BadStore = 2,
        /// A field or an object that is not what its class declares. It reads as absent or null.
        LE_Mismatch = 3,
        LE_UnknownClass = 4,
        /// The reading had to be given up.
        LE_Failed = 5,
    };
    using LoadingErrorCallback = std::function<void(LoadingErrorCode, const String& text)>;

    OObject() { _linkObj(); }
    /// The URL is the object's identity, and is never copied.
    OObject(const OObject& other) : OUnknown(other) { _linkObj(); }
    OObject& operator=(const OObject&) { return *this; }
    ~OObject() override;

    virtual OClass* getClass() const { return &_CLASS; }
    bool isA(const OClass* cls) const { return getClass()->isDerivedFrom(cls); }
    /// Null for an unknown name; aliases do not count.
    static OObject* createObject(const String& className);

    /// Run the field lists of the bases and then the class's own.
    virtual void _objVisit(ArgWriteXml& arg, bool asBase);
    virtual void _objVisit(ArgReadXml& arg, bool asBase);
    virtual void _objVisit(ArgWriteBin& arg, bool asBase);
    virtual void _objVisit(ArgReadBin& arg, bool asBase);
    virtual void _objVisit(ArgBase&) {}

    virtual void postEdited(OAttribute*) {}
    virtual void postLoaded(Dword /*version*/) { postLoaded(); }
    virtual void postLoaded() {}
    virtual void postSaved() {}
    virtual void beforeSaved() {}

    const String& getUrl() const { return url_; }
    /// Only stores the text; `setObjUrl` also shares the object under it.
    void setUrl(String url) { url_ = std::move(url); }
    static OObject* findByUrl(const String& url);
    /// Replaces `out` by the shared objects of exactly that class, or else of that class or a subclass, and returns
    /// how many there are.
    static int findByClass(std::list<OObject*>& out, const OClass* cls, bool exactFirst);
    /// Whether a single object field holds `obj`; arrays are not searched.
    bool hasObject(const OObject* obj, bool deep);

    /// Each gives the object shared under the path, or else a new one without a reference, or null. Only a binary
    /// archive tells its user version. `loadFromFile` chooses the format by the first byte.
    static OObject* loadFromFile(VFileSystemBase* fs, const String& path, Dword* userVersion = nullptr);
    static OObject* loadFromXml(VFileSystemBase* fs, const String& path, Dword* userVersion = nullptr);
    static OObject* loadFromBin(VFileSystemBase* fs, const String& path, Dword* userVersion = nullptr);
    /// A private copy of the file's object.
    static OObject* importObject(VFileSystemBase* fs, const String& path);

    /// A new object without a reference or a URL. What `obj` holds inline is copied, what it holds by URL is shared.
    static OObject* cloneObject(OObject* obj, Dword userVersion = 0);
    /// The same, giving up one reference to `target`, whose place the copy takes.
    static OObject* cloneObject(OObject* obj, OObject* target, Dword userVersion);

    /// A save that fails leaves the old file as it was.
    bool saveToXml(VFileSystemBase* fs, const String& path, Dword userVersion = 0);
    bool saveToBin(VFileSystemBase* fs, const String& path, Dword userVersion = 0);
    bool saveToFile(VFileSystemBase* fs, const String& path, FileType type, Dword userVersion = 0);
    /// Saves each object that a single object field holds by URL to its own file.
    bool saveUrlObjects(VFileSystemBase* fs, bool recursive, FileType type, Dword userVersion = 0);

    /// Returns the callback that it replaces.
    static LoadingErrorCallback registerLoadingErrorCallback(LoadingErrorCallback callback);
    static void addLoadingError(LoadingErrorCode code, const String& text);

    static OClass _CLASS;
    static inline bool bDevMode = false;
    static inline bool bClientMode = false;

    /// Progress of the next object array that is read from a binary archive; that read clears all three.
    static inline void (*onReadObjectsNumCallback)(void* argument, int count) = nullptr;
    static inline void (*onReadObjectsItemCallback)(void* argument, OObject* object) = nullptr;
    static inline void* onReadObjectsCallbackArg = nullptr;

    /// The living objects in order of construction, for hunting leaks.
    static inline OObject* _objListHead = nullptr;
    static inline OObject* _objListTail = nullptr;
    static inline int _numObj = 0;
    OObject* nextLiving() const { return _nextObj; }

private:
    void _linkObj();
    void _unlinkObj();

    String url_;
    OObject* _nextObj = nullptr;
    OObject* _prevObj = nullptr;
};

/// `obj` when it is of that class or a subclass, else null.
OObject* ooDynamicDownCast(const OClass* cls, OObject* obj);

template <class T>
T* objectCast(OObject* obj) {
    return static_cast<T*>(ooDynamicDownCast(&T::_CLASS, obj));
}

}  // namespace oo

/// Opens the body of a class that cannot be created by name. What follows is public.
#define OO_DECLARE_ABSTRACT_CLASS(T, B)                           \
public:                                                           \
    using Base = B;                                               \
    using Array = std::vector<::oo::OPointer<T>>;                 \
    static ::oo::OClass _CLASS;                                   \
    static ::oo::OClass* getBaseClass() {                         \
        return B::_CLASS.master;                                  \
    }                                                             \
    ::oo::OClass* getClass() const override {                     \
        return _CLASS.master;                                     \
    }                                                             \
    void _objVisit(::oo::ArgWriteXml& arg, bool asBase) override; \
    void _objVisit(::oo::ArgReadXml& arg, bool asBase) override;  \
    void _objVisit(::oo::ArgWriteBin& arg, bool asBase) override; \
    void _objVisit(::oo::ArgReadBin& arg, bool asBase) override;  \
    void _objVisit(::oo::ArgBase& arg) override;                  \
    template <class Arg>                                          \
    void T##_objVisit(Arg& arg)

/// Opens the body of a class that archives can create. What follows is public.
#define OO_DECLARE_CLASS(T, B)             \
public:                                    \
    static ::oo::OObject* createObject() { \
        return new T;                      \
    }                                      \
    void doRelease() override {            \
        delete this;                       \
    }                                      \
    OO_DECLARE_ABSTRACT_CLASS(T, B)
