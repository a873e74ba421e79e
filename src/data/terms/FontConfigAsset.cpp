/*
 * Registers the font table as a config and finds a language's entry in it.
 */
#include "data/terms/FontConfigAsset.h"

#include "data/Lookup.h"
#include "data/config/ConfigMember.h"

namespace ostrabay {

REGISTER_CONFIG(FontConfigAsset, "FontConfigAsset");

const FontConfig* FontConfigAsset::GetFont(LanguageID language) const {
    return Lookup::Find(fonts, language);
}

} // namespace ostrabay
