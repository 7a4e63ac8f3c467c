/*
 * Pins down the binary archive format by building files by hand and comparing them with what
 * saving writes, or feeding them to loading. word makes the numbers, record wraps a body in its
 * class name, version and size, and the crate helpers nest such records in one another. Other
 * tests cut, damage or age these bytes and check which loads are refused, which slots stay null
 * and what lands in errors or the log.
 */
#include <sstream>

#include "SampleClasses.h"
#include "object/BinArchive.h"
#include "object/ObjectFile.h"

namespace lanehold {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

using BinArchive = ArchiveTest;

// Lowest byte first, zeros included: word(7) is 07 00 00 00. Negative arguments wrap around to
// unsigned, so word(-1) is four bytes of ff.
std::string word(unsigned int value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
            static_cast<char>(value >> 24)};
}

// The leading 0 announces an object written in place, and the size counts the body alone.
std::string record(const std::string& className, int version, const std::string& body) {
    return word(0) + className + '\0' + word(version) + word(body.size()) + body;
}

// For "xy" the body is 4 + 4 + 3 = 11 bytes, the 0x0b in the first test.
std::string abcdeRecord(int n, const std::string& s) {
    return record("Abcde", 0, word(0) + word(n) + s + '\0');
}

// The tag with its zero, then the user version as a word. Without the s suffix the string would
// end at the first zero.
const std::string kHeader = "B04\0\0\0\0\0"s;
// Where a record could begin, 2 stands for a null object.
const std::string kNull = word(2);

/// A crate whose own values are zero and whose value arrays are empty.
std::string crateRecord(const std::string& lid, const std::string& items = word(0)) {
    // Same order as in kFullCrate: two base versions, n, an empty s, u, f and two counts of 0,
    // then lid, and items led by its own count.
    return record("Crate", 2, word(0) + word(0) + word(0) + '\0' + word(0) + word(0) + word(0) + word(0) + lid + items);
}

// Here n is -2, u is 4000000000 and f is 1.5; the ints are 1 and 258, the texts "a" and an empty
// one, and the second of the three items is null.
const std::string kFullCrate =
    kHeader + record("Crate", 2,
                     word(0) + word(0) +
                         "\xfe\xff\xff\xff"
                         "top\0"s  // the versions of two bases, n, s
                         +
                         "\x00\x28\x6b\xee"
                         "\x00\x00\xc0\x3f"s                                         // u, f
                         + word(2) + word(1) + "\x02\x01\0\0"s + word(2) + "a\0\0"s  // ints, texts
                         + abcdeRecord(7, "xy") + word(3) + abcdeRecord(1, "p") + kNull + abcdeRecord(2, "q"));

TEST_F(BinArchive, WritesExactlyTheBytesOfTheFormat) {
    // The text is cut at its own zero, so "lost" is not written.
    EXPECT_EQ(saved(makeAbcde(7, "xy\0lost"s), oo::FT_Bin, 3),
              "B04\0\3\0\0\0"
              "\0\0\0\0"
              "Abcde\0"
              "\0\0\0\0"
              "\x0b\0\0\0"
              "\0\0\0\0"
              "\7\0\0\0"
              "xy\0"s);
    EXPECT_EQ(saved(makeFullCrate(), oo::FT_Bin), kFullCrate);
}

