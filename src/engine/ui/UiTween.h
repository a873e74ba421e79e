// Tweens of the canvas: a control's anchored position and size, a group's alpha, a graphic's colour, an image's fill.
#pragma once

#include "engine/tween/Tween.h"

namespace ostrabay {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

namespace UiTween {

Tween Move(RectTransform& rect, Vec2 anchoredPosition, float seconds);
Tween Resize(RectTransform& rect, Vec2 sizeDelta, float seconds);
Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Tint(Graphic& graphic, Color color, float seconds);
Tween Fill(Image& image, float amount, float seconds);

} // namespace UiTween
} // namespace ostrabay
