#pragma once

#include <string>

#include "object/OObject.h"
#include "object/VFileSystem.h"

namespace lanehold {

/// One record of the binary archive, without a header; null for a null object. What the object holds must be inline.
oo::OPointer<oo::VFileData> packObject(oo::OObject* object);
/// A new object; null when the data is null, cut or corrupt (which is logged), or holds no object of a known class.
oo::OPointer<oo::OObject> unpackObject(const oo::OPointer<oo::VFileData>& data);

/// Loads and saves the archives whose content a recording has to carry.
class ObjectFile {
public:
    /// Sees the result of every load, null included. A replay puts the recorded object in its place and returns true.
    using RecordHook = bool (*)(oo::OPointer<oo::OObject>& object);
    static void setRecordHook(RecordHook hook);

    /// Null when nothing could be loaded. `replayed` is told whether the result is a recording's and not the file's.
    static oo::OPointer<oo::OObject> loadXmlConfig(const std::string& path, bool* replayed = nullptr);
    static void saveXmlConfig(const std::string& path, oo::OObject* object);
    /// What `loadXmlConfig` does with what it has read, for a caller that reads the file itself. True when a replay
    /// put the recorded object in its place.
    static bool passToRecord(oo::OPointer<oo::OObject>& object);
};

}  // namespace lanehold
