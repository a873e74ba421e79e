/*
 * Drives the box as one coroutine. Show turns the node on, starts the backdrop fade, places the
 * portrait and sets the pause, then steps through the message keys. A click on Next only raises
 * _isNext; the loop in Show reads and clears it, so the same button first completes the typing and
 * then moves on. Show closes through End, which can also be called on its own to cut the box
 * short.
 */
#include "tutorial/TutorialAssisstantUI.h"

#include "battle/rating/TimescaleService.h"
#include "data/audio/AudioConfig.h"
#include "data/config/GameConfig.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"
#include "foundation/audio/AudioService.h"
#include "foundation/ui/TextHelpers.h"
#include "state/shortcut/Shortcut.h"
#include "tutorial/TutorialCharName.h"
#include "tutorial/TutorialWindow.h"

#include <cmath>
#include <memory>

namespace ostrabay {

void TutorialAssisstantUI::OnBuilt() {
    // Only the distances are kept, so Face can put the parts on either side by sign alone: an
    // arrow built at x = -120 gives 120, then goes to -120 or 120.
    _arrowOffset = std::abs(_arrowTrf->anchoredPosition().x);
    _nameOffset = std::abs(_nameTrf->anchoredPosition().x);
}

Sprite TutorialAssisstantUI::GetAssistantAvatar(TutorialCharID charID) const {
    const AssisstantConfig* config = _assisstantConfigs.Find(charID);
    return config ? config->avatar : Sprite();
}

// A portrait on the right looks left: it and the arrow are mirrored, and the arrow and name box move to the right.
void TutorialAssisstantUI::Face(TutorialCharID charID) {
    const AssisstantConfig* config = _assisstantConfigs.Find(charID);
    // A speaker without an entry leaves the portrait, side and offsets of the previous one.
    if (!config)
        return;
    _assistantImg->SetSprite(config->avatar);
    _assistantImg->rectTransform().SetAnchoredPosition(config->avatarAnchor);
    const float side = config->leftOrRight ? -1.f : 1.f;
    const float mirror = config->leftOrRight ? 1.f : -1.f;
    for (Node* node : {&_assistantImg->node(), &_arrowTrf->node()}) {
        const Vec3 scale = node->localScale();
        // The absolute value keeps repeated calls from flipping back: for a right-hand speaker,
        // 1.2 becomes -1.2 and stays -1.2 next time.
        node->SetLocalScale({mirror * std::abs(scale.x), scale.y, scale.z});
    }
    _arrowTrf->SetAnchoredPosition({side * _arrowOffset, _arrowTrf->anchoredPosition().y});
    _nameTrf->SetAnchoredPosition({side * _nameOffset, _nameTrf->anchoredPosition().y});
}

bool TutorialAssisstantUI::IsShown() const {
    return node().activeSelf();
}

Task<> TutorialAssisstantUI::Show(std::function<void()> onDone, TutorialCharID charID,
                                  std::vector<std::string> messageKeys) {
    node().SetActive(true);
    Color background = _assistantBG->color();
    background.a = 0;
    _assistantBG->SetColor(background);
    Tween::KillOf(*_assistantBG);
    background.a = TutorialWindow::BLACK_FADE;
    // Unscaled, because the pause set below would otherwise hold the fade.
    UiTween::Tint(*_assistantBG, background, TutorialWindow::FadeSeconds).SetUnscaled().SurviveKillAll();
    Face(charID);
    if (const GameConfig* config = Shortcut::Config())
        if (AudioService* audio = Shortcut::Audio())
            audio->PlaySound(config->Audio().Sound().Troops().GetTutorialChar(charID));
    // Remembers whether this call set the pause, so End leaves one that was already on.
    _pausedByMe = Shared<TimescaleService>().TurnAffectOnIfOff(TimescaleService::AffectID::Pause);

    for (const std::string& key : messageKeys) {
        _assistantNameTxt->SetText(TutorialCharIDExts::GetName(charID));
        NovikExtensions::NVTypeWritterForceDone(*_assistantMessageTxt);
        _assistantMessageTxt->SetTerm(key);
        // An empty message has nothing to type and counts as typed.
        const auto typed = std::make_shared<bool>(_assistantMessageTxt->text().empty());
        if (!*typed)
            NovikExtensions::NVTypeWritter(*_assistantMessageTxt, [typed] { *typed = true; }, TypingSpeed);
        _isNext = false;
        // Runs once per message, so the old listener goes before the new one is added.
        _assistantNextBtn->onClick.RemoveAll(this);
        _assistantNextBtn->onClick.Add(this, &TutorialAssisstantUI::OnNext);
        co_await WaitUntil([this, typed] { return *typed || _isNext; });
        // A Next while typing only shows the whole message.
        if (!*typed)
            NovikExtensions::NVTypeWritterForceDone(*_assistantMessageTxt);
        // Spends the click that cut the typing short, so it does not also pass the message:
        // hurrying through two messages takes four clicks.
        _isNext = false;
        co_await WaitUntil([this] { return _isNext; });
        _isNext = false;
    }
    _assistantNextBtn->onClick.RemoveAll(this);
    // Closes before the callback; a callback that opens the box again would otherwise have it
    // hidden by this End.
    End();
    if (onDone)
        onDone();
}

void TutorialAssisstantUI::End() {
    NovikExtensions::NVTypeWritterForceDone(*_assistantMessageTxt);
    _assistantNextBtn->onClick.RemoveAll(this);
    node().SetActive(false);
    if (_pausedByMe)
        Shared<TimescaleService>().TurnAffect(TimescaleService::AffectID::Pause, false);
    // Cleared so that a second End does not lift a pause set by something else since.
    _pausedByMe = false;
}

REGISTER_COMPONENT(TutorialAssisstantUI);

} // namespace ostrabay
