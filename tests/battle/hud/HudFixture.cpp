/*
 * Starts the whole game up to its home state, builds island 1-1 with its cameras, and then, once a
 * test calls StartBattle, joins both sides to the HUD through the shared BattleHudLink and enters
 * the battle. The link's callbacks write into the fixture's own vectors and counter, so a test
 * reads there what was asked of the battle. Defenders are real components driven by a small brain
 * with one standing and one dying state. SetUp comes first, then StartBattle, and only then the
 * helpers that tap, kill or read the HUD.
 */
#include "battle/hud/HudFixture.h"

#include "app/Game.h"
#include "battle/camera/CameraManager.h"
#include "battle/hud/BattleWindow.h"
#include "battle/input/InputWindow.h"
#include "battle/island/Island.h"
#include "battle/physics/LayerHelper.h"
#include "data/config/GameConfig.h"
#include "data/troops/TroopStatCSV.h"
#include "engine/core/Shared.h"
#include "engine/host/Input.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "state/flow/GameManager.h"
#include "state/shortcut/Shortcut.h"
#include "troops/fsm/Brain.h"
#include "troops/fsm/State.h"
#include "troops/troop/Defender.h"
#include "ui/UIServices.h"
#include "ui/manager/UIManager.h"

namespace ostrabay {

namespace {

// A defender that stands where it is put until it dies.
class StandState : public State {
    void OnSetup() override {
        _eState = EState::Idle;
        _subStateToAnims = {AnimGroup::Idle};
        _subStateToMoveMethods = {MoveMethod::Manual};
    }
};

class FallState : public State {
    void OnSetup() override {
        _eState = EState::Die;
        _subStateToAnims = {AnimGroup::DieStand};
        _subStateToMoveMethods = {MoveMethod::Manual};
    }
    // Reports the end of the death animation on entry, so a dying defender does not wait for a
    // clip to play out.
    void OnEnter() override { troop().OnDieAnimEnd(troopKey()); }
};

class StandBrain : public Brain {
public:
    void OnStartDie() override { TransitionTo(EState::Die); }
    // Left empty so that neither a hit nor a stopped body moves the defender out of its state;
    // only death does.
    void OnTakeAttackEffect(const AttackEffectUnit&, Troop*) override {}
    void OnRigidbodyStop() override {}

protected:
    void OnSetup() override {
        AddState<StandState>();
        AddState<FallState>();
        TransitionTo(EState::Idle);
    }
};

} // namespace

void HudFixture::SetUp() {
    Game::Start();
    RunFor(4);
    game = GameManager::Ins();
    ASSERT_TRUE(game && game->IsInHome());
    // Drops what start-up logged, so the errors read in StartBattle date from after this point.
    log.TakeErrors();
    Shared<UIServices>().showNotification = [this](const std::string& text) { toasts.push_back(text); };

    LayerHelper::Setup();
    built = IslandBuilder::Build(IslandMap::Load("islands/1-1"));
    built.island->PrepareBattle();
    Camera& camera = Node::Create("Main Camera").AddComponent<Camera>();
    cameras = &Node::Create("Cameras").AddComponent<CameraManager>();
    cameras->SetCameras(&camera, nullptr);
    // Takes its adjustment from the island, which therefore has to be built by now.
    cameras->PrepareBattle(built.island->cameraAdjust());
}

void HudFixture::TearDown() {
    // The link is shared and holds pointers to this fixture's members and lambdas that capture it,
    // so it is emptied before they are destroyed.
    Shared<BattleHudLink>().Clear();
}

// Each size becomes one boat of that many attackers on a default path: {3, 5} gives two boats, and
// an empty list gives a wave without boats.
WaveConfigV2 HudFixture::Wave(std::vector<int> boatSizes, AttackerID attackerID) {
    std::vector<WaveBoatConfigV2> boats;
    for (const int size : boatSizes)
        boats.emplace_back(attackerID, size, 0.f, 1, 0, std::vector<BoatPathConfig>{BoatPathConfig{}});
    return WaveConfigV2(std::move(boats));
}

void HudFixture::StartBattle(BattleInfo battle, int teams, WavesConfigV2 waves) {
    // The parameter is moved from here, so everything below reads the info member instead.
    info = std::move(battle);
    const GameConfig& config = *game->Config();
    BattleHudLink& link = Shared<BattleHudLink>();
    link.info = info;
    // Both sides go in by address before they are prepared, so the link is complete when the UI
    // prepares and later starts the battle.
    link.defenseSide = &defense;
    link.attackSide = &attack;
    link.starRating = &rating;
    link.island = built.island;
    link.camera = cameras;
    link.selectTeam = [this](DefenseTeam& team) { selected.push_back(&team); };
    link.tapRecover = [this] { ++recovers; };
    link.tap = [this](const Ray& ray) { taps.push_back(ray); };
    link.reviveTeam = [this](DefenseTeam& team) { revived.push_back(&team); };

    game->UI()->PrepareBattle();
    RunFor(1);
    std::vector<DefenseTeam::Spec> specs;
    for (int i = 0; i < teams; ++i) {
        DefenseTeam::Spec spec;
        spec.teamID = i;
        // Even teams get swords and odd ones bows: of three teams, 0 and 2 are SwordA and 1 is
        // BowA.
        spec.commanderID = i % 2 ? CommanderID::BowA : CommanderID::SwordA;
        spec.classID = i % 2 ? DefenderClassID::Bow : DefenderClassID::Sword;
        spec.troopCount = 3;
        spec.makeMember = [this](DefenseTeam& team, bool isCommander) {
            TroopStatRowCSV row;
            row.Health = 100;
            row.MoveSpeed = 4;
            row.AttackSpeed = 1;
            TroopStatConfig unit;
            unit._classify._sideID = SideID::Defense;
            unit._classify._isCommander = isCommander;
            unit._classify._commanderID = team.commanderID();
            // Each stat is allocated on its own, so a reference to it stays good while the vector
            // grows.
            TroopStat& stat = *_stats.emplace_back(std::make_unique<TroopStat>());
            stat.Setup(row, unit);
            Defender& defender = Node::Create("Defender").AddComponent<Defender>();
            // The qualified name picks Troop's Setup whatever Defender declares under that name.
            // The troop takes ownership of its brain, while the animation config is one object
            // shared by all members.
            defender.Troop::Setup(team, unit, stat, _animations, std::make_unique<StandBrain>());
            return &defender;
        };
        specs.push_back(std::move(spec));
    }
    defense.PrepareBattle(nullptr, built.island, &attack, config, info.Mode(), std::move(specs));
    attack.PrepareBattle(nullptr, built.island, &defense, config, std::move(waves), nullptr);
    rating.PrepareBattle(0);
    defense.Deploy();
    // Deployment gets eight steps a team, so 24 for the default three. An error logged by then
    // that does not start with "Not found" fails the test.
    Step(teams * 8);
    // The standing defenders have no model to find their bones in.
    for (const std::string& error : log.TakeErrors())
        EXPECT_THAT(error, testing::StartsWith("Not found")) << "while deploying";
    game->ChangeState(GameManager::State::Battle);
    // As the battle flow does: the HUD shows, then the battle and its clock begin.
    game->UI()->OnStartBattle();
    rating.OnBattleStart();
    Step();
    // Both windows are looked up only now, so hud and input stay null until StartBattle has run.
    hud = Shortcut::BattleWindow();
    input = game->UI()->GetWindow<InputWindow>(WindowID::Input);
    ASSERT_TRUE(hud && hud->IsOpen());
    ASSERT_TRUE(input && input->IsOpen());
}

void HudFixture::Kill(Defender& troop) {
    // Far above the 100 health each member is given, so one blow kills. The step lets a frame pass
    // before the test looks.
    troop.TakeDirectlyDamage(1e6f);
    Step();
}

// An unknown id comes back as a text naming it, so a failed comparison says which node was not
// found.
std::string HudFixture::TextOf(const std::string& id) const {
    const Node* found = hud->node().FindDescendant(id);
    return found ? found->RequireComponent<Label>().text() : "(missing " + id + ")";
}

bool HudFixture::IsShown(const std::string& id) const {
    const Node* found = hud->node().FindDescendant(id);
    // Counts hidden parents too. An unknown id also gives false, so a test for a hidden node
    // should be sure of its id.
    return found && found->activeInHierarchy();
}

void HudFixture::Tap(Vec2 pixel) {
    // Flips y, since events count from the bottom: on a screen 960 pixels high, 100 from the top
    // becomes 860.
    const Vec2 at(pixel.x, static_cast<float>(Shared<Screen>().height()) - pixel.y);
    Input& events = Shared<Input>();
    events.Queue({.type = InputEvent::Type::PointerDown, .position = at});
    // Press and release fall in separate frames, as a real tap's would.
    Step();
    events.Queue({.type = InputEvent::Type::PointerUp, .position = at});
    Step();
}

} // namespace ostrabay
