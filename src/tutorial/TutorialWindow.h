// Everything the tutorial shows over the game: the opening cinematic, the dialogue box and the small speech bubble,
// the focus on a control (lifted above a dark screen) or on a point of the island (a hole in it), the soft pointer
// that blocks nothing, the mission banner, the gesture guide and the warning band.
//
// Each operation shows its overlay, waits for the player or for a time in real time, hides it again and then calls
// back; the window decides nothing about tutorial progress. Each overlay lifts only a pause it switched on itself.
// `SkipTututorial` ends every overlay at once and gives back all that they held: the pause, a lifted control, the
// hand, and a bubble's waiting caller.
#pragma once

#include "data/ids/TutorialCharID.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "ui/window/Window.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ostrabay {

class Button;
class Image;
class Label;
class PuppetGraphic;
class RectTransform;
class SortingOverride;
class TutorialAssisstantUI;
class TutorialCinematicUI;

class TutorialWindow : public Window {
public:
    // The opacity to which the dark backgrounds of the dialogue box and of the focus fade.
    static constexpr float BLACK_FADE = 0.92f;
    // The drawing order of a lifted control, above the frame's canvas, and of the tap catcher and hand above it.
    static constexpr int LiftedOrder = 20;
    static constexpr int CatcherOrder = 21;
    // Canvas units between the top or bottom edge and the small bubble.
    static constexpr float MiniOffset = 510;
    static constexpr float FadeSeconds = 0.25f;
    static constexpr float MiniLingerSeconds = 2;
    static constexpr float MissionSeconds = 3;
    static constexpr float PinchTotal = 9;
    static constexpr float WarningSeconds = 3;
    static constexpr float WarningBandAlpha = 0.8f;

    void PlayCinematic(std::function<void()> onDone);
    void ShowAssistant(std::function<void()> onDone, TutorialCharID charID, std::vector<std::string> messageKeys);
    void ShowAssistantMini(std::function<void()> onDone, TutorialCharID charID, std::string messageKey);
    // An empty message key shows no bubble.
    void ShowFocusOnUIObject(Node& focusTarget, std::function<void()> onTapped, TutorialCharID charID,
                             std::string messageKey);
    void ShowFocusOnWorldObject(Node& focusTarget, std::function<void()> onTapped);
    void ShowFocusSoft(Node& focusTarget, Button* button, std::function<void(bool clicked)> onDone);
    void ShowMission(std::string missionTitleLoc, std::string missionDescriptionLoc, std::function<void()> onDone);
    void ShowTouchGuide(std::string guideLoc, bool panOrPinch, std::function<void()> onDone);
    void ShowBigWarning(std::string bigWarningLoc, std::function<void()> onDone);
    void SkipTututorial();

    // What a runner's step that is stopped midway ends: its overlay goes and gives back what it held, without calling
    // back.
    void EndAssistant();
    void EndAssistantMini();
    void EndFocusOnUI();
    void EndFocusOnWorld();
    void EndFocusSoft();
    void EndMission();
    void EndTouchGuide();
    void EndBigWarning();
    void EndCinematic();

    // For what tests and the driver read: whether each overlay is up.
    bool IsAssistantShown() const;
    bool IsMiniShown() const;
    bool IsFocusOnUIShown() const;
    bool IsFocusOnWorldShown() const;
    bool IsFocusSoftShown() const;
    bool IsMissionShown() const;
    bool IsTouchGuideShown() const;
    bool IsBigWarningShown() const;
    bool IsCinematicShown() const;
    // The control that the focus has lifted, or null.
    Node* focusedControl() const { return _lifted.target.get(); }
    // The tap catcher of the focus on a control and the button of the hole.
    Button& focusTouchButton() const;
    Button& holeButton() const;
    TutorialAssisstantUI& assistant() const;
    TutorialCinematicUI& cinematic() const;
    Label& miniMessage() const;

protected:
    void OnSetup() override;

private:
    // What the focus on a control changed on it, to give back.
    struct Lifted {
        Ref<Node> target;
        int layer = 0;
        Ref<SortingOverride> added;
        std::optional<int> previousOrder;
        bool pausedByMe = false;
    };

