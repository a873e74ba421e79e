/*
 * Paints the boost mark from the saved progress when the component is enabled, then once a second
 * while a timed boost runs. Refresh and the CountDown routine both take a fresh state from Now, so
 * neither keeps a time of its own that could drift.
 */
#include "roguelike/boost/RoguelikeBattleUI.h"

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "roguelike/boost/BoostIndicator.h"
#include "state/progress/ModeProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"

namespace ostrabay {

namespace {

// Without progress data the default state comes back, which hides the mark.
Roguelike::BoostIndicator Now() {
    ProgressData* data = Progress::data();
    if (!data)
        return {};
    const RoguelikeProgress& record = data->Roguelike();
    return Roguelike::BoostIndicatorAt(record.isActiveIAPBuffDamage, record.timeBoostAds, Progress::NowInSeconds());
}

} // namespace

void RoguelikeBattleUI::OnEnable() {
    Component::OnEnable();
    Refresh();
}

// May be called again during a countdown: the isRunning test keeps a second routine from starting
// beside the first.
void RoguelikeBattleUI::Refresh() {
    const Roguelike::BoostIndicator indicator = Now();
    _atkBoost->SetActive(indicator.shown);
    _atkBoostProgress->SetFillAmount(indicator.fill);
    _atkBoostTimeRemain->node().SetActive(indicator.counting);
    _atkBoostTimeRemain->SetText(indicator.time);
    // The bought fury needs no more updates.
    if (indicator.counting && !_countDown.isRunning())
        _countDown = CountDown();
}

// Paints before it tests, so the last pass shows the final state: hidden when time ran out, full
// when the boost was bought meanwhile.
Routine RoguelikeBattleUI::CountDown() {
    for (;;) {
        co_await DelayRealtime(1);
        const Roguelike::BoostIndicator indicator = Now();
        _atkBoost->SetActive(indicator.shown);
        _atkBoostProgress->SetFillAmount(indicator.fill);
        _atkBoostTimeRemain->SetText(indicator.time);
        if (!indicator.counting)
            co_return;
    }
}

REGISTER_COMPONENT(RoguelikeBattleUI);

} // namespace ostrabay
