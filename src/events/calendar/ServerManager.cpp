/*
 * Holds the parsed event calendar and connects it to the live settings, the home popups and the
 * shop. LoadData replaces the whole list and computes each entry's season at once; GetEvent then
 * searches by the kind that this computation sets. Register installs the callbacks that deliver a
 * new list and let the others read it. They capture nothing and look up the shared objects at each
 * call.
 */
#include "events/calendar/ServerManager.h"

#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "home/autoshow/AutoShowPopupController.h"
#include "online/cloud/GameLogin.h"
#include "online/config/GameRemoteConfig.h"
#include "shop/ShopServices.h"
#include "state/hub/GameController.h"
#include "state/progress/Progress.h"
#include "state/shortcut/Shortcut.h"

namespace ostrabay {

void ServerManager::LoadData(bool isSyncData, const std::string& jsonValue) {
    _isSyncData = isSyncData;
    // From here on, pointers from an earlier GetEvent are invalid. Clearing before the parse means
    // that a bad text leaves no events rather than the old ones.
    _events.clear();
    Json list;
    try {
        list = Json::Parse(jsonValue, "the event calendar");
    } catch (const ContentError& error) {
        Log::Warning("ServerManager | the event calendar is no JSON, so no event runs: {0}", error.what());
        return;
    }
    if (list.kind != Json::Kind::Array) {
        Log::Warning("ServerManager | the event calendar is no list, so no event runs");
        return;
    }
    for (const Json& item : list.items) {
        // Each item gets a new entry, so a half-read one is dropped whole and the rest still load.
        BaseEventData entry;
        std::string error;
        if (BaseEventData::FromJson(item, entry, error))
            _events.push_back(std::move(entry));
        else
            Log::Warning("ServerManager | the event calendar's entry at line {0} is left out: {1}", item.line, error);
    }
    // GetEvent compares EventType, which stays None in a new entry until this call.
    InitAllEvent(Progress::NowInSeconds());
}

void ServerManager::InitAllEvent(std::int64_t now) {
    for (BaseEventData& entry : _events)
        entry.Init(now);
}

const BaseEventData* ServerManager::GetEvent(EventConfigType eventType) const {
    // When two entries share a kind, the one listed first wins.
    for (const BaseEventData& entry : _events)
        if (entry.EventType == eventType)
            return &entry;
    return nullptr;
}

BaseEventData* ServerManager::GetEvent(EventConfigType eventType) {
    // The as_const picks the const overload; without it this method would call itself without end.
    return const_cast<BaseEventData*>(std::as_const(*this).GetEvent(eventType));
}

void ServerManager::Register() {
    Shared<GameLogin>().RemoteConfig().onEvents = [](bool isSyncData, const std::string& events) {
        Shared<ServerManager>().LoadData(isSyncData, events);
    };
    Shared<AutoShowPopupController::EventTimes>().remain = [](WindowID window) {
        const GameController* hub = Shortcut::Controller();
        return hub ? hub->GetTimeRemainEvent(window) : 0.f;
    };
    ShopServices& shop = Shared<ShopServices>();
    shop.isCalendarSynced = [] { return Shared<ServerManager>().IsSyncData(); };
    shop.season = [](EventConfigType kind) -> std::optional<ShopServices::Season> {
        const BaseEventData* entry = Shared<ServerManager>().GetEvent(kind);
        if (!entry)
            return std::nullopt;
        const std::int64_t now = Progress::NowInSeconds();
        // Copies the numbers out, so the shop gets no pointer into a list that a later LoadData
        // clears.
        return ShopServices::Season{entry->IndexSeason, entry->TimeStartSeason, entry->TimeRemainSeason(now),
                                    entry->IsOpen(now)};
    };
}

} // namespace ostrabay
