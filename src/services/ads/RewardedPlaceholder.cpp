/*
 * Shows a card that stands for a rewarded video and reports how it ended. `Show` instantiates the
 * template and hands the callback to the component on the new card; the countdown and the close
 * button then race to `Finish`, and the first to arrive decides the result.
 */
#include "services/ads/RewardedPlaceholder.h"

#include "data/terms/TermHelper.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

#include <stdexcept>

namespace ostrabay {

void RewardedPlaceholder::Show(const std::string& placement, std::function<void(bool watched)> done) {
    Log::Info("Rewarded placeholder for {0}", placement);
    Node& card = Instantiate(Template);
    card.SetName("AdPlaceholder");
    RewardedPlaceholder* placeholder = card.GetComponentInChildren<RewardedPlaceholder>();
    if (!placeholder)
        throw std::logic_error(std::string(Template) + " holds no RewardedPlaceholder");
    placeholder->_card = &card;
    placeholder->_done = std::move(done);
}

void RewardedPlaceholder::OnStart() {
    buttonClose->onClick.Add(this, [this] { Finish(false); });
    CountDown();
}

Routine RewardedPlaceholder::CountDown() {
    // With 5 seconds the label reads 5, 4, 3, 2, 1, and the card finishes after the fifth wait.
    for (int left = WatchSeconds; left > 0; --left) {
        textSeconds->SetText(TermHelper::Translate("ads/placeholder_seconds", {left}));
        co_await DelayRealtime(1);
    }
    Finish(true);
}

void RewardedPlaceholder::Finish(bool watched) {
    if (!_done)
        return;
    // Moved out before the card goes, so the callback survives the component and a second `Finish`
    // returns early.
    const auto done = std::exchange(_done, nullptr);
    if (Node* card = _card.get())
        card->Destroy();
    done(watched);
}

REGISTER_COMPONENT(RewardedPlaceholder);

} // namespace ostrabay
