// The first screen of a run: the logo over the harbour, a bar that fills for at least three seconds while the game
// gets ready, the build's version, and a help button.
#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace ostrabay {

class Button;
class Image;
class Label;
class RectTransform;

class SplashWindow : public Component {
public:
    // Seconds of game time.
    static constexpr float fillDuration = 3.0f;

    // Fills the bar from empty to full, the marker riding on its tip.
    Task<> StartFill();
    void OnClickHelp();

protected:
    void OnStart() override;

private:
    Ref<Image> fillBar;
    Ref<RectTransform> fillHammer;
    Ref<Label> versionTxt;
    Ref<Button> buttonHelp;

    FIELDS(SplashWindow, fillBar, fillHammer, versionTxt, buttonHelp)
};

} // namespace ostrabay
