// What drawing the last frame of the world cost, for the benchmark and the debug view.
#pragma once

namespace ostrabay {

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int particles = 0;
    int cameras = 0;

    // Use Shared<RenderStats>(); the drawing of the world fills it in at every frame that it draws.
};

} // namespace ostrabay
