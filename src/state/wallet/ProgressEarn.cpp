/*
 * Applies a list of already converted rewards to the save and returns those that were granted.
 * Each item is copied, routed by its type to the formation, shop, inventory, account or a service,
 * then added to the result unless its case skips that step. Quest triggers fire while the list is
 * being worked through, whereas the data-changed notice goes out once after the last item, so its
 * listeners see the whole grant.
 */
#include "commanders/gear/GearProgress.h"
#include "engine/core/Shared.h"
#include "foundation/events/EventDispatcher.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/wallet/WalletServices.h"

namespace ostrabay {

namespace {

void QuestTrigger(QuestType type, int count, int value = 0) {
    if (const auto& trigger = Shared<WalletServices>().questTrigger)
        trigger(type, count, value);
}

} // namespace

std::vector<BaseItem> ProgressData::OnEarn(const std::vector<BaseItem>& rewards, EventID eventID) {
    std::vector<BaseItem> granted;
    const WalletServices& services = Shared<WalletServices>();
    // The item is a copy because the gear case writes a new id into it and the end of the loop
    // moves it away; the caller's list stays as it was.
    for (BaseItem item : rewards) {
        switch (item.Type) {
        case RewardID::Commander: {
            const auto commander = static_cast<CommanderID>(item.Id);
            const int teamId = _formation.CreateNewTeam(commander).ID();
            // The team count is read after the team is made, so the quest measures the formation
            // as this grant leaves it.
            QuestTrigger(QuestType::OwnHero, static_cast<int>(_formation.teams().size()));
            if (_formation.CanPickTeam(teamId))
                _formation.OnTeamDeployed({teamId});
            if (services.refreshCommander)
                services.refreshCommander(commander);
            break;
        }
        case RewardID::RemoveAds: _shop.isAdsRemoved = true; break;
        case RewardID::CommanderCard:
            _inventory.OnEarnCommanderCard(static_cast<CommanderID>(item.Id), item.Amount);
            break;
        case RewardID::Gear: {
            // A negative value is raised to 0 before the cast: -1 makes a gear of rarity 0.
            const int rarity = std::max(item.Value, 0);
            auto gear =
                std::make_shared<GearProgress>(item.IdString.value_or(""), Rarity(static_cast<RarityID>(rarity), 0));
            // A gear the inventory refuses triggers no quest and stays out of the result, so the
            // caller neither shows nor reports it.
            if (!_inventory.OnEarn(gear))
                continue;
            item.Id = gear->IDSave();
            QuestTrigger(QuestType::OwnEquipment, static_cast<int>(_inventory.Gears().size()));
            QuestTrigger(QuestType::ReceiveEquipmentRarity, 1, rarity);
            break;
        }
        case RewardID::Blueprints:
            _inventory.OnEarnGearSlotBlueprint(static_cast<GearClassID>(item.Id), item.Amount);
            break;
        case RewardID::ProcessPoint: GetProgress(static_cast<ProcessType>(item.Id)).point += item.Amount; break;
        case RewardID::Exp:
            account.exp += item.Amount;
            account.ConvertExpToLevel();
            break;
        case RewardID::Energy: _inventory.AddEnergy(item.Amount); break;
        case RewardID::BattlePassPoint:
            // Skipping the push keeps these points out of the reward window and the earn
            // analytics.
            if (services.earnBattlePass)
                services.earnBattlePass(item);
            continue;
        case RewardID::IAP: EventDispatcher::PostEvent(EventID::BuyIAP, item.Id); continue;
        case RewardID::ResetTimeSaveLoad:
            account.timeLoadFromClound = 1;
            account.timeSaveToCloud = 1;
            break;
        default: _inventory.GetInventoryUserData(item.Type).GetItems(item.Id).value += item.Amount; break;
        }
        granted.push_back(std::move(item));
    }
    Progress::OnDataChanged(eventID);
    return granted;
}

} // namespace ostrabay
