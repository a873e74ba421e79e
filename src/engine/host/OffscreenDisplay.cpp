#include "engine/host/OffscreenDisplay.h"

#include "engine/core/Shared.h"
#include "engine/draw/FrameComposer.h"
#include "engine/gl/GlFramebuffer.h"
#include "engine/host/GlWindow.h"

#include <cstring>

namespace ostrabay::OffscreenDisplay {
namespace {

void OpenContext() {
    // Never closed: at exit the GL driver may have been unloaded before any destructor of ours runs.
    [[maybe_unused]] static const GlWindow* const window = new GlWindow(GlWindow::Offscreen());
}

} // namespace

Bitmap Capture() {
    OpenContext();
    const GlFramebuffer& frame = Shared<FrameComposer>().Compose();
    const std::vector<std::uint8_t> bytes = frame.ReadPixels();
    Bitmap bitmap(frame.width(), frame.height());
    std::memcpy(bitmap.pixels.data(), bytes.data(), bytes.size());
    for (Bitmap::Pixel& pixel : bitmap.pixels)
        pixel.a = 255;
    return bitmap;
}

} // namespace ostrabay::OffscreenDisplay
