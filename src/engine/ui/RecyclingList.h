// A list of any number of rows, each as long as it says along the list, that makes nodes only for the rows in view
// and reuses them as it scrolls. It runs down from the top, or with `axis="Horizontal"` across from the left, its rows
// standing side by side as a strip. It stays exact at a million rows: offsets are doubles, and rows are placed against
// the view, never on one long content.
//
// It sits on the viewport, which should carry a `RectMask`. Its `patterns` are inactive children, one for each kind of
// row; `onBind` fills a row's node each time it comes to show an index. A row's size along the list is what the list
// gives it; across the list it spans the view but for the lane.
#pragma once

#include "engine/core/Enum.h"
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
    MEMBER_ENUM(Axis, Vertical, Horizontal);

    Signal<Node&, int> onBind;

    // `sizeOf` gives each row's size along the list; `kindOf` picks its pattern, without it every row is of the first.
    void SetRows(int count, const std::function<float(int)>& sizeOf, std::function<int(int)> kindOf = {});
    void SetRowSize(int index, float size);
    int rowCount() const { return _sizes.count(); }
    // Binds every shown row again, as after a change of the data behind them.
    void RefreshRows();

    Axis axis() const { return _axis; }
    // From the start of the first row's padding, in canvas units along the list.
    double offset() const { return _motion.offset(); }
    void SetOffset(double offset);
    double contentLength() const;
    // Where the row starts, from the start of the content.
    double RowStart(int index) const;
    // Brings the row into view: `align` 0 puts it at the start (the top, or the left), 1 at the end.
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
    // Reused nodes come back in any order: the rows in view stand among the list's children in the order they are
    // seen, so that whatever walks the tree (the driver, a hit test) meets them as a player reads them.
    void KeepShownInOrder();
    Node& Take(int kind);
    void Recycle(Shown& shown);
    // 1 for a list that runs down, 0 for one that runs across: the coordinate that it scrolls.
    int along() const { return _axis == Axis::Vertical ? 1 : 0; }
    double viewLength() const;
    float PixelsPerUnit() const;

    std::vector<Ref<Node>> _patterns;
    Axis _axis = Axis::Vertical;
    float _gap = 0;
    float _paddingStart = 0;
    float _paddingEnd = 0;
    // Kept clear beside every row (at the right, or below a strip), for a scrollbar that lies over the list.
    float _lane = 0;
    OptionalRef<Scrollbar> _scrollbar;

    RowHeights _sizes;
    std::function<int(int)> _kindOf;
    ScrollMotion _motion;
    std::vector<Shown> _shown;
    std::vector<std::vector<Ref<Node>>> _spare;
    double _lastDragTime = 0;
    double _arrangedViewLength = 0;
    bool _isStale = true;

    FIELDS(RecyclingList, _patterns, _axis, _gap, _paddingStart, _paddingEnd, _lane, _scrollbar)
};

} // namespace ostrabay
