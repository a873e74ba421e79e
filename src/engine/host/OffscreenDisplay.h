// Draws frames without a display, for the driver and for tests. The GL context is opened by the first drawing and
// stays for the rest of the process, so it outlives every Engine.
#pragma once

#include "engine/draw/Bitmap.h"

namespace ostrabay::OffscreenDisplay {

// The running Engine's current frame, opaque. Throws when there is no GL.
Bitmap Capture();
inline void SavePng(const std::filesystem::path& file) {
    Capture().SavePng(file);
}

} // namespace ostrabay::OffscreenDisplay
