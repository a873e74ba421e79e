// The button that opens the commander pick: it only opens once the player has more teams than the lineup holds, and
// looks dimmed until then.
#pragma once

#include "engine/core/Color.h"
#include "ui/widgets/UIBaseButton.h"

namespace ostrabay {

class UIButtonTeam : public UIBaseButton {
public:
    // Teams the player must own before there is anything to pick.
    static constexpr int TeamsForPick = 6;

    static bool CanPick();
    // Opens the commander pick, or says with a toast why it cannot yet.
    static void OpenPick();

    void HandleOnClick() override;
    // Dims the label and icons while there is nothing to pick.
    void Refresh();

protected:
    void OnEnable() override;

private:
    Color colorInactive = Color::Rgb(0x9aa0b4);

    FIELDS(UIButtonTeam, colorInactive)
};

} // namespace ostrabay
