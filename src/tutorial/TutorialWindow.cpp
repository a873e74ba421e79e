/*
 * Drives the tutorial's overlays, each with a state of its own, so that different kinds can be up
 * together. The cinematic and the dialogue box are handed to their own components; the rest is
 * kept here as a node to show, a stored callback and a coroutine or click handler that finishes
 * it. Showing an overlay clears its predecessor before storing the new callback, since ending
 * clears that member. Finishing hides the overlay and gives back what it held before calling back,
 * so the callback may show the next one. The small bubble serves its own callers and the focus on
 * a control, and _focusOwnsBubble tells which.
 */
#include "tutorial/TutorialWindow.h"

#include "battle/camera/CameraManager.h"
#include "battle/hud/BattleHudLink.h"
#include "battle/input/InputWindow.h"
#include "battle/physics/LayerHelper.h"
#include "battle/rating/TimescaleService.h"
#include "data/audio/AudioConfig.h"
#include "data/config/GameConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/host/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PuppetGraphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SortingOverride.h"
#include "engine/ui/UiTween.h"
#include "foundation/audio/AudioService.h"
#include "foundation/ui/RectHelpers.h"
#include "foundation/ui/TextHelpers.h"
#include "foundation/ui/UIUtil.h"
#include "state/flow/GameManager.h"
#include "state/shortcut/Shortcut.h"
#include "tutorial/TutorialAssisstantUI.h"
#include "tutorial/TutorialCharName.h"
#include "tutorial/TutorialCinematicUI.h"
#include "ui/manager/UIManager.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace ostrabay {
namespace {

constexpr float MiniTypingSpeed = 3;
// Horizontal distances of the hand from the middle of a control. The negative one goes with the
// flipped hand, used when the control is too close to the right edge.
constexpr float HandOffset = 25;
constexpr float MirroredHandOffset = -50;
constexpr float HoleHandOffset = 50;
constexpr float PopFrom = 0.75f;

// Calls a callback that was taken out of its member first, so that it may show the next overlay at once.
template <class... Args>
void Call(std::function<void(Args...)>& callback, Args... args) {
    // The member is already null while the callback runs, so a callback that stores a new one
    // there is not overwritten afterwards. An empty member is skipped.
    if (auto taken = std::exchange(callback, nullptr))
        taken(args...);
}

void SetAlpha(Graphic& graphic, float alpha) {
    Color color = graphic.color();
    color.a = alpha;
    graphic.SetColor(color);
}

void Pop(Node& node) {
    // A tween left from an earlier show would fight the new one over the scale. The new one runs
    // on unscaled time, so a paused battle does not freeze it.
    Tween::KillOf(node);
    node.SetLocalScale(Vec3(PopFrom));
    Tween::Scale(node, 1, TutorialWindow::FadeSeconds).SetEase(Ease::OutBack).SetUnscaled().SurviveKillAll();
}

// The rectangle of a control in the canvas's units, from its world corners.
Rect CanvasRectOf(const RectTransform& rect, const Canvas& canvas) {
    const auto corners = rect.worldCorners();
    // Both extremes start at the first corner and widen over the rest, so the order of the corners
    // does not matter and a mirrored control still gives a proper rectangle. Corners (30, 40),
    // (10, 40), (10, 20) and (30, 20) give low (10, 20) and high (30, 40).
    Vec2 low = canvas.WorldToCanvas(corners[0]);
    Vec2 high = low;
    for (const Vec3& corner : corners) {
        const Vec2 point = canvas.WorldToCanvas(corner);
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return Rect::FromCorners(low, high);
}

// Places a rect of the overlay, whose parent fills the canvas, over that canvas rectangle.
void PlaceOver(RectTransform& rect, const Rect& area) {
    // With both anchors at the lower left corner, the size delta is the full size and the position
    // is a plain canvas point. An area from (100, 200) to (300, 260) gives size (200, 60) and
    // position (200, 230).
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(area.size());
    rect.SetAnchoredPosition(area.center());
}

void LogInactive(const Node& target) {
    // This only reports; the focus is still shown.
    if (!target.activeInHierarchy())
        Log::Error("ShowFocusOn {0} fail! Object is inactive.", target.name());
}

} // namespace

void TutorialWindow::OnSetup() {
    Window::OnSetup();
    // The designed sizes and opacity are read once, before an animation changes them. Reading them
    // at each show could pick up a half-finished tween as the new target.
    _holeSize = _hole->sizeDelta();
    if (const Image* image = _hole->node().GetComponent<Image>())
        _holeFade = image->color().a;
    _warningTextHeight = _bigWarningTextBox->sizeDelta().y;
    for (Node* node : {&_cinematicZone->node(), &_assistantZone->node(), _assistantMiniZone.get(), _focusHole.get(),
                       _focusTouch.get(), _focusTouchSoft.get(), _mission.get(), _touchGuide.get(), _bigWarning.get()})
        node->SetActive(false);
}

Button& TutorialWindow::focusTouchButton() const {
    return *_focusTouchBtn;
}
Button& TutorialWindow::holeButton() const {
    return *_holeBtn;
}
TutorialAssisstantUI& TutorialWindow::assistant() const {
    return *_assistantZone;
}
TutorialCinematicUI& TutorialWindow::cinematic() const {
    return *_cinematicZone;
}
Label& TutorialWindow::miniMessage() const {
    return *_assistantMiniMessageTxt;
}
bool TutorialWindow::IsAssistantShown() const {
    return _assistantZone->IsShown();
}
// This also holds for a bubble that belongs to the focus on a control.
bool TutorialWindow::IsMiniShown() const {
    return _assistantMiniZone->activeSelf();
}
bool TutorialWindow::IsFocusOnUIShown() const {
    return _focusTouch->activeSelf();
}
bool TutorialWindow::IsFocusOnWorldShown() const {
    return _focusHole->activeSelf();
}
bool TutorialWindow::IsFocusSoftShown() const {
    return _focusTouchSoft->activeSelf();
}
bool TutorialWindow::IsMissionShown() const {
    return _mission->activeSelf();
}
bool TutorialWindow::IsTouchGuideShown() const {
    return _touchGuide->activeSelf();
}
bool TutorialWindow::IsBigWarningShown() const {
    return _bigWarning->activeSelf();
}
bool TutorialWindow::IsCinematicShown() const {
    return _cinematicZone->IsShown();
}

void TutorialWindow::PlayTutorialSound() {
    if (const GameConfig* config = Shortcut::Config())
        if (AudioService* audio = Shortcut::Audio())
            audio->PlaySound(config->Audio().Sound().UI().TutorialShow());
}

bool TutorialWindow::PauseIfBattling() {
    // The service is asked only during a battle. The result must be kept and handed to Unpause: it
    // is true only for the overlay that turned the pause on, so one that found it already on
    // leaves it alone when it ends.
    const GameManager* game = GameManager::Ins();
    return game && game->IsBattling() &&
           Shared<TimescaleService>().TurnAffectOnIfOff(TimescaleService::AffectID::Pause);
}

void TutorialWindow::Unpause(bool pausedByMe) {
    if (pausedByMe)
        Shared<TimescaleService>().TurnAffect(TimescaleService::AffectID::Pause, false);
}

void TutorialWindow::FadeIn(Image& image, float alpha) {
    Tween::KillOf(image);
    // The target colour is built from the image's own colour, so the tween changes nothing but the
    // opacity, from 0 to the given alpha.
    SetAlpha(image, 0);
    Color color = image.color();
    color.a = alpha;
    UiTween::Tint(image, color, FadeSeconds).SetUnscaled().SurviveKillAll();
}

// --- The cinematic and the dialogue box.

void TutorialWindow::PlayCinematic(std::function<void()> onDone) {
    _cinematicZone->PlayCinematic(std::move(onDone));
}

void TutorialWindow::EndCinematic() {
    _cinematicZone->End();
}

void TutorialWindow::ShowAssistant(std::function<void()> onDone, TutorialCharID charID,
                                   std::vector<std::string> messageKeys) {
    _assistantZone->Show(std::move(onDone), charID, std::move(messageKeys));
}

void TutorialWindow::EndAssistant() {
    _assistantZone->End();
}

// --- The small bubble, which the focus on a control shares.

void TutorialWindow::TakeBubble(std::function<void()> onDone) {
    // The old routine stops first, so that it can no longer hide the bubble under its new user.
    // The former caller is then called before the new callback is stored; the other order would
    // call the new one at once and lose the old.
    _mini.Stop();
    NovikExtensions::NVTypeWritterForceDone(*_assistantMiniMessageTxt);
    // From here the bubble belongs to the new caller, and the end of a focus that is still up
    // leaves it alone. ShowFocusOnUIObject claims it again right after this.
    _focusOwnsBubble = false;
    Call(_miniDone);
    _miniDone = std::move(onDone);
}

void TutorialWindow::PlaceBubble(bool atTop) {
    RectTransform& body = *_assistantMiniBody;
    // Anchor and pivot are the same point, so the offset runs from the screen's edge to the
    // bubble's own nearest edge: y is -510 from the top or +510 from the bottom.
    const Vec2 anchor{0.5f, atTop ? 1.f : 0.f};
    body.SetAnchors(anchor, anchor);
    body.SetPivot(anchor);
    body.SetAnchoredPosition({0, atTop ? -MiniOffset : MiniOffset});
}

void TutorialWindow::ShowAssistantMini(std::function<void()> onDone, TutorialCharID charID, std::string messageKey) {
    TakeBubble(std::move(onDone));
    // The position is set each time because a focus may have left the bubble at the bottom.
    PlaceBubble(true);
    _mini = IEShowAssistantMini(charID, std::move(messageKey));
}

// The bubble types its message three times as fast as the box, lingers two seconds and goes by itself.
Task<> TutorialWindow::IEShowAssistantMini(TutorialCharID charID, std::string messageKey) {
    _assistantMiniZone->SetActive(true);
    _assistantMiniImg->SetSprite(_assistantZone->GetAssistantAvatar(charID));
    if (const GameConfig* config = Shortcut::Config())
        if (AudioService* audio = Shortcut::Audio())
            audio->PlaySound(config->Audio().Sound().Troops().GetTutorialChar(charID));
    _assistantMiniNameTxt->SetText(TutorialCharIDExts::GetName(charID));
    // Typing that still runs on this label must finish before the term changes, or it would go on
    // over the new message.
    NovikExtensions::NVTypeWritterForceDone(*_assistantMiniMessageTxt);
    _assistantMiniMessageTxt->SetTerm(messageKey);
    // The flag is shared with the typewriter's callback, which may run after this routine was
    // stopped and its locals are gone. An empty text has nothing to type and counts as typed at
    // once.
    const auto typed = std::make_shared<bool>(_assistantMiniMessageTxt->text().empty());
    if (!*typed)
        NovikExtensions::NVTypeWritter(*_assistantMiniMessageTxt, [typed] { *typed = true; }, MiniTypingSpeed);
    co_await WaitUntil([typed] { return *typed; });
    // The delay is in real time, so a bubble that comes with a pausing focus still goes away.
    co_await DelayRealtime(MiniLingerSeconds);
    _assistantMiniZone->SetActive(false);
    _focusOwnsBubble = false;
    Call(_miniDone);
}

// A bubble ended early still lets its caller go on.
void TutorialWindow::EndAssistantMini() {
    // Does no harm when no bubble is up. A bubble of the focus was taken with an empty callback,
    // so ending it calls nobody.
    _mini.Stop();
    NovikExtensions::NVTypeWritterForceDone(*_assistantMiniMessageTxt);
    _assistantMiniZone->SetActive(false);
    _focusOwnsBubble = false;
    Call(_miniDone);
}

// --- The focus on a control.

void TutorialWindow::ShowFocusOnUIObject(Node& focusTarget, std::function<void()> onTapped, TutorialCharID charID,
                                         std::string messageKey) {
    // A control that is still lifted must be restored before _lifted is overwritten below, or its
    // layer and drawing order would be lost.
    EndFocusOnUI();
    LogInactive(focusTarget);
    if (focusTarget.GetComponent<PuppetGraphic>())
        Log::Error("ShowFocusOn {0}: a focused control must not carry an animated graphic itself", focusTarget.name());
    PlayTutorialSound();
    _focusTouch->SetActive(true);
    FadeIn(*_focusTouchBG, BLACK_FADE);

    const Canvas* camera = UIUtil::UICamera();
    RectTransform* targetRect = focusTarget.GetComponent<RectTransform>();
    // A target without a rect gets no bubble, since the side to put it on follows from the
    // target's place on the screen.
    if (!messageKey.empty() && targetRect) {
        // A control low on the screen gets its bubble at the top, and one high up at the bottom.
        TakeBubble(nullptr);
        // Must come after TakeBubble, which clears the flag.
        _focusOwnsBubble = true;
        // A control at viewport height 0.3 gets the bubble at the top, one at 0.8 at the bottom;
        // exactly 0.5 counts as high.
        const bool lowerHalf = RectTransformExtension::GetViewport(*targetRect, camera).y < 0.5f;
        _mini = IEShowAssistantMini(charID, std::move(messageKey));
        PlaceBubble(lowerHalf);
    }

    // The layer is noted before the next line changes it, together with whether this focus
    // switched the pause on.
    _lifted = {.target = Ref<Node>(&focusTarget), .layer = focusTarget.layer(), .pausedByMe = PauseIfBattling()};
    NovikExtensions::NVSetLayerRecursive(focusTarget, LayerHelper::uiLayer);
    // Either previousOrder or added is filled, never both, and RestoreLifted chooses by that
    // whether to set the old order back or to remove the component.
    if (SortingOverride* existing = focusTarget.GetComponent<SortingOverride>()) {
        _lifted.previousOrder = existing->order();
        existing->SetOrder(LiftedOrder);
    } else {
        SortingOverride& added = focusTarget.AddComponent<SortingOverride>();
        added.SetOrder(LiftedOrder);
        _lifted.added = Ref<SortingOverride>(&added);
    }

    // The invisible work of the focus: the catcher is laid over the control's rectangle as it is
    // now, while the hand becomes the control's child and moves with it. Without a rect or canvas
    // both stay where they were.
    if (targetRect && camera) {
        PlaceOver(_focusTouchBtn->node().RequireComponent<RectTransform>(), CanvasRectOf(*targetRect, *camera));
        _focusTouchHand->node().SetParent(&focusTarget);
        const bool right = RectTransformExtension::IsTooCloseToTheRight(*targetRect, camera);
        _focusTouchHand->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        _focusTouchHand->SetAnchoredPosition({right ? MirroredHandOffset : HandOffset, 0});
        // A scale of -1 mirrors the hand, which then sits 50 units left of the middle instead of
        // 25 units right of it.
        _focusTouchHand->node().SetLocalScale({right ? -1.f : 1.f, 1, 1});
    }

    _focusTapped = std::move(onTapped);
    // Removing first keeps a single handler of this window on the catcher, so one tap cannot
    // report twice.
    _focusTouchBtn->onClick.RemoveAll(this);
    _focusTouchBtn->onClick.Add(this, [this] {
        // The callback is taken out and called last, when the overlay is hidden, the control
        // restored and the pause lifted. It may focus the next control, or the same one, and must
        // not find the old lift still in place.
        std::function<void()> tapped = std::exchange(_focusTapped, nullptr);
        _focusTouchBtn->onClick.RemoveAll(this);
        _focusTouch->SetActive(false);
        // A bubble that another caller has taken over meanwhile stays up and ends by itself.
        if (_focusOwnsBubble)
            EndAssistantMini();
        RestoreLifted();
        if (tapped)
            tapped();
    });
}

void TutorialWindow::ReturnHand(RectTransform& hand, Node& home) {
    hand.node().SetParent(&home);
    // Undoes the mirroring, so the next show starts from an unflipped hand.
    hand.node().SetLocalScale(Vec3(1));
}

void TutorialWindow::RestoreLifted() {
    // Emptying the record first makes a second call harmless: it finds no target and no pause and
    // only brings the hand home.
    Lifted lifted = std::exchange(_lifted, {});
    Unpause(lifted.pausedByMe);
    // The control may have been destroyed during the focus; then only the pause and the hand are
    // left to give back.
    if (Node* target = lifted.target.get()) {
        NovikExtensions::NVSetLayerRecursive(*target, lifted.layer);
        // An override added for the lift goes again, while one that was there before gets its
        // order back, for instance 5 after having been raised to 20.
        if (SortingOverride* added = lifted.added.get())
            added->DestroyComponent();
        else if (SortingOverride* existing = target->GetComponent<SortingOverride>(); existing && lifted.previousOrder)
            existing->SetOrder(*lifted.previousOrder);
    }
    ReturnHand(*_focusTouchHand, *_focusTouch);
}

void TutorialWindow::EndFocusOnUI() {
    // Ends without reporting a tap: the handler and the callback are dropped. ShowFocusOnUIObject
    // relies on this being harmless when no focus is up.
    _focusTouchBtn->onClick.RemoveAll(this);
    _focusTapped = nullptr;
    if (_focusOwnsBubble)
        EndAssistantMini();
    _focusTouch->SetActive(false);
    RestoreLifted();
}

// --- The focus on a point of the island.

void TutorialWindow::ShowFocusOnWorldObject(Node& focusTarget, std::function<void()> onTapped) {
    EndFocusOnWorld();
    LogInactive(focusTarget);
    PlayTutorialSound();
    _focusHole->SetActive(true);
    // Kept in a member because either the tap or EndFocusOnWorld may have to lift the pause.
    _holePausedByMe = PauseIfBattling();
    _holeTapped = std::move(onTapped);
    _hole_ = IEShowFocusOnWorldObject(Ref<Node>(&focusTarget));
}

Task<> TutorialWindow::IEShowFocusOnWorldObject(Ref<Node> focusTarget) {
    const Canvas* canvas = UIUtil::UICamera();
    const CameraManager* cameras = Shared<BattleHudLink>().camera.get();
    const Camera* camera = cameras ? cameras->MainCamera() : nullptr;
    // Without a target, battle camera or canvas the hole keeps its last place, but it still opens
    // and can be tapped.
    if (focusTarget && camera && canvas) {
        // The point goes from world to screen to canvas units. It is taken once, so the hole does
        // not follow a target that moves.
        const Vec3 screen = camera->WorldToScreenPoint(focusTarget->position());
        const Vec2 point = canvas->ScreenToCanvas({screen.x, screen.y});
        _hole->SetAnchors({0, 0}, {0, 0});
        _hole->SetAnchoredPosition(point);
        _focusHoleHand->SetAnchors({0, 0}, {0, 0});
        _focusHoleHand->SetAnchoredPosition(point + Vec2{HoleHandOffset, 0});
    }
    // The hole closes in from twice its size: one designed as 200 by 200 starts at 400 by 400. The
    // pads are refitted at each step of the tween, so no gap opens around the shrinking hole.
    _hole->SetSizeDelta(_holeSize * 2.f);
    Tween::KillOf(*_hole);
    UiTween::Resize(*_hole, _holeSize, FadeSeconds)
        .SetEase(Ease::OutBack)
        .SetUnscaled()
        .SurviveKillAll()
        .OnUpdate(Callback<>(this, &TutorialWindow::FitPad));
    // Fits the pads to the doubled hole at once, without waiting for the tween's first step.
    FitPad();
    for (Image* image : _hole->node().GetComponentsInChildren<Image>())
        FadeIn(*image, _holeFade);
    _holeBtn->onClick.RemoveAll(this);
    _holeBtn->onClick.Add(this, [this] {
        _holeBtn->onClick.RemoveAll(this);
        _focusHole->SetActive(false);
        // The exchange clears the mark, so a later EndFocusOnWorld does not lift a pause that
        // something else has switched on since.
        Unpause(std::exchange(_holePausedByMe, false));
        Call(_holeTapped);
    });
    co_return;
}

// The four pads cover the screen around the hole, so that a tap anywhere else lands on them.
void TutorialWindow::FitPad() {
    const Canvas* canvas = UIUtil::UICamera();
    if (!canvas)
        return;
    const Vec2 screen = canvas->size();
    const Rect hole = CanvasRectOf(*_hole, *canvas);
    const Vec2 low = hole.min();
    const Vec2 high = hole.max();
    const auto place = [](RectTransform& pad, Vec2 from, Vec2 to) {
        // The upper corner is never allowed below the lower one. If the hole reaches past the left
        // edge to x = -30, the left pad gets width 0 instead of a negative one.
        PlaceOver(pad, Rect::FromCorners(from, glm::max(from, to)));
    };
    // The side pads take the full height and the other two only the hole's width, so they do not
    // overlap. On a 1000 by 600 canvas with a hole from (400, 200) to (600, 400), the side pads
    // are 400 by 600 each and the upper and lower ones 200 by 200.
    place(*_padLeft, {0, 0}, {low.x, screen.y});
    place(*_padRight, {high.x, 0}, screen);
    place(*_padUp, {low.x, high.y}, {high.x, screen.y});
    place(*_padDown, {low.x, 0}, {high.x, low.y});
}

void TutorialWindow::EndFocusOnWorld() {
    // A tap that never came is not reported: the callback is dropped, while the pause is still
    // given back.
    _hole_.Stop();
    _holeBtn->onClick.RemoveAll(this);
    _focusHole->SetActive(false);
    Unpause(std::exchange(_holePausedByMe, false));
    _holeTapped = nullptr;
}

// --- The soft focus.

void TutorialWindow::ShowFocusSoft(Node& focusTarget, Button* button, std::function<void(bool clicked)> onDone) {
    // Takes the listener off the previous button before _softButton and _softListener are
    // replaced.
    EndFocusSoft();
    _focusTouchSoft->SetActive(true);
    _focusTouchHandSoft->node().SetParent(&focusTarget);
    _focusTouchHandSoft->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    _focusTouchHandSoft->SetAnchoredPosition({HandOffset, 0});
    _focusTouchHandSoft->node().SetLocalScale(Vec3(1));
    _softClicked = false;
    _softButton = Ref<Button>(button);
    // The callback is kept so that exactly this listener can be removed later. With a null button
    // nothing is listened to, and the report is false.
    _softListener = Callback<>(this, [this] { _softClicked = true; });
    if (button)
        button->onClick.Add(_softListener);
    _softDone = std::move(onDone);
    _soft = IEShowFocusSoft();
}

// The tap's click has been heard before routines resume, so the report is right on the frame of the release.
Task<> TutorialWindow::IEShowFocusSoft() {
    // Skips the current frame, so that the release of the tap which led here does not end the
    // pointer at once.
    co_await NextFrame();
    co_await WaitUntil([] { return Shared<Input>().WasPointerReleased(); });
    const bool clicked = _softClicked;
    // Taken out before EndFocusSoft, which clears the member and would otherwise lose the report.
    std::function<void(bool)> done = std::exchange(_softDone, nullptr);
    EndFocusSoft();
    if (done)
        done(clicked);
}

// The listener goes with the pointer: the button keeps none of it.
void TutorialWindow::EndFocusSoft() {
    _soft.Stop();
    // The button may be gone by now, and then there is nothing to remove.
    if (Button* button = _softButton.get())
        button->onClick.Remove(_softListener);
    _softButton = {};
    _softListener = {};
    _softDone = nullptr;
    _focusTouchSoft->SetActive(false);
    ReturnHand(*_focusTouchHandSoft, *_focusTouchSoft);
}

// --- The mission banner.

void TutorialWindow::ShowMission(std::string missionTitleLoc, std::string missionDescriptionLoc,
                                 std::function<void()> onDone) {
    // A banner that is still up goes without its callback being called.
    EndMission();
    _mission->SetActive(true);
    _missionTitle->SetTerm(missionTitleLoc);
    _missionDescription->SetTerm(missionDescriptionLoc);
    if (Node* parent = _missionTitle->node().parent())
        Pop(*parent);
    _missionDone = std::move(onDone);
    _missionRun = IEShowMission();
}

// A finger on the screen ends it early; a mouse click does not.
Task<> TutorialWindow::IEShowMission() {
    // Measured in unscaled time, so a pause does not stretch it: shown at 10.0, the banner goes
    // once the clock passes 13.0.
    const double end = Time::preciseUnscaledTime() + MissionSeconds;
    co_await WaitUntil([end] {
        const auto touches = Shared<Input>().touches();
        const bool finger = std::ranges::any_of(touches, [](const Touch& t) { return t.pointer != InputEvent::Mouse; });
        return Time::preciseUnscaledTime() > end || finger;
    });
    _mission->SetActive(false);
    Call(_missionDone);
}

void TutorialWindow::EndMission() {
    _missionRun.Stop();
    _mission->SetActive(false);
    _missionDone = nullptr;
}

// --- The gesture guide.

void TutorialWindow::ShowTouchGuide(std::string guideLoc, bool panOrPinch, std::function<void()> onDone) {
    // Also takes off the gesture listeners of an earlier guide, so one gesture is not counted
    // twice.
    EndTouchGuide();
    _touchGuide->SetActive(true);
    _touchGuideTxt->SetTerm(guideLoc);
    if (Node* parent = _touchGuideTxt->node().parent())
        Pop(*parent);
    // True means a pan and false a pinch, here and in the routine.
    _touchHandPuppet->Play(panOrPinch ? "Slide" : "new_zoom", true);
    PlayTutorialSound();
    _guideDone = std::move(onDone);
    _guide = IEShowTouchGuide(panOrPinch);
}

Task<> TutorialWindow::IEShowTouchGuide(bool panOrPinch) {
    // Cleared before listening, so that gestures made for an earlier guide do not count for this
    // one.
    _guidePanned = false;
    _pinchTotal = 0;
    InputWindow* input = nullptr;
    if (UIManager* ui = Shortcut::UI())
        input = dynamic_cast<InputWindow*>(ui->inputWindow());
    if (!input) {
        Log::Error("ShowTouchGuide | no battle input to listen to");
    } else {
        // Remembered so that a guide stopped midway can still unsubscribe from the same window.
        _guideInput = Ref<Window>(input);
        if (panOrPinch)
            input->onPan.Add(this, &TutorialWindow::OnPan);
        else
            input->onPinch.Add(this, &TutorialWindow::OnPinch);
    }
    // One pan event is enough, while pinches add up until they reach 9.
    co_await WaitUntil([this, panOrPinch] { return panOrPinch ? _guidePanned : _pinchTotal >= PinchTotal; });
    UnsubscribeGestures();
    _touchGuide->SetActive(false);
    Call(_guideDone);
}

void TutorialWindow::OnPan() {
    Log::Info("ShowTouchGuide| onPan | Just make sure listener is removed!");
    _guidePanned = true;
}

void TutorialWindow::OnPinch(float zoomAmount) {
    Log::Info("ShowTouchGuide| onPinch | Just make sure listener is removed!");
    // Zooming in and out both count: amounts of 4, -3 and 2 make 9 and complete the guide.
    _pinchTotal += std::abs(zoomAmount);
}

void TutorialWindow::UnsubscribeGestures() {
    // Both signals are cleared whichever was used, and nothing happens if the window is gone or
    // was never found.
    if (auto* input = dynamic_cast<InputWindow*>(_guideInput.get())) {
        input->onPan.RemoveAll(this);
        input->onPinch.RemoveAll(this);
    }
    _guideInput = {};
}

void TutorialWindow::EndTouchGuide() {
    _guide.Stop();
    UnsubscribeGestures();
    _touchGuide->SetActive(false);
    _guideDone = nullptr;
}

// --- The warning band.

void TutorialWindow::ShowBigWarning(std::string bigWarningLoc, std::function<void()> onDone) {
    EndBigWarning();
    // Stored after EndBigWarning, which clears it.
    _warningDone = std::move(onDone);
    _warning = IEShowBigWarning(std::move(bigWarningLoc));
}

Task<> TutorialWindow::IEShowBigWarning(std::string bigWarningLoc) {
    _bigWarning->SetActive(true);
    _bigWarningTxt->node().SetActive(false);
    if (const GameConfig* config = Shortcut::Config())
        if (AudioService* audio = Shortcut::Audio())
            audio->PlaySound(config->Audio().Sound().Battle().BossWarning());
    FadeIn(*_bigWarningBand, WarningBandAlpha);
    // Set to zero at each show, since the last one left the box open or was stopped midway. It
    // then grows to the height read in OnSetup.
    _bigWarningTextBox->SetSizeDelta({_bigWarningTextBox->sizeDelta().x, 0});
    UiTween::Resize(*_bigWarningTextBox, {_bigWarningTextBox->sizeDelta().x, _warningTextHeight}, FadeSeconds)
        .SetUnscaled()
        .SurviveKillAll();
    // Waits as long as the box takes to open, so the text appears only in the full band. The whole
    // warning lasts 0.25 + 3 = 3.25 seconds of real time.
    co_await DelayRealtime(FadeSeconds);
    _bigWarningTxt->node().SetActive(true);
    _bigWarningTxt->SetTerm(bigWarningLoc);
    co_await DelayRealtime(WarningSeconds);
    _bigWarning->SetActive(false);
    Call(_warningDone);
}

void TutorialWindow::EndBigWarning() {
    _warning.Stop();
    _bigWarning->SetActive(false);
    _warningDone = nullptr;
}

// --- Skip.

void TutorialWindow::SkipTututorial() {
    EndCinematic();
    EndAssistant();
    // Comes before EndFocusOnUI, which then finds the bubble already released. This is also where
    // a bubble's waiting caller is called.
    EndAssistantMini();
    EndFocusOnUI();
    EndFocusOnWorld();
    EndFocusSoft();
    EndMission();
    EndTouchGuide();
    EndBigWarning();
}

REGISTER_COMPONENT(TutorialWindow);

} // namespace ostrabay
