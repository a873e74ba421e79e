#include "events/calendar/BaseEventController.h"

#include "engine/core/Shared.h"
#include "events/calendar/ServerManager.h"
#include "home/unlock/FeaturedTypeExtension.h"
#include "state/progress/Progress.h"

#include <algorithm>
#include <map>

namespace ostrabay {

bool BaseEventController::IsSyncData() const {
    return Shared<ServerManager>().IsSyncData();
}

const BaseEventData* BaseEventController::ConfigServer() const {
    return Shared<ServerManager>().GetEvent(EventType());
}

bool BaseEventController::IsOpen() const {
    const BaseEventData* entry = ConfigServer();
    return IsSyncData() && entry && entry->IsOpen(Progress::NowInSeconds());
}

std::int64_t BaseEventController::GetTimeRemain() const {
    const BaseEventData* entry = ConfigServer();
    const std::int64_t now = Progress::NowInSeconds();
    if (!entry || now < entry->TimeStart)
        return -1;
    return entry->TimeEnd - now;
}

float BaseEventController::TimeRemainForPopup() const {
    const std::optional<FeatureType> feature = Feature();
    if (feature && !FeaturedTypeExtension::IsUnlockFeature(*feature, false))
        return 0;
    return static_cast<float>(GetTimeRemain());
}

bool BaseEventController::CanShowButtonMainMenu(bool canShowNotice) const {
    const std::optional<FeatureType> feature = Feature();
    return (!feature || FeaturedTypeExtension::IsUnlockFeature(*feature, canShowNotice)) && IsOpen();
}

int BaseEventController::CurrentSeason(const BaseEventData& entry) const {
    return entry.IndexSeason;
}

void BaseEventController::CheckAndReset() {
    if (!IsSyncData() || !Progress::data())
        return;
    const BaseEventData* entry = ConfigServer();
    // Without an entry there is no season to follow, and the event stays shut.
    if (!entry)
        return;
    const int season = CurrentSeason(*entry);
    // An entry that starts more than a whole cycle ahead counts its season below zero: there is nothing to follow
    // yet, and a record kept at such a number would read back as 0 and start over at every check.
    if (season < 0)
        return;
    if (IsNewSeason(SavedSeason(), season)) {
        ResetSeason(season);
        return;
    }
    if (!entry->IsOpen(Progress::NowInSeconds()))
        OnEventClosed();
}

namespace EventControllers {
namespace {

std::multimap<EventConfigType, Factory>& Factories() {
    static std::multimap<EventConfigType, Factory> factories;
    return factories;
}

} // namespace

bool Register(EventConfigType kind, Factory factory) {
    Factories().emplace(kind, std::move(factory));
    return true;
}

std::vector<std::unique_ptr<BaseEventController>> MakeAll() {
    std::vector<std::unique_ptr<BaseEventController>> controllers;
    for (const auto& [kind, factory] : Factories())
        controllers.push_back(factory());
    return controllers;
}

} // namespace EventControllers
} // namespace ostrabay
