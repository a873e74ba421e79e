// One item of a swipe menu: the view is told its index; its first child is what the menu scales.
#pragma once

#include "engine/scene/Component.h"

namespace ostrabay {

class UISwipeMenuItem : public Component {
public:
    virtual void SetIndex(int index) { _index = index; }
    int index() const { return _index; }

private:
    int _index = 0;

    FIELDS(UISwipeMenuItem)
};

} // namespace ostrabay
