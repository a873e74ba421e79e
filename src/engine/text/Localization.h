// The game's texts by term key, in the current language. Use Shared<Localization>().
//
// Terms are the `key = text` lines of content/terms/CODE/*.txt, where CODE is "en", "vi", "zh-Hant"... Languages go by
// the names of the language setting: "English", "Vietnamese", "Taiwan"...
#pragma once

#include "engine/core/Signal.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ostrabay {

class Localization {
public:
    using Terms = std::map<std::string, std::string, std::less<>>;

    // Raised after the current language has changed.
    Signal<> onLanguageChanged;

    // The text in the current language, else in English, else empty. Keys are lower case.
    const std::string& Translate(std::string_view key);
    // The text in that language alone; empty when it has none.
    const std::string& Translate(std::string_view key, std::string_view language);
    bool HasTerm(std::string_view key) { return !Translate(key).empty(); }
    // Read on first use; throws ContentError for a malformed line or a repeated key.
    const Terms& TermsOf(std::string_view language);

    const std::string& currentLanguage() const { return _current; }
    // The current language's BCP 47 code.
    std::string_view currentCode() const;
    // A language's BCP 47 code, the name of its folder of terms; empty for a name the setting does not have.
    static std::string_view CodeOf(std::string_view language);
    // Does nothing for a language that has no terms at all.
    void SetLanguage(std::string_view language);

    // Whether the language is written, and so may be offered to players: it has terms and its own name for itself. A
    // term that it still lacks shows in English.
    bool HasLanguage(std::string_view language);
    // Those languages, in the order of the language setting.
    std::vector<std::string> WrittenLanguages();

    // A term that something was to show and that has no text: kept for the run, in the order noted, each place once,
    // so that a look at the screen finds it after code has put other text in its place.
    struct MissingTerm {
        std::string term;
        std::string where;
        bool operator==(const MissingTerm&) const = default;
    };
    void NoteMissing(std::string term, std::string where);
    const std::vector<MissingTerm>& missingTerms() const { return _missing; }

private:
    std::string _current = "English";
    std::map<std::string, Terms, std::less<>> _terms;
    std::vector<MissingTerm> _missing;
};

} // namespace ostrabay
