/*
 * Runs the engine's file system and the sample one through the same steps, so that both keep one
 * contract for positions, short reads and files that did not open. The write modes are tested on
 * the engine's alone.
 */
#include <gtest/gtest.h>

#include "object/VFileSystemEngine.h"
#include "support/EngineTest.h"

namespace lanehold {
namespace {

class VFileSystem : public EngineTest {
protected:
    VFileSystemEngine engine;
    oo::VFileSystemSample sample;
    const std::vector<oo::VFileSystemBase*> both{&engine, &sample};
};

TEST_F(VFileSystem, ReadsInSequenceOrByPositionAndNeverPastTheEnd) {
    writeFile("digits", "0123456789");
    for (oo::VFileSystemBase* fileSystem : both) {
        SCOPED_TRACE(fileSystem->getClass()->className);
        EXPECT_FALSE(fileSystem->openFile(folder() + "missing", "rb"));
        const auto file = fileSystem->openFile(folder() + "digits", "rb");
        ASSERT_TRUE(file);

        std::string buffer = "....";
        // Reads 1234 and leaves the position at 5, so the next read gives 567 and the old 4
        // remains.
        EXPECT_TRUE(file->readByPos(buffer.data(), 1, 4));
        EXPECT_TRUE(file->read(buffer.data(), 3));
        EXPECT_EQ(buffer, "5674");
        EXPECT_FALSE(file->isEof());
        // Only two bytes are left: the read fails, yet 89 is already in the buffer.
        EXPECT_FALSE(file->read(buffer.data(), 4));
        EXPECT_EQ(buffer, "8974");
        EXPECT_TRUE(file->isEof());
        for (const int outside : {-1, 11}) EXPECT_FALSE(file->readByPos(buffer.data(), outside, 1));

        const auto data = file->readAllData();
        file->close();
        EXPECT_EQ(data->bytes, "0123456789");
        EXPECT_FALSE(file->read(buffer.data(), 1));
        EXPECT_EQ(file->readAllData()->length(), 0);
    }
}

TEST_F(VFileSystem, OnlyAModeWithAWWrites) {
    const std::string path = folder() + "notes";
    EXPECT_TRUE(engine.openFile(path, "wb")->write("abc", 3));
    // C streams allow writing in this mode; here it is refused and the file keeps its text.
    EXPECT_FALSE(engine.openFile(path, "r+")->write("xyz", 3));
    EXPECT_EQ(engine.readFile(path), "abc");
}

TEST_F(VFileSystem, AFileThatDidNotOpenDoesNothing) {
    for (oo::VFileSystemBase* fileSystem : both) {
        const auto file = fileSystem->openFile(folder() + "no/such/folder", "wb");
        // Unlike a missing file opened for reading, this gives an object and not null, so a caller
        // learns of the failure only from its methods.
        ASSERT_TRUE(file);
        EXPECT_FALSE(file->writeByPos("abc", 1, 3));
        EXPECT_EQ(file->getSize(), 0);
        EXPECT_TRUE(file->isEof());
    }
}

}  // namespace
}  // namespace lanehold
