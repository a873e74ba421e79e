/*
 * Runs the passes of a frame into one framebuffer that is kept between calls and replaced when the
 * screen's size changes, so a returned reference lasts only until then.
 */
#include "engine/draw/FrameComposer.h"

#include "engine/core/Error.h"
#include "engine/core/Shared.h"
#include "engine/gl/GlFramebuffer.h"
#include "engine/host/Screen.h"

namespace ostrabay {

FrameComposer::FrameComposer() = default;
FrameComposer::~FrameComposer() = default;

const GlFramebuffer& FrameComposer::Compose() {
    const Screen& screen = Shared<Screen>();
    if (!_frame || _frame->width() != screen.width() || _frame->height() != screen.height())
        _frame = std::make_unique<GlFramebuffer>(screen.width(), screen.height());

    _frame->Clear(Backdrop);
    Guarded(typeid(FrameComposer), "onDrawWorld", [&] { onDrawWorld(*_frame); });
    // A listener of the first pass may have bound another framebuffer.
    _frame->Bind();
    Guarded(typeid(FrameComposer), "onDrawCanvas", [&] { onDrawCanvas(*_frame); });
    return *_frame;
}

} // namespace ostrabay
