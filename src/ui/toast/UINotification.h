// One toast text, which goes by itself after a while.
#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

#include <string>

namespace ostrabay {

class UINotification : public Component {
public:
    // Seconds of real time that a toast stays, also while the game is paused.
    static constexpr double ShowSeconds = 2;

    void SetData(const std::string& notification) { textDecription->SetText(notification); }

protected:
    void OnEnable() override;
    void OnDisable() override { _hide.Stop(); }

private:
    Routine HideLater();

    Ref<Label> textDecription;
    Routine _hide;

    FIELDS(UINotification, textDecription)
};

} // namespace ostrabay
