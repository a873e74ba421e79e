#include "data/terms/FontConfigAsset.h"

#include "data/Lookup.h"

namespace ostrabay {

const FontConfig* FontConfigAsset::GetFont(LanguageID language) const {
    return Lookup::Find(fonts, language);
}

} // namespace ostrabay
