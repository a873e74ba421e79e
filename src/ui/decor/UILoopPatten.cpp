/*
 * Moves all tiles by the same distance each frame and wraps those that have gone a full tile too
 * far. OnStart collects the tiles' rects and takes the first one's size as the wrap distance, so
 * the tiles should share one size. OnUpdate then relies on both.
 */
#include "ui/decor/UILoopPatten.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace ostrabay {

void UILoopPatten::OnStart() {
    if (images.empty()) {
        // Leaves the list of rects empty, which OnUpdate also tests before it does anything.
        Log::Error("Chưa gán images trong UILoopingBackground");
        SetEnabled(false);
        return;
    }
    _rects.clear();
    for (const Ref<Image>& image : images)
        _rects.push_back(&image->node().RequireComponent<RectTransform>());
    const Vec2 size = _rects.front()->size();
    _imageWidth = size.x;
    _imageHeight = size.y;
}

void UILoopPatten::OnUpdate() {
    if (_rects.empty())
        return;
    const Vec2 move = _direction * _scrollSpeed * Time::deltaTime();
    // Every tile moves before any wraps, because MoveToEnd measures against the others and must
    // find them all at this frame's place.
    for (const Ref<RectTransform>& rect : _rects)
        rect->SetAnchoredPosition(rect->anchoredPosition() + move);
    for (const Ref<RectTransform>& rect : _rects) {
        const Vec2 at = rect->anchoredPosition();
        if (_direction.x < 0 && at.x <= -_imageWidth)
            MoveToEnd(*rect, {1, 0}, _imageWidth);
        else if (_direction.x > 0 && at.x >= _imageWidth)
            MoveToEnd(*rect, {-1, 0}, _imageWidth);
        // Read again, since the horizontal wrap may just have moved the tile.
        const Vec2 now = rect->anchoredPosition();
        if (_direction.y < 0 && now.y <= -_imageHeight)
            MoveToEnd(*rect, {0, 1}, _imageHeight);
        else if (_direction.y > 0 && now.y >= _imageHeight)
            MoveToEnd(*rect, {0, -1}, _imageHeight);
    }
}

void UILoopPatten::MoveToEnd(RectTransform& tile, Vec2 direction, float step) {
    const RectTransform* furthest = nullptr;
    float best = 0;
    for (const Ref<RectTransform>& rect : _rects) {
        // The dot product turns "furthest" into a plain comparison for all four directions: with
        // {-1, 0} it is -x, so the leftmost tile wins.
        const float along = glm::dot(rect->anchoredPosition(), direction);
        if (!furthest || along > best) {
            furthest = rect.get();
            best = along;
        }
    }
    // Only the axis of `direction` moves, so a diagonal scroll wraps each axis by itself.
    const Vec2 end = furthest->anchoredPosition() + direction * step;
    // Placing the tile relative to another keeps the spacing when a frame overshoots. With tiles
    // 200 wide at -203 and -3, the first goes to -3 + 200 = 197, not to 200.
    const Vec2 at = tile.anchoredPosition();
    tile.SetAnchoredPosition(direction.x != 0 ? Vec2(end.x, at.y) : Vec2(at.x, end.y));
}

REGISTER_COMPONENT(UILoopPatten);

} // namespace ostrabay
