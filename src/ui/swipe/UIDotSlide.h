// A row of page dots under a swiped or paged view: one dot per page, the one shown lit.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace ostrabay {

class Node;

class UIDotSlide : public Component {
public:
    // Shows the first `count` dots and lights the one at `indexSelect`.
    void SetData(int indexSelect, int count);
    void Init(int count);

    int Count() const { return _count; }

private:
    // Parallel lists: dot i and its lit look.
    std::vector<Ref<Node>> dots;
    std::vector<Ref<Node>> dotActives;

    int _count = -1;

    FIELDS(UIDotSlide, dots, dotActives)
};

} // namespace ostrabay
