// A carousel driven by a horizontal scrollbar: the player drags or flicks between a fixed number of items, the menu
// snaps to the chosen one, scales it up and the others down, and reports a new choice.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "ui/swipe/UISwipeMenuItem.h"

#include <functional>
#include <vector>

namespace ostrabay {

class UISwipeMenu : public Component, public PointerDownHandler {
public:
    // Seconds of the snap and of the rescale, and the scale of the items not chosen.
    static constexpr float SnapSeconds = 0.25f;
    static constexpr float OtherScale = 0.7f;
    static constexpr int RepositionFrames = 3;

    std::function<void(int)> OnChangeIndexSelect;

    // Item views from `count` on are switched off; those below it are switched on again.
    void SetData(int count);
    // Never reports a change.
    void SetPosition(int indexSelect, int count);
    void UpdateScale(int selectedIndex, bool invokeEvent);
    // The first on a tie.
    int GetNearestIndex(float value) const;
    UISwipeMenuItem* GetSwipeItemSelect() const;
    static bool IsPointerOverUIElement(const RectTransform& rect, Vec2 screenPosition);

    int indexSelect() const { return _indexSelect; }
    Scrollbar& scrollbar() const { return *scrollBar; }
    const std::vector<float>& positions() const { return _pos; }

    void OnPointerDown(const PointerEvent& event) override;

protected:
    void OnStart() override;

private:
    void OnLateUpdate() override;
    Routine DelaySetPosition(int indexSelect);
    float SnapOf(int index) const;
    void Release(Vec2 pointer);
    void PlaceItems();

    Ref<Scrollbar> scrollBar;
    std::vector<Ref<UISwipeMenuItem>> items;
    // Scrollbar travel per screen width of drag, and the pixels under which a release counts as a flick.
    float _dragScale = 0.7f;
    float _maxDelta = 300;
    // Canvas units between the items' centres. Above 0 the menu places its items itself, along a row with the
    // scrollbar's position in the middle; at 0 something else (a scroll view) follows the scrollbar.
    float _spacing = 0;

    std::vector<float> _pos;
    float _distance = 0;
    Vec2 _lastMousePos{0, 0};
    Vec2 _startMousePos{0, 0};
    bool _isDragging = false;
    float _screenWidth = 1;
    bool _isPointerOverScrollView = false;
    int _indexSelect = 0;
    Tween _glide;

    FIELDS(UISwipeMenu, scrollBar, items, _dragScale, _maxDelta, _spacing)
};

} // namespace ostrabay
