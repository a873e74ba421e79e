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
    Content::Put("terms/en/test.txt", "# a comment\ntest/hello = Hello = hi\\nthere\r\ntest/rare = Rare\n");
    Content::Put("terms/nl/test.txt", "test/hello = Hallo\n");
    int changes = 0;
    localization.onLanguageChanged.Add(this, [&] { ++changes; });
    EXPECT_EQ(localization.Translate("test/hello"), "Hello = hi\nthere");

    for (const char* language : {"Dutch", "Dutch", "Klingon"})
        localization.SetLanguage(language);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(localization.Translate("test/hello"), "Hallo");
    EXPECT_EQ(localization.Translate("test/rare"), "Rare");
    EXPECT_EQ(localization.Translate("test/rare", "Dutch"), "");
    EXPECT_FALSE(localization.HasTerm("test/missing"));
}

TEST_F(LocalizationTest, OffersOnlyCompleteLanguages) {
    Content::Put("terms/en/test.txt", "test/a = A\ntest/b = B\n");
    Content::Put("terms/nl/test.txt", "test/a = A\n");
    Localization other;
    std::string missingInMalay;
    for (const auto& [key, text] : other.TermsOf("English")) {
        if (other.Translate(key, "Malay").empty())
            missingInMalay += key + " = x\n";
    }
    Content::Put("terms/ms/test.txt", missingInMalay);

    EXPECT_THAT(localization.CompleteLanguages(), testing::IsSupersetOf({"English", "Malay"}));
    EXPECT_FALSE(localization.HasLanguage("Dutch"));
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
