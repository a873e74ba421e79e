// The newbie event's content: ten login days, each paying something, and one of them whose first reward is the
// commander that the event presents and keeps to itself while it shows.

#include "content_check/ContentRule.h"
#include "data/events/LoginRewardConfigAsset.h"
#include "engine/core/Format.h"
#include "engine/core/Serialize.h"

#include <algorithm>

namespace ostrabay {
namespace {

constexpr int Days = 10;
constexpr CommanderID Presented = CommanderID::MageA;

void CheckNewbieEvent(ContentReport& report) {
    const std::string file = "config/EventNewbieConfigAsset.json";
    const auto config = LoadJson<EventNewbieConfigAsset>(file);
    if (std::ssize(config.loginRewards) != Days)
        report.Add(file, 0, Format("the newbie event has {0} days, not {1}", config.loginRewards.size(), Days));
    int presenting = 0;
    for (size_t day = 0; day < config.loginRewards.size(); ++day) {
        const auto& rewards = config.loginRewards[day].rewards;
        if (rewards.empty())
            report.Add(file, 0, Format("newbie day {0} pays nothing", day + 1));
        else if (rewards.front().Type == RewardID::Commander)
            ++presenting;
    }
    if (presenting != 1 || config.PresentedCommander() != Presented)
        report.Add(file, 0,
                   Format("{0} days begin with a commander; one, {1}, is the commander the event presents", presenting,
                          Presented));
}

} // namespace

REGISTER_CONTENT_RULE("newbie event", CheckNewbieEvent);

} // namespace ostrabay
