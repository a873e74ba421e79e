/*
 * Turns the name of a clip event into a call on the signal of that event. One table pairs names
 * with members, and both relaying and clearing walk it, so a new signal needs a row there to be
 * fired or cleared.
 */
#include "troops/visual/AnimEventRelay.h"

#include <utility>

namespace ostrabay {

namespace {

constexpr std::pair<std::string_view, Signal<> AnimEventRelay::*> Events[] = {
    {"AttackMid", &AnimEventRelay::attackMid},   {"AttackEnd", &AnimEventRelay::attackEnd},
    {"DieEnd", &AnimEventRelay::dieEnd},         {"GetUpEnd", &AnimEventRelay::getUpEnd},
    {"SkillMid", &AnimEventRelay::skillMid},     {"SkillEnd", &AnimEventRelay::skillEnd},
    {"ItemMid", &AnimEventRelay::itemMid},       {"ItemEnd", &AnimEventRelay::itemEnd},
    {"UpgradeEnd", &AnimEventRelay::upgradeEnd}, {"ShowVFX", &AnimEventRelay::showVFX},
    {"ShowEnd", &AnimEventRelay::showEnd}};

} // namespace

bool AnimEventRelay::Relay(std::string_view name) {
    for (const auto& [event, signal] : Events)
        if (event == name) {
            (this->*signal)();
            // Names in the table are unique, so the search ends at the first match.
            return true;
        }
    return false;
}

void AnimEventRelay::Clear() {
    for (const auto& [event, signal] : Events)
        (this->*signal).Clear();
}

} // namespace ostrabay
