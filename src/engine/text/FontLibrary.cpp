#include "engine/text/FontLibrary.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>

namespace ostrabay {

struct FontLibrary::Choice {
    const char* family;
    int weight;
    FontFit fit;
    std::string_view language = {}; // set for a font that is preferred only in that language
};

namespace {

using Pattern = std::unique_ptr<FcPattern, void (*)(FcPattern*)>;

std::string_view TextOf(const Pattern& pattern, const char* property) {
    FcChar8* text = nullptr;
    return FcPatternGetString(pattern.get(), property, 0, &text) == FcResultMatch ? reinterpret_cast<char*>(text) : "";
}

Pattern Match(const char* family, int weight) {
    const Pattern wanted(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_WEIGHT, FcTypeInteger, weight,
                                        static_cast<char*>(nullptr)),
                         FcPatternDestroy);
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    return {FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy};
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
    _faces.clear();
    FT_Done_FreeType(_freeType);
    FcFini();
}

const FontFace& FontLibrary::FaceFor(char32_t codePoint, bool bold, std::string_view language) {
    static constexpr Choice Usual{"League Spartan", FC_WEIGHT_BOLD, {1, 1.12f}};
    static constexpr Choice Heavy{"League Spartan", FC_WEIGHT_BLACK, {1, 1.12f}};
    // Noto's letters are larger to the em than League Spartan's, and some scripts stack marks above and below.
    static constexpr Choice Fallbacks[] = {
        {"Noto Sans", FC_WEIGHT_BOLD, {0.88f, 1.12f}},
        {"Noto Sans Thai", FC_WEIGHT_BOLD, {0.92f, 1.3f}},
        {"Noto Sans Devanagari", FC_WEIGHT_BOLD, {0.92f, 1.3f}},
        {"Noto Sans CJK JP", FC_WEIGHT_BOLD, {0.88f, 1.18f}, "ja"},
        {"Noto Sans CJK KR", FC_WEIGHT_BOLD, {0.88f, 1.18f}, "ko"},
        {"Noto Sans CJK TC", FC_WEIGHT_BOLD, {0.88f, 1.18f}, "zh-Hant"},
        {"Noto Sans CJK SC", FC_WEIGHT_BOLD, {0.88f, 1.18f}},
        {"Noto Sans Symbols", FC_WEIGHT_BOLD, {0.88f, 1.12f}},
        {"Noto Sans Symbols2", FC_WEIGHT_REGULAR, {0.88f, 1.12f}},
    };

    const FontFace* first = Open(bold ? Heavy : Usual, true);
    if (!first)
        throw std::runtime_error("No font is installed; the game needs League Spartan and Noto Sans");
    if (codePoint < U' ' || first->Has(codePoint))
        return *first;

    for (const Choice& choice : Fallbacks) {
        if (!choice.language.empty() && choice.language != language)
            continue;
        if (const FontFace* face = Open(choice, false); face && face->Has(codePoint))
            return *face;
    }
    return *first;
}

const FontFace* FontLibrary::Open(const Choice& choice, bool anyWillDo) {
    const auto [entry, isNew] = _faces.try_emplace(&choice);
    if (isNew) {
        const Pattern match = Match(choice.family, choice.weight);
        if (match && (anyWillDo || TextOf(match, FC_FAMILY) == choice.family)) {
            int index = 0;
            FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
            entry->second =
                std::make_unique<FontFace>(_freeType, std::string(TextOf(match, FC_FILE)), index, choice.fit);
        }
    }
    return entry->second.get();
}

} // namespace ostrabay
