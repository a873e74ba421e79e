// The installed fonts that the game writes with, each opened when it is first needed.
#pragma once

#include "engine/text/FontFace.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace ostrabay {

class FontLibrary {
public:
    // Fonts never change, so one library serves the whole process.
    static FontLibrary& Instance();
    ~FontLibrary();

    // The family that a language's text takes for what the game's own face lacks (the form of Chinese characters,
    // Thai, Devanagari...), before the fallbacks. `language` is a BCP 47 code; an empty family forgets the language's.
    void SetLanguageFamily(std::string_view language, std::string_view family);
    // Whether a family of that name is installed.
    static bool IsInstalled(std::string_view family);

    // The first font that has a character; the game's own face when none has it.
    const FontFace& FaceFor(char32_t codePoint, bool bold, std::string_view language);
    // Whether some font has it, so that it never shows as a box.
    bool Covers(char32_t codePoint, bool bold, std::string_view language);

private:
    struct Choice {
        std::string family;
        int weight = 0;
        FontFit fit;
    };

    FontLibrary();
    // The language's own family first, then the fallbacks; null when none has it.
    const FontFace* FindFor(char32_t codePoint, std::string_view language);
    // Null when the family is not installed, unless any other will do.
    const FontFace* Open(const Choice& choice, bool anyWillDo);

    FT_LibraryRec_* _freeType = nullptr;
    std::map<std::string, Choice, std::less<>> _languageChoices;
    std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>> _faces;
};

} // namespace ostrabay
