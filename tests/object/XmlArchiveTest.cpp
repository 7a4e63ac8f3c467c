/*
 * Tests the XML format in both directions: the exact text written, and what the reader accepts,
 * reports or refuses. Small builders make the expected text, which also serves as input. A bad
 * field costs only that field and adds an entry to the errors that the fixture collects, while
 * broken markup makes the whole load return null. Some tests save in binary too, as a compact way
 * to compare all the archived fields of two objects.
 */
#include "SampleClasses.h"
#include "object/TestSave.h"

namespace lanehold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using XmlArchive = ArchiveTest;

// Stands at the head of every object written, before the fields of its classes. It must be defined
// above kFullCrate, which is built from it when the program starts.
const std::string kRootPart = R"(<__superVersion_OObject Class="Dword" Value="0" />)";

// The text of an inline Abcde. The element is the field's name, or Item inside an array; s goes in
// as it is, so it must need no escaping.
std::string abcde(const std::string& element, int n, const std::string& s) {
    return "<" + element + R"( Store="0" Class="Abcde" Version="0">)" + kRootPart + R"(<n Class="int" Value=")" +
           std::to_string(n) + R"(" /><s Class="String" Value=")" + s + R"(" /></)" + element + ">";
}

std::string crate(const std::string& fields) {
    return R"(<Object Store="0" Class="Crate" Version="2">)" + fields + "</Object>";
}

// The fields of base and derived class lie side by side in one element, parted only by the version
// entry of the base. A null item is still written, as Store 2, so the items after it keep their
// places.
const std::string kFullCrate =
    "<!--XmlFormat=2--><!--Version=0-->" +
    crate(kRootPart +
          R"(<__superVersion_Abcde Class="Dword" Value="0" />)"
          R"(<n Class="int" Value="-2" /><s Class="String" Value="top" />)"
          R"(<u Class="unsigned int" Value="4000000000" /><f Class="float" Value="1.500000" />)"
          R"(<ints Class="MetaArray"><Item Class="int" Value="1" /><Item Class="int" Value="258" /></ints>)"
          R"(<texts Class="MetaArray"><Item Class="String" Value="a" /><Item Class="String" Value="" /></texts>)" +
          abcde("lid", 7, "xy") + R"(<items Class="ObjArray">)" + abcde("Item", 1, "p") + R"(<Item Store="2" />)" +
          abcde("Item", 2, "q") + "</items>");

TEST_F(XmlArchive, WritesExactlyTheTextOfTheFormat) {
    EXPECT_EQ(saved(makeAbcde(7, "xy"), oo::FT_Xml, 4),
              R"(<!--XmlFormat=2--><!--Version=4--><Object Store="0" Class="Abcde" Version="0">)"
              R"(<__superVersion_OObject Class="Dword" Value="0" /><n Class="int" Value="7" />)"
              R"(<s Class="String" Value="xy" /></Object>)");
    EXPECT_EQ(saved(makeFullCrate(), oo::FT_Xml), kFullCrate);
    // An empty array is written as an element without children, not left out.
    EXPECT_THAT(saved(oo::makeObject<Crate>(), oo::FT_Xml), testing::HasSubstr(R"(<ints Class="MetaArray" />)"));
}

TEST_F(XmlArchive, ReadsEveryKindOfField) {
    const auto loaded = loadAs<Crate>(kFullCrate);
    ASSERT_TRUE(loaded);
    // Saving again compares every archived field at once, the null item included.
    EXPECT_EQ(saved(loaded, oo::FT_Xml), kFullCrate);
    EXPECT_EQ(loaded->loadedVersion, 2);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(XmlArchive, AnyTextComesBackUnchanged) {
    // These hold markup characters, runs of white space, text that already looks like an escape,
    // and letters outside ASCII. Each would change if it were written raw or unescaped twice.
    for (const std::string text :
         {"<a href='x'> & \"y\"", "  two  spaces\n\tand more ", "&#x41; &amp; &#x", "Zoë 塔"}) {
        const auto loaded = loadAs<Abcde>(saved(makeAbcde(0, text), oo::FT_Xml));
        ASSERT_TRUE(loaded) << text;
        EXPECT_EQ(loaded->s, text);
    }
}

TEST_F(XmlArchive, FieldsMayBeInAnyOrderOrMissing) {
    oo::OClass::registerAlias("Crate", "Box");
    // The root's name does not matter, the class is found by its alias, and ObjList is accepted
    // for ObjArray. An Item without Store is null, an unknown element is passed over, and a
    // missing Version counts as 0. 010 is ten, as an unsigned int is read in decimal only.
    const auto loaded = loadAs<Crate>(
        R"(<Anything Store="0" Class="Box"><items Class="ObjList"><Item /></items><u Class="unsigned int" Value="010" />)"
        R"(<!--n--><n Class="int" Value="12abc" /><stranger /></Anything>)");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->n, 12);
    EXPECT_EQ(loaded->u, 10u);
    EXPECT_EQ(loaded->s, "unset");
    EXPECT_THAT(loaded->items, ElementsAre(nullptr));
    EXPECT_EQ(loaded->loadedVersion, 0);
    EXPECT_THAT(errors, ElementsAre(Error{3, "n"})) << "12abc is read as far as it goes, and reported";
}

