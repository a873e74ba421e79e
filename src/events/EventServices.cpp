#include "events/EventServices.h"

#include "events/calendar/ServerManager.h"
#include "events/tower/TowerController.h"
#include "state/hub/GameController.h"
#include "state/shortcut/Shortcut.h"
#include "ui/badges/NotiRules.h"
#include "ui/badges/NotiType.h"

namespace ostrabay::EventServices {

void Register() {
    ServerManager::Register();
    NotiRules::Register(NotiType::TowerReward, [](int) {
        GameController* hub = Shortcut::Controller();
        return hub && hub->Tower().CanShowNoticeReward();
    });
    NotiRules::Register(NotiType::TowerDailyReward, [](int) {
        GameController* hub = Shortcut::Controller();
        return hub && hub->Tower().CanShowNotiDailyReward();
    });
}

} // namespace ostrabay::EventServices
