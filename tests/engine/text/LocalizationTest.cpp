/*
 * Feeds small term files to Localization and checks lookup, the switch of language, the list of
 * languages on offer and the report of a malformed line. Each test puts its files under terms/
 * before the first call that needs them. The fixture is an Object too, so it can own the
 * subscription to onLanguageChanged.
 */
#include "engine/text/Localization.h"

#include "engine/core/Content.h"
#include "engine/core/Error.h"
#include "support/EngineTest.h"

namespace ostrabay {
namespace {

class LocalizationTest : public EngineTest, public Object {
protected:
    Localization localization;
};

TEST_F(LocalizationTest, FollowsTheLanguageAndFallsBackToEnglish) {
    // Only the first " = " parts the key from its text, so the text may hold another. The file has
    // a backslash and an n, which become a line break, and the \r before the line end is dropped.
    Content::Put("terms/en/test.txt", "# a comment\ntest/hello = Hello = hi\\nthere\r\ntest/rare = Rare\n");
    Content::Put("terms/nl/test.txt", "test/hello = Hallo\n");
    int changes = 0;
    localization.onLanguageChanged.Add(this, [&] { ++changes; });
    EXPECT_EQ(localization.Translate("test/hello"), "Hello = hi\nthere");

    // The repeated Dutch changes nothing and Klingon is not known, so three calls announce one
    // change and Dutch stays current.
    for (const char* language : {"Dutch", "Dutch", "Klingon"})
        localization.SetLanguage(language);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(localization.Translate("test/hello"), "Hallo");
    EXPECT_EQ(localization.Translate("test/rare"), "Rare");
    // Naming a language asks that one alone: the English fallback of the line above does not
    // apply.
    EXPECT_EQ(localization.Translate("test/rare", "Dutch"), "");
    EXPECT_FALSE(localization.HasTerm("test/missing"));
}

// A language that lacks a term newer than its translation is still offered, with that term in English; one that has
// no name for itself is not written yet.
TEST_F(LocalizationTest, OffersTheWrittenLanguagesAndShowsWhatOneLacksInEnglish) {
    Content::Put("terms/en/test.txt", "test/a = A\ntest/new = New\n");
    Content::Put("terms/nl/test.txt", "test/a = Een\n");
    Content::Put("terms/ms/keys.txt", "test/a = Satu\n"); // where its name for itself stood

    EXPECT_TRUE(localization.HasLanguage("Dutch"));
    EXPECT_FALSE(localization.HasLanguage("Malay"));
    EXPECT_FALSE(localization.HasLanguage("Klingon"));
    EXPECT_THAT(localization.WrittenLanguages(),
                testing::AllOf(testing::Contains("Dutch"), testing::Not(testing::Contains("Malay"))));
    EXPECT_EQ(localization.WrittenLanguages().front(), "English");
    localization.SetLanguage("Dutch");
    EXPECT_EQ(localization.Translate("test/new"), "New");
}

TEST_F(LocalizationTest, ABadLineIsAnErrorWithItsPlace) {
    for (const char* line : {"no equals sign", "test/a = again", "Test/B = capitals"}) {
        Content::Put("terms/nl/test.txt", std::string("test/a = A\n") + line);
        EXPECT_THAT([&] { localization.TermsOf("Dutch"); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr("terms/nl/test.txt:2")));
    }
}

} // namespace
} // namespace ostrabay