TEST_F(XmlArchive, AMalformedFieldIsAbsentAndReported) {
    // Code 3 names a field, item or class that does not fit, 4 a class that is not known, and 2 a
    // Store value outside 0, 1 and 2. One unusable item leaves the whole array empty.
    const std::pair<std::string, Error> cases[] = {
        {R"(<n Class="float" Value="3" />)", {3, "n"}},
        {R"(<n Value="3" />)", {3, "n"}},
        {R"(<n Class="int" />)", {3, "n"}},
        {R"(<ints Class="ObjArray"><Item Value="1" /></ints>)", {3, "ints"}},
        {R"(<ints Class="MetaArray"><Item Value="1" /><Item /></ints>)", {3, "Item"}},
        {R"(<items Class="MetaArray"><Item /></items>)", {3, "items"}},
        {R"(<lid Store="0" />)", {3, "lid"}},
        {R"(<lid Store="1" />)", {3, "lid"}},
        {R"(<lid Store="0" Class="TrapSave" />)", {3, "TrapSave"}},
        {R"(<lid Store="0" Class="EnumValue" />)", {3, "EnumValue"}},
        {R"(<lid Store="0" Class="Nobody" />)", {4, "Nobody"}},
        {R"(<lid Store="7" />)", {2, "Load object in xml file failed: store != OObject::storeNull"}},
    };
    const std::string untouched = saved(oo::makeObject<Crate>(), oo::FT_Bin);
    for (const auto& [field, error] : cases) {
        SCOPED_TRACE(field);
        errors.clear();
        const auto loaded = load(crate(field));
        ASSERT_TRUE(loaded);
        // Equal bytes show that the bad field left its default alone. loadedVersion differs
        // between the two crates, but is not archived.
        EXPECT_EQ(saved(loaded, oo::FT_Bin), untouched);
        EXPECT_THAT(errors, ElementsAre(error));
    }
}

TEST_F(XmlArchive, AValueThatIsNotWhollyOfItsTypeIsReported) {
    // The flag says whether the whole text was a value of its type. 4294967296 is 2 to the power
    // of 32, one more than 32 bits can hold; 0x10 passes because a Dword may be hexadecimal.
    const std::pair<std::string, bool> cases[] = {
        {R"(<n Class="int" Value="-7" />)", true},
        {R"(<n Class="int" Value="abc" />)", false},
        {R"(<n Class="int" Value="" />)", false},
        {R"(<n Class="int" Value="1.5e3" />)", false},
        {R"(<n Class="int" Value=" 7" />)", false},
        {R"(<n Class="int" Value="4294967296" />)", false},
        {R"(<u Class="unsigned int" Value="4000000000" />)", true},
        {R"(<u Class="unsigned int" Value="-1" />)", false},
        {R"(<f Class="float" Value="1.500000" />)", true},
        {R"(<f Class="float" Value="1.5x" />)", false},
        {R"(<ints Class="MetaArray"><Item Class="int" Value="1" /><Item Class="int" Value="z" /></ints>)", false},
        {R"(<__superVersion_Abcde Class="Dword" Value="0x10" />)", true},
    };
    for (const auto& [field, whole] : cases) {
        errors.clear();
        // A bad value is reported, but the crate still loads.
        EXPECT_TRUE(load(crate(field))) << field;
        EXPECT_EQ(errors.empty(), whole) << field;
    }
}

TEST_F(XmlArchive, RefusesEveryTruncationAndEndlessNesting) {
    for (std::size_t length = 0; length < kFullCrate.size(); ++length)
        EXPECT_FALSE(load(kFullCrate.substr(0, length))) << length;

    std::string deep;
    // No element is ever closed, and the /> inside the quotes must not be taken for an end. The
    // reader has to give up with null at some depth before the nesting exhausts the stack.
    for (int depth = 0; depth < 100000; ++depth) deep += R"(<lid Store="0" Class="Crate" a="/>">)";
    EXPECT_FALSE(load(deep));
}

TEST_F(XmlArchive, AStandInIsArchivedAsItsBase) {
    for (const oo::FileType type : {oo::FT_Xml, oo::FT_Bin}) {
        const auto standIn = oo::makeObject<Understudy>();
        standIn->n = 5;
        const auto loaded = loadAs<Abcde>(saved(standIn, type));
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->getClass(), &Abcde::_CLASS);
        EXPECT_EQ(loaded->n, 5);
    }
}

TEST_F(XmlArchive, TheSampleExerciseLoadsWhatItSaved) {
    testSave();
    const auto loaded = testLoad();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->money, 10003);
    EXPECT_FLOAT_EQ(loaded->gameTime, 20.56f);
    ASSERT_EQ(loaded->traps.size(), 10u);
    EXPECT_EQ(loaded->traps[9]->trapName, "testTrap");
    // Compares the fields not checked above as well.
    EXPECT_EQ(saved(loaded, oo::FT_Bin), fileSystem.readFile("test.bin"));
}

}  // namespace
}  // namespace lanehold
