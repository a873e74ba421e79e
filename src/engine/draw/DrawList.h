// One frame's flat drawing, recorded in painting order. It needs no GL context; DrawListRenderer turns it into pixels.
#pragma once

#include "engine/draw/Geometry2D.h"
#include "engine/draw/Sprite.h"
#include "engine/text/TextLayout.h"

#include <memory>
#include <optional>
#include <span>
#include <variant>
#include <vector>

namespace ostrabay {

// Where and how something is drawn.
struct DrawState {
    Affine2 transform;        // from the shape's own units to screen pixels, whose origin is the bottom left
    std::optional<Rect> clip; // screen pixels
    Color tint{1, 1, 1, 1};   // multiplies everything, a text's outline and inline sprites included
    bool grey = false;
    bool additive = false;
};

struct DrawVertex {
    Vec2 position{0, 0};
    Vec2 uv{0, 0}; // (0, 0) is the sprite's bottom left, (1, 1) its top right
    Color color{1, 1, 1, 1};
};

class DrawList {
public:
    struct Triangles {
        Sprite sprite;
        float pixelsPerUnit = 1; // how large the sprite appears, which decides how finely it is rasterised
        size_t firstVertex = 0;
        size_t vertexCount = 0;
    };
    struct TextRun {
        std::shared_ptr<const TextLayout> layout;
        Vec2 topLeft{0, 0};
        TextPaint paint;
    };
    struct Command {
        DrawState state;
        std::variant<Triangles, TextRun> shape;
    };

    // Stretches the `part` of a sprite over `rect`. An empty sprite gives a plain rectangle of the tint.
    void AddSprite(const DrawState& state, const Sprite& sprite, const Rect& rect, const Rect& part = {0, 0, 1, 1});
    // Stretches only the middle. Borders are `borderScale` times their own size, and shrink if they do not fit.
    void AddSliced(const DrawState& state, const Sprite& sprite, const Rect& rect, float borderScale = 1);
    // Three vertices a triangle. `spriteSize` is how large the whole sprite would be, in the vertices' units.
    void AddTriangles(const DrawState& state, const Sprite& sprite, std::span<const DrawVertex> vertices,
                      Vec2 spriteSize);
    // Places a text in `rect` by its style's alignment. It is not clipped to it.
    void AddText(const DrawState& state, std::shared_ptr<const TextLayout> layout, const Rect& rect,
                 const TextPaint& paint);

    void Clear();

    const std::vector<Command>& commands() const { return _commands; }
    std::span<const DrawVertex> VerticesOf(const Triangles& triangles) const {
        return std::span(_vertices).subspan(triangles.firstVertex, triangles.vertexCount);
    }

private:
    void AppendQuad(const Rect& rect, const Rect& part);
    void FinishTriangles(const DrawState& state, const Sprite& sprite, Vec2 spriteSize, size_t firstVertex);

    std::vector<Command> _commands;
    std::vector<DrawVertex> _vertices;
};

} // namespace ostrabay
