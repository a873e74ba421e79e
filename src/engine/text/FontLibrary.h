// The installed fonts that the game writes with, each opened when it is first needed.
#pragma once

#include "engine/text/FontFace.h"

#include <map>
#include <memory>
#include <string_view>

namespace ostrabay {

class FontLibrary {
public:
    // Fonts never change, so one library serves the whole process.
    static FontLibrary& Instance();
    ~FontLibrary();

    // The first font that has a character. `language`, a BCP 47 code, picks among the forms of Chinese characters.
    const FontFace& FaceFor(char32_t codePoint, bool bold, std::string_view language);

private:
    struct Choice;

    FontLibrary();
    // Null when the family is not installed, unless any other will do.
    const FontFace* Open(const Choice& choice, bool anyWillDo);

    FT_LibraryRec_* _freeType = nullptr;
    std::map<const Choice*, std::unique_ptr<FontFace>> _faces;
};

} // namespace ostrabay
