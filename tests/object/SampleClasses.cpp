/*
 * Defines the sample classes, builders for filled objects, and the fixture that the archive tests
 * share. The body after each class macro visits the fields under the names they have in a file,
 * and the order of the visits is the order in which they are written. Fields of a base come before
 * those of the derived class.
 */
#include "SampleClasses.h"

#include "object/Fields.h"

namespace lanehold {

OO_DEFINE_CLASS(Abcde) {
    oo::visitField("n", n, arg);
    oo::visitField("s", s, arg);
}

// The 2 is the class version that a file records. loadedVersion is not visited, so it never
// reaches a file.
OO_DEFINE_CLASS_WITH(Crate, &Crate::createObject, oo::CF_Creatable, 2) {
    oo::visitField("u", u, arg);
    oo::visitField("f", f, arg);
    oo::visitField("ints", ints, arg);
    oo::visitField("texts", texts, arg);
    oo::visitField("lid", lid, arg);
    oo::visitField("items", items, arg);
}

OO_DEFINE_CLASS_WITH(Understudy, &Understudy::createObject, oo::CF_Creatable | oo::CF_Implementation, 0) {}
OO_DEFINE_CLASS_WITH(Ignored, &Ignored::createObject, oo::CF_Creatable | oo::CF_Skipped, 0) {}

oo::OPointer<Abcde> makeAbcde(int n, const std::string& s) {
    auto object = oo::makeObject<Abcde>();
    object->n = n;
    object->s = s;
    return object;
}

// The values probe limits: 4000000000 is too big for a signed 32-bit int, 258 needs two bytes, and
// 1.5 is exact in binary.
oo::OPointer<Crate> makeFullCrate() {
    auto crate = oo::makeObject<Crate>();
    crate->n = -2;
    crate->s = "top";
    crate->u = 4000000000;
    crate->f = 1.5f;
    crate->ints = {1, 258};
    crate->texts = {"a", ""};
    crate->lid = makeAbcde(7, "xy");
    crate->items = {makeAbcde(1, "p"), nullptr, makeAbcde(2, "q")};
    return crate;
}

ArchiveTest::ArchiveTest() {
    oo::OObject::registerLoadingErrorCallback(
        [this](int code, const std::string& text) { errors.emplace_back(code, text); });
}

// The callback holds this fixture's address, so it must go first. Pointers local to the test body
// are already gone when the objects are counted.
ArchiveTest::~ArchiveTest() {
    oo::OObject::registerLoadingErrorCallback(nullptr);
    EXPECT_EQ(oo::OObject::_numObj, objectsBefore_);
}

oo::OPointer<oo::OObject> ArchiveTest::load(std::string_view bytes, oo::Dword* userVersion) {
    // A new name each time, or an object that is still held would be shared.
    static int loads = 0;
    const std::string name = "loaded" + std::to_string(++loads);
    writeFile(name, bytes);
    return oo::OObject::loadFromFile(&fileSystem, folder() + name, userVersion);
}

std::string ArchiveTest::saved(oo::OObject* object, oo::FileType type, oo::Dword userVersion) {
    EXPECT_TRUE(object->saveToFile(&fileSystem, folder() + "saved", type, userVersion));
    return fileSystem.readFile(folder() + "saved");
}

}  // namespace lanehold
