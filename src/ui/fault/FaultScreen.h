// What the player sees once a broken game file has stopped the game: which file, where, and what is wrong with it, and
// a way out. It is built from the engine's own elements and draws even when the kit's art is what broke.
#pragma once

#include "engine/core/Error.h"
#include "engine/scene/Component.h"

namespace ostrabay {

class Button;
class Image;
class Label;

class FaultScreen : public Component {
public:
    // Shows the screen for every stop of this run.
    static void Register();
    static FaultScreen& Show(const ContentError& error);

    // "config/Common.json, line 12", or the file alone.
    static std::string Place(const ContentError& error);

protected:
    void OnStart() override;

private:
    Ref<Image> panel;
    Ref<Label> placeText;
    Ref<Label> problemText;
    Ref<Button> buttonQuit;

    FIELDS(FaultScreen, panel, placeText, problemText, buttonQuit)
};

} // namespace ostrabay
