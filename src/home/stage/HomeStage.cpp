/*
 * Stages one commander model in front of a backdrop chosen by rarity. ChangeTeam filters requests,
 * then ShowTeam waits for ReplaceCommander to swap the model and afterwards lets RevealBackdrop
 * uncover the new backdrop. The model may have to be loaded first, so _isReplacing holds off
 * further changes in the meantime. A marker in the UI decides where the model stands and where the
 * reveal starts, and Place converts its screen position for both cameras.
 */
#include "home/stage/HomeStage.h"

#include "data/battle/EffectsConfig.h"
#include "data/commanders/CommanderExts.h"
#include "data/config/GameConfig.h"
#include "data/troops/TroopsAssetConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "foundation/pools/PoolHelper.h"
#include "home/stage/HomeStageDefender.h"
#include "home/stage/HomeStageLayer.h"
#include "state/flow/GameManager.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressTeam.h"
#include "state/shortcut/LiveOwners.h"
#include "state/shortcut/Shortcut.h"

#include <algorithm>
#include <cmath>

namespace ostrabay {

REGISTER_COMPONENT(HomeStage);

namespace {

// The direction in which the old model leaves: paging forward sends it to the left.
float Side(TeamChangeFrom from) {
    return from == TeamChangeFrom::Next ? -1.f : from == TeamChangeFrom::Previous ? 1.f : 0.f;
}

} // namespace

// Makes at most one stage: a live one is returned as it is. A new one is attached to the current
// home scene, and its OnCreate leaves it hidden, so the caller still has to show it.
HomeStage* HomeStage::Ensure() {
    if (HomeStage* stage = Shortcut::HomeStage())
        return stage;
    const GameManager* game = GameManager::Ins();
    Node* scene = game && game->IsInHome() ? game->currentScene() : nullptr;
    return scene ? &Instantiate<HomeStage>(TemplatePath, scene) : nullptr;
}

void HomeStage::OnCreate() {
    LiveOwners::Enter(&LiveOwners::homeStage, this);
    HomeStageLayer::Apply(node());
    // The template's own views are kept before FitTargets changes them. It computes from these
    // values on each showing, so the stretch does not build up.
    _fieldOfView = _stageCamera->fieldOfView();
    _backdropSize = _stageCameraBackground->orthographicSize();
    if (const GameConfig* config = Progress::config()) {
        const EffectsConfig& effects = config->Effects();
        for (const EffectUnitConfig* effect :
             {&effects.CommmanderLevelUp(), &effects.CommmanderGearEquip(), &effects.CommmanderUnlock()})
            if (*effect)
                PoolHelper::Preload(effect->_template);
    }
    // Hidden until a window asks for it.
    node().SetActive(false);
}

void HomeStage::OnDestroy() {
    LiveOwners::Leave(&LiveOwners::homeStage, this);
    AssetLoader* loader = PoolHelper::assetLoader();
    // Either may already be gone at shutdown, and then nothing is released. The set holds each key
    // once, however often its model was shown.
    if (loader && GameManager::Ins())
        for (const TemplateKey& key : _loadedARs)
            loader->RequestReleaseAsset(key);
}

void HomeStage::SetVisible(bool isVisible) {
    if (node().activeSelf() == isVisible)
        return;
    // Fitted before the node is activated, so the cameras do not start drawing with the sizes of
    // an earlier showing.
    if (isVisible)
        FitTargets();
    node().SetActive(isVisible);
    if (!isVisible) {
        // Forgetting the team and marker lets ChangeTeam accept the same pair again at the next
        // showing.
        _isReplacing = false;
        _currentTeam.reset();
        _uiCommanderMarker = nullptr;
    }
}

bool HomeStage::isVisible() const {
    return node().activeSelf();
}

void HomeStage::FitTargets() {
    const Vec2 screen = Shared<Screen>().size();
    _stageCamera->SetTargetSize(Vec2i(screen));
    _stageCameraBackground->SetTargetSize(Vec2i(screen));
    // The canvas grows taller than its reference height on a taller screen; the views grow with it.
    const float reference = Canvas::ReferenceSize.y / Canvas::ReferenceSize.x;
    // Never below 1, so a wider screen keeps the template's view. If the reference shape were
    // 16:9, a 1080 by 2400 screen would give 2.22 / 1.78 = 1.25. A zero width counts as no
    // stretch.
    const float stretch = screen.x > 0 ? std::max(1.f, screen.y / screen.x / reference) : 1.f;
    // What a perspective camera sees grows with the tangent of half its angle, not with the angle.
    // At a stretch of 1.25, 60 degrees becomes about 71.6 and not 75. The orthographic size below
    // can be multiplied directly.
    const float halfAngle = std::atan(std::tan(_fieldOfView * Math::DegToRad / 2) * stretch);
    _stageCamera->SetFieldOfView(2 * halfAngle / Math::DegToRad);
    _stageCameraBackground->SetOrthographicSize(_backdropSize * stretch);
    // The backdrops still fill the screen from top to bottom; the round reveal stays round.
    _backgrounds->SetLocalScale({1, stretch, 1});
}

Task<> HomeStage::ChangeTeam(const ProgressTeam& team, TeamChangeFrom teamChangeFrom, Node& commanderUIPositionMarker,
                             bool smallOrBigModel) {
    const ShownTeam shown{team.ID(), team.commanderID()};
    // Both the team and its commander are compared, so a new commander in the same team is shown.
    // A request that comes during a replacement is dropped, not queued.
    if ((_currentTeam == shown && _uiCommanderMarker.get() == &commanderUIPositionMarker) || _isReplacing)
        return {};
    _currentTeam = shown;
    _uiCommanderMarker = &commanderUIPositionMarker;
    // The coroutine gets copies of the ids and a Ref to the marker, because the caller's team or
    // the marker may be gone before loading ends.
    return ShowTeam(shown, teamChangeFrom, Ref<Node>(&commanderUIPositionMarker), smallOrBigModel);
}

Task<> HomeStage::ShowTeam(ShownTeam team, TeamChangeFrom teamChangeFrom, Ref<Node> marker, bool smallOrBigModel) {
    co_await ReplaceCommander(team.commanderID, teamChangeFrom, marker, smallOrBigModel);
    // Runs after the replacement because Place has by then moved the mask to the marker. It runs
    // even when no model was found, so the backdrop still follows the rarity.
    RevealBackdrop(team.commanderID);
}

void HomeStage::RevealBackdrop(CommanderID commanderID) {
    const Sprite previous = _backgroundFront->sprite();
    const auto rarity = static_cast<size_t>(EnumIndex(CommanderExts::ToRarityID(commanderID)));
    // A rarity without a sprite of its own keeps the present backdrop.
    const Sprite next = rarity < _raritySpriteBackgrounds.size() ? _raritySpriteBackgrounds[rarity] : previous;
    // The old backdrop moves behind and the new one grows over it through the mask. When both are
    // the same picture, the back one is dimmed to 0.75 so that the reveal can still be seen.
    _backgroundBack->SetSprite(previous);
    _backgroundFront->SetSprite(next);
    _backgroundBack->SetColor(previous.key() == next.key() ? SameBackdropTint : Color::White);
    Node& mask = _spriteMaskFront->node();
    // A reveal still running from the last change would otherwise go on scaling the same mask.
    Tween::KillOf(mask);
    mask.SetLocalScale(Vec3(0));
    Tween::Scale(mask, RevealScale, RevealDuration);
}

Task<> HomeStage::ReplaceCommander(CommanderID commanderID, TeamChangeFrom teamChangeFrom,
                                   Ref<Node> commanderUIPositionMarker, bool smallOrBigModel) {
    _isReplacing = true;
    const GameConfig* config = Progress::config();
    _commanderAR = config ? TemplateKey(config->TroopAssets().GetHomeStageCommanderAR(commanderID)) : TemplateKey();
    if (_commanderAR)
        _loadedARs.insert(_commanderAR);
    if (HomeStageDefender* old = _commander.get()) {
        // Cleared before loading starts, so a level-up or gear call in the meantime finds no model
        // instead of the one that is leaving.
        _commander = nullptr;
        MoveOutOldCommander(*old, teamChangeFrom);
    }
    AssetLoader* loader = PoolHelper::assetLoader();
    const Ref<Node> model = loader && _commanderAR ? co_await loader->GetAsset(_commanderAR) : Ref<Node>();
    if (!model) {
        Log::Error("HomeStage | no home-stage model for {0}", commanderID);
        // Each way out has to clear this flag, or ChangeTeam would refuse new teams until the
        // stage is hidden.
        _isReplacing = false;
        co_return;
    }
    Node& instance = Clone(*model, _troopsHolder.get());
    // OnCreate set the layer only on the nodes that existed then, so the new clone needs it too.
    HomeStageLayer::Apply(instance);
    instance.SetActive(true);
    _commander = instance.GetComponent<HomeStageDefender>();
    // Tested again after the wait, since the marker may have been destroyed. Without it the model
    // goes to where the plane last stood. Place must run before the plane's position is read
    // below.
    if (commanderUIPositionMarker)
        Place(*commanderUIPositionMarker);
    if (HomeStageDefender* shown = _commander.get()) {
        shown->Setup(smallOrBigModel, commanderID);
        MoveInNewCommander(_invisiblePlane->position(), teamChangeFrom);
    }
    _isReplacing = false;
}

Vec2 HomeStage::ViewportOf(const Node& marker) {
    const Canvas* canvas = Canvas::Of(marker);
    const Vec2 screen = Shared<Screen>().size();
    // Without a canvas or a screen size the middle of the screen is used, which also avoids
    // dividing by zero. Otherwise a marker at pixel (540, 600) on a 1080 by 2400 screen gives
    // (0.5, 0.25).
    if (!canvas || screen.x <= 0 || screen.y <= 0)
        return {0.5f, 0.5f};
    return canvas->WorldToScreen(marker.position()) / screen;
}

void HomeStage::Place(Node& marker) {
    const Vec2 v = ViewportOf(marker);
    _invisiblePlane->SetPosition(_stageCamera->ViewportToWorldPoint({v.x, v.y, ModelDepth}));
    _backgrounds->SetPosition(_stageCameraBackground->ViewportToWorldPoint({0.5f, 0.5f, BackdropDepth}));
    _backgroundBack->node().SetLocalScale({BackdropWidth, 1, 1});
    Node& mask = _spriteMaskFront->node();
    const Vec3 reveal = _stageCameraBackground->ViewportToWorldPoint({v.x, v.y, 0});
    // Only x and y follow the marker; the mask keeps its own depth.
    mask.SetPosition({reveal.x, reveal.y, mask.position().z});
}

void HomeStage::MoveOutOldCommander(HomeStageDefender& oldCommander, TeamChangeFrom teamChangeFrom) {
    Node& old = oldCommander.node();
    const float side = Side(teamChangeFrom);
    // Without a paging direction there is no slide, and the old model goes at once.
    if (side == 0) {
        old.Destroy();
        return;
    }
    // The old model may still be sliding in, and that move would compete with this one.
    Tween::KillOf(old);
    Ref<Node> leaving(&old);
    Tween::Move(old, old.position() + Math::Right * (side * MOVE_OUT_DISTANCE), MOVE_OUT_DURATION)
        .OnComplete({this, [leaving] {
                         // The node may have been destroyed before the slide ended, so the Ref is
                         // tested first.
                         if (leaving)
                             leaving->Destroy();
                     }});
}

void HomeStage::MoveInNewCommander(Vec3 position, TeamChangeFrom teamChangeFrom) {
    if (!_commander)
        return;
    Node& model = _commander->node();
    const float side = Side(teamChangeFrom);
    Tween::KillOf(model);
    if (side == 0) {
        model.SetPosition(position);
        return;
    }
    // The new one comes from the side opposite to where the old one went.
    model.SetPosition(position - Math::Right * (side * MOVE_OUT_DISTANCE));
    Tween::Move(model, position, MOVE_OUT_DURATION);
}

void HomeStage::OnGearEquiped() {
    if (HomeStageDefender* shown = _commander.get())
        shown->OnGearEquiped();
}

void HomeStage::OnCommanderLevelUp() {
    if (HomeStageDefender* shown = _commander.get())
        shown->OnCommanderLevelUp();
}

// Null also while a replacement is still loading, so callers must test it before using the effect.
EffectUnit* HomeStage::OnCommanderUnlock() {
    HomeStageDefender* shown = _commander.get();
    return shown ? shown->OnCommanderUnlock() : nullptr;
}

HomeStageDefender* HomeStage::commander() const {
    return _commander.get();
}

SpriteRenderer& HomeStage::backgroundBack() const {
    return *_backgroundBack;
}

SpriteRenderer& HomeStage::backgroundFront() const {
    return *_backgroundFront;
}

SpriteMask& HomeStage::spriteMaskFront() const {
    return *_spriteMaskFront;
}

Sprite HomeStage::BackgroundView(Vec2 size) const {
    return _stageCameraBackground->TargetSprite(size);
}

Sprite HomeStage::StageView(Vec2 size) const {
    return _stageCamera->TargetSprite(size);
}

} // namespace ostrabay
