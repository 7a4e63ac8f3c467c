/*
 * Turns objects into counted byte buffers and back, and runs what is loaded from a config past one
 * process-wide hook that may swap in another object. `loadXmlConfig` reads the file first and
 * calls the hook second, so the hook meets failed loads as well.
 */
#include "object/ObjectFile.h"

#include "engine/base/Log.h"
#include "object/BinArchive.h"
#include "object/VFileSystemEngine.h"

namespace lanehold {
namespace {

constinit ObjectFile::RecordHook recordHook = nullptr;

}  // namespace

oo::OPointer<oo::VFileData> packObject(oo::OObject* object) {
    if (!object) return {};
    auto data = oo::makeObject<oo::VFileData>();
    data->bytes = oo::writeBinArchive(*object, oo::BinForm::BareRecord, {}, 0);
    return data;
}

oo::OPointer<oo::OObject> unpackObject(const oo::OPointer<oo::VFileData>& data) {
    if (!data) return {};
    oo::ArgReadBin arg;
    oo::OPointer<oo::OObject> object = oo::readBinArchive(data->bytes, oo::BinForm::BareRecord, arg);
    // A null record, or one of an unknown class, is no error of the data.
    if (arg.gaveUp) logLine("unpackObject error");
    return object;
}

void ObjectFile::setRecordHook(RecordHook hook) {
    recordHook = hook;
}

oo::OPointer<oo::OObject> ObjectFile::loadXmlConfig(const std::string& path, bool* replayed) {
    VFileSystemEngine fileSystem;
    oo::OPointer<oo::OObject> object = oo::OObject::loadFromFile(&fileSystem, path);
    // Runs even when the caller passes no `replayed`, because the hook may change `object` itself.
    const bool fromRecord = passToRecord(object);
    if (replayed) *replayed = fromRecord;
    return object;
}

bool ObjectFile::passToRecord(oo::OPointer<oo::OObject>& object) {
    // With no hook set, the object stays as loaded and the answer is false.
    return recordHook && recordHook(object);
}

void ObjectFile::saveXmlConfig(const std::string& path, oo::OObject* object) {
    VFileSystemEngine fileSystem;
    // A null object opens nothing, so a file already there keeps its content.
    if (object) object->saveToXml(&fileSystem, path);
}

}  // namespace lanehold
