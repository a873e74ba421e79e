// Draws a DrawList with GL, in as few calls as its textures allow. Use Shared<DrawListRenderer>() from a frame pass.
#pragma once

#include <memory>

namespace ostrabay {

class DrawList;
class GlFramebuffer;

class DrawListRenderer {
public:
    DrawListRenderer();
    ~DrawListRenderer();

    // Paints over what `target` holds. It sets all the GL state that it needs.
    void Draw(const DrawList& list, const GlFramebuffer& target);
    // The GL draw calls of the last Draw: one for each run of shapes that share a texture and a clip.
    int drawCalls() const;

private:
    class Painter;
    std::unique_ptr<Painter> _painter;
};

} // namespace ostrabay
