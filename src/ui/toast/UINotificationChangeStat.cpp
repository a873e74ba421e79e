/*
 * Fills the panel in one pass: the stats that do not count are dropped from three parallel lists,
 * and what remains is matched to the label rows by place. Each call ends by restarting the timer
 * that switches the node off.
 */
#include "ui/toast/UINotificationChangeStat.h"

#include "engine/core/Shared.h"
#include "engine/scene/Template.h"
#include "foundation/format/ColorText.h"
#include "foundation/format/EnumText.h"
#include "foundation/format/NumberText.h"
#include "ui/UIServices.h"

#include <stdexcept>

namespace ostrabay {
namespace {

// A change of 0 counts as a rise and gets the plus sign. No sign is added here to a negative one.
std::string ChangeText(float change) {
    const std::string text = PelsoExtensions::GetStringStat(change, false);
    return change >= 0 ? PelsoExtensions::ChangeColorGreen("+" + text) : PelsoExtensions::ChangeColorOrange(text);
}

} // namespace

void UINotificationChangeStat::SetData(float power, float powerChange, std::vector<float> statsValue,
                                       std::vector<float> statsValueNew) {
    std::vector<StatID> stats = UIUtil::EnumToList<StatID>();
    // The loop below indexes both lists by stat, so short ones are refused before anything on the
    // panel changes. Longer ones pass.
    if (statsValue.size() < stats.size() || statsValueNew.size() < stats.size())
        throw std::invalid_argument("a power change needs one old and one new value for every stat");
    // Going from the end keeps the indexes still to come valid after an erase. Old values 10, 0, 5
    // and new values 12, 3, 5 leave only the first stat: the third did not change and the second
    // was 0.
    for (size_t index = stats.size(); index-- > 0;)
        if (statsValue[index] == statsValueNew[index] || statsValue[index] == 0) {
            // All three lists lose the same index, or names and values would no longer match.
            stats.erase(stats.begin() + static_cast<std::ptrdiff_t>(index));
            statsValue.erase(statsValue.begin() + static_cast<std::ptrdiff_t>(index));
            statsValueNew.erase(statsValueNew.begin() + static_cast<std::ptrdiff_t>(index));
        }
    goArrowUp->SetActive(powerChange >= 0);
    goArrowDown->SetActive(powerChange < 0);
    textPower->SetText(PelsoExtensions::GetStringStat(power, false) + " " + ChangeText(powerChange));
    const UIServices& services = Shared<UIServices>();
    for (size_t row = 0; row < textStats.size(); ++row) {
        Label* label = textStats[row].get();
        if (!label)
            continue;
        // Rows beyond the remaining stats are switched off, and stats beyond the last row are not
        // shown.
        label->node().SetActive(row < stats.size());
        if (row >= stats.size())
            continue;
        const float delta = statsValueNew[row] - statsValue[row];
        const std::string name = services.statName ? services.statName(stats[row]) : EnumName(stats[row]);
        // Here the sign stands outside the colour.
        const std::string text = PelsoExtensions::GetStringStat(delta, false);
        label->SetText(delta >= 0 ? name + " +" + PelsoExtensions::ChangeColorGreen(text)
                                  : name + " " + PelsoExtensions::ChangeColorOrange(text));
    }
    // A later change restarts the time, so that it is not cut short by the earlier one's.
    _hide.Stop();
    _hide = HideLater();
}

Routine UINotificationChangeStat::HideLater() {
    co_await Delay(ShowSeconds);
    node().SetActive(false);
}

REGISTER_COMPONENT(UINotificationChangeStat);

} // namespace ostrabay
