/*
 * Asks NotiRules about a list of kinds and switches the mark node on or off with the answer.
 * Enabling, new data and the listed events all lead to Refresh, which works the answer out afresh
 * from the kinds and the id. SetId alone stores its value without refreshing.
 */
#include "ui/badges/UINoti.h"

#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "foundation/events/EventDispatcher.h"
#include "ui/badges/NotiRules.h"

#include <exception>

namespace ostrabay {

// One list serves both enabling and disabling, so that each listener registered is also removed.
constexpr EventID RefreshEvents[] = {EventID::RefreshNoti, EventID::CurrencyChange, EventID::ShowAdsComplete};

void UINoti::OnBuilt() {
    if (!goNoti && node().childCount() > 0)
        goNoti = &node().child(0);
}

void UINoti::OnEnable() {
    if (Node* mark = goNoti.get())
        mark->SetActive(false);
    Refresh();
    for (const EventID id : RefreshEvents)
        EventDispatcher::RegisterListener(id, this, &UINoti::OnRefreshNoti);
}

void UINoti::OnDisable() {
    for (const EventID id : RefreshEvents)
        EventDispatcher::RemoveListener(id, this, &UINoti::OnRefreshNoti);
}

void UINoti::OnRefreshNoti(const std::any&) {
    Refresh();
}

void UINoti::SetData(std::vector<NotiType> badges) {
    _notiTypes = std::move(badges);
    Refresh();
}

void UINoti::SetData(int id) {
    _id = id;
    Refresh();
}

void UINoti::Refresh() {
    const auto show = [this](bool isShown) {
        if (Node* mark = goNoti.get())
            mark->SetActive(isShown);
    };
    if (_notiTypes.empty())
        show(false);
    else
        CanShowBadge(_notiTypes, show);
}

void UINoti::CanShowBadge(const std::vector<NotiType>& badgeTypes, const std::function<void(bool)>& callback) {
    // Stops at the first kind that has something to show.
    for (const NotiType type : badgeTypes) {
        bool isShown = false;
        // The inner call answers before it returns, so the local can be captured by reference.
        CanShowBadge(type, [&](bool answer) { isShown = answer; });
        if (isShown) {
            if (callback)
                callback(true);
            return;
        }
    }
    if (callback)
        callback(false);
}

void UINoti::CanShowBadge(NotiType notiType, const std::function<void(bool)>& callback) {
    bool isShown = false;
    try {
        isShown = NotiRules::Evaluate(notiType, _id);
    } catch (const std::exception&) {
        // A rule that throws a standard exception counts as nothing to show, and a list goes on to
        // its next kind.
        Log::Error(ErrorLOGActionBadgeBadge, notiType);
    }
    if (callback)
        callback(isShown);
}

REGISTER_COMPONENT(UINoti);

} // namespace ostrabay
