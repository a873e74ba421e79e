// The home side of the roguelike mode: its shop items, the attack boost bought or watched for, what the next floor
// pays, and the team pick that a run starts with. The hub owns one; it reads the save and the config afresh at each
// call, so a cloud load never leaves it on a discarded record.
#pragma once

#include "data/ids/CommanderID.h"
#include "data/ids/IAPPackageID.h"
#include "data/items/BaseItem.h"
#include "engine/core/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ostrabay {

class DailyShopController;
class RoguelikeProgress;
struct RougelikeConfigAsset;

class RoguelikeController {
public:
    static constexpr IAPPackageID PackageID = IAPPackageID::RoguelikeBuffDamage;
    // A run takes this many teams, and the pick window needs as many to open.
    static constexpr int TeamPickSize = 10;

    RoguelikeController();
    ~RoguelikeController();

    // One shop item for each entry of the config's shop; an id already present keeps its first item.
    void Initialize();
    // Items that reset by the day, or by the week.
    void NewDay();
    void NewWeekly();

    // Null while there is no save or config.
    static RoguelikeProgress* UserData();
    static const RougelikeConfigAsset* Config();
    // The shop item of that id; null for an id the shop lacks.
    DailyShopController* ShopItem(int id) const;
    int ShopItemCount() const { return static_cast<int>(_shopItems.size()); }

    // -- The attack boost --------------------------------------------------------------------------------------

    enum class BoostState { Bought, Running, CanWatch, Later };
    BoostState GetBoostState() const;
    // Seconds of the watched boost still to run; 0 when it ended.
    std::int64_t BoostRemaining() const;
    // The share of today's watched boost still running: what is left over all that today's videos gave.
    float GetFilAmountAds() const;
    // A watched video: 20 more minutes on a running boost, or 20 minutes from now. Saves.
    void OnBoostAdWatched();
    bool IsBoostBought() const;

    // -- The next floor ----------------------------------------------------------------------------------------

    int Floor() const;
    // What clearing every wave of the next floor pays; the win pays the same for the same waves.
    std::vector<BaseItem> PreviewReward(int waveCount) const;
    // The streak bar: full at 8 wins.
    float WinStreakFill() const;
    // "+N%" of a house health bonus given as a fraction of the houses' health, as the houses apply it.
    static std::string HouseHPBonusText(float fraction);

    // -- The team pick -----------------------------------------------------------------------------------------

    // The saved pick, first filled from the battle lineup and then topped up with the formation's other teams, in
    // formation order, up to ten.
    std::vector<int>& TopUpTeamPick();
    // A run needs ten teams to choose from.
    static bool HasTeamsToPick();
    // The commanders of the pick, in pick order; teams the formation no longer holds are left out.
    std::vector<CommanderID> PickCommanders();
    // Hands the pick's commanders to the run, which loads the floor, and counts one start of the mode. False when
    // there is no run to start.
    bool StartFloor();

private:
    OrderedMap<int, std::unique_ptr<DailyShopController>> _shopItems;
};

} // namespace ostrabay
