#include "data/terms/TermKey.h"

#include "engine/core/Format.h"

#include <algorithm>

namespace ostrabay {

std::string TermKey::UI::Campaign(int index) {
    return Format("ui/map-campaign-{0}", index);
}

std::string TermKey::Roguelike::PassiveSkillBoon(int boonPassiveSkillID) {
    return Format("roguelike/skill_{0}", boonPassiveSkillID);
}

std::string TermKey::Roguelike::Exchange(int exchangeID) {
    return Format("roguelike/exchange_{0}", exchangeID);
}

std::string TermKey::Roguelike::BoonRaririty(BoonRarity boonRarity) {
    std::string name = EnumName(boonRarity);
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "roguelike/boon_rarity_" + name;
}

} // namespace ostrabay
