// Draws the world through every enabled camera in the world pass of each frame that is drawn: models in batches,
// their shadows, the sea and the particles. Use Shared<WorldDrawing>(); the first camera makes it.
#pragma once

#include "engine/core/Object.h"

#include <memory>

namespace ostrabay {

class GlFramebuffer;

class WorldDrawing : public Object {
public:
    WorldDrawing();
    ~WorldDrawing() override;

    // Draws the cameras that show on the screen into `frame`, and the others into their own textures.
    void Draw(const GlFramebuffer& frame);

private:
    class Painter;
    std::unique_ptr<Painter> _painter;
};

} // namespace ostrabay
