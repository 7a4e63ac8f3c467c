/*
 * Tests how objects and their files belong together: sharing by URL, references between files,
 * cloning, failed writes and the hook on loading. The tests write small files into the folder of
 * the fixture and load them back through its file system. Whether a load reads the file or returns
 * a living object depends on who still holds that object, so the tests drop their pointers on
 * purpose.
 */
#include <sys/resource.h>

#include <csignal>

#include "SampleClasses.h"
#include "object/ObjectFile.h"
#include "object/UrlRegistry.h"

namespace lanehold {
namespace {

using oo::OObject;

class ObjectFiles : public ArchiveTest {
protected:
    // Null if the load fails or yields another class, since objectCast passes null on.
    oo::OPointer<Crate> loadCrate(const std::string& name) {
        return oo::objectCast<Crate>(OObject::loadFromFile(&fileSystem, name));
    }

    // Store 0 holds the object inline, Store 1 only names the file that holds it.
    void writeCrateWithLid(const std::string& name, const std::string& lidUrl) {
        writeFile(name, R"(<Object Store="0" Class="Crate"><lid Store="1" Ref=")" + lidUrl + R"(" /></Object>)");
    }
};

TEST_F(ObjectFiles, AFileIsSharedForAsLongAsItsObjectLives) {
    writeCrateWithLid("a.xml", "missing.xml");
    auto first = loadCrate("a.xml");
    first->n = 42;
    EXPECT_EQ(loadCrate("a.xml"), first);
    EXPECT_FALSE(first->lid);

    const oo::OPointer imported = OObject::importObject(&fileSystem, "a.xml");
    EXPECT_NE(imported.pointer(), first.pointer());
    std::list<OObject*> shared;
    // Two crates are alive here, but the imported one is not counted: it is a separate copy that
    // is not shared under the URL.
    EXPECT_EQ(OObject::findByClass(shared, &Abcde::_CLASS, false), 1);
    EXPECT_EQ(OObject::findByClass(shared, &Abcde::_CLASS, true), 0) << "the crate is no plain Abcde";
    EXPECT_EQ(OObject::findByClass(shared, &Crate::_CLASS, true), 1);

    first = nullptr;
    EXPECT_FALSE(OObject::findByUrl("a.xml"));
    // The change to 42 died with the object. The file names no n, so a fresh read gives the
    // default of -1.
    EXPECT_EQ(loadCrate("a.xml")->n, -1);
}

TEST_F(ObjectFiles, ACircleOfReferencesEndsInNull) {
    writeCrateWithLid("a.xml", "b.xml");
    writeCrateWithLid("b.xml", "A.XML");
    // A crate really is written under this spelling, so the null at the end of the circle does not
    // come from a missing file: A.XML counts as a.xml, which is still being loaded. This needs a
    // file system that tells upper from lower case, or this line would overwrite a.xml.
    writeCrateWithLid("A.XML", "");
    const auto outer = loadCrate("a.xml");
    ASSERT_TRUE(outer && outer->lid);
    EXPECT_FALSE(oo::objectCast<Crate>(outer->lid)->lid);
}

TEST_F(ObjectFiles, AReferenceToAnotherClassIsRefused) {
    writeCrateWithLid("a.xml", "b.xml");
    writeFile("b.xml", R"(<Object Store="0" Class="TrapSave" />)");
    EXPECT_FALSE(loadCrate("a.xml")->lid);
    EXPECT_THAT(errors, testing::ElementsAre(Error{3, "b.xml"}));
}

TEST_F(ObjectFiles, AnObjectWithAUrlIsSavedAsAReferenceAndToItsOwnFile) {
    for (const oo::FileType type : {oo::FT_Xml, oo::FT_Bin}) {
        auto crate = makeFullCrate();
        crate->lid->s = "elsewhere";
        oo::setObjUrl(crate->lid, folder() + "lid");
        const std::string bytes = saved(crate, type);
        EXPECT_EQ(bytes.find("elsewhere"), bytes.npos);
        ASSERT_TRUE(crate->saveUrlObjects(&fileSystem, true, type));
        EXPECT_EQ(crate->lid->getUrl(), folder() + "lid");

        // Lets the lid die as well. While it lived, the load could share it and would prove
        // nothing about its file.
        crate = nullptr;
        crate = loadAs<Crate>(bytes);
        ASSERT_TRUE(crate->lid);
        EXPECT_EQ(crate->lid->s, "elsewhere");
    }
}

TEST_F(ObjectFiles, ACloneCopiesWhatIsInlineAndSharesWhatHasAUrl) {
    const auto crate = makeFullCrate();
    oo::setObjUrl(crate, "crate");
    oo::setObjUrl(crate->lid, "lid");
    const oo::OPointer clone = oo::objectCast<Crate>(OObject::cloneObject(crate));
    EXPECT_EQ(clone->getUrl(), "");
    EXPECT_EQ(clone->lid, crate->lid);
    EXPECT_NE(clone->items[0], crate->items[0]);
    EXPECT_EQ(clone->items[0]->s, "p");
}

TEST_F(ObjectFiles, AFailingWriteLeavesTheOldFileAndTheUrl) {
    const auto crate = makeFullCrate();
    oo::setObjUrl(crate, "crate");
    writeFile("save", "old");

    // Like a disk that fills up after sixteen bytes.
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit is lowered; the hard limit stays, so that the old value can be set
    // again. SIGXFSZ must be ignored, as by default it ends the process instead of letting the
    // write fail.
    const rlimit full{16, before.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool savedXml = crate->saveToXml(&fileSystem, folder() + "save");
    const bool savedBin = crate->saveToBin(&fileSystem, folder() + "save");
    // The limit holds for every file the process writes, so it is lifted before any expectation
    // can report something.
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_FALSE(savedXml);
    EXPECT_FALSE(savedBin);
    EXPECT_FALSE(crate->saveToXml(&fileSystem, ""));
    EXPECT_EQ(fileSystem.readFile("save"), "old");
    EXPECT_EQ(crate->getUrl(), "crate");
}

TEST_F(ObjectFiles, TheRecordHookSeesEvenAFailedLoadAndMayReplaceIt) {
    ObjectFile::setRecordHook([](oo::OPointer<OObject>& object) {
        if (object) return false;
        object = new Crate;
        return true;
    });
    ObjectFile::saveXmlConfig(folder() + "there.xml", makeAbcde(1, ""));
    // Starts as true, so the load has to clear it when the hook returns false.
    bool replayed = true;
    EXPECT_EQ(ObjectFile::loadXmlConfig("there.xml", &replayed)->getClass(), &Abcde::_CLASS);
    EXPECT_FALSE(replayed);
    EXPECT_EQ(ObjectFile::loadXmlConfig("missing.xml", &replayed)->getClass(), &Crate::_CLASS);
    EXPECT_TRUE(replayed);
    // The hook is not tied to the fixture and would act on the loads of later tests.
    ObjectFile::setRecordHook(nullptr);
}

}  // namespace
}  // namespace lanehold
