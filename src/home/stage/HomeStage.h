// The small 3D stage of the home scene that shows one commander as a full animated model behind the screens that
// present a commander. Its stage camera draws the model and its background camera the backdrop of the commander's
// rarity, each into a picture that those screens show through a `HomeStageView`. Paging slides the old model out
// and the new one in.
#pragma once

#include "data/ids/CommanderID.h"
#include "data/ids/TeamChangeFrom.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/TemplateKey.h"

#include <optional>
#include <set>
#include <vector>

namespace ostrabay {

class Camera;
class EffectUnit;
class HomeStageDefender;
class Node;
class ProgressTeam;
class SpriteMask;
class SpriteRenderer;

class HomeStage : public Component {
public:
    using TeamChangeFrom = ostrabay::TeamChangeFrom;

    static constexpr float MOVE_OUT_DISTANCE = 5.0f;  // Metres.
    static constexpr float MOVE_OUT_DURATION = 0.25f; // Seconds.
    static constexpr float ModelDepth = 10;           // Metres in front of the stage camera.
    static constexpr float BackdropDepth = 20;        // Metres in front of the background camera.
    static constexpr float BackdropWidth = 150;       // The back backdrop's stretch across.
    static constexpr float RevealScale = 10;
    static constexpr float RevealDuration = 3.5f; // Seconds.
    static constexpr Color SameBackdropTint{0.75f, 0.75f, 0.75f, 1};
    static constexpr const char* TemplatePath = "homestage/HomeStage";
    // The live stage, made in the home scene when it is missing; null outside the home state.
    static HomeStage* Ensure();

    // Shown or hidden only on a change; hiding forgets the team and marker shown, but keeps the model until the next
    // one replaces it.
    void SetVisible(bool isVisible);
    bool isVisible() const;

    // Shows the commander of a team standing at the marker; nothing when that team already stands at that marker or
    // a change is in progress. `smallOrBigModel` true gives the smaller model.
    Task<> ChangeTeam(const ProgressTeam& team, TeamChangeFrom teamChangeFrom, Node& commanderUIPositionMarker,
                      bool smallOrBigModel);
    Task<> ReplaceCommander(CommanderID commanderID, TeamChangeFrom teamChangeFrom, Ref<Node> commanderUIPositionMarker,
                            bool smallOrBigModel);
    void MoveOutOldCommander(HomeStageDefender& oldCommander, TeamChangeFrom teamChangeFrom);
    void MoveInNewCommander(Vec3 position, TeamChangeFrom teamChangeFrom);

    void OnGearEquiped();
    void OnCommanderLevelUp();
    // The effect that the shown model started, or null without a model.
    EffectUnit* OnCommanderUnlock();

    // What the two cameras drew last, as sprites of that many canvas units.
    Sprite BackgroundView(Vec2 size) const;
    Sprite StageView(Vec2 size) const;

    HomeStageDefender* commander() const;
    bool isReplacing() const { return _isReplacing; }
    const std::set<TemplateKey>& loadedARs() const { return _loadedARs; }
    SpriteRenderer& backgroundBack() const;
    SpriteRenderer& backgroundFront() const;
    SpriteMask& spriteMaskFront() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    struct ShownTeam {
        int id = 0;
        CommanderID commanderID{};
        bool operator==(const ShownTeam&) const = default;
    };

    Task<> ShowTeam(ShownTeam team, TeamChangeFrom teamChangeFrom, Ref<Node> marker, bool smallOrBigModel);
    void RevealBackdrop(CommanderID commanderID);
    void Place(Node& marker);
    // The marker's place on the screen, from (0, 0) at the bottom left to (1, 1).
    static Vec2 ViewportOf(const Node& marker);
    // Draws into pictures of the screen's size, and widens both cameras' views on a screen taller than the
    // canvas's reference shape, so that the model and the backdrop's reveal keep their size on the canvas.
    void FitTargets();

    Ref<Node> _troopsHolder;
    Ref<Camera> _stageCamera;
    Ref<Camera> _stageCameraBackground;
    Ref<Node> _backgrounds;
    Ref<SpriteRenderer> _backgroundBack;
    Ref<SpriteRenderer> _backgroundFront;
    Ref<SpriteMask> _spriteMaskFront;
    Ref<Node> _invisiblePlane;
    std::vector<Sprite> _raritySpriteBackgrounds; // By HeroRarityID.

    bool _isReplacing = false;
    std::optional<ShownTeam> _currentTeam;
    Ref<Node> _uiCommanderMarker;
    TemplateKey _commanderAR;
    Ref<HomeStageDefender> _commander;
    std::set<TemplateKey> _loadedARs;
    // The cameras' views as the template sets them, for a screen of the canvas's reference shape.
    float _fieldOfView = 0;
    float _backdropSize = 0;

    FIELDS(HomeStage, _troopsHolder, _stageCamera, _stageCameraBackground, _backgrounds, _backgroundBack,
           _backgroundFront, _spriteMaskFront, _invisiblePlane, _raritySpriteBackgrounds)
};

} // namespace ostrabay
