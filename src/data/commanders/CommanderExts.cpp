/*
 * Answers class and rarity questions about commanders from one constant table, searched by id. An
 * id that is not in the table is logged as an error and gets a fallback value, so callers always
 * receive a result.
 */
#include "data/commanders/CommanderExts.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <array>

namespace ostrabay {

namespace {

struct HardConfig {
    CommanderID commander;
    DefenderClassID classID;
    HeroRarityID rarity;
};

using C = CommanderID;
using D = DefenderClassID;
using R = HeroRarityID;

// The size must match the rows. With too few rows the rest would be zero-filled and could match a
// commander id of 0; with too many it would not compile.
constexpr std::array<HardConfig, 23> CommanderHardConfigs{{
    {C::SwordA, D::Sword, R::Common},    {C::SwordB, D::Sword, R::Legendary}, {C::SwordC, D::Sword, R::Epic},
    {C::SwordD, D::Sword, R::Common},    {C::ShieldA, D::Shield, R::Common},  {C::ShieldB, D::Shield, R::Legendary},
    {C::ShieldC, D::Shield, R::Epic},    {C::ShieldD, D::Shield, R::Common},  {C::SpearA, D::Spear, R::Common},
    {C::SpearB, D::Spear, R::Common},    {C::SpearC, D::Spear, R::Epic},      {C::SpearD, D::Spear, R::Legendary},
    {C::BowA, D::Bow, R::Common},        {C::BowB, D::Bow, R::Epic},          {C::BowC, D::Bow, R::Common},
    {C::BowD, D::Bow, R::Legendary},     {C::MageA, D::Mage, R::Legendary},   {C::MageB, D::Mage, R::Epic},
    {C::MageC, D::Mage, R::Common},      {C::MageD, D::Mage, R::Common},      {C::SwordSA, D::Sword, R::Mythic},
    {C::ShieldSA, D::Shield, R::Mythic}, {C::MageSA, D::Mage, R::Mythic},
}};

// Null when the id has no row. The pointer refers to the static table, so it stays valid for the
// whole run.
const HardConfig* Find(CommanderID commanderID) {
    const auto found = std::ranges::find(CommanderHardConfigs, commanderID, &HardConfig::commander);
    return found == CommanderHardConfigs.end() ? nullptr : &*found;
}

} // namespace

DefenderClassID CommanderExts::ToClassID(CommanderID commanderID) {
    if (const HardConfig* config = Find(commanderID))
        return config->classID;
    Log::Error("Commander to Class ID fail! commanderID: {0}", commanderID);
    return {};
}

HeroRarityID CommanderExts::ToRarityID(CommanderID commanderID) {
    if (const HardConfig* config = Find(commanderID))
        return config->rarity;
    Log::Error("Commander to Rarity ID fail! commanderID: {0}", commanderID);
    return HeroRarityID::Common;
}

// The class name is cut out of the enum name, which relies on commanders being named after their
// class. An id without a row also logs the class error here.
std::string CommanderExts::ToShortDebugName(CommanderID commanderID) {
    return Strings::Replace(EnumName(commanderID), EnumName(ToClassID(commanderID)), "");
}

} // namespace ostrabay
