/*
 * Runs the clip, the subtitles and the muted music side by side on the unscaled clock.
 * PlayCinematic waits for whichever end comes first, while the button and puppet callbacks only
 * raise flags and Subtitles runs as its own task on the same start and end times. The normal
 * finish and End both stop the subtitles, drop the listeners and restore the music, but the normal
 * one leaves hiding the layer to HideLater.
 */
#include "tutorial/TutorialCinematicUI.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PuppetGraphic.h"
#include "engine/ui/UiTween.h"
#include "foundation/audio/AudioService.h"
#include "foundation/ui/TextHelpers.h"
#include "state/shortcut/Shortcut.h"

#include <algorithm>

namespace ostrabay {
namespace {

void SetAlpha(Label& label, float alpha) {
    Color color = label.color();
    color.a = alpha;
    label.SetColor(color);
}

Tween FadeTo(Label& label, float alpha, float seconds) {
    Color color = label.color();
    color.a = alpha;
    // Unscaled to keep step with the clock that times the lines.
    return UiTween::Tint(label, color, seconds).SetUnscaled().SetEase(Ease::Linear).SurviveKillAll();
}

} // namespace

Task<> TutorialCinematicUI::PlayCinematic(std::function<void()> onDone) {
    // A hide still pending from an earlier play would switch the layer off during this one.
    _hide.Stop();
    node().SetActive(true);
    if (AudioService* audio = Shortcut::Audio()) {
        // Read before the mute below, or RestoreMusic would bring back silence.
        _musicVolume = audio->MusicVolume();
        audio->ChangeMusic(0);
    }
    _isComplete = false;
    _isSkipped = false;
    _cinematicPuppet->onComplete.RemoveAll(this);
    _cinematicPuppet->onComplete.Add(this, [this] { _isComplete = true; });
    _cinematicPuppet->Play(Clip, false);
    const double start = Time::preciseUnscaledTime();
    const double end = start + _endTimestamp;
    _subtitles.Stop();
    _subtitles = Subtitles(start, end);
    _skipBtn->onClick.RemoveAll(this);
    _skipBtn->onClick.Add(this, [this] { _isSkipped = true; });
    // The time limit ends the wait even if the puppet never reports completion.
    co_await WaitUntil([this, end] { return _isSkipped || _isComplete || Time::preciseUnscaledTime() >= end; });
    _subtitles.Stop();
    _skipBtn->onClick.RemoveAll(this);
    _cinematicPuppet->onComplete.RemoveAll(this);
    if (onDone)
        onDone();
    RestoreMusic();
    _hide = HideLater();
}

// Each line fades in at its time and out half a second before the next one, or before the end for the last.
Task<> TutorialCinematicUI::Subtitles(double start, double end) {
    SetAlpha(*_subtitleTxt, 0);
    for (size_t i = 0; i < _subtitleConfigs.size(); ++i) {
        const double at = start + _subtitleConfigs[i].timeStamp;
        co_await WaitUntil([at] { return Time::preciseUnscaledTime() >= at; });
        _subtitleTxt->SetText(NovikExtensions::NVTranslate(_subtitleConfigs[i].subtitleKey));
        FadeTo(*_subtitleTxt, 1, SubtitleFade);
        const double next = i + 1 < _subtitleConfigs.size() ? start + _subtitleConfigs[i + 1].timeStamp : end;
        // Two fades of 0.25 make the half second: with lines at 2 and 6, the first is full from
        // 2.25, starts out at 5.5 and is gone at 5.75. A gap of 0.75 or less leaves no time at
        // full strength.
        const double fadeOut = next - 2 * SubtitleFade;
        co_await WaitUntil([fadeOut] { return Time::preciseUnscaledTime() >= fadeOut; });
        FadeTo(*_subtitleTxt, 0, SubtitleFade);
    }
}

Task<> TutorialCinematicUI::HideLater() {
    co_await DelayRealtime(HideDelay);
    node().SetActive(false);
}

void TutorialCinematicUI::RestoreMusic() {
    if (_musicVolume < 0)
        return;
    if (AudioService* audio = Shortcut::Audio())
        audio->ChangeMusic(_musicVolume);
    // Marks the volume as given back, so End after a normal finish does not set it again.
    _musicVolume = -1;
}

bool TutorialCinematicUI::IsShown() const {
    return node().activeSelf();
}

void TutorialCinematicUI::End() {
    _subtitles.Stop();
    _hide.Stop();
    _skipBtn->onClick.RemoveAll(this);
    _cinematicPuppet->onComplete.RemoveAll(this);
    RestoreMusic();
    node().SetActive(false);
}

REGISTER_COMPONENT(TutorialCinematicUI);

} // namespace ostrabay
