// The one place where a frame is put together. Use Shared<FrameComposer>() and listen to the pass that you draw in.
//
// Passes run only when a frame is really drawn, which may be never, so they must not change the game. They are the only
// time at which a GL context is sure to exist; once made, it outlives the Engine.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Signal.h"

#include <memory>

namespace ostrabay {

class GlFramebuffer;

class FrameComposer {
public:
    // Shows wherever nothing is drawn, the bars of a wide window included.
    static constexpr Color Backdrop = Color::Rgb(0x111520);

    // Each is given the frame: the size of the Screen, bound, with colour and depth. They run in this order.
    Signal<const GlFramebuffer&> onDrawWorld;
    Signal<const GlFramebuffer&> onDrawCanvas;

    FrameComposer();
    ~FrameComposer();

    // Clears the frame and runs the passes. For hosts, which provide the context.
    const GlFramebuffer& Compose();

private:
    std::unique_ptr<GlFramebuffer> _frame;
};

} // namespace ostrabay
