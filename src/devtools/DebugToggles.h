// Marks for developer objects placed in ordinary screens. Each acts once, when its object starts (so the object
// starts active): `EnableOnDebug` and `EnableOnMobileDebug` keep it shown in a debug run and hide it otherwise, and
// register it, so that tester mode switched on later (`GameSetup::TurnOnDebug`) shows it without a restart;
// `DestroyOnMobile` removes an object meant for the editor alone, which this game has not.
#pragma once

#include "engine/scene/Component.h"

namespace ostrabay {

class EnableOnDebug : public Component {
protected:
    void OnStart() override;
};

class EnableOnMobileDebug : public Component {
protected:
    void OnStart() override;
};

class DestroyOnMobile : public Component {
protected:
    void OnStart() override;
};

} // namespace ostrabay
