/*
 * Maps an animation group to the variants it may play and picks one of them, at random or by
 * index. Both pickers go through Variants and fall back to Idle when it gives nothing. The spans
 * point into constant arrays, so they stay valid after the call.
 */
#include "troops/visual/AnimHashHolder.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <array>

namespace ostrabay {

namespace {

constexpr std::array Attacks{AnimType::Attack_1, AnimType::Attack_2};
constexpr std::array Skills{AnimType::Skill_1, AnimType::Skill_2};
// Every other group has the one variant of the same number.
constexpr std::array Singles{AnimType::Idle,         AnimType::Run,      AnimType::PushBack,   AnimType::Stun,
                             AnimType::Fly,          AnimType::GetUp,    AnimType::DieStand,   AnimType::DieLie,
                             AnimType::ReadyFight,   AnimType::Throw,    AnimType::Walk,       AnimType::Backward,
                             AnimType::Jump,         AnimType::HomeIdle, AnimType::HomeShowUp, AnimType::HomeLevelUp,
                             AnimType::HomeGearEquip};

} // namespace

std::span<const AnimType> AnimHashHolder::Variants(AnimGroup group) {
    if (group == AnimGroup::Attack)
        return Attacks;
    if (group == AnimGroup::Skill)
        return Skills;
    // The group's number is looked up as a variant number; a find yields a span of one element
    // inside the array, and a miss yields an empty span.
    const auto single = std::ranges::find(Singles, static_cast<AnimType>(static_cast<int>(group)));
    return single == Singles.end() ? std::span<const AnimType>() : std::span(single, 1);
}

AnimType AnimHashHolder::GetRandomAnim(AnimGroup group) {
    const std::span<const AnimType> variants = Variants(group);
    return variants.empty() ? AnimType::Idle : variants[Random::Range(0, static_cast<int>(variants.size()))];
}

AnimType AnimHashHolder::GetCustomAnim(AnimGroup group, int animIndex) {
    const std::span<const AnimType> variants = Variants(group);
    // Emptiness is tested first because clamp needs its upper bound not to be below 0. With two
    // variants, index 5 gives the second and -3 the first.
    return variants.empty() ? AnimType::Idle
                            : variants[std::clamp(animIndex, 0, static_cast<int>(variants.size()) - 1)];
}

} // namespace ostrabay
