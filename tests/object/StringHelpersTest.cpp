/*
 * Tests the string helpers at their edges: double-byte characters, embedded zero bytes, overlong
 * results and number bases.
 */
#include <gmock/gmock.h>

#include "object/StringHelpers.h"

namespace oo {
namespace {

TEST(uString, ChangesCaseExceptInsideDoubleByteCharacters) {
    // The byte after \xb0 belongs to the same character, so A stays and only B changes. The
    // neighbours of A and Z in ASCII guard the ends of the range. The literal is split because the
    // escape would otherwise swallow AB as hex digits.
    EXPECT_EQ(uString::lowercase("@AZ[\xb0"
                                 "AB"),
              "@az[\xb0"
              "Ab");
    EXPECT_EQ(uString::uppercase("`az{\xb0"), "`AZ{\xb0");
}

TEST(uString, SplitsWithoutEmptyPiecesAndReplacesWithoutRescanning) {
    EXPECT_THAT(uString::split(",a,; b,", ", ;"), testing::ElementsAre("a", "b"));
    EXPECT_THAT(uString::split("", ","), testing::IsEmpty());
    // Scanning the inserted text again would find a new match each time and never end.
    EXPECT_EQ(uString::replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(uString::replace("abcabc", "bc", ""), "aa");
    EXPECT_EQ(uString::replace(String("a\0a", 3), 'a', 'b'), String("b\0a", 3));
    EXPECT_EQ(uString::left("abc", 5) + uString::right("abcdef", 2) + uString::right("x", 2), "abcefx");
}

TEST(uString, FormatCutsWhatDoesNotFit) {
    EXPECT_EQ(uString::format("%s", String(5000, 'x').c_str()), String(4095, 'x'));
    EXPECT_EQ(uString::toMultiByteString(uString::format(L"%ls-%d", uString::toWideString("a").c_str(), 3)), "a-3");
}

TEST(cString, OnlyADwordIsReadInOtherBases) {
    Dword dword = 0;
    unsigned int plain = 0;
    EXPECT_EQ(cString::parse("0x10", dword), Dword{16});
    EXPECT_EQ(cString::parse("010", dword), Dword{8});
    // The type of the second argument picks the rule: the same text is 8 as a Dword and 10 here.
    EXPECT_EQ(cString::parse("010", plain), 10u);
}

TEST(cString, ColoursAreEightLowerCaseDigits) {
    EXPECT_EQ(cString::fromDwordColor(0x0a1b2cff), "0a1b2cff");
    EXPECT_EQ(cString::toDwordColor("0a1b2cff"), Dword{0x0a1b2cff});
    EXPECT_EQ(cString::toDwordColor("a1b2cff"), Dword{0});
}

}  // namespace
}  // namespace oo
