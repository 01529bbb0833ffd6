/*
 * Pins down the text helpers by example: shortened numbers, arithmetic on numbers held as text,
 * placeholders, lists and the encoding of saves. Most cases are plain calls; only the encoding
 * needs an application, because it takes its key from the settings.
 */
#include "framework/text/ConvertUtils.h"
#include "framework/text/StringHelper.h"
#include "support/EngineTest.h"

using Pellory::StringHelper;
using testing::ElementsAre;

namespace {

TEST(Numbers, AreShortenedByCuttingNeverByRounding) {
    // 1999 becomes 1.99K, not 2K. Decimals that are both zero are dropped, so 1009 gives 1K, while
    // 1500 keeps its last zero. With aa at 10^15 and three more zeros per letter, az is 10^90;
    // 10^94 is still shown in it, as 10000az.
    const std::pair<std::string, std::string> cases[] = {{"0", "0"},
                                                         {"999", "999"},
                                                         {"1000", "1K"},
                                                         {"1009", "1K"},
                                                         {"1050", "1.05K"},
                                                         {"1500", "1.50K"},
                                                         {"1999", "1.99K"},
                                                         {"100000", "100K"},
                                                         {"-100", "-100"},
                                                         {"12345678", "12.34M"},
                                                         {"1000000", "1M"},
                                                         {"2500000000000000", "2.50aa"},
                                                         {"1" + std::string(94, '0'), "10000az"}};
    for (const auto& [number, shown] : cases) EXPECT_EQ(StringHelper::SetNumToKMB(number), shown);
    EXPECT_EQ(StringHelper::SetNum("123456"), "123,456");
    // Up to six digits are shown in full. The seventh moves the number to thousands, and the 567
    // is cut off.
    EXPECT_EQ(StringHelper::SetNum("1234567"), "1,234K");
}

TEST(Numbers, MayBeOfAnySize) {
    // The first number is 10^20, too large for 64 bits, and its leading zero is dropped.
    EXPECT_EQ(StringHelper::subtraction("0100000000000000000000", 1), "99999999999999999999");
    EXPECT_EQ(StringHelper::subtraction("-5", 1), "-6");
    // Text that is not a decimal number counts as 0.
    EXPECT_EQ(StringHelper::subtraction("0x10", 1), "-1");
}

TEST(Placeholders, AreFilledOnceAndLeftAloneWithoutAnArgument) {
    // The argument "{0}" is inserted as it is and not filled in again.
    EXPECT_EQ(StringHelper::Fmt("{1} of {0}, {1}!", 10, "{0}"), "{0} of 10, {0}!");
    // A half is rounded away from zero, so 2.5 gives 3.
    EXPECT_EQ(StringHelper::Fmt("{0:f0} {1:F2}", 2.5f, 3), "3 3.00");
    // Doubled braces become single ones, and a placeholder without an argument, an unknown one and
    // a lone brace stay as they are.
    EXPECT_EQ(StringHelper::Fmt("{{0}} {{{0}}} {1} {x} {", "a"), "{0} {a} {1} {x} {");
}

TEST(Lists, DifferInWhatAnEmptyPieceMeans) {
    // Here an empty piece counts as 0 and spaces are ignored; the next function leaves empty
    // pieces out.
    EXPECT_THAT(StringHelper::ToIntList("1|| -3 ", '|'), ElementsAre(1, 0, -3));
    EXPECT_THAT(ConvertUtils::GetIntListByString("1||3", '|'), ElementsAre(1, 3));
    EXPECT_THAT(StringHelper::ToFloatList("", '|'), ElementsAre());
    EXPECT_THAT(StringHelper::ToStrList("a|", '|'), ElementsAre("a", ""));
    // A separator given as a string is a regular expression. The text ends with a match, which
    // leaves an empty last piece.
    EXPECT_THAT(StringHelper::ToStrList("a12b3", "[0-9]+"), ElementsAre("a", "b", ""));
    EXPECT_ANY_THROW(StringHelper::ToIntList("1|2x", '|'));
    // 4294967296 is 2^32, too large for an int, and it must throw rather than wrap round.
    EXPECT_ANY_THROW(StringHelper::ToIntList("4294967296", '|'));
}

using SaveCipher = EngineTest;

TEST_F(SaveCipher, FollowsTheKeyOfTheSettings) {
    EXPECT_EQ(StringHelper::Uncode(StringHelper::Encode("金币 300")), "金币 300");
    // Takes effect on the next Encode without a restart. The key of 32 characters is accepted, the
    // one of 4 ends in a FatalError.
    engine::App().Settings.Set("save.key", "30313233343536373839616263646566");
    EXPECT_EQ(StringHelper::Encode("March on"), "nryuzAQj3moSL5VMqmGVFQ==");
    engine::App().Settings.Set("save.key", "3031");
    EXPECT_THROW(StringHelper::Encode("March on"), engine::FatalError);
}

}  // namespace
