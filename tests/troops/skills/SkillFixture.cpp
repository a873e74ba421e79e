/*
 * Sets up the shared ground for the skill tests: small skill tables, a level ladder, switchable
 * answers to stat queries and a soldier template with one active and one passive probe skill. The
 * helpers spawn commanders and raiders by setting "next" fields, spawning, and putting the fields
 * back. Tests that need physics or pooled assets call PrepareBattleWorld, and the destructor then
 * undoes those shared hooks as well.
 */
#include "troops/skills/SkillFixture.h"
#include "engine/core/Shared.h"

#include "battle/BattleWorldHooks.h"
#include "battle/physics/ColliderHelper.h"
#include "battle/physics/LayerHelper.h"
#include "data/troops/TroopsConfig.h"
#include "engine/core/Content.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Template.h"
#include "foundation/pools/PoolHelper.h"

namespace ostrabay {

// Lets the template built in the constructor name the probes by their type names.
REGISTER_COMPONENT(ProbeActiveSkill);
REGISTER_COMPONENT(ProbePassiveSkill);

// Strikes halfway through the animation and keeps the damage for the test to read. Without a
// target, dealt keeps its former value.
void ProbeActiveSkill::OnAnimMid() {
    if (Troop* target = GetCurrentOrNearestTarget())
        dealt = SkillHit(*target, GetStat("attack_scale"));
}

SkillFixture::SkillFixture() {
    TroopsConfig& troops = config.Troops();
    troops.CommanderSkillCSV().ApplyCSV(Table("commanders", "Commander ID,Skill Type,Skill Index (ThSkill),Key,"
                                                            "Level 1,Level 2,Level 3\n"
                                                            "SwordA,Active,0,attack_scale,1,2,3\n"
                                                            "SwordA,Active,0,number_cell,3,3,6\n"
                                                            "SwordA,Active,0,has_bonus_1,0.999,2,1\n"
                                                            "SwordA,Passive,1,bonus_rate,0.1,0.2,0.3\n"));
    troops.BossSkillCSV().ApplyCSV(Table("bosses", "Attacker ID,Skill Type,Skill Index (ThSkill),Key,Level 1\n"
                                                   "E1_BruteA,Active,0,attack_scale,4\n"
                                                   "E1_BruteA,Passive,2,bonus_rate,0.5\n"));
    troops.rarityConfig._skillLevelTextAsset = Table("ladder", "Skill Type,Skill Index (ThSkill),Skill Level,"
                                                               "Commander Level\n"
                                                               "Active,0,1,1\nActive,0,2,10\nActive,0,3,20\n"
                                                               "Passive,1,1,5\nPassive,2,1,30\n");
    // Has to come after the ladder is assigned, or the config would be initialised without it.
    troops.rarityConfig.RuntimeInit();
    auto installed = std::make_unique<SkillQueries>();
    // The raw pointer is taken before the move, which leaves installed empty. Tests change the
    // answers through it while the shared slot owns the object.
    queries = installed.get();
    Shared<StatAnswers>().Install(std::move(installed));
    skilled = &BuildSoldierTemplate(R"(activeSkill="." passiveSkill=".")",
                                    R"(<ProbeActiveSkill/><ProbePassiveSkill skillLevels="0, 1"/>)");
}

SkillFixture::~SkillFixture() {
    Shared<StatAnswers>().Install(nullptr);
    // Runs only when a test prepared the battle world. The pool must drop the loader and the hook
    // must drop its lambda, since both refer to this fixture.
    if (_battleWorld) {
        PoolHelper::UseAssetLoader(nullptr);
        Shared<BattleWorldHooks>().sideTroops = nullptr;
    }
}

void SkillFixture::PrepareBattleWorld() {
    _battleWorld = true;
    LayerHelper::Setup();
    ColliderHelper::OnPrepareBattle(nullptr);
    PoolHelper::UseAssetLoader(&loader);
    Node& ground = Node::Create("Ground");
    ground.SetLayer(LayerHelper::mapLayer);
    ground.AddComponent<BoxCollider>().SetSize({45, 1, 45});
    // The box is 1 m thick and centred half a metre down, so its top lies at y = 0, where the
    // troops stand.
    ground.SetPosition({0, -0.5f, 0});
    Shared<BattleWorldHooks>().sideTroops = [this](SideID side) {
        std::vector<BattleUnit*> units;
        for (Troop* troop : (side == SideID::Defense ? defense : attack).troops)
            units.push_back(troop);
        return units;
    };
}

// Returns a template at once if it is loaded; otherwise requests it and steps twice before looking
// again. A failed EXPECT doesn't stop the test, so the caller can still receive null.
Node* SkillFixture::Loaded(const TemplateKey& key) {
    if (!loader.GetInstantAsset(key)) {
        loader.GetAsset(key);
        Step(2);
    }
    Node* pattern = loader.GetInstantAsset(key);
    EXPECT_NE(pattern, nullptr) << key.key;
    return pattern;
}

// The content path and the asset key must stay in step: the name "bosses" is stored as
// tables/test/skills/bosses.csv and asked for as test/skills/bosses.
TextAsset SkillFixture::Table(const std::string& name, std::string text) {
    Content::Put("tables/test/skills/" + name + ".csv", std::move(text));
    return TextAsset("test/skills/" + name);
}

TestSoldier& SkillFixture::Commander(Vec3 at, int level, float rage, Node* fromTemplate) {
    nextIsCommander = true;
    nextRagePoint = rage;
    TestSoldier& commander = Spawn(defenders, at, 10, 1000, 0, fromTemplate ? fromTemplate : skilled);
    // These fields steer whichever spawn comes next, so they are reset at once; otherwise a plain
    // soldier spawned later would become a commander.
    nextIsCommander = false;
    nextRagePoint = 0;
    // The level is written to a troop that has already spawned, so it is revived to start over
    // with the new level.
    if (level != 1) {
        commander.commanderLevel = level;
        Revive(commander, defenders);
    }
    return commander;
}

// Spawns an attacker of the given kind and falls back to the probe template when none is passed.
// Kind and rage go in through the "next" fields and return to militia and 0 afterwards.
TestSoldier& SkillFixture::Raider(AttackerID kind, Vec3 at, float rage, Node* fromTemplate, float attack,
                                  float health) {
    nextAttackerID = kind;
    nextRagePoint = rage;
    TestSoldier& raider = Spawn(raiders, at, attack, health, 0, fromTemplate ? fromTemplate : skilled);
    nextAttackerID = AttackerID::S1_MilitiaA;
    nextRagePoint = 0;
    return raider;
}

// Steps until the cast is over and returns at once if none is running. After 600 steps it gives up
// silently, so a caller that depends on the end must check for it.
void SkillFixture::FinishCast(Troop& troop) {
    for (int i = 0; i < 600 && troop.IsActiveSkillCasting(); ++i)
        Step();
}

} // namespace ostrabay
