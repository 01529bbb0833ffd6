/*
 * Checks text from the choice of a font face and the breaking of lines up to labels, links and
 * typed input. The first two tests work on fonts and shaped text directly, the markup test needs
 * no host at all, and the others go through a shown component. Links and input are driven with
 * simulated taps and keys, and an input receives keys only after a tap has chosen it.
 */
#include "engine/widgets/WidgetTest.h"
#include "engine/widgets/text/Font.h"
#include "engine/widgets/text/Fonts.h"
#include "engine/widgets/text/ShapedText.h"

using namespace engine;
using namespace testing;

using Texts = WidgetTest;

TEST_F(Texts, BreakByTheRulesOfTheirLanguage) {
    const struct {
        SystemLanguage Language;
        std::u32string FirstLine;
        std::u32string Rest;
    } cases[] = {{SystemLanguage::English, U"Hold ", U"towers"},
                 {SystemLanguage::English, U"a\n", U"b"},
                 {SystemLanguage::French, U"a ", U"Victoire !"},
                 {SystemLanguage::ChineseSimplified, U"占领敌方的", U"塔"},
                 {SystemLanguage::ChineseSimplified, U"占领敌方", U"塔。"},
                 {SystemLanguage::Japanese, U"てきのタ", U"ワー"},
                 {SystemLanguage::Korean, U"적의 ", U"점령하세요"}};
    for (const auto& [language, firstLine, rest] : cases) {
        const ShapedText text(firstLine + rest, *Shared<Fonts>().Standard(), language);
        // The width is counted in ems, one per Chinese character; the extra 0.05 keeps five of
        // them from failing on rounding.
        const auto lines = text.Break(5.05f);
        ASSERT_EQ(lines.size(), 2u) << fmt::format("{}", language);
        // A line starts at a glyph, and glyphs need not match characters one to one, so the
        // glyph's own character index is compared.
        EXPECT_EQ(text.Glyphs()[lines[1].Start].Character, firstLine.size()) << fmt::format("{}", language);
        EXPECT_TRUE(text.HasAllGlyphs());
    }
}

TEST_F(Texts, TakeChineseCharactersInTheLanguagesOwnForm) {
    Font& font = *Shared<Fonts>().Standard();
    // Unicode gives such characters one code for all languages though they are drawn differently,
    // so the language has to choose the face. Addresses are compared, as what matters is whether
    // it is the same face.
    const auto face = [&](char32_t character, SystemLanguage language) { return &font.FaceFor(character, language); };
    EXPECT_EQ(face(U'骨', SystemLanguage::Japanese), face('A', SystemLanguage::ChineseSimplified));
    EXPECT_NE(face(U'骨', SystemLanguage::Japanese), face(U'骨', SystemLanguage::ChineseSimplified));
    EXPECT_NE(face(U'骨', SystemLanguage::ChineseTraditional), face(U'骨', SystemLanguage::ChineseSimplified));
}

TEST_F(Texts, ShrinkToFitAndSayWhenTheyCannot) {
    Label& label = Show(R"(<component><text name="T" size="150,40" wrap="true"/></component>)").Get<Label>("T");
    // The first long word fits once it is shrunk, the second is too long even so, and three lines
    // are too high. The last is a private-use character: narrow enough, but without a glyph to
    // show, which counts as not fitting.
    const std::pair<const char*, bool> cases[] = {{"", true},
                                                  {"Einstellungen", true},
                                                  {"Donaudampfschifffahrt", false},
                                                  {"one\ntwo\nthree", false},
                                                  {"\U0010FFFD", false}};
    for (const auto& [text, fits] : cases) {
        label.SetText(text);
        EXPECT_EQ(label.Fits(), fits) << text;
    }
}

TEST(Markup, ReadsNestedColoursAndLeavesOtherBracketsAlone) {
    // Closing the inner colour brings back the outer one, so c is red again. An unknown tag, a
    // colour that cannot be read and a closing tag without an opening one stay as text. The final
    // byte begins a two-byte UTF-8 character that never ends and becomes U+FFFD.
    const RichText text = ParseMarkup("[color=#FF0000]a[color=#00FF00]é[/color]c[/color][x][color=red][/url]\xC3");
    EXPECT_TRUE(text.Characters == U"aéc[x][color=red][/url]\uFFFD");
    // Positions count characters, not bytes, so é is one. A look without a colour of its own is
    // read as white.
    const auto color = [&](int at) { return text.Looks[text.LookOf[at]].Color.value_or(kWhite).ToString(); };
    EXPECT_THAT((std::vector{color(0), color(1), color(2), color(3)}),
                ElementsAre("#FF0000FF", "#00FF00FF", "#FF0000FF", "#FFFFFFFF"));
}

TEST_F(Texts, OpenOnlyTheLinkThatWasTapped) {
    Container& panel = Show(R"(<component>
        <text name="T" size="700,40" align="left" text="[url=a.html]Privacy[/url] is described here"/></component>)");
    panel.Get<Label>("T").LinkTapped.Add([&](const std::string& link) { Heard.push_back(link); });
    Tap({40, 20});
    Tap({250, 20});
    EXPECT_THAT(Heard, ElementsAre("a.html"));
}

TEST_F(Texts, AreTypedIntoTheInputThatWasTapped) {
    using enum InputEvent::Kind;
    auto& input = Show(R"(<component><input name="I" size="300,50" maxLength="3"/></component>)").Get<TextInput>("I");
    // Nothing has been tapped yet, so this text belongs to no input and is dropped.
    Send({.Type = Text, .Text = "early"});
    Tap({10, 10});
    // The limit of 3 counts characters: 塔 is three bytes in UTF-8 but takes one place, and d is
    // refused.
    for (const char* key : {"a", "b", "塔", "d"}) Send({.Type = Text, .Text = key});
    EXPECT_EQ(input.Text(), "ab塔");
    Send({Backspace});
    // A tap elsewhere takes the keys away from the input, so of the two backspaces only the first
    // deletes something.
    Tap({500, 500});
    Send({Backspace});
    EXPECT_EQ(input.Text(), "ab");
}
