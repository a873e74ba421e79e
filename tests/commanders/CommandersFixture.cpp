/*
 * Builds a small game configuration from CSV text held in memory and starts a player's progress on
 * it, so commander and gear tests can work with known numbers. The constructor fills the config
 * tables first, then hands the config to Progress, and only then installs the stat queries and
 * team stats. Much of this lives in static or shared state, which the destructor takes down again.
 * Bag and Give add gear and rewards to the running progress.
 */
#include "commanders/CommandersFixture.h"

#include "commanders/commander/ProgressStatQueries.h"
#include "commanders/gear/GearController.h"
#include "commanders/gear/GearHelper.h"
#include "commanders/gear/GearProgress.h"
#include "data/commanders/CommanderConfig.h"
#include "data/gear/GearUpgradeConfig.h"
#include "data/gear/GearsConfig.h"
#include "data/troops/TroopsConfig.h"
#include "data/troops/UpgradesConfigV2.h"
#include "engine/core/Content.h"
#include "engine/core/Shared.h"
#include "foundation/events/EventDispatcher.h"
#include "state/progress/Progress.h"
#include "state/wallet/Wallet.h"
#include "troops/stats/TeamsStatV2.h"

namespace ostrabay {

namespace {

// The text is stored under the full path with the "tables/" prefix and ".csv" ending, while the
// asset is named without either. Names must differ between tables: a second "skills" would be
// written to the same path as the first.
TextAsset Table(const std::string& name, std::string text) {
    Content::Put("tables/test/commanders/" + name + ".csv", std::move(text));
    return TextAsset("test/commanders/" + name);
}

} // namespace

CommandersFixture::CommandersFixture() {
    TroopsConfig& troops = config.Troops();
    // Attack ranges are set directly on the stats, not through the tables below. Commanders get 2
    // and the raider 3, so a test can tell which one was used.
    for (const CommanderID id : {CommanderID::SwordA, CommanderID::SwordB, CommanderID::BowA})
        troops.commanders[id].stat._range._attack = 2;
    troops.attackers[AttackerID::S1_MilitiaA].stat._range._attack = 3;
    troops._commanderStatTA = Table("commanders", "Name,ATK,HP,DEF,a\nSwordA,100,1000,10,1\nSwordB,50,500,5,1\n"
                                                  "BowA,80,600,4,1\n");
    troops._troopStatTA = Table("soldiers", "Name,ATK,HP,DEF,a,MoveSpd\nSwordA,1,1,1,0.5,3\nSwordB,1,1,1,0.5,3\n"
                                            "BowA,1,1,1,0.5,3\n");
    troops._attackerStatTA = Table("raiders", "Name,ATK,HP\nS1_MilitiaA,10,50\n");
    // The Damage and Radius rows are two keys of the same active skill, number 1 of SwordA. Values
    // stop before the last column: level 5 is 0 throughout, and Heal has values for levels 1 and 2
    // only.
    troops._commanderSkillTA =
        Table("skills", "Commander ID,Attacker ID,Skill Type,Skill Index (ThSkill),Key,Is Percent,Level 1,Level 2,"
                        "Level 3,Level 4,Level 5\n"
                        "SwordA,,Active,1,Damage,true,0.25,0.3,0.75,1,0\n"
                        "SwordA,,Passive,1,Heal,false,10,20,0,0,0\n"
                        "SwordA,,Active,1,Radius,false,2.5,3,3.5,4,0\n");
    // Runs after the tables are assigned, so that they are in place when the config initialises
    // itself. The same order is kept for the upgrades and the gear.
    troops.RuntimeInit();
    UpgradesConfigV2& upgrades = config.UpgradesV2();
    upgrades._commanderUpgradeTA =
        Table("levels", "Upper Level,Attack Add Percent,Health Add Percent,Defense Add Percent\n100,0.1,0,0\n");
    // Attackers share the commanders' table, so changing a number there changes both.
    upgrades._attackerUpgradeTA = upgrades._commanderUpgradeTA;
    upgrades._roguelikeLevelTA = Table("roguelike", "Level Base,Stat Add Percent\n1,1.5\n");
    upgrades.RuntimeInit();

    GearsConfig& gears = config.Gears();
    // Only w1 and a1 are both wolf and Sword; b1 is wolf but belongs to Bow, and the set bonuses
    // below are listed for Sword alone.
    gears._gearItemTextAsset =
        Table("items", "Gear ID,Set ID,Class,Type\nw1,wolf,Sword,Weapon\nw2,bear,Sword,Weapon\n"
                       "a1,wolf,Sword,Armor\nb1,wolf,Bow,Weapon\ngear_material_id,,Sword,Weapon\n");
    gears._slotUpgradeCostTextAsset = Table("slots", "Level,Gold Cost,Blueprint Cost\n1,100,2\n");
    gears._gearBaseStatTextAsset = Table("base", "Stat,Main Weapon,Main Armor,Sub Weapon,Sub Armor\n"
                                                 "Attack,10,0,1,1\nHealth,0,50,4,4\nCritRate,0,0,0.5,0.5\n"
                                                 "Defense,0,0,2,2\n");
    gears._gearLevelUpTextAsset = Table("gearlevels", "Stat Change,Main Weapon Change,Main Armor Change,Sub Weapon "
                                                      "Change,Sub Armor Change\nAttack,2,0,0,0\nHealth,0,5,1,1\n"
                                                      "CritRate,0,0,0.1,0.1\nDefense,0,0,0.5,0.5\n");
    // The base rates rise 1, 2, 3 with rarity, while the upgrade rates stay at 1 for the three
    // rarities.
    gears._rarityBaseRateTextAsset = Table("rates", "Rarity,Rate Main,Rate Sub,Upgrade Rate Main,Upgrade Rate Sub\n"
                                                    "Common_0,1,1,1,1\nRare_0,2,2,1,1\nEpic_0,3,3,1,1\n");
    gears._gearSameSetBonusTextAsset =
        Table("sets", "Defender Class ID,Set ID,Number Same Gear,Stat ID,Is Percent,Stat Value\n"
                      "Sword,wolf,2,Health,false,100\nSword,wolf,4,Attack,false,10\nSword,bear,2,Health,false,1\n");
    gears.RuntimeInit();

    for (int level = 1; level <= 5; ++level)
        config.GearUpgrade().GetGearUpgradeConfig(level).rewards = {BaseItemConfig(BaseItem(RewardID::Coin, 100)),
                                                                    BaseItemConfig(BaseItem(RewardID::Blueprints, 2))};

    CommanderConfig& commander = config.Get<CommanderConfig>();
    // Emptied before filling, so that no star entry from elsewhere mixes with those below.
    commander.starConfigs = {};
    for (const int key : {0, 1, 2, 3, 4, 5, 11, 15, 21, 25, 31}) {
        // The key packs two numbers: the tens go in as the first argument and the units as the
        // second. Key 25 becomes (2, 5) with levelMax 35, and key 0 becomes (0, 0) with levelMax
        // 10.
        CommanderStarConfig& star = commander.GetStarConfig(key / 10, key % 10);
        star.levelMax = 10 + key;
        star.heroShard = 5;
        star.heroClassShard = 3;
    }
    commander.levelUps = {};
    // Rewards are filled for levels 1 to 39; level 40 and above are not set here.
    for (int level = 1; level < 40; ++level)
        commander.GetLevelUpConfig(level).rewards = {BaseItem(RewardID::CommanderCard, 5),
                                                     BaseItem(RewardID::Coin, 50)};
    commander.skillConfigs = {{SkillType::Active, 1, 1},
                              {SkillType::Active, 1, 5},
                              {SkillType::Active, 1, 9},
                              {SkillType::Passive, 1, 3},
                              {SkillType::Passive, 1, 7}};

    // The config goes in before Setup, and `data` and `sword` are fetched after it, since they
    // come from the progress that Setup creates. Only SwordA is given at the start; SwordB and
    // BowA are configured but not handed out.
    Progress::SetConfig(&config);
    const CommanderID start[] = {CommanderID::SwordA};
    Progress::Setup(start);
    data = Progress::data();
    sword = data->formation().GetTeam(CommanderID::SwordA);
    Shared<StatAnswers>().Install(std::make_unique<ProgressStatQueries>());
    TeamsStatV2::Setup(config);
}

// Team stats are cleared while the stat answers are still installed, and progress is cleared
// before its config is taken away. Progress was given a pointer to this fixture's config, so it is
// set to null here and does not outlive the fixture.
CommandersFixture::~CommandersFixture() {
    GearController::Reset();
    TeamsStatV2::Clear();
    Shared<StatAnswers>().Install(nullptr);
    EventDispatcher::ClearAllListener();
    Progress::Clear();
    Progress::SetConfig(nullptr);
}

// Makes a new piece on each call, so bagging "w1" twice gives two separate objects. The returned
// pointer is the same object that was handed to the inventory.
std::shared_ptr<GearProgress> CommandersFixture::Bag(const std::string& gearID, RarityEditor grade) {
    auto gear = std::make_shared<GearProgress>(gearID, GearHelper::ToRarity(grade));
    data->inventory().OnEarn(gear);
    return gear;
}

// Goes through the general earning call instead of changing the wallet or inventory directly, so
// it needs the progress that the constructor set up.
void CommandersFixture::Give(RewardID type, int amount, int id) {
    GameUtils::EarnData(BaseItem(type, amount, id), "test", false);
}

} // namespace ostrabay
