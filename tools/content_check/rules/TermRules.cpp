// The terms: every file reads, every language folder is one the game knows, and every key that code names has its
// English text.

#include "content_check/ContentRule.h"
#include "data/ids/LanguageID.h"
#include "data/terms/TermKey.h"
#include "engine/core/Content.h"
#include "engine/core/Error.h"
#include "engine/core/Shared.h"
#include "engine/text/Localization.h"

#include <set>

namespace ostrabay {

namespace {

void CheckTermFiles(ContentReport& report) {
    Localization& localization = Shared<Localization>();
    std::set<std::string> read;
    bool isEnglishRead = true;
    for (const LanguageID language : EnumValues<LanguageID>()) {
        try {
            localization.TermsOf(EnumName(language));
        } catch (const ContentError& error) {
            report.Add(error.file, error.line, error.problem);
            isEnglishRead = isEnglishRead && language != LanguageID::English;
        }
    }
    for (const LanguageID language : EnumValues<LanguageID>()) {
        localization.SetLanguage(EnumName(language));
        read.insert("terms/" + std::string(localization.currentCode()) + "/");
    }
    localization.SetLanguage("English");
    for (const std::string& file : Content::List("terms", ".txt")) {
        const std::string folder = file.substr(0, file.find('/', 6) + 1);
        if (!read.contains(folder)) {
            report.Add(file, 0, "is in no folder of a language that the game has");
        }
    }
    for (const std::string_view key : isEnglishRead ? TermKey::All() : std::span<const std::string_view>()) {
        if (!localization.HasTerm(key)) {
            report.Add("terms/en", 0, "no term " + std::string(key));
        }
    }
}

} // namespace

REGISTER_CONTENT_RULE("terms", CheckTermFiles);

} // namespace ostrabay
