#pragma once

#include "data/ids/LanguageID.h"
#include "engine/core/Fields.h"
#include "engine/core/OrderedMap.h"

#include <string>
#include <vector>

namespace ostrabay {

// The font of one language.
struct FontConfig {
    LanguageID languageID = LanguageID::English;
    std::string fontAsset;              // A font family.
    std::vector<std::string> materials; // The names of that font's looks.
    std::string strMissing;

    FIELDS(FontConfig, languageID, fontAsset, materials, strMissing)
};

struct FontConfigAsset {
    OrderedMap<LanguageID, FontConfig> fonts;

    // Null for a language that keeps the default font.
    const FontConfig* GetFont(LanguageID language) const;

    FIELDS(FontConfigAsset, fonts)
};

} // namespace ostrabay
