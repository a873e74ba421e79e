// A column of the main menu's feature buttons on a backdrop, as tall as the buttons that show, up to five; with more
// than three, an arrow folds it to three and unfolds it again.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace ostrabay {

class Button;
class Image;
class RectTransform;
class UIBaseButton;

class UIMainMenuGroup : public Component {
public:
    static constexpr int MinCount = 3;
    static constexpr int MaxCount = 5;

    void Refresh();
    void OnClickButton();

    bool isShowMin() const { return _isShowMin; }

protected:
    void OnCreate() override;

private:
    Ref<RectTransform> rectTransform;
    Ref<Button> buttonScroll;
    Ref<Node> goScroll; // The arrow, flipped while folded.
    Ref<Image> imageBg;
    float rowHeight = 182; // One button with its caption.
    std::vector<UIBaseButton*> GoButtons;
    bool _isInit = false;
    bool _isShowMin = false; // A group may start folded.

    FIELDS(UIMainMenuGroup, rectTransform, buttonScroll, goScroll, imageBg, rowHeight, _isShowMin)
};

} // namespace ostrabay
