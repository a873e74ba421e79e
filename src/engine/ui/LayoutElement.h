// Overrides what a row, column or grid makes of one child: its preferred size, its share of spare room, or none at all.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace ostrabay {

class LayoutElement : public Component {
public:
    bool ignoreLayout() const { return _ignoreLayout; }
    // Negative where it leaves the size to the node.
    Vec2 preferredSize() const { return _preferredSize; }
    // Shares of the room left over, against the other children's.
    Vec2 flexible() const { return _flexible; }

    void SetPreferredSize(Vec2 size);
    void SetFlexible(Vec2 flexible);
    void SetIgnoreLayout(bool ignore);

    // `width`, `height`, `flexibleWidth` and `flexibleHeight` set one axis.
    bool SetAttribute(std::string_view name, std::string_view value) override;

private:
    bool _ignoreLayout = false;
    Vec2 _preferredSize{-1, -1};
    Vec2 _flexible{0, 0};

    FIELDS(LayoutElement, _ignoreLayout, _preferredSize, _flexible)
};

} // namespace ostrabay
