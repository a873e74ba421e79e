/*
 * Builds the offers of boons by drawing candidates one at a time and keeping those that fit both
 * the offer and the battle. A draw first chooses between a commander and a passive skill, then
 * between a new commander and one already fighting; a commander branch that yields nothing falls
 * back to a passive skill. The generator remembers the settings of the last offer for a reroll,
 * the number of offers made and the boons taken. OnEnterBattle must come before a battle's first
 * offer, and OnApplyBoons after each choice, or the draws work from old counts and taken boons.
 */
#include "roguelike/boons/BoonGenerator.h"

#include "data/Constant.h"
#include "data/commanders/CommanderExts.h"
#include "engine/core/Log.h"
#include "foundation/collections/RandomChoice.h"

#include <algorithm>

namespace ostrabay::Roguelike {

bool BoonField::IsFighting(CommanderID commander) const {
    return std::ranges::any_of(teams, [&](const Team& team) { return team.commander == commander; });
}

// With no teams this is true, which keeps GenerateBoons from looking for a commander to upgrade on
// an empty field.
bool BoonField::IsAllCommanderInBattleMaxRank() const {
    return std::ranges::all_of(teams,
                               [](const Team& team) { return team.rank >= Constant::Roguelike::CommanderMaxRank; });
}

void BoonGenerator::OnEnterBattle() {
    _boonsInBattle.clear();
    // From 0, the first offer raises this to 1, the value that makes GenerateBoons favour
    // commanders.
    _numberOfActiveGenerateTime = 0;
}

std::vector<Boon> BoonGenerator::GenerateMixBoons(const BoonConfig& config, const BoonField& field, int nBoon) {
    _lastGenerateNBoon = nBoon;
    // Clearing both forced settings makes a later reroll a mixed one even if the offer before this
    // was skills only.
    _lastGenerateForceType.reset();
    _lastGenerateforcePassiveSkillRarity.reset();
    ++_numberOfActiveGenerateTime;
    return GenerateBoons(config, field, nBoon, std::nullopt, std::nullopt);
}

std::vector<Boon> BoonGenerator::GenerateSkillBoons(const BoonConfig& config, const BoonField& field, int nBoon,
                                                    BoonPassiveSkilRarity forcePassiveSkillRarity) {
    _lastGenerateNBoon = nBoon;
    _lastGenerateForceType = BoonType::PassiveSkill;
    _lastGenerateforcePassiveSkillRarity = forcePassiveSkillRarity;
    // A skill offer counts too: if it comes first in the battle, the next mixed offer uses the
    // configured commander rate.
    ++_numberOfActiveGenerateTime;
    return GenerateBoons(config, field, nBoon, BoonType::PassiveSkill, forcePassiveSkillRarity);
}

// The offer count stays as it is, so a reroll of the battle's first offer still goes to the
// commander branch.
std::vector<Boon> BoonGenerator::ReGenerateBoonSameAsLastTime(const BoonConfig& config, const BoonField& field) const {
    return GenerateBoons(config, field, _lastGenerateNBoon, _lastGenerateForceType,
                         _lastGenerateforcePassiveSkillRarity);
}

std::vector<Boon> BoonGenerator::GenerateBoons(const BoonConfig& config, const BoonField& field, int nBoon,
                                               std::optional<BoonType> forceType,
                                               std::optional<BoonPassiveSkilRarity> forcePassiveSkillRarity) const {
    float commanderThreshold = config.CommanderBoonRate();
    if (forceType == BoonType::PassiveSkill)
        commanderThreshold = 0;
    else if (forceType == BoonType::Commander || _numberOfActiveGenerateTime == 1)
        commanderThreshold = 1;

    std::vector<Boon> offer;
    int draws = 0;
    while (static_cast<int>(offer.size()) < nBoon) {
        // Rejected candidates use up draws as well, so a small pool of acceptable boons cannot
        // loop forever; the offer may then come back short or even empty. The failed check has
        // already raised the counter, hence the 1 taken off in the log.
        if (draws++ >= nBoon * MaxDrawsPerBoon) {
            Log::Error("GenerateBoons gave up after {0} draws with {1} of {2} boons", draws - 1,
                       static_cast<int>(offer.size()), nBoon);
            break;
        }
        std::optional<Boon> boon;
        if (RandomDraw::Unit() < commanderThreshold) {
            const float newHeroRate = config.CommanderCountToGenerateNewHeroRate(static_cast<int>(field.teams.size()));
            // When this draw picks a new hero but the pool has none left, the boon becomes a
            // passive skill, not an upgrade.
            if (RandomDraw::Unit() < newHeroRate)
                boon = GenerateNewHeroBoon(config, field);
            else if (!field.IsAllCommanderInBattleMaxRank())
                boon = GenerateHeroInBattleBoon(config, field);
        }
        if (!boon)
            boon = GeneratePassiveSkillBoon(config, field, forcePassiveSkillRarity);
        if (IsAcceptable(*boon, offer, field))
            offer.push_back(*boon);
    }
    return offer;
}

bool BoonGenerator::IsAcceptable(const Boon& boon, const std::vector<Boon>& offer, const BoonField& field) const {
    if (std::ranges::find(offer, boon) != offer.end())
        return false;
    // Equality includes the boon rarity, so a skill already taken for a class at Great may still
    // be offered for it at Jackpot.
    if (boon.Type() == BoonType::PassiveSkill)
        return std::ranges::find(_boonsInBattle, boon) == _boonsInBattle.end();
    const auto sameCommander = [&](const Boon& other) {
        return other.Type() == BoonType::Commander && other.CommanderID() == boon.CommanderID();
    };
    // One boon per commander in an offer, even when the rarities differ.
    if (std::ranges::any_of(offer, sameCommander))
        return false;
    if (field.IsFighting(boon.CommanderID()))
        return true;
    // The player might take several joiners from one offer, so those already in it count as filled
    // slots. With 3 teams and 1 joiner offered, another fits only if there are at least 5 slots.
    const auto joining = std::ranges::count_if(offer, [&](const Boon& other) {
        return other.Type() == BoonType::Commander && !field.IsFighting(other.CommanderID());
    });
    return static_cast<int>(field.teams.size()) + static_cast<int>(joining) < Constant::defenseTeamSlotInBattle;
}

std::optional<Boon> BoonGenerator::GenerateNewHeroBoon(const BoonConfig& config, const BoonField& field) {
    // The rarity's value serves as the index here and in the weights, so both must follow the
    // enum's order.
    std::vector<std::vector<CommanderID>> byRarity(EnumValues<HeroRarityID>().size());
    for (const CommanderID commander : field.pool)
        if (!field.IsFighting(commander))
            byRarity[static_cast<size_t>(CommanderExts::ToRarityID(commander))].push_back(commander);
    std::vector<bool> valid;
    for (const auto& commanders : byRarity)
        valid.push_back(!commanders.empty());
    // Rarity is drawn before the commander, so the size of a group does not raise its chance. With
    // weights 60 and 40 for 3 Common and 1 Epic commanders, each Common one gets 20% and the Epic
    // one 40%.
    const int rarity = DrawAmongValid(config.NewHeroFloorToRarityCSV().GetRarityRates(field.floor), valid);
    if (rarity < 0)
        return std::nullopt;
    const CommanderID commander = NovikExtensions::NVRandomElement(byRarity[static_cast<size_t>(rarity)]);
    return Boon(commander, config.NewHeroFloorToBoonRarityCSV().GenerateRandomRarity(field.floor));
}

std::optional<Boon> BoonGenerator::GenerateHeroInBattleBoon(const BoonConfig& config, const BoonField& field) {
    std::vector<float> weights;
    std::vector<bool> valid;
    for (const BoonField::Team& team : field.teams) {
        const bool belowTop = team.rank < Constant::Roguelike::CommanderMaxRank;
        // A weight of 0 alone would not keep out a commander at the top rank: if the other rates
        // were 0 too, the equal draw could pick it.
        valid.push_back(belowTop);
        weights.push_back(
            belowTop ? config.HeroInBattleToBoonRateCSV().GetRate(CommanderExts::ToRarityID(team.commander), team.rank)
                     : 0.f);
    }
    const int index = DrawAmongValid(weights, valid);
    if (index < 0)
        return std::nullopt;
    return Boon(field.teams[static_cast<size_t>(index)].commander,
                config.NewHeroFloorToBoonRarityCSV().GenerateRandomRarity(field.floor));
}

Boon BoonGenerator::GeneratePassiveSkillBoon(const BoonConfig& config, const BoonField& field,
                                             std::optional<BoonPassiveSkilRarity> forcePassiveSkillRarity) {
    // A class counts once however many teams share it, so two teams of one class do not make it
    // likelier.
    std::vector<DefenderClassID> present;
    for (const BoonField::Team& team : field.teams)
        if (std::ranges::find(present, team.classID) == present.end())
            present.push_back(team.classID);
    std::vector<DefenderClassID> absent;
    for (const DefenderClassID classID : EnumValues<DefenderClassID>())
        if (std::ranges::find(present, classID) == present.end())
            absent.push_back(classID);
    // With no absent class the rate has to be 1, or the draw could reach for an element of an
    // empty list.
    const float inBattleRate = absent.empty() ? 1.f : config.PassiveSkillBoonRateClassInBattle();
    // With no team on the field every class is absent, so the draw falls to them all.
    const bool fromPresent = !present.empty() && RandomDraw::Unit() < inBattleRate;
    const DefenderClassID classID = NovikExtensions::NVRandomElement(fromPresent ? present : absent);

    const BoonRarity rarity = config.NewHeroFloorToBoonRarityCSV().GenerateRandomRarity(field.floor);
    // Forcing the skill's rarity leaves the boon's own rarity as drawn, so a forced Epic skill can
    // come in a Normal boon.
    const BoonPassiveSkilRarity skillRarity = forcePassiveSkillRarity.value_or(
        rarity == BoonRarity::Normal ? BoonPassiveSkilRarity::Common : BoonPassiveSkilRarity::Epic);
    return Boon(rarity, classID, BoonPassiveSkillIDHelper::GetRandomBoonByRarity(skillRarity));
}

// Only boons passed in here block later offers; one that was shown but not taken can come up
// again. Commander boons are stored as well, but IsAcceptable checks this list for passive skills
// alone.
void BoonGenerator::OnApplyBoons(const std::vector<Boon>& boons) {
    _boonsInBattle.insert(_boonsInBattle.end(), boons.begin(), boons.end());
}

} // namespace ostrabay::Roguelike
