// The opening cinematic: one puppet clip with timed subtitles, the music silenced meanwhile, and a Skip button.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace ostrabay {

class Button;
class Label;
class PuppetGraphic;

struct CinamticSubtitleConfig {
    float timeStamp = 0; // Seconds from the start.
    std::string subtitleKey;

    FIELDS(CinamticSubtitleConfig, timeStamp, subtitleKey)
};

class TutorialCinematicUI : public Component {
public:
    static constexpr char Clip[] = "animation";
    static constexpr float SubtitleFade = 0.25f;
    // Seconds between the callback and the layer's hiding.
    static constexpr float HideDelay = 1;

    // Plays until the clip ends, Skip is pressed or `_endTimestamp` seconds pass; then calls back, gives the music its
    // volume back and hides the layer a second later.
    Task<> PlayCinematic(std::function<void()> onDone);
    // Ends it at once without calling back, and gives the music back.
    void End();
    bool IsShown() const;

    Button& skipButton() const { return *_skipBtn; }
    Label& subtitle() const { return *_subtitleTxt; }
    float endTimestamp() const { return _endTimestamp; }
    const std::vector<CinamticSubtitleConfig>& subtitles() const { return _subtitleConfigs; }

private:
    Task<> Subtitles(double start, double end);
    void RestoreMusic();
    Task<> HideLater();

    Ref<PuppetGraphic> _cinematicPuppet;
    Ref<Label> _subtitleTxt;
    std::vector<CinamticSubtitleConfig> _subtitleConfigs;
    float _endTimestamp = 30;
    Ref<Button> _skipBtn;

    bool _isSkipped = false;
    bool _isComplete = false;
    float _musicVolume = -1; // Below 0: the music is not silenced by this.
    Task<> _subtitles;
    Task<> _hide;

    FIELDS(TutorialCinematicUI, _cinematicPuppet, _subtitleTxt, _subtitleConfigs, _endTimestamp, _skipBtn)
};

} // namespace ostrabay
