/*
 * Collects the fixed text keys into one table and builds the keys that depend on a value. All
 * hands out a view of a static array that lists the header's constants together with the four unit
 * keys from TimeUnits. The builders put a number or an enum name behind a fixed prefix and return
 * a new string. They don't look the term up, so a value without a term still yields a key.
 */
#include "data/terms/TermKey.h"

#include "engine/core/Format.h"
#include "foundation/format/TimeUnits.h"

#include <algorithm>
#include <span>

namespace ostrabay {

// The list is kept by hand: a constant that is declared in the header but not entered here is
// absent from the result, and a caller that walks the keys will not see it. Some entries have
// equal text, such as UI::level, UI::FormationLevel and UI::Level, so the number of entries is not
// the number of distinct keys.
std::span<const std::string_view> TermKey::All() {
    // Static storage is what makes the returned span valid after the call. With an ordinary local
    // array it would point at dead memory.
    static constexpr std::string_view keys[] = {
        Default::LanguageName,
        UI::please_enter_you_name,
        UI::need_clear_previous_map,
        UI::comming_soon,
        UI::shop_claim,
        UI::shop_claimed,
        UI::no_of_entries,
        UI::please_enter_gift_code,
        UI::expired_code,
        UI::already_used_code,
        UI::gift_code_not_exist,
        UI::not_operator,
        UI::level_format,
        UI::reach_hero_level,
        UI::active,
        UI::passive,
        UI::return_format,
        UI::level,
        UI::wave,
        UI::complete_previous_chapter,
        UI::draw_format,
        UI::UnlockAtLevel,
        UI::UnlockAtChapter,
        UI::UnlockAtChapterShort,
        UI::RefreshIn,
        UI::ChangllengeCampaignStage,
        UI::NotComplete,
        UI::FreeIn,
        UI::Free,
        UI::Stage,
        UI::Chapter,
        UI::LimitMonth,
        UI::LimitWeek,
        UI::LimitDay,
        UI::EndIn,
        UI::AvailableIn,
        UI::Remaining,
        UI::Rewards,
        UI::ExpiresIn,
        UI::Max,
        UI::ClearTowerStage,
        UI::ResetIn,
        UI::Floor,
        UI::RoguelikeFloor,
        UI::ReportHackComplete,
        UI::FormationUpgrade,
        UI::FormationEquip,
        UI::FormationUnEquip,
        UI::FormationLevel,
        UI::Level,
        UI::ShopClaim,
        UI::ShopClaimed,
        UI::ShopDailyCountdownMessage,
        UI::ShopOpen,
        UI::CodexUndiscoverEnemy,
        UI::EndlessBestScore,
        UI::EndlessUnlock,
        UI::EndlessDay,
        UI::ClearWaveToClaim,
        UI::RewardInTomorrow,
        UI::DailyReward,
        UI::DailyRewardDesc,
        Battle::ReviveNow,
        Battle::Map,
        Battle::Wave,
        Battle::Dungeon,
        Battle::Tower,
        Shop::bought,
        Shop::super_value,
        Noti::AcceptContinue,
        Noti::AskExit,
        Noti::AskQuit,
        Noti::FinalWave,
        Noti::BossIncoming,
        Noti::EliteIncoming,
        Noti::FinalWaveBoss,
        Noti::IslandRewardPreview,
        Noti::PurchaseFailed,
        Noti::PurchaseIniting,
        Noti::PurchaseSuccess,
        Noti::RecoverGuide,
        Noti::RevisitIsland,
        Noti::YourRewards,
        Noti::EndlessCantReplaceCommander,
        Noti::EndlessCommanderDead,
        Noti::purchase_limit,
        Noti::level_up,
        Noti::max_level,
        Noti::hero_max_level,
        Noti::unlock_commander_first,
        Noti::not_enough_material,
        Noti::load_data_description,
        Noti::save_data_description,
        Noti::complete,
        Noti::buy_success,
        Noti::limit_change_name,
        Noti::connect_internet,
        Noti::NewVersionUpdateDesc,
        Noti::RequireLogin,
        Noti::Copied,
        Noti::LockButtonTeam,
        Noti::Yes,
        Noti::GoToShop,
        Noti::NotEnough,
        Noti::Confirm,
        Noti::Lock,
        Noti::ServerMaintenance,
        Noti::UserBaned,
        Noti::AdsLimit,
        Noti::ErrorLoadData,
        Noti::UnlockPreviousBundle,
        Noti::NewVersionUpdate,
        Noti::Waring,
        Info::Rule,
        Info::MailTitleEventStamina,
        Info::MailTitleEventHalloween,
        Info::MailTitleEventChristmas,
        TimeUnits::Day,
        TimeUnits::Hour,
        TimeUnits::Minute,
        TimeUnits::Second,
        SkillTree::all_skill_reseach_level,
        SkillTree::all_skill_reseach_level_to_upgrade,
        SkillTree::size_troop,
        Quest::day_format,
        EventGame::VipQuestDesc,
        EventGame::Spin,
        EventGame::ToNextReward,
        Roguelike::Rank,
        Roguelike::New,
        Roguelike::Summon,
    };
    return keys;
}

// The index goes in as given, with no shift between counting from 0 and from 1: 3 gives
// "ui/map-campaign-3".
std::string TermKey::UI::Campaign(int index) {
    return Format("ui/map-campaign-{0}", index);
}

std::string TermKey::Roguelike::PassiveSkillBoon(int boonPassiveSkillID) {
    return Format("roguelike/skill_{0}", boonPassiveSkillID);
}

std::string TermKey::Roguelike::Exchange(int exchangeID) {
    return Format("roguelike/exchange_{0}", exchangeID);
}

// The key follows the enumerator's name, not its number, so renaming an enumerator also changes
// the key that is asked for.
std::string TermKey::Roguelike::BoonRaririty(BoonRarity boonRarity) {
    std::string name = EnumName(boonRarity);
    // Lower-cases in place, to match the stored form of the keys. The lambda takes an unsigned
    // char because std::tolower is undefined for a negative value other than EOF, which a plain
    // char can hold.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "roguelike/boon_rarity_" + name;
}

} // namespace ostrabay
