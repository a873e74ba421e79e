/*
 * Turns reports into progress and completed quests into rewards. Count and the claimed flag are
 * kept in the save record, looked up anew through UserData at each use, so a controller stays
 * right when the save data is replaced. SetData must come before all else, as the config row it
 * points to supplies the id, type, target and rewards, and that row must outlive the controller.
 */
#include "home/quests/QuestController.h"

#include "data/home/QuestsConfig.h"
#include "engine/core/Shared.h"
#include "engine/text/Localization.h"
#include "foundation/events/EventDispatcher.h"
#include "services/analytics/FirebaseService.h"
#include "state/progress/HomeProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"

namespace ostrabay {

void QuestController::SetData(const BaseQuestConfig& config, QuestCategoryType category) {
    _config = &config;
    _category = category;
    CanTrigger = false;
    _source = EnumName(category);
}

QuestUserData& QuestController::UserData() const {
    ProgressData* data = Progress::data();
    if (!data)
        throw std::logic_error("a quest needs the progress");
    return data->quest.GetQuestCategory(_category).GetQuestUserData(_config->questId);
}

int QuestController::QuestId() const {
    return _config->questId;
}
int QuestController::Count() const {
    return UserData().Count;
}
// Stores before it notifies, so a listener that reads Count sees the new value. It neither caps
// nor saves; TriggerQuest does the capping.
void QuestController::SetCount(int count) {
    UserData().Count = count;
    if (OnRefresh)
        OnRefresh(*this);
}
bool QuestController::Received() const {
    return UserData().Received;
}
bool QuestController::IsComplete() const {
    return Count() >= _config->count;
}
bool QuestController::CanReceive() const {
    return !Received() && IsComplete();
}

// Max types are told a level or total reached, Count types an amount to add. Reports of 5 and then
// 7 leave a Max quest at 7 and a Count quest at 12, if the target allows.
QuestCalculatorType QuestController::GetQuestCalculatorType() const {
    switch (_config->questType) {
    case QuestType::OwnEquipment:
    case QuestType::OwnHero:
    case QuestType::LevelAccount:
    case QuestType::AnyEquipmentReachesLevel:
    case QuestType::LoginEventHero:
    case QuestType::HeroReachLevel:
    case QuestType::ReachDungeonStage:
    case QuestType::ReachTowerWave: return QuestCalculatorType::Max;
    default: return QuestCalculatorType::Count;
    }
}

void QuestController::TriggerQuest(QuestType questType, int quanity, const Listener& onComplete, int value) {
    if (!CanTrigger || questType != _config->questType || quanity <= 0 || value != _config->valueQuest || IsComplete())
        return;
    // Progress stops at the target: with 8 of 10 done, a report of 5 stores 10. A Max report no
    // higher than the stored count changes nothing and redraws nothing.
    if (GetQuestCalculatorType() == QuestCalculatorType::Count)
        SetCount(std::min(Count() + quanity, _config->count));
    else if (Count() < quanity)
        SetCount(std::min(quanity, _config->count));
    // Complete quests were turned away at the top, so passing this point means that this very
    // report finished the quest. The notices below therefore go out once, until a reset.
    if (!IsComplete())
        return;
    if (onComplete)
        onComplete(*this);
    EventDispatcher::PostEvent(EventID::QuestComplete);
    if (FirebaseService* firebase = Shortcut::Firebase())
        firebase->achievement(std::to_string(_config->questId), _source);
}

void QuestController::Claim() {
    if (!CanReceive())
        return;
    // Marked before paying, so a claim made again during the payout finds CanReceive false and
    // pays nothing.
    UserData().Received = true;
    const bool showPopup = _category != QuestCategoryType::Daily && _category != QuestCategoryType::Weekly;
    GameUtils::EarnData(_config->rewards, _source, showPopup);
    // If the first reward's amount is 20, a daily or weekly quest also earns 20 BattlePassPoint,
    // whatever kind of reward that is.
    if (!showPopup && !_config->rewards.empty())
        GameUtils::EarnData(BaseItem(RewardID::BattlePassPoint, _config->rewards.front().Amount), _source, false);
    // Follows the flag and both payouts, so the save covers them together.
    Progress::OnDataChanged(EventID::None);
    if (OnClaim)
        OnClaim(*this);
    EventDispatcher::PostEvent(EventID::RefreshNoti);
}

void QuestController::ResetQuest() {
    // Writes to the record directly, so OnRefresh is not called.
    UserData().Count = 0;
    UserData().Received = false;
}

std::string QuestController::GetCountUI() const {
    return std::to_string(_config->questType == QuestType::LevelAccount ? Count() + 1 : Count());
}

std::string QuestController::GetTitle() const {
    return Shared<Localization>().Translate(_config->title);
}

} // namespace ostrabay
