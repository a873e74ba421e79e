/*
 * Covers battle and account tables that are looked up by kind, list position or level. The knock
 * lookup returns pointers into the config itself, so its results are compared by address. The
 * other tables differ in how they treat a missing entry: some give an empty key, others throw
 * ContentError.
 */
#include "data/battle/AssetHolder.h"
#include "data/battle/AttackEffectConfig.h"
#include "data/battle/CommonConfig.h"
#include "data/battle/FogsConfig.h"
#include "data/home/AccountConfig.h"
#include "engine/core/Error.h"

#include <gmock/gmock.h>

namespace ostrabay {
namespace {

TEST(AttackEffectConfig, TheVictimsKindAndPlaceChooseTheKnock) {
    AttackEffectConfig config;
    // This reference must stay valid while Bow is inserted into the same table, because its
    // address is compared below.
    AttackEffect4Defender& shields = config._defenderEffects[DefenderClassID::Shield];
    shields._onLand = AttackEffectUnit(AttackEffectType::PushBack, 1, 0, 0);
    config._defenderEffects[DefenderClassID::Bow]._onLandApply = false;
    AttackEffect4Attacker& militia = config._attackerEffects[AttackerID::S1_MilitiaA];
    militia._onBoat = AttackEffectUnit(AttackEffectType::FlyBack, 2, 0, 30);

    Classify shield;
    shield._defenderID = DefenderClassID::Shield;
    EXPECT_EQ(config.GetEffect(shield, false).effect, &shields._onLand);
    Classify bow;
    bow._defenderID = DefenderClassID::Bow;
    EXPECT_EQ(config.GetEffect(bow, false).effect, nullptr);

    Classify raider;
    raider._sideID = SideID::Attack;
    raider._attackerID = AttackerID::S1_MilitiaA;
    // The second argument chooses between the boat and land effects of the same entry.
    EXPECT_EQ(config.GetEffect(raider, true).effect, &militia._onBoat);
    EXPECT_EQ(config.GetEffect(raider, false).effect, &militia._onLand);
    militia._onLandApply = false;
    EXPECT_EQ(config.GetEffect(raider, false).effect, nullptr);
    // The death effect comes from one shared field and is returned even when the land knock is
    // switched off.
    EXPECT_EQ(&config.GetEffect(raider, false).dead, &config._deadEffect);
    raider._attackerID = AttackerID::S1_ArcherA;
    // The archer has no entry, so even the boat case gives null.
    EXPECT_EQ(config.GetEffect(raider, true).effect, nullptr);
}

TEST(BattleConfigs, ListsIndexedByDeclarationOrValueAndClampedLevels) {
    AssetHolder assets;
    assets.weatherARs = {"weather/none", "weather/rain"};
    EXPECT_EQ(assets.GetWeather(WeatherID::Rain), "weather/rain");
    EXPECT_EQ(assets.GetWeather(WeatherID::Ember), "");

    FogsConfig fogs;
    fogs._templates = {"fog/0", "fog/1", "fog/2", "fog/3"};
    EXPECT_EQ(fogs.GetFogTemplate(FogID::Fog3).key, "fog/3");

    AccountConfig account;
    EXPECT_THROW(account.GetAccountData(0), ContentError);
    account.account = {{1, 10, 30}, {2, 20, 40}};
    // Levels outside the list clamp to its ends: -3 reads the first row, with 30 energy, and 1000
    // the last, with 40. Clamping needs at least one row, hence the throw on the empty list above.
    EXPECT_EQ(account.GetAccountData(-3).energyMax, 30);
    EXPECT_EQ(account.GetAccountData(1000).energyMax, 40);

    CommonConfig common;
    common._startTroopCountInTeams[DefenderClassID::Bow] = 9;
    EXPECT_EQ(common.StartTroopCountInTeam(DefenderClassID::Bow), 9);
    EXPECT_THROW(common.StartTroopCountInTeam(DefenderClassID::Mage), ContentError);
}

} // namespace
} // namespace ostrabay
