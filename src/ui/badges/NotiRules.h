// What each kind of red dot tests, registered by the feature that owns it. A kind that no feature has registered is
// never shown, and neither is one whose unlock gate fails.
#pragma once

#include "data/ids/FeatureType.h"
#include "ui/badges/NotiType.h"

#include <functional>
#include <optional>

namespace ostrabay::NotiRules {

// `id` is the dot's subject: a commander for the per-commander kinds, a defender class for the skill tree.
using Rule = std::function<bool(int id)>;

// Replaces the rule of that kind.
void Register(NotiType type, Rule rule);
void Unregister(NotiType type);
// What the gates ask of the game, the run's `Shared<NotiRules::Gates>()`: whether a feature is unlocked, asked without
// a popup. The home screen fills it; while it is empty every gated kind is off.
struct Gates {
    std::function<bool(FeatureType)> isUnlocked;
};

// The feature that must be unlocked before the kind is tested, if any.
std::optional<FeatureType> GateOf(NotiType type);
// Throws what the rule throws.
bool Evaluate(NotiType type, int id);

} // namespace ostrabay::NotiRules
