/*
 * Finds a face for a character by asking fontconfig for families in a fixed order: the game's own,
 * the one set for the language, then the fallbacks. Fontconfig answers with the closest font it
 * has, so the family name of the answer is compared with the one wanted. Open keeps each result,
 * including a failed search, in a map that the other lookups share, and faces stay open until the
 * library ends.
 */
#include "engine/text/FontLibrary.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <stdexcept>

namespace ostrabay {
namespace {

using Pattern = std::unique_ptr<FcPattern, void (*)(FcPattern*)>;

// The view points into the pattern's own storage, so it must not outlive the pattern. A property
// that is absent gives an empty view.
std::string_view TextOf(const Pattern& pattern, const char* property) {
    FcChar8* text = nullptr;
    return FcPatternGetString(pattern.get(), property, 0, &text) == FcResultMatch ? reinterpret_cast<char*>(text) : "";
}

Pattern Match(const std::string& family, int weight) {
    const Pattern wanted(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), FC_WEIGHT, FcTypeInteger,
                                        weight, static_cast<char*>(nullptr)),
                         FcPatternDestroy);
    // Fontconfig needs both substitutions, the configured rules and then the defaults, before it
    // matches.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    return {FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy};
}

// Noto's letters are larger to the em than League Spartan's, and some scripts stack marks above and below.
constexpr FontFit NotoFit{0.88f, 1.12f};
constexpr FontFit StackedFit{0.92f, 1.3f};
constexpr FontFit IdeographFit{0.88f, 1.18f};

FontFit FitOf(std::string_view family) {
    // The prefix takes in the regional variants, such as "Noto Sans CJK JP".
    if (family.starts_with("Noto Sans CJK") || family.starts_with("Noto Serif CJK"))
        return IdeographFit;
    if (family == "Noto Sans Thai" || family == "Noto Sans Devanagari")
        return StackedFit;
    return NotoFit;
}

} // namespace

FontLibrary& FontLibrary::Instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() {
    if (FT_Init_FreeType(&_freeType) != 0)
        throw std::runtime_error("FreeType does not start");
}

FontLibrary::~FontLibrary() {
    // Faces must close while FreeType still runs. Left to the member's own destruction, they would
    // close after FT_Done_FreeType.
    _faces.clear();
    FT_Done_FreeType(_freeType);
    FcFini();
}

// Faces already opened stay in the map, so references handed out earlier remain valid.
void FontLibrary::SetLanguageFamily(std::string_view language, std::string_view family) {
    if (family.empty())
        _languageChoices.erase(std::string(language));
    else
        _languageChoices[std::string(language)] = {std::string(family), FC_WEIGHT_BOLD, FitOf(family)};
}

bool FontLibrary::IsInstalled(std::string_view family) {
    const Pattern match = Match(std::string(family), FC_WEIGHT_REGULAR);
    return match && TextOf(match, FC_FAMILY) == family;
}

const FontFace& FontLibrary::FaceFor(char32_t codePoint, bool bold, std::string_view language) {
    static const Choice Usual{"League Spartan", FC_WEIGHT_BOLD, {1, 1.12f}};
    static const Choice Heavy{"League Spartan", FC_WEIGHT_BLACK, {1, 1.12f}};
    // Any match is accepted here, so the game still gets a face when League Spartan is absent.
    const FontFace* first = Open(bold ? Heavy : Usual, true);
    if (!first)
        throw std::runtime_error("No font is installed; the game needs League Spartan and Noto Sans");
    // Control characters stop at the first face, without a search through the fallbacks.
    if (codePoint < U' ' || first->Has(codePoint))
        return *first;
    const FontFace* face = FindFor(codePoint, language);
    return face ? *face : *first;
}

bool FontLibrary::Covers(char32_t codePoint, bool bold, std::string_view language) {
    // FaceFor returns the first face even when no font has the character, hence the second
    // question.
    return FaceFor(codePoint, bold, language).Has(codePoint);
}

const FontFace* FontLibrary::FindFor(char32_t codePoint, std::string_view language) {
    static const Choice Fallbacks[] = {
        {"Noto Sans", FC_WEIGHT_BOLD, NotoFit},
        {"Noto Sans Thai", FC_WEIGHT_BOLD, StackedFit},
        {"Noto Sans Devanagari", FC_WEIGHT_BOLD, StackedFit},
        {"Noto Sans CJK SC", FC_WEIGHT_BOLD, IdeographFit},
        {"Noto Sans Symbols", FC_WEIGHT_BOLD, NotoFit},
        {"Noto Sans Symbols2", FC_WEIGHT_REGULAR, NotoFit},
    };
    if (const auto own = _languageChoices.find(language); own != _languageChoices.end()) {
        if (const FontFace* face = Open(own->second, false); face && face->Has(codePoint))
            return face;
    }
    // Fallbacks open one at a time, and the search ends at the first that has the character, so
    // later families may stay unopened.
    for (const Choice& choice : Fallbacks) {
        if (const FontFace* face = Open(choice, false); face && face->Has(codePoint))
            return face;
    }
    return nullptr;
}

const FontFace* FontLibrary::Open(const Choice& choice, bool anyWillDo) {
    // The key leaves out the fit: the first choice opened for a family and weight decides it. A
    // new entry starts as null and stays so if the family is not found, which spares another
    // search.
    const auto [entry, isNew] = _faces.try_emplace({choice.family, choice.weight});
    if (isNew) {
        const Pattern match = Match(choice.family, choice.weight);
        if (match && (anyWillDo || TextOf(match, FC_FAMILY) == choice.family)) {
            // One file can hold several faces; the index picks the matched one and stays 0 if the
            // pattern names none.
            int index = 0;
            FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
            entry->second =
                std::make_unique<FontFace>(_freeType, std::string(TextOf(match, FC_FILE)), index, choice.fit);
        }
    }
    return entry->second.get();
}

} // namespace ostrabay
