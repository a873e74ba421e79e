/*
 * Ties a box id to the reward list in the config and to the chosen index in the save. Reading
 * turns the index into a reward, and choosing turns a reward back into an index.
 */
#include "state/hub/ItemSelectController.h"

#include "data/config/GameConfig.h"
#include "data/items/ItemSelectConfigAsset.h"
#include "data/items/RewardConfig.h"
#include "engine/core/Error.h"
#include "state/progress/ProcessProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace ostrabay {

ItemSelectController::ItemSelectController(int id) : _id(id) {
    ProgressData* data = Progress::data();
    const GameConfig* config = Progress::config();
    if (!data || !config)
        throw std::logic_error("a choice box needs the progress and the config");
    data->itemSelect.GetItemSelect(id); // The save holds the choice from the box's making on.
    // Only the address is kept, so the config must outlive this box.
    _config = &config->ItemSelect().GetItemSelect(id);
}

ValueUserData& ItemSelectController::UserData() const {
    ProgressData* data = Progress::data();
    if (!data)
        throw std::logic_error("a choice box needs the progress");
    return data->itemSelect.GetItemSelect(_id);
}

const BaseItem* ItemSelectController::GetCurrentSelect() const {
    const auto& rewards = _config->rewards;
    const int index = UserData().value;
    // With three rewards, 0 to 2 give a reward, while -1 or 3 gives null.
    return index >= 0 && index < static_cast<int>(rewards.size()) ? &rewards[static_cast<size_t>(index)] : nullptr;
}

void ItemSelectController::OnSelect(const BaseItem& select, const Callback<>& onChange) {
    const auto& rewards = _config->rewards;
    // The amount counts too: if one item is offered as 10 and then 50, selecting 50 finds index 1.
    const auto found = std::ranges::find_if(
        rewards, [&](const BaseItem& reward) { return reward.IsSame(select) && reward.Amount == select.Amount; });
    if (found == rewards.end())
        return;
    const int index = static_cast<int>(found - rewards.begin());
    // The index is stored before `onChange` runs, so the callback already reads the new choice.
    const int previous = std::exchange(UserData().value, index);
    if (onChange && index != previous)
        onChange();
}

} // namespace ostrabay
