/*
 * Turns shapes into commands, whose triangles all lie in one shared vertex array. A method that
 * adds triangles notes the array's size, appends its vertices and then calls FinishTriangles,
 * which claims everything from that mark to the end, so nothing else may append in between. Text
 * takes no vertices here; its command keeps the layout. Shapes that cannot show are mostly dropped
 * before they are recorded.
 */
#include "engine/draw/DrawList.h"

#include <array>

namespace ostrabay {
namespace {

// The four cuts of a nine-slice along one axis.
struct Cuts {
    std::array<float, 4> position;
    std::array<float, 4> uv;
};

// A start of 10, a length of 100, borders of 8 and 12, a sprite length of 40 and a scale of 2 give
// positions 10, 26, 86, 110 and uv 0, 0.2, 0.7, 1.
Cuts Cut(float start, float length, float lowBorder, float highBorder, float spriteLength, float scale) {
    return {{start, start + lowBorder * scale, start + length - highBorder * scale, start + length},
            {0, lowBorder / spriteLength, 1 - highBorder / spriteLength, 1}};
}

// Borders of 40 at scale 2 need 80; in a length of 60 the scale drops to 1.5. Without borders the
// test fails for any positive length, so there is no division by zero.
float ScaleThatFits(float scale, float borders, float length) {
    return borders * scale > length ? length / borders : scale;
}

// The clip is in screen pixels, so the rectangle is transformed before the two are compared.
bool IsVisible(const DrawState& state, const Rect& rect) {
    return state.tint.a > 0 && !rect.isEmpty() &&
           (!state.clip || !state.clip->Intersection(state.transform.Bounds(rect)).isEmpty());
}

} // namespace

void DrawList::AddSprite(const DrawState& state, const Sprite& sprite, const Rect& rect, const Rect& part) {
    // A flat part would make the division below one by zero.
    if (!IsVisible(state, rect) || part.width == 0 || part.height == 0)
        return;
    const size_t first = _vertices.size();
    AppendQuad(rect, part);
    FinishTriangles(state, sprite, rect.size() / part.size(), first);
}

void DrawList::AddSliced(const DrawState& state, const Sprite& sprite, const Rect& rect, float borderScale) {
    if (!sprite.isSliced())
        return AddSprite(state, sprite, rect);
    if (!IsVisible(state, rect))
        return;

    // Both axes shrink together, so that round corners stay round.
    const SpriteSlice& slice = sprite.slice();
    float scale = ScaleThatFits(borderScale, slice.left + slice.right, rect.width);
    scale = ScaleThatFits(scale, slice.top + slice.bottom, rect.height);
    const Cuts across = Cut(rect.x, rect.width, slice.left, slice.right, sprite.size().x, scale);
    const Cuts up = Cut(rect.y, rect.height, slice.bottom, slice.top, sprite.size().y, scale);

    const size_t first = _vertices.size();
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const Rect cell = Rect::FromCorners({across.position[column], up.position[row]},
                                                {across.position[column + 1], up.position[row + 1]});
            // A missing border, or borders that use up the whole length, leave cells without area.
            if (!cell.isEmpty())
                AppendQuad(cell,
                           Rect::FromCorners({across.uv[column], up.uv[row]}, {across.uv[column + 1], up.uv[row + 1]}));
        }
    }
    // An axis without borders is stretched as a whole, and needs the resolution for that.
    const Vec2 spriteSize(slice.left + slice.right > 0 ? sprite.size().x * scale : rect.width,
                          slice.top + slice.bottom > 0 ? sprite.size().y * scale : rect.height);
    FinishTriangles(state, sprite, spriteSize, first);
}

void DrawList::AddTriangles(const DrawState& state, const Sprite& sprite, std::span<const DrawVertex> vertices,
                            Vec2 spriteSize) {
    if (state.tint.a <= 0 || vertices.empty())
        return;
    const size_t first = _vertices.size();
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    FinishTriangles(state, sprite, spriteSize, first);
}

void DrawList::AddText(const DrawState& state, std::shared_ptr<const TextLayout> layout, const Rect& rect,
                       const TextPaint& paint) {
    if (!layout)
        return;
    const Vec2 topLeft = layout->TopLeftIn(rect);
    const Vec2 margin(paint.outline + paint.drop);
    const Vec2 bottomLeft = topLeft - Vec2(0, layout->size.y);
    // The condition has read the layout for the last time, so it can be moved into the command.
    if (IsVisible(state, Rect::FromCorners(bottomLeft - margin, bottomLeft + layout->size + margin)))
        _commands.push_back({state, TextRun{std::move(layout), topLeft, paint}});
}

void DrawList::Clear() {
    _commands.clear();
    _vertices.clear();
}

void DrawList::AppendQuad(const Rect& rect, const Rect& part) {
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)})
        _vertices.push_back({rect.At(corner), part.At(corner)});
}

void DrawList::FinishTriangles(const DrawState& state, const Sprite& sprite, Vec2 spriteSize, size_t firstVertex) {
    // Pixels for each unit of the sprite's own size. A sprite of 50 by 50 shown at 100 by 200
    // under a stretch of 1.5 gives 3 and 6, and the larger one counts.
    const Vec2 density = sprite ? spriteSize * state.transform.stretch() / sprite.size() : Vec2(1);
    const float pixelsPerUnit = std::max(std::abs(density.x), std::abs(density.y));
    _commands.push_back({state, Triangles{sprite, pixelsPerUnit, firstVertex, _vertices.size() - firstVertex}});
}

} // namespace ostrabay
