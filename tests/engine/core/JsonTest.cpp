/*
 * Turns JSON into a described record and back, and checks the errors for wrong input. Camp mixes a
 * number, vectors, a colour and a map keyed by an enum, so that nested paths can be tested.
 */
#include <gmock/gmock.h>

#include "engine/core/Json.h"

using namespace engine;

namespace {

enum class Side { Left, Right };
BOOST_DESCRIBE_ENUM(Side, Left, Right)

struct Camp {
    int Tents = 2;
    Vec3 Place{};
    Color Flag;
    OrderedMap<Side, std::vector<float>> Guards;
};
BOOST_DESCRIBE_STRUCT(Camp, (), (Tents, Place, Flag, Guards))

TEST(Json, ARecordComesBackAsItWasWritten) {
    const auto text = R"({"Tents":7,"Place":[1.0,2.0,3.0],"Flag":"#3D9BFF80","Guards":{"Right":[0.5],"Left":[]}})";
    // Texts are compared, so order counts: "Right" must stay before "Left" although the enum
    // declares it second.
    EXPECT_EQ(ToJson(FromJson<Camp>(ParseJson(text))).dump(), text);
    EXPECT_EQ(FromJson<Camp>(ParseJson(R"({"Moat": 1})")).Tents, 2);
}

TEST(Json, AMistakeIsNamedByItsPath) {
    for (const auto& [text, message] : {
             // 3000000000 is above 2147483647, the largest int.
             std::pair{R"({"Tents": 3000000000})", "Tents: expected a number in range"},
             {R"({"Guards": {"Left": [1, "x"]}})", "Guards: Left: 1: expected a number"},
             {R"({"Guards": {"Middle": []}})", "Guards: Middle: expected a known name"},
             {R"({"Moat": 1})", "Moat: no such member"},
         }) {
        const Json json = ParseJson(text);
        EXPECT_THAT([&] { FromJson<Camp>(json, UnknownMembers::Refuse); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr(message)));
    }
}

TEST(Json, TextFromOutsideNeverThrows) {
    EXPECT_TRUE(TryParseJson("{broken").is_null());
    // Well-formed but nested 100,000 deep, which could exhaust the stack of a recursive parser.
    EXPECT_TRUE(TryParseJson(std::string(100'000, '[') + std::string(100'000, ']')).is_null());
}

}  // namespace
