/*
 * Looks up texts in per-language maps that are filled from the term files on first use and then
 * kept. Translate tries the current language and then English, while SetLanguage and HasLanguage
 * load a language's terms to judge whether it can be used. Loaded maps are not removed or changed,
 * so the references returned stay valid as long as the object lives.
 */
#include "engine/text/Localization.h"

#include "engine/core/Content.h"
#include "engine/core/Error.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace ostrabay {
namespace {

struct Language {
    std::string_view name;
    std::string_view code;
};

// Must equal the initial value of `_current` and the name in the table below.
constexpr std::string_view English = "English";
constexpr std::string_view LanguageNameKey = "language-name";
constexpr Language Languages[] = {
    {English, "en"},   {"Vietnamese", "vi"}, {"French", "fr"},      {"Chinese", "zh-Hans"},
    {"German", "de"},  {"Spanish", "es"},    {"Russian", "ru"},     {"Portuguese", "pt"},
    {"Italian", "it"}, {"Malay", "ms"},      {"Thai", "th"},        {"Japanese", "ja"},
    {"Korean", "ko"},  {"Hindi", "hi"},      {"Taiwan", "zh-Hant"}, {"Dutch", "nl"},
};

void ReadTerms(const std::string& file, Localization::Terms& terms) {
    const std::string text = Content::Read(file);
    int number = 0;
    for (const std::string_view written : Strings::Split(text, '\n')) {
        // Blank lines and comments count too, so that an error names the line as an editor shows
        // it.
        ++number;
        const std::string_view line = Strings::Trim(written);
        if (line.empty() || line.starts_with('#'))
            continue;

        // The first sign splits the line: "sum = a = b" gives the key "sum" and the text "a = b".
        // Without one, the key is the whole line, and the check below throws before `equals + 1`
        // is used.
        const size_t equals = line.find('=');
        const std::string key(Strings::Trim(line.substr(0, equals)));
        if (equals == std::string_view::npos || key.empty())
            throw ContentError(file, number, "expected 'key = text'");
        if (std::ranges::any_of(key, [](char letter) { return letter >= 'A' && letter <= 'Z'; }))
            throw ContentError(file, number, "the key '" + key + "' must be in lower case");
        // All files of a language fill the same map, so a key repeated in another file is refused
        // as well.
        if (!terms.emplace(key, Strings::Replace(Strings::Trim(line.substr(equals + 1)), "\\n", "\n")).second)
            throw ContentError(file, number, "the term '" + key + "' is already defined");
    }
}

} // namespace

const std::string& Localization::Translate(std::string_view key) {
    const std::string& text = Translate(key, _current);
    // A term written with no text, as in "key =", also falls back to English.
    return text.empty() ? Translate(key, English) : text;
}

const std::string& Localization::Translate(std::string_view key, std::string_view language) {
    // Static, because the caller receives a reference.
    static const std::string none;
    const Terms& terms = TermsOf(language);
    const auto found = terms.find(key);
    return found == terms.end() ? none : found->second;
}

const Localization::Terms& Localization::TermsOf(std::string_view language) {
    if (const auto found = _terms.find(language); found != _terms.end())
        return found->second;

    // Filled locally and stored at the end: if a file throws, nothing is kept and the next call
    // reads again. An unknown name is stored with no terms.
    Terms terms;
    if (const std::string_view code = CodeOf(language); !code.empty()) {
        for (const std::string& file : Content::List("terms/" + std::string(code), ".txt"))
            ReadTerms(file, terms);
    }
    return _terms.emplace(language, std::move(terms)).first->second;
}

std::string_view Localization::CodeOf(std::string_view language) {
    const auto found = std::ranges::find(Languages, language, &Language::name);
    return found == std::end(Languages) ? "" : found->code;
}

std::string_view Localization::currentCode() const {
    return CodeOf(_current);
}

void Localization::SetLanguage(std::string_view language) {
    // Loading comes before the change, so a malformed file throws with the old language still set.
    if (language == _current || (language != English && TermsOf(language).empty()))
        return;
    _current = language;
    onLanguageChanged();
}

bool Localization::HasLanguage(std::string_view language) {
    return language == English || TermsOf(language).contains(LanguageNameKey);
}

std::vector<std::string> Localization::WrittenLanguages() {
    std::vector<std::string> names;
    for (const Language& language : Languages) {
        // Loads the terms of every listed language but English, so an error in one of them
        // surfaces here.
        if (HasLanguage(language.name))
            names.emplace_back(language.name);
    }
    return names;
}

void Localization::NoteMissing(std::string term, std::string where) {
    MissingTerm missing{std::move(term), std::move(where)};
    // Term and place are compared together: one term missing in two places gives two entries.
    if (std::ranges::find(_missing, missing) == _missing.end())
        _missing.push_back(std::move(missing));
}

} // namespace ostrabay
