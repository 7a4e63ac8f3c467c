/*
 * Tests the reference counts, the class registry and the field visitor on the sample classes. The
 * list of living objects and the registry are shared by the whole test program, so object counts
 * are compared with one taken first. No test takes back an alias or class record that it
 * registers.
 */
#include "SampleClasses.h"
#include "object/Attributes.h"
#include "object/ObjectValue.h"

namespace lanehold {
namespace {

using oo::OClass;
using oo::OObject;
using testing::ElementsAre;

std::vector<OObject*> livingObjects() {
    std::vector<OObject*> objects;
    for (OObject* object = OObject::_objListHead; object; object = object->nextLiving()) objects.push_back(object);
    return objects;
}

TEST(OObject, LivesUntilItsLastHolderLetsGo) {
    const std::size_t others = livingObjects().size();
    std::vector holders{makeAbcde(0, ""), makeAbcde(1, ""), makeAbcde(2, ""), makeAbcde(3, "")};
    Abcde* survivor = holders[1];
    // Giving the object to its only holder again must not let the count touch zero on the way.
    holders[1] = survivor;
    EXPECT_EQ(survivor->getRef(), 1);

    // Each assignment drops the last holder of another object. These were made before and after
    // the survivor, so the list is relinked on both sides of it.
    for (const int index : {2, 0, 3}) holders[index] = survivor;
    EXPECT_EQ(survivor->getRef(), 4);
    EXPECT_EQ(livingObjects().size(), others + 1);
    EXPECT_EQ(OObject::_objListTail, survivor);

    holders.clear();
    EXPECT_EQ(livingObjects().size(), others);
}

TEST(OClass, IsFoundByItsExactNameOrByAnAlias) {
    OClass::registerAlias("Crate", "Chest");
    EXPECT_EQ(OClass::fromName("Crate", false), &Crate::_CLASS);
    EXPECT_EQ(OClass::fromName("Chest", true), &Crate::_CLASS);
    EXPECT_FALSE(OClass::fromName("Chest", false));
    EXPECT_FALSE(OClass::fromName("crate", true));
    EXPECT_FALSE(OObject::createObject("Chest"));
}

TEST(OClass, KnowsItsBasesAndItsSubclasses) {
    const auto crate = oo::makeObject<Crate>();
    for (const OClass* base : {&Crate::_CLASS, &Abcde::_CLASS, &OObject::_CLASS}) EXPECT_TRUE(crate->isA(base));
    EXPECT_FALSE(oo::objectCast<Understudy>(crate));
    EXPECT_FALSE(oo::objectCast<Crate>(nullptr));

    std::list<OClass*> subs;
    // Understudy has one of the two flags and Ignored the other, so either is enough to match.
    // Both derive from Abcde, not directly from OObject, so the shallow search finds none.
    EXPECT_EQ(OObject::_CLASS.findSubs(subs, oo::CF_Implementation | oo::CF_Skipped, false), 0);
    EXPECT_EQ(OObject::_CLASS.findSubs(subs, oo::CF_Implementation | oo::CF_Skipped, true), 2);
    EXPECT_THAT(subs, ElementsAre(&Understudy::_CLASS, &Ignored::_CLASS));
}

TEST(OClass, AnAbstractClassCreatesItsFirstCreatableChild) {
    const oo::OPointer<OObject> created = OObject::createObject("VFileSystemBase");
    ASSERT_TRUE(created);
    EXPECT_EQ(created->getClass(), oo::VFileSystemBase::_CLASS.child);
    EXPECT_FALSE(oo::ObjectValue::_CLASS.getCreatedClass());
}

TEST(OClass, TheFirstRecordOfANameStaysItsMaster) {
    static OClass twin("Crate", sizeof(Crate), &Crate::createObject, &Crate::getBaseClass);
    oo::ooClassInit(&twin, &Abcde::_CLASS, oo::CF_Creatable, 0);

    EXPECT_EQ(OClass::fromName("Crate", false), &Crate::_CLASS);
    EXPECT_EQ(twin.calcSlaveNum(), 2);
    EXPECT_TRUE(oo::makeObject<Crate>()->isA(&twin));
    std::list<OClass*> subs;
    // Crate, Understudy and Ignored make three; the twin is creatable too, but is not counted.
    EXPECT_EQ(Abcde::_CLASS.findSubs(subs, oo::CF_Creatable, false), 3);
}

TEST(Attributes, DescribeTheFieldsInOrderAndYieldOnlySingleObjects) {
    const auto crate = makeFullCrate();
    oo::AttriVisitor visitor;
    crate->_objVisit(visitor);

    std::string description;
    // The digit is the kind: 0 for a value, 1 for an array of values, 2 for an object, 3 for an
    // array of objects.
    for (const oo::OAttribute* field : visitor.attributes)
        description += field->name + std::to_string(field->kind) + (field->getObject() ? "! " : " ");
    EXPECT_EQ(description, "n0 s0 u0 f0 ints1 texts1 lid2! items3 ");

    const auto outer = oo::makeObject<Crate>();
    outer->lid = crate.pointer();
    // The lid lies one level down, inside the crate, so only the deep search finds it. Even that
    // does not look into arrays.
    EXPECT_FALSE(outer->hasObject(crate->lid, false));
    EXPECT_TRUE(outer->hasObject(crate->lid, true));
    EXPECT_FALSE(outer->hasObject(crate->items[0], true));
}

}  // namespace
}  // namespace lanehold
