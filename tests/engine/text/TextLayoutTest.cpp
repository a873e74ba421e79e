/*
 * Lays out short texts and checks their lines, size, glyphs, tags and carets. Several tests first
 * lay out a sample without a box and use its measured size as the box for the next call, so they
 * don't depend on the exact widths of a font. Font families and the current language are shared
 * state that layout reads, so the tests that set them affect later calls too.
 */
#include "engine/text/TextLayout.h"

#include "engine/core/Content.h"
#include "engine/core/Shared.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Localization.h"
#include "engine/text/RichText.h"
#include "support/EngineTest.h"

namespace ostrabay {
namespace {

using testing::ElementsAre;
using TextLayoutTest = EngineTest;

TEST_F(TextLayoutTest, EveryLanguageHasGlyphsAndWrapsBetweenWords) {
    for (const char* text :
         {"Defend the island village", "Bảo vệ ngôi làng trên đảo", "Défendez le village de l'île",
          "保卫岛上的村庄，击退来袭的海盗", "Schütze das große Inseldorf", "¡Defiende la pequeña aldea!",
          "Защитите деревню на острове", "Proteção à aldeia da ilha", "Difendi la città sull'isola",
          "Pertahankan kampung pulau", "ปกป้องหมู่บ้านบนเกาะจากผู้บุกรุก", "島の村を襲撃者から守りましょう。",
          "침략자로부터 섬 마을을 지키세요", "द्वीप के गाँव की हमलावरों से रक्षा करें", "保衛島上的村莊，擊退來襲的海盜",
          "Verdedig het dorp op één eiland"}) {
        SCOPED_TRACE(text);
        const auto layout = TextLayout::Of(text, {}, {300, TextLayout::Unbounded});
        EXPECT_GT(layout->lines.size(), 1u);
        // The extra 0.1 allows for rounding in the summed widths.
        EXPECT_LE(layout->size.x, 300.1f);
        // Glyph 0 is what a font gives for a character it lacks.
        EXPECT_THAT(layout->glyphs, testing::Each(testing::Field(&PlacedGlyph::index, testing::Ne(0u))));
    }
    // Thai has no spaces, so only a dictionary finds the end of "protect".
    const float width = TextLayout::Of("ปกป้องห", {})->size.x;
    // The box has room for the first word and one more letter. A break at any letter would leave
    // that letter on the first line, so the line has to go back to the end of a word.
    EXPECT_THAT(TextLayout::Of("ปกป้องหมู่บ้าน", {}, {width + 10, 999})->lines.front(), testing::AnyOf("ปกป้อง", "ปกป้องหมู่"));
}

// A Han character takes the form of the language that shows it, from the family set for that language.
TEST_F(TextLayoutTest, ALanguageTakesItsOwnFamilyForWhatTheGamesFaceLacks) {
    FontLibrary& fonts = FontLibrary::Instance();
    fonts.SetLanguageFamily("ja", "Noto Sans CJK JP");
    fonts.SetLanguageFamily("zh-Hans", "Noto Sans CJK SC");
    // Faces are compared by address, so this asks for two different face objects, not merely
    // different names.
    EXPECT_NE(&fonts.FaceFor(U'直', false, "ja"), &fonts.FaceFor(U'直', false, "zh-Hans"));
    // The game's own face has the Latin letter, so the language's family is not consulted.
    EXPECT_EQ(&fonts.FaceFor(U'A', false, "ja"), &fonts.FaceFor(U'A', false, "zh-Hans"));
    // No family was set for Korean here, yet the character must still be found.
    EXPECT_TRUE(fonts.Covers(U'直', false, "ko"));
    // The last private use code point, which has no standard character.
    EXPECT_FALSE(fonts.Covers(U'\U0010FFFD', false, "ja"));
    fonts.SetLanguageFamily("ja", "");
    EXPECT_EQ(&fonts.FaceFor(U'直', false, "ja"), &fonts.FaceFor(U'直', false, "zh-Hans"));
    EXPECT_TRUE(FontLibrary::IsInstalled("Noto Sans Thai"));
    EXPECT_FALSE(FontLibrary::IsInstalled("No Such Family"));
}

TEST_F(TextLayoutTest, LinesBreakAtNewlinesAtSpacesAndOnlyThenInsideWords) {
    // The box is exactly as wide as "one two": text that just fits must stay on one line, and the
    // next word must go down.
    const Vec2 size = TextLayout::Of("one two", {})->size;
    EXPECT_THAT(TextLayout::Of("one two", {}, size)->lines, ElementsAre("one two"));
    // The empty line between two newlines counts, and so does the one after the last newline.
    EXPECT_THAT(TextLayout::Of("one two one\n\nend\n", {}, size)->lines, ElementsAre("one two", "one", "", "end", ""));
    // A line takes at least one character even when none fits, so a box without width still gets a
    // finite layout.
    EXPECT_THAT(TextLayout::Of("abc", {}, {0, 0})->lines, ElementsAre("a", "b", "c"));
    EXPECT_THAT(TextLayout::Of("one two one", {.wrap = false}, size)->lines, ElementsAre("one two one"));
    EXPECT_EQ(TextLayout::Of("", {})->characterCount(), 0);
}

// Hangul syllables may each start a line by the general rule; Korean keeps its words whole and breaks at spaces.
TEST_F(TextLayoutTest, KoreanBreaksBetweenWordsNeverInsideOne) {
    const std::string text = "침략자로부터 섬 마을을 지키세요";
    const float width = TextLayout::Of("침략자로부터 섬 마을", {})->size.x + 4;
    // The box ends inside the last word but one, and under the general rule its first two
    // syllables stay on the first line.
    EXPECT_THAT(TextLayout::Of(text, {}, {width, TextLayout::Unbounded})->lines.front(), "침략자로부터 섬 마을");
    // The call to Of names no language: it follows the shared one. The same text and width now
    // move the whole word to the second line, and English has to be set again afterwards.
    Shared<Localization>().SetLanguage("Korean");
    EXPECT_THAT(TextLayout::Of(text, {}, {width, TextLayout::Unbounded})->lines,
                ElementsAre("침략자로부터 섬", "마을을 지키세요"));
    // A word wider than its box still shrinks rather than spill.
    EXPECT_LT(TextLayout::Of("침략자로부터", {.size = 40, .minSize = 10}, {width / 4, 200})->fontSize, 40);
    Shared<Localization>().SetLanguage("English");
}

TEST_F(TextLayoutTest, AutoSizeShrinksRatherThanCutAWordAndStopsAtItsMinimum) {
    const TextStyle style{.size = 60, .minSize = 20};
    const auto fitted = TextLayout::Of("Commander", style, {200, 500});
    EXPECT_THAT(fitted->lines, ElementsAre("Commander"));
    // The accepted range is 189.9 to 200.1: the word must nearly fill the box of 200 but not pass
    // it by more than rounding.
    EXPECT_NEAR(fitted->size.x, 195, 5.1);
    EXPECT_EQ(TextLayout::Of("Commander", style, {900, 500})->fontSize, 60);
    // No size from 60 down to 20 fits a height of 5, so the minimum wins and the text is taller
    // than its box.
    EXPECT_EQ(TextLayout::Of("Commander", style, {900, 5})->fontSize, 20);
}

TEST_F(TextLayoutTest, TagsNestAndThoseNotUnderstoodStayAsWritten) {
    Content::Put("art/test/coin.svg", "<svg viewBox='0 0 10 10'/>");
    // The list has one entry, so sprite 0 exists and sprite 9 does not.
    Content::Put("art/inline.txt", "test/coin\n");
    // The characters are a, b, c, the sprite and d. The sprite takes place 3 in that count but has
    // no glyph, hence four glyphs and one sprite.
    const auto layout =
        TextLayout::Of("<color=#f00>a<size=50%><color=#00ff00>b</color></size>c</color><sprite=0><b>d</b>", {});
    ASSERT_EQ(layout->glyphs.size(), 4u);
    EXPECT_EQ(layout->glyphs[1].color, Color::Rgb(0x00ff00));
    // Half of the default size of 40.
    EXPECT_EQ(layout->glyphs[1].size, 20);
    // Closing the inner colour brings back the outer one rather than none.
    EXPECT_EQ(layout->glyphs[2].color, Color::Rgb(0xff0000));
    EXPECT_FALSE(layout->glyphs[3].color);
    EXPECT_NE(layout->glyphs[3].face, layout->glyphs[0].face);
    ASSERT_EQ(layout->sprites.size(), 1u);
    EXPECT_EQ(layout->sprites[0].character, 3);

    // A lone "<", a sprite that is not listed and a size that is no number are all kept as plain
    // text.
    EXPECT_EQ(StripTextTags("1 < 2 <b>x</b><sprite=0><sprite=9><size=big>"), "1 < 2 x<sprite=9><size=big>");
    EXPECT_THAT(TextLayout::Of("<b>Bo</b>", {.rich = false})->lines, ElementsAre("<b>Bo</b>"));
}

TEST_F(TextLayoutTest, CaretsCountWhatAReaderSeesEvenInBrokenText) {
    // The letter and its combining accent are two code points but one character to a caret.
    EXPECT_EQ(TextLayout::Of("e\u0301a", {})->characterCount(), 2);
    // The byte 0xff never occurs in UTF-8, and it still counts as one character between its
    // neighbours.
    EXPECT_EQ(TextLayout::Of("a\xff!", {})->characterCount(), 3);
    // The short last line is pushed to the right edge, so the last caret stands at the full width.
    // Its y is negative because heights run down from zero at the top.
    const auto layout = TextLayout::Of("wide line\ni", {.align = {1, 1}});
    EXPECT_FLOAT_EQ(layout->carets.back().x, layout->size.x);
    EXPECT_FLOAT_EQ(layout->carets.back().y, -layout->size.y);
}

} // namespace
} // namespace ostrabay
