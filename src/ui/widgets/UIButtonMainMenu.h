// A tab of the home screen's bottom menu: the chosen one grows wide, lifts its icon and moves its badge aside.
#pragma once

#include "engine/tween/Ease.h"
#include "ui/widgets/UIButtonTab.h"

namespace ostrabay {

class UIButtonMainMenu : public UIButtonTab {
public:
    // Canvas units, and the icon's scale as it starts to grow.
    static constexpr float ActiveWidth = 318;
    static constexpr float InactiveWidth = 182;
    static constexpr float IconStartScale = 0.6f;

    void SetActiveButton(bool isActive) override;
    void SetActiveButtonTab(bool) override {}

protected:
    void Init() override;
    void UpdateIcon(bool) override {}

private:
    OptionalRef<Image> imageDeactive;
    OptionalRef<Node> goActive;
    OptionalRef<Node> goIconActive;
    OptionalRef<Node> goNoti;
    OptionalRef<Node> positionNotiDefault;
    OptionalRef<Node> positionNotiActive;
    float _duration = 0.2f;
    Ease _ease = Ease::InOutQuad;
    Tween _sequenceIcon;
    Tween _sequenceWidth;

    FIELDS(UIButtonMainMenu, imageDeactive, goActive, goIconActive, goNoti, positionNotiDefault, positionNotiActive,
           _duration, _ease)
};

} // namespace ostrabay
