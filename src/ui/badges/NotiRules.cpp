/*
 * Keeps at most one rule for each notification type in a shared registry and answers for a type
 * and an id by running that rule. A type tied to a feature is checked against the feature's gate
 * first, so its rule does not run while the feature is locked.
 */
#include "ui/badges/NotiRules.h"

#include "engine/core/Shared.h"

#include <map>

namespace ostrabay::NotiRules {
namespace {

struct Registry {
    std::map<NotiType, Rule> rules;
};

Registry& registry() {
    return Shared<Registry>();
}

} // namespace

void Register(NotiType type, Rule rule) {
    // A second registration for the same type replaces the first.
    registry().rules[type] = std::move(rule);
}

void Unregister(NotiType type) {
    registry().rules.erase(type);
}

std::optional<FeatureType> GateOf(NotiType type) {
    // Types that fall to the default have no gate and depend on their rule alone.
    switch (type) {
    case NotiType::DailyLogin: return FeatureType::DailyLogin;
    case NotiType::DailyQuest: return FeatureType::DailyQuest;
    case NotiType::WeeklyQuest: return FeatureType::WeeklyQuest;
    case NotiType::Achievement: return FeatureType::Achievement;
    case NotiType::ShopDaily:
    case NotiType::ShopDailySpecialPack:
    case NotiType::ShopWeeklySpecialPack:
    case NotiType::ShopMonthlySpecialPack:
    case NotiType::ShopRaw:
    case NotiType::VipShop: return FeatureType::Shop;
    case NotiType::HeroShop: return FeatureType::HeroShop;
    case NotiType::RougelikeShop: return FeatureType::Rougelike;
    default: return std::nullopt;
    }
}

bool Evaluate(NotiType type, int id) {
    const Registry& state = registry();
    const auto rule = state.rules.find(type);
    if (rule == state.rules.end() || !rule->second)
        return false;
    // An unset isUnlocked counts as locked, so gated types stay false until it is filled in.
    if (const std::optional<FeatureType> gate = GateOf(type))
        if (const auto& isUnlocked = Shared<Gates>().isUnlocked; !isUnlocked || !isUnlocked(*gate))
            return false;
    return rule->second(id);
}

} // namespace ostrabay::NotiRules
