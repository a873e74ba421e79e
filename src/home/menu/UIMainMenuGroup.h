// A column of the main menu's feature buttons on a backdrop, as tall as the buttons that show, up to five; with more
// than three, an arrow folds it to three and unfolds it again. Unfolded, it stops short of `bottomLimit`, its arrow
// included, and where not every button fits it shows the last ones; the others scroll back into it.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace ostrabay {

class Button;
class Image;
class RectTransform;
class ScrollView;
class UIBaseButton;

class UIMainMenuGroup : public Component {
public:
    static constexpr int MinCount = 3;
    static constexpr int MaxCount = 5;

    void Refresh();
    void OnClickButton();

    bool isShowMin() const { return _isShowMin; }
    // The rows that it shows now.
    int rows() const { return _rows; }

protected:
    void OnCreate() override;

private:
    // How many rows fit above `bottomLimit`; `wanted` when there is none.
    int RowsThatFit(int wanted, float margin) const;

    Ref<RectTransform> rectTransform;
    Ref<Button> buttonScroll;
    Ref<Node> goScroll; // The arrow, flipped while folded.
    Ref<Image> imageBg;
    OptionalRef<RectTransform> bottomLimit;
    float rowHeight = 182; // One button with its caption.
    int _rows = 0;
    OptionalRef<ScrollView> _scroll;
    std::vector<Ref<UIBaseButton>> GoButtons;
    bool _isInit = false;
    bool _isShowMin = false; // A group may start folded.

    FIELDS(UIMainMenuGroup, rectTransform, buttonScroll, goScroll, imageBg, bottomLimit, rowHeight, _isShowMin)
};

} // namespace ostrabay