    // Takes the bubble over: one still typing for another caller finishes first, and that caller hears it.
    void TakeBubble(std::function<void()> onDone);
    void PlaceBubble(bool atTop);
    Task<> IEShowAssistantMini(TutorialCharID charID, std::string messageKey);
    void RestoreLifted();
    void ReturnHand(RectTransform& hand, Node& home);
    Task<> IEShowFocusOnWorldObject(Ref<Node> focusTarget);
    void FitPad();
    Task<> IEShowFocusSoft();
    Task<> IEShowMission();
    Task<> IEShowTouchGuide(bool panOrPinch);
    Task<> IEShowBigWarning(std::string bigWarningLoc);
    void OnPan();
    void OnPinch(float zoomAmount);
    void UnsubscribeGestures();
    static void PlayTutorialSound();
    static bool PauseIfBattling();
    static void Unpause(bool pausedByMe);
    static void FadeIn(Image& image, float alpha);

    Ref<TutorialCinematicUI> _cinematicZone;
    Ref<TutorialAssisstantUI> _assistantZone;
    Ref<Node> _assistantMiniZone;
    Ref<RectTransform> _assistantMiniBody;
    Ref<Image> _assistantMiniImg;
    Ref<Label> _assistantMiniNameTxt;
    Ref<Label> _assistantMiniMessageTxt;
    Ref<Node> _focusHole;
    Ref<RectTransform> _hole;
    Ref<Button> _holeBtn;
    Ref<RectTransform> _padLeft, _padRight, _padUp, _padDown;
    Ref<RectTransform> _focusHoleHand;
    Ref<Node> _focusTouch;
    Ref<Image> _focusTouchBG;
    Ref<Button> _focusTouchBtn;
    Ref<RectTransform> _focusTouchHand;
    Ref<Node> _focusTouchSoft;
    Ref<RectTransform> _focusTouchHandSoft;
    Ref<Node> _mission;
    Ref<Label> _missionTitle;
    Ref<Label> _missionDescription;
    Ref<Node> _touchGuide;
    Ref<Label> _touchGuideTxt;
    Ref<PuppetGraphic> _touchHandPuppet;
    Ref<Node> _bigWarning;
    Ref<Image> _bigWarningBand;
    Ref<RectTransform> _bigWarningTextBox;
    Ref<Label> _bigWarningTxt;

    Vec2 _holeSize{0, 0};
    float _holeFade = 1;
    float _warningTextHeight = 0;

    std::function<void()> _miniDone;
    bool _focusOwnsBubble = false;
    Task<> _mini;
    Lifted _lifted;
    std::function<void()> _focusTapped;
    bool _holePausedByMe = false;
    std::function<void()> _holeTapped;
    Task<> _hole_;
    Ref<Button> _softButton;
    Callback<> _softListener;
    bool _softClicked = false;
    std::function<void(bool)> _softDone;
    Task<> _soft;
    std::function<void()> _missionDone;
    Task<> _missionRun;
    std::function<void()> _guideDone;
    Task<> _guide;
    bool _guidePanned = false;
    float _pinchTotal = 0;
    Ref<Window> _guideInput;
    std::function<void()> _warningDone;
    Task<> _warning;

    FIELDS(TutorialWindow, _cinematicZone, _assistantZone, _assistantMiniZone, _assistantMiniBody, _assistantMiniImg,
           _assistantMiniNameTxt, _assistantMiniMessageTxt, _focusHole, _hole, _holeBtn, _padLeft, _padRight, _padUp,
           _padDown, _focusHoleHand, _focusTouch, _focusTouchBG, _focusTouchBtn, _focusTouchHand, _focusTouchSoft,
           _focusTouchHandSoft, _mission, _missionTitle, _missionDescription, _touchGuide, _touchGuideTxt,
           _touchHandPuppet, _bigWarning, _bigWarningBand, _bigWarningTextBox, _bigWarningTxt)
};

} // namespace ostrabay
