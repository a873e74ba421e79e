/*
 * Keeps the stamina event's rules over saved records that are looked up at each use. A claim or
 * spin passes its test first, then pays, marks the record, grants the rewards and saves. A spin is
 * split in two: `Start` draws the slots into `_run` without charging, and `CompleteRun` later
 * charges and grants them. `_run` lives in memory only, so a run that is never completed has cost
 * nothing. Calendar days and wheel slots are both counted from 0.
 */
#include "events/stamina/EventStaminaController.h"

#include "data/Constant.h"
#include "data/config/GameConfig.h"
#include "data/events/EventStaminaConfigAsset.h"
#include "data/gacha/RandomRate.h"
#include "data/terms/TermKey.h"
#include "events/calendar/BaseEventData.h"
#include "home/mail/MailController.h"
#include "home/milestones/ProcessController.h"
#include "home/unlock/FeaturedTypeExtension.h"
#include "services/analytics/AnalyticName.h"
#include "shop/passes/GamePassController.h"
#include "state/clock/TimeManager.h"
#include "state/helpers/OnlineChecks.h"
#include "state/hub/GameController.h"
#include "state/progress/EventProgress.h"
#include "state/progress/Inventory.h"
#include "state/progress/PassProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"

#include <span>

namespace ostrabay {
namespace {

constexpr std::int64_t SecondsPerDay = TimeManager::SecondsPerDay;

int Tickets() {
    return Progress::data()->inventory().GetQuantity(RewardID::StaminaTicket, 0);
}

// Whether the day's record of `claims` is taken; asking makes no record.
bool Taken(const ValueUserDataDic& claims, int day) {
    const ValueUserData* record = claims.Find(day);
    // A missing record and a record of zero both mean the day is not taken.
    return record && record->value > 0;
}

std::vector<BaseItem> Rewards(const RateRewardConfig* slot) {
    // A null slot gives an empty list, so an index outside the ring grants nothing.
    return slot ? slot->rewards : std::vector<BaseItem>{};
}

} // namespace

EventStaminaProgress& EventStaminaController::UserData() const {
    // Dereferences the progress without a test, so it must exist by now; `NewDay` and
    // `RefreshForMainMenu` check that before they come here.
    return Progress::data()->eventStamina;
}

const EventStaminaConfigAsset& EventStaminaController::Config() const {
    return Progress::config()->EventStamina();
}

void EventStaminaController::NewDay() {
    if (!Progress::data())
        return;
    // The free spin is a flag and not a count: one left unused yesterday is not added to today's.
    UserData().canGachaWheelFree = true;
    Progress::OnDataChanged();
}

bool EventStaminaController::CanShowButtonMainMenu(bool canShowNotice) const {
    return FeaturedTypeExtension::IsUnlockFeature(FeatureType::Rolling, canShowNotice) && IsOpen();
}

void EventStaminaController::RefreshForMainMenu() {
    CheckAndReset();
    GameController* hub = Shortcut::Controller();
    if (!hub || !Progress::data() || !CanShowButtonMainMenu(false))
        return;
    GamePassController& pass = hub->GetBattlePass(BattlePassType::EventStamina);
    if (pass.UserData().level == 0)
        pass.AddExp(0);
}

std::int64_t EventStaminaController::MainMenuTimeRemain() const {
    const BaseEventData* entry = ConfigServer();
    return entry ? entry->TimeRemainSeason(Progress::NowInSeconds()) : 0;
}

int EventStaminaController::SavedSeason() const {
    return UserData().seasonId;
}

void EventStaminaController::ResetSeason(int season) {
    // Also called when the event closes. Whichever call comes second finds no tickets left and
    // sends no mail.
    CheckAndConvertReward();
    // A run still waiting for its booking is dropped; its price has not been charged yet, so
    // nothing paid is lost.
    _run = {};
    UserData().Reset(season);
    ProcessController(ProcessType::EventStamina).Reset();
    ProcessController(ProcessType::EventStaminaGacha).Reset();
    // The pass starts over with the season, as the tracks do.
    Progress::data()->battlePass.GetBattlePass(BattlePassType::EventStamina).Reset(season);
    Progress::OnDataChanged();
}

void EventStaminaController::CheckAndConvertReward() {
    Inventory& inventory = Progress::data()->inventory();
    const int left = inventory.GetQuantity(RewardID::StaminaTicket, 0);
    if (left <= 0)
        return;
    // Emptied before the mail is added, with the count kept in `left`, so the same tickets cannot
    // be mailed twice.
    inventory.ResetItem(RewardID::StaminaTicket, 0);
    // The integer division drops the hours of today. With days of 86,400 seconds, a time of
    // 200,000 gives 172,800, and the mail expires at 777,600. Mails made at different hours of one
    // day thus expire together.
    const std::int64_t startOfToday = Progress::NowInSeconds() / SecondsPerDay * SecondsPerDay;
    MailController::AddMail(TermKey::Info::MailTitleEventStamina, startOfToday + 7 * SecondsPerDay,
                            BaseItem(RewardID::Coin, left * Config().StaminaTicketToCoin));
    Progress::OnDataChanged();
}

int EventStaminaController::Day() const {
    const BaseEventData* entry = ConfigServer();
    // The -1 makes every claim test fail, since each asks for a day of at least 0 that is not
    // beyond this one.
    return entry ? entry->DayInSeason(Progress::NowInSeconds()) : -1;
}

int EventStaminaController::LoginDays() const {
    return static_cast<int>(Config().dailyLogins.size());
}

bool EventStaminaController::CanClaimDailyLoginNormal(int day) const {
    return day >= 0 && day == Day() && !Taken(UserData().dailyLogin, day);
}

bool EventStaminaController::CanClaimDailyLoginGem(int day) const {
    // Today passes this test too while it is not taken, so a view offering both ways must put the
    // free one first. On day 3, an untaken day 1 passes only here, an untaken day 3 passes here
    // and in the free test, and day 4 passes neither.
    return day >= 0 && day <= Day() && !Taken(UserData().dailyLogin, day);
}

bool EventStaminaController::CanClaimDailyLoginAds(int day) const {
    // The gem test holds for every untaken day up to today, so its failure here means that the
    // normal reward was taken. The video has a record of its own, which limits it to once a day of
    // the calendar.
    return day >= 0 && day <= Day() && !Taken(UserData().dailyLoginAds, day) && !CanClaimDailyLoginNormal(day) &&
           !CanClaimDailyLoginGem(day);
}

const std::vector<BaseItem>& EventStaminaController::DailyLoginRewards(int day) const {
    // Static because the result is a reference: a day without a row still needs a list that
    // outlives the call.
    static const std::vector<BaseItem> none;
    const RewardConfig* row = Config().dailyLogins.Find(day);
    return row ? row->rewards : none;
}

void EventStaminaController::ClaimDailyLogin(int day) {
    // Makes no test of its own, so the caller must have asked `CanClaimDailyLoginNormal` or
    // `CanClaimDailyLoginGem` first; a second call would grant the rewards again.
    UserData().GetDailyLogin(day).value += 1;
    GameUtils::EarnData(DailyLoginRewards(day), std::string(AnalyticConstant::EventStaminaDailyLogin));
    Progress::OnDataChanged();
}

bool EventStaminaController::ClaimDailyLoginGem(int day, bool canShowNotice) {
    const BaseItem gems(RewardID::Gem, Config().GemSpentDailyLogin);
    if (!GameUtils::CanSpentCurrency(gems, canShowNotice))
        return false;
    // Charged only after the test above, so a refusal leaves both the gems and the day as they
    // were.
    GameUtils::SpentData(gems, std::string(AnalyticConstant::EventStaminaDailyLogin));
    ClaimDailyLogin(day);
    return true;
}

void EventStaminaController::ClaimDailyLoginAds(int day, std::function<void()> onShowAdsComplete) {
    if (!CanClaimDailyLoginAds(day))
        return;
    GameUtils::ShowAds(AdsType::EventStaminaLogin, [day, done = std::move(onShowAdsComplete)] {
        // The video may end after a cloud load made a new hub, or after the season moved on: the event is found
        // again, and a day taken twice is not taken a third time.
        GameController* hub = Shortcut::Controller();
        EventStaminaController* stamina = hub ? hub->Event<EventStaminaController>() : nullptr;
        if (!stamina || !stamina->CanClaimDailyLoginAds(day))
            return;
        stamina->UserData().GetDailyLoginAds(day).value += 1;
        GameUtils::EarnData(stamina->DailyLoginRewards(day), std::string(AnalyticConstant::EventStaminaDailyLogin));
        Progress::OnDataChanged();
        // Runs only after the grant is recorded, so a view that redraws itself here reads the new
        // state. It may be empty.
        if (done)
            done();
    });
}

bool EventStaminaController::CanShowNoticeDailyLogin() const {
    return ConfigServer() && CanClaimDailyLoginNormal(Day());
}

int EventStaminaController::SlotCount() const {
    return static_cast<int>(Config().gachaWheel.size());
}

const RateRewardConfig* EventStaminaController::Slot(int index) const {
    const auto& wheel = Config().gachaWheel;
    if (index < 0 || index >= static_cast<int>(wheel.size()))
        return nullptr;
    // The index is a position in the ring's iteration order, not the key of the entry. `Start`
    // lists its weights in the same order, which is what makes a drawn index point at the right
    // prize.
    return &std::next(wheel.begin(), index)->second;
}

EventStaminaController::Payment EventStaminaController::NextPayment() const {
    if (UserData().canGachaWheelFree)
        return Payment::Free;
    return Tickets() >= 1 ? Payment::Ticket : Payment::Gem;
}

BaseItem EventStaminaController::Cost(Payment payment, int spins) {
    switch (payment) {
    // The amount of zero lets `Start` skip the currency test for a free spin.
    case Payment::Free: return BaseItem(RewardID::StaminaTicket, 0);
    case Payment::Ticket: return BaseItem(RewardID::StaminaTicket, spins);
    case Payment::Gem: return BaseItem(RewardID::Gem, spins * Constant::EventStaminaGemToTicket);
    }
    return BaseItem(RewardID::StaminaTicket, 0);
}

int EventStaminaController::RunSlot(int index) const {
    return index >= 0 && index < RunLength() ? _run.slots[index] : -1;
}

bool EventStaminaController::StartSpin(bool canShowNotice) {
    return Start(NextPayment(), 1, canShowNotice);
}

bool EventStaminaController::StartTenSpins(Payment payment, bool canShowNotice) {
    // `Cost` is zero for a free payment whatever the number of spins, so without this refusal ten
    // spins would be free.
    if (payment == Payment::Free)
        return false;
    return Start(payment, Constant::EventStaminaMaxCountLoop, canShowNotice);
}

bool EventStaminaController::Start(Payment payment, int spins, bool canShowNotice) {
    // A second start during a run would add its slots to those already drawn and change how they
    // are paid. All refusals come before `_run` is touched, so a refused start leaves it empty.
    if (IsSpinning() || SlotCount() == 0)
        return false;
    const BaseItem cost = Cost(payment, spins);
    if (cost.Amount > 0 && !GameUtils::CanSpentCurrency(cost, canShowNotice))
        return false;
    std::vector<float> weights;
    for (const auto& [id, slot] : Config().gachaWheel)
        weights.push_back(slot.rate);
    _run.payment = payment;
    // The weights stay the same for each draw, so one slot can come up several times in a run of
    // ten.
    for (int spin = 0; spin < spins; ++spin)
        _run.slots.push_back(GameUtils::RandomRate(weights));
    return true;
}

bool EventStaminaController::CompleteRun() {
    if (!IsSpinning())
        return false;
    // The run is taken out before anything is paid or granted. A second call, from a skip followed
    // by closing the tab for example, finds it empty and returns false.
    const Run run = std::exchange(_run, {});
    const std::string source(AnalyticConstant::EventStaminaGachaLucky);
    const int spins = static_cast<int>(run.slots.size());
    if (run.payment == Payment::Free) {
        UserData().canGachaWheelFree = false;
    } else {
        // Tested at the start; a run whose price went elsewhere meanwhile is dropped: nothing paid, nothing granted.
        const BaseItem cost = Cost(run.payment, spins);
        if (!GameUtils::CanSpentCurrency(cost, false))
            return false;
        GameUtils::SpentData(cost, source);
    }
    // Repeated slots are kept: a slot drawn three times adds its rewards three times, and all of
    // them are granted in one call.
    std::vector<BaseItem> rewards;
    for (const int slot : run.slots)
        for (const BaseItem& reward : Rewards(Slot(slot)))
            rewards.push_back(reward);
    GameUtils::EarnData(rewards, source);
    Progress::data()->GetProgress(ProcessType::EventStaminaGacha).point += spins;
    Progress::OnDataChanged();
    return true;
}

bool EventStaminaController::CanShowNoticeGacha() const {
    // Gems alone raise no notice, although `NextPayment` would offer a gem spin.
    return UserData().canGachaWheelFree || Tickets() > 0;
}

REGISTER_EVENT_CONTROLLER(EventStaminaController, EventConfigType::Stamina);

} // namespace ostrabay
