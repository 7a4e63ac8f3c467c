/*
 * Fills a sample save with ten traps and writes it both as XML and as binary, then reads back the
 * XML alone. `testLoad` depends on the file that an earlier `testSave` left in the writable
 * folder.
 */
#include "object/TestSave.h"

#include "engine/io/FileUtils.h"
#include "object/Fields.h"
#include "object/VFileSystemEngine.h"

namespace lanehold {

OO_DEFINE_CLASS(TrapSave) {
    oo::visitField("trapID", trapID, arg);
    oo::visitField("trapName", trapName, arg);
}

OO_DEFINE_CLASS(TestSave) {
    oo::visitField("money", money, arg);
    oo::visitField("name", name, arg);
    oo::visitField("gameTime", gameTime, arg);
    oo::visitField("traps", traps, arg);
}

void testSave() {
    constexpr int kTraps = 10;
    const auto sample = oo::makeObject<TestSave>();
    sample->name = "Ada";
    sample->money = 10003;
    sample->gameTime = 20.56f;
    for (int i = 0; i < kTraps; ++i) {
        // The temporary holder is gone after this statement; the element in `traps` keeps the trap
        // alive while the raw pointer fills it in.
        TrapSave* trap = sample->traps.emplace_back(oo::makeObject<TrapSave>());
        trap->trapID = 90;
        trap->trapName = "testTrap";
    }

    VFileSystemEngine fileSystem;
    const std::string folder = files::writablePath();
    sample->saveToXml(&fileSystem, folder + "test.xml");
    sample->saveToBin(&fileSystem, folder + "test.bin");
}

oo::OPointer<TestSave> testLoad() {
    VFileSystemEngine fileSystem;
    // Holds the object until the returned holder has its own reference.
    const oo::OPointer<oo::OObject> loaded = oo::OObject::loadFromXml(&fileSystem, files::writablePath() + "test.xml");
    return oo::objectCast<TestSave>(loaded);
}

}  // namespace lanehold