TEST_F(BinArchive, ReadsEveryKindOfField) {
    const auto crate = loadAs<Crate>(kFullCrate);
    ASSERT_TRUE(crate);
    EXPECT_EQ(saved(crate, oo::FT_Bin), kFullCrate);
    EXPECT_EQ(crate->loadedVersion, 2);
    // A count of 1 shows that loading leaves no extra reference behind.
    EXPECT_EQ(crate->getRef(), 1);
    EXPECT_EQ(crate->lid->getRef(), 1);
    EXPECT_EQ(crate->items.at(2)->getRef(), 1);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(BinArchive, ReadsEveryOlderLevel) {
    const std::string name = word(0) + "Abcde\0"s;
    const std::string fields = word(7) + "xy\0"s;
    // Each older level carries less: B03 has version and size, B02 the version, BIN neither, and
    // the last has no header at all, so its user version must turn from 99 into 0. The fourth byte
    // of a tag is not checked, as the "!" shows.
    const std::pair<std::string, int> files[] = {
        {"B03!" + word(5) + name + word(0) + word(7) + fields, 5},
        {"B02!" + word(6) + name + word(0) + fields, 6},
        {"BIN!" + word(7) + name + fields, 7},
        {name + fields, 0},
    };
    for (const auto& [bytes, expectedVersion] : files) {
        oo::Dword userVersion = 99;
        const oo::OPointer object = oo::objectCast<Abcde>(load(bytes, &userVersion));
        ASSERT_TRUE(object) << expectedVersion;
        EXPECT_EQ(object->n, 7);
        EXPECT_EQ(object->s, "xy");
        EXPECT_EQ(static_cast<int>(userVersion), expectedVersion);
    }
}

TEST_F(BinArchive, RefusesEveryTruncation) {
    // Without a size in the record, a cut can be noticed only when a field runs out of data.
    const std::string sizeless = "BIN\0"s + word(0) + word(0) + "Abcde\0"s + word(7) + "xy\0"s;
    for (const std::string& whole : {kFullCrate, sizeless}) {
        ASSERT_TRUE(load(whole));
        for (std::size_t length = 0; length < whole.size(); ++length)
            EXPECT_FALSE(load(whole.substr(0, length))) << length;
    }
}

TEST_F(BinArchive, SurvivesAnyByteBeingWrong) {
    int refused = 0;
    for (std::size_t at = 0; at < kFullCrate.size(); ++at) {
        for (const char wrong : {'\0', '\1', '\x7f', '\xff'}) {
            std::string bytes = kFullCrate;
            bytes[at] = wrong;
            refused += !load(bytes);
        }
    }
    // Many changes still give a loadable file, such as another n, or a byte that already had that
    // value, so the test asks for survival and some refusals.
    EXPECT_GT(refused, 0);
}

TEST_F(BinArchive, RefusesCountsSizesAndDepthsThatCannotBe) {
    std::string deep = kNull;
    for (int depth = 0; depth < 1000; ++depth) deep = crateRecord(deep);
    // The -19 is the exact length of that record up to its body, 4 + 7 + 4 + 4, so skipping by it
    // would lead back to the record's start. In B02 an unknown class has no size to skip by.
    for (const std::string& bytes : {
             kHeader + crateRecord(kNull, word(0x7fffffff)),
             kHeader + crateRecord(kNull, word(-1)),
             kHeader + crateRecord(word(0) + "Nobody\0"s + word(0) + word(-19)),
             "B02\0"s + word(0) + word(0) + "Nobody\0"s + word(0),
             kHeader + deep,
         }) {
        errors.clear();
        EXPECT_FALSE(load(bytes));
        ASSERT_FALSE(errors.empty());
        EXPECT_EQ(errors.back().first, oo::OObject::LE_Failed);
    }
}

TEST_F(BinArchive, LeavesASlotNullAndReadsOnWhenItsRecordIsOfNoUse) {
    EXPECT_FALSE(load(kHeader + kNull));
    EXPECT_THAT(errors, IsEmpty()) << "a null root is no failure";

    // The size lets the reader step over a body it cannot use; after the unknown marker 9 it goes
    // on at the very next word. "Ignored" leaves its slot null without an error.
    const auto crate =
        loadAs<Crate>(kHeader + crateRecord(kNull, word(6) + record("Nobody", 0, "12345") +
                                                       record("TrapSave", 0, "12") + record("OObject", 0, "") +
                                                       record("Ignored", 0, "123") + word(9) + abcdeRecord(4, "last")));
    ASSERT_TRUE(crate);
    EXPECT_THAT(crate->items, ElementsAre(nullptr, nullptr, nullptr, nullptr, nullptr, testing::Ne(nullptr)));
    EXPECT_EQ(crate->items.back()->s, "last");
    EXPECT_THAT(errors, ElementsAre(Error{4, "Nobody"}, Error{3, "TrapSave"}, Error{3, "OObject"},
                                    Error{2, "Load object in bin file failed: store != OObject::storeNull"}));
}

TEST_F(BinArchive, ReportsProgressForTheFirstObjectArrayOnly) {
    std::string report;
    oo::OObject::onReadObjectsCallbackArg = &report;
    oo::OObject::onReadObjectsNumCallback = [](void* text, int count) {
        *static_cast<std::string*>(text) += std::to_string(count);
    };
    oo::OObject::onReadObjectsItemCallback = [](void* text, oo::OObject* item) {
        *static_cast<std::string*>(text) += item ? '+' : '-';
    };
    load(kFullCrate);
    load(kFullCrate);
    // Three items, the middle one null. The value arrays add no count, and the second load reports
    // nothing more.
    EXPECT_EQ(report, "3+-+");
}

TEST_F(BinArchive, ATextEndsAtItsZeroOrWithTheData) {
    std::istringstream in("ab\0c"s);
    std::string text = "old";
    oo::_readString(&in, text);
    EXPECT_EQ(text, "ab");
    EXPECT_TRUE(in);
    // Running out of data still yields the text read so far, but leaves the stream failed.
    oo::_readString(&in, text);
    EXPECT_EQ(text, "c");
    EXPECT_FALSE(in);
}

TEST_F(BinArchive, PacksOneInlineRecordOfAnyLength) {
    EXPECT_FALSE(packObject(nullptr));

    // Longer than a 16-bit length could hold.
    const std::string longText(70000, 'x');
    const auto shared = loadAs<Abcde>(kHeader + abcdeRecord(5, longText));
    const auto packed = packObject(shared);
    // The record stands without the file header, and in full although the object has a URL.
    EXPECT_EQ(packed->bytes, abcdeRecord(5, longText));
    EXPECT_THAT(shared->getUrl(), testing::Not(IsEmpty()));

    const auto copy = unpackObject(packed);
    ASSERT_TRUE(copy);
    EXPECT_EQ(oo::objectCast<Abcde>(copy)->s, longText);
    EXPECT_THAT(copy->getUrl(), IsEmpty());

    // Takes away the zero that ends the text, so the body is shorter than its stated size.
    packed->bytes.pop_back();
    EXPECT_FALSE(unpackObject(packed));
    EXPECT_TRUE(log.has("unpackObject error"));
}

TEST_F(BinArchive, UnpacksANullOrUnknownRecordToNothingWithoutAnError) {
    const auto packed = oo::makeObject<oo::VFileData>();
    // Bytes after the record, here "rest", do no harm.
    for (const std::string& bytes : {kNull, record("Nobody", 0, "12345") + "rest"}) {
        packed->bytes = bytes;
        EXPECT_FALSE(unpackObject(packed));
    }
    EXPECT_THAT(errors, ElementsAre(Error{4, "Nobody"}));
    EXPECT_FALSE(log.has("unpackObject error"));
}

}  // namespace
}  // namespace lanehold
