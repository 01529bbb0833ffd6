/*
 * Pins down how key files are split into keys and values, how they are written back, and which
 * file BraskenMobileContent answers from. The parsing and saving tests use PropertyReader
 * directly, the last one goes through ReadData and GetIOSDataByKey.
 */
#include "engine/core/Files.h"
#include "services/bridge/BraskenMobileContent.h"
#include "services/bridge/PropertyReader.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace testing;

namespace {

using KeyFile = EngineTest;

TEST_F(KeyFile, SplitsALineAtItsFirstSeparatorThatIsNotEscaped) {
    // A backslash escapes a separator but also another backslash: a\=b=c splits at the second
    // equals sign, while a\\=b splits at its only one. The escapes stay in the key. A line without
    // a key gets "#" as its key.
    const struct {
        const char *Line, *Key, *Value;
    } cases[] = {
        {"a  =  b ", "a", "b "},     {"a \t b", "a", "b"},   {"a:=b", "a", "=b"},
        {"a = = b", "a", "= b"},     {"a", "a", ""},         {R"(a\=b=c)", R"(a\=b)", "c"},
        {R"(a\\=b)", R"(a\\)", "b"}, {"# a=b", "# a=b", ""}, {"=b", "#", "b"},
    };
    for (const auto& [line, key, value] : cases) {
        PropertyReader file;
        file.Parse(line);
        ASSERT_THAT(file.Keys(), ElementsAre(key)) << line;
        EXPECT_EQ(file.at(key), value) << line;
    }
    EXPECT_THROW(PropertyReader().Parse("a=1\na=2"), std::runtime_error);
}

TEST_F(KeyFile, KeepsItsLinesInOrderAndIsReplacedInOneStep) {
    const auto path = Data.Path / "keys.properties";
    // A lone carriage return ends a line too. Keys must be unique, so the second #note is saved as
    // #note# and the blank line as #. The updated key moves to the end.
    ReplaceFile(path, "first=1\r\n#note\r#note\n\nlast=2\n");
    // The hard link holds on to the old file's contents, so it would show the new text if Save
    // wrote in place.
    create_hard_link(path, Data.Path / "old");

    PropertyReader file(path);
    file.Update(file.Keys().front(), "3");
    file.Save();

    EXPECT_EQ(ReadFile(path), "#note\n#note#\n#\nlast=2\nfirst=3\n");
    EXPECT_THAT(ReadFile(Data.Path / "old"), StartsWith("first=1")) << "The old file was written in place";
}

TEST_F(KeyFile, OfThePackageIsReadWhenTheCacheHasAtMostOneEntry) {
    ReplaceFile(Data.Path / "one", "Channel=Other");
    BraskenMobileContent::ReadData(Data.Path / "one");
    EXPECT_EQ(BraskenMobileContent::GetIOSDataByKey("Channel"), "GooglePlay");
    EXPECT_THROW(BraskenMobileContent::GetIOSDataByKey("Missing"), std::runtime_error);
}

}  // namespace
