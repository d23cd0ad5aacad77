// Test kind: unit
// The JSON writer: whatever bytes a string holds (a file's name, a core's
// name from a stored file), it comes out as one well-formed string that
// reads back as those bytes; numbers read back exactly, and what is not a
// finite number is null.
#include "base/json.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "json_reader.hpp"

namespace orben {
namespace {

using test::Json;
using test::ParseJson;

TEST(Json, EveryByteOfAStringReadsBack) {
    std::string everyAscii;
    for (int c = 0; c < 0x80; ++c) everyAscii += static_cast<char>(c);
    const std::string cases[] = {
        "",
        "plain",
        "\"quoted\" and back\\slashed\\",
        "a\nline\tand\r\x1b[2J\x7f",
        "Windungen: µ′ 1 Ω",
        everyAscii,
    };
    for (const std::string& text : cases) {
        const std::string json = JsonString(text);
        for (const char c : json) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << json;
        EXPECT_EQ(ParseJson(json).string, text) << json;
    }
    EXPECT_EQ(JsonString("\x01\x1f"), "\"\\u0001\\u001f\"");
}

TEST(Json, NumbersReadBackAndWhatIsNoNumberIsNull) {
    for (const double x : {0.0, -0.5, 1e-300, 123456789.125, 1e300, std::numeric_limits<double>::max()})
        EXPECT_EQ(ParseJson(JsonNumber(x)).number, x) << JsonNumber(x);
    for (const double x : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(JsonNumber(x), "null");
}

TEST(Json, ObjectsKeepTheirOrderAndEscapeTheirKeys) {
    const std::string text = JsonObject()
                                 .Number("b", 2)
                                 .String("a \"key\"", "x")
                                 .Bool("yes", true)
                                 .Bool("no", false)
                                 .Null("none")
                                 .Raw("list", JsonArray({"1", JsonString("two"), JsonArray({})}))
                                 .Raw("empty", JsonObject().Text())
                                 .Text();
    const Json object = ParseJson(text);
    ASSERT_EQ(object.kind, Json::Kind::Object);
    ASSERT_EQ(object.members.size(), 7u);
    const char* const order[] = {"b", "a \"key\"", "yes", "no", "none", "list", "empty"};
    for (std::size_t i = 0; i < object.members.size(); ++i) EXPECT_EQ(object.members[i].first, order[i]);
    EXPECT_TRUE(object["yes"].boolean);
    EXPECT_FALSE(object["no"].boolean);
    EXPECT_EQ(object["none"].kind, Json::Kind::Null);
    ASSERT_EQ(object["list"].items.size(), 3u);
    EXPECT_EQ(object["list"].items[1].string, "two");
    EXPECT_TRUE(object["list"].items[2].items.empty());
    EXPECT_TRUE(object["empty"].members.empty());
}

}  // namespace
}  // namespace orben
