/*
 * Writes the current energy over the cap at each call of `Refresh`; nothing here redraws it by
 * itself.
 */
#include "state/energy/UIAmountEnergy.h"

#include "data/config/GameConfig.h"
#include "data/home/AccountConfig.h"
#include "engine/core/Format.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "state/energy/EnergyCap.h"
#include "state/progress/Inventory.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"

namespace ostrabay {

void UIAmountEnergy::Refresh() {
    ProgressData* data = Progress::data();
    const GameConfig* config = Progress::config();
    if (!data || !config)
        return;
    // The cap comes from `EnergyCap`, so it includes the monthly pack's addition while that runs.
    textAmount->SetText(
        Format("{0}/{1}", data->inventory().Energy(), EnergyCap(*data, *config, Progress::NowInSeconds())));
}

REGISTER_COMPONENT(UIAmountEnergy);

} // namespace ostrabay
