/*
 * Links a campaign win to its announcements through a queue in the shared GameSetup.
 * QueueFeaturesOfFirstWin appends the features that the won position opens, and each opening with
 * a parameter takes one from the front, so several features need several openings. The window then
 * draws the feature it holds and plays a timed change from the locked to the unlocked icon.
 */
#include "home/popups/UnlockedFeatureWindow.h"

#include "data/campaign/FeatureConfig.h"
#include "data/config/GameConfig.h"
#include "data/setup/GameSetup.h"
#include "data/terms/TermHelper.h"
#include "engine/core/Enum.h"
#include "engine/core/Format.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/calendar/BaseEventController.h"
#include "foundation/format/ColorText.h"
#include "state/hub/GameController.h"
#include "state/progress/Progress.h"
#include "state/shortcut/Shortcut.h"

#include <algorithm>
#include <cctype>

namespace ostrabay {
namespace {

constexpr char FeatureNameColor[] = "FFD700";

std::string LowerName(FeatureType feature) {
    std::string name = EnumName(feature);
    // The letter is taken as unsigned char because std::tolower is undefined for negative values
    // other than EOF. "EventHero" becomes "eventhero", the form used in sprite and term keys.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return name;
}

// The hero events open with their feature; it is announced only while one of them has time left.
bool HasTimeLeft(FeatureType feature) {
    if (feature != FeatureType::EventHero)
        return true;
    GameController* hub = Shortcut::Controller();
    if (!hub)
        return false;
    // One running event of the two kinds is enough; an absent event or one with no time remaining
    // does not count.
    for (const EventConfigType kind : {EventConfigType::EventHero, EventConfigType::EventHero2})
        if (const BaseEventController* event = hub->GetEvent(kind); event && event->GetTimeRemain() > 0)
            return true;
    return false;
}

} // namespace

void UnlockedFeatureWindow::QueueFeaturesOfFirstWin(const ChapterRequipment& won) {
    const GameConfig* config = Progress::config();
    if (!config)
        return;
    std::vector<FeatureType>& queue = Shared<GameSetup>().features;
    // Chapter, level and difficulty must all match. The search of the queue keeps a feature from
    // being announced twice, and the event lookup comes last so that it runs only for a rule that
    // has passed everything else.
    for (const auto& [type, rule] : config->Get<FeatureConfig>().features)
        if (rule.isActive && rule.showPopup && rule.chapter == won.chapter && rule.level == won.level &&
            rule.levelDifficulty == won.levelDifficulty && std::ranges::find(queue, type) == queue.end() &&
            HasTimeLeft(type))
            queue.push_back(type);
}

void UnlockedFeatureWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    std::vector<FeatureType>& queue = Shared<GameSetup>().features;
    // Without the parameter the queue is untouched, so uncovering the window does not use up the
    // next announcement. With an empty queue the earlier feature, if any, is shown again.
    if (ParamOf(showParam) && !queue.empty()) {
        _feature = queue.front();
        queue.erase(queue.begin());
    }
    if (!_feature)
        return;
    const GameConfig* config = Progress::config();
    // Both images get the same sprite, or an empty one when no config is loaded.
    const Sprite icon =
        config ? config->GetAtlas(AtlasType::AtlasMainMenu).GetSprite(Format("icon_unlock_{0}", LowerName(*_feature)))
               : Sprite();
    iconUnlock->SetSprite(icon);
    iconLock->SetSprite(icon);
    const std::string name =
        PelsoExtensions::ChangeColor(TermHelper::Translate("noti/" + LowerName(*_feature)), FeatureNameColor);
    textUnlocked->SetText(TermHelper::Translate("noti/featured_unlock", {name}));
    // An earlier run is stopped first, or its delayed end could switch to the unlocked icon in the
    // middle of the new animation.
    _play.Stop();
    _play = PlayUnlock();
}

Routine UnlockedFeatureWindow::PlayUnlock() {
    goAnim->SetActive(true);
    if (Node* fx = goFx.get()) {
        // Switching the node off and on restarts an effect that was left active by an earlier
        // showing.
        fx->SetActive(false);
        fx->SetActive(true);
    }
    iconLock->node().SetActive(true);
    iconUnlock->node().SetActive(false);
    // The locked icon stays for timeDelay, 1.2 seconds unless the field is set otherwise. Hiding
    // the window stops the routine here, so the start of each run sets every node again.
    co_await Delay(timeDelay);
    goAnim->SetActive(false);
    iconLock->node().SetActive(false);
    iconUnlock->node().SetActive(true);
}

REGISTER_COMPONENT(UnlockedFeatureWindow);

} // namespace ostrabay
