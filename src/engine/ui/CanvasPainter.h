// Walks the enabled canvases in painting order: it draws them in the frame's canvas pass, and tells the pointer what
// lies where. Use Shared<CanvasPainter>().
#pragma once

#include "engine/core/Ref.h"
#include "engine/draw/DrawList.h"

#include <vector>

namespace ostrabay {

class Canvas;
class Graphic;
class Node;

// One graphic as it is about to be drawn.
struct CanvasItem {
    Graphic* graphic = nullptr;
    // From the node's own units to screen pixels, with the clip of masks and the tint of groups.
    DrawState state;
    // False under a group that lets pointers through.
    bool blocksRaycasts = true;

    // Whether a screen pixel falls on the graphic, inside its clip.
    bool Covers(Vec2 pixel) const;
};

class CanvasPainter : public Object {
public:
    CanvasPainter();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    // Lowest order first; at a tie, the earliest enabled first.
    std::vector<Canvas*> canvases() const;

    // Everything that the canvases show, bottom first. Pointers hit the last item that covers them.
    std::vector<CanvasItem> Collect() const;
    void Paint(DrawList& list) const;

private:
    struct Layer;
    struct Walk;

    std::vector<Ref<Canvas>> _canvases;
    DrawList _list;
};

} // namespace ostrabay
