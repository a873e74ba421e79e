// A vertical list of any number of rows, each as high as it says, that makes nodes only for the rows in view and
// reuses them as it scrolls. It stays exact at a million rows: offsets are doubles, and rows are placed against the
// view, never on one long content.
//
// It sits on the viewport, which should carry a `RectMask`. Its `patterns` are inactive children, one for each kind of
// row; `onBind` fills a row's node each time it comes to show an index.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RowHeights.h"
#include "engine/ui/ScrollMotion.h"

#include <functional>
#include <vector>

namespace ostrabay {

class RectTransform;
class Scrollbar;

class RecyclingList : public Component, public DragHandler, public ScrollHandler {
public:
    Signal<Node&, int> onBind;

    // `kindOf` picks the pattern of a row; without it every row is of the first.
    void SetRows(int count, const std::function<float(int)>& heightOf, std::function<int(int)> kindOf = {});
    void SetRowHeight(int index, float height);
    int rowCount() const { return _heights.count(); }
    // Binds every shown row again, as after a change of the data behind them.
    void RefreshRows();

    // From the top of the first row's padding, in canvas units.
    double offset() const { return _motion.offset(); }
    void SetOffset(double offset);
    double contentHeight() const;
    // Where the row starts, from the top of the content.
    double RowTop(int index) const;
    // Brings the row into view: `align` 0 puts it at the top, 1 at the bottom.
    void ScrollTo(int index, float align = 0);
    bool isMoving() const { return _motion.isMoving(); }

    // The node that shows the row, or null while it is out of view.
    Node* NodeOf(int index) const;
    // The rows in view, first to last; empty when none.
    std::pair<int, int> shownRange() const;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    void OnBuilt() override;

protected:
    void OnDisable() override;

private:
    struct Shown {
        int index;
        int kind;
        Ref<Node> node;
    };

    void OnLateUpdate() override;
    void Arrange();
    Node& Take(int kind);
    void Recycle(Shown& shown);
    double viewHeight() const;
    float PixelsPerUnit() const;

    std::vector<Ref<Node>> _patterns;
    float _gap = 0;
    float _paddingTop = 0;
    float _paddingBottom = 0;
    // Kept clear at the right of every row, for a scrollbar that lies over the list.
    float _paddingRight = 0;
    OptionalRef<Scrollbar> _scrollbar;

    RowHeights _heights;
    std::function<int(int)> _kindOf;
    ScrollMotion _motion;
    std::vector<Shown> _shown;
    std::vector<std::vector<Ref<Node>>> _spare;
    double _lastDragTime = 0;
    double _arrangedViewHeight = 0;
    bool _isStale = true;

    FIELDS(RecyclingList, _patterns, _gap, _paddingTop, _paddingBottom, _paddingRight, _scrollbar)
};

} // namespace ostrabay
