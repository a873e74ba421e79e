/*
 * Draws a sprite through one of several DrawList calls, chosen by the image's type and by whether
 * the sprite is sliced. Draw works on a copy of the state, with its own tint and grey added, and
 * passes filled images to DrawFilled, which hands radial ones on to DrawRadial. OnBuilt relies on
 * SetAttribute having noted a written type before it runs.
 */
#include "engine/ui/Image.h"

#include "engine/core/TypeInfo.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace ostrabay {
namespace {

// Steps of a radial fill's edge; the corners are added to them.
constexpr int RadialSteps = 48;

// Scales by the tighter axis and centres the result: a 50 x 50 picture in a 200 x 100 rectangle is
// scaled by min(4, 2) = 2 and drawn 100 x 100, with 50 free on each side. A picture without a size
// gets the whole rectangle.
Rect FitAspect(const Rect& rect, Vec2 picture) {
    if (picture.x <= 0 || picture.y <= 0)
        return rect;
    const float scale = std::min(rect.width / picture.x, rect.height / picture.y);
    const Vec2 size = picture * scale;
    return {rect.center().x - size.x / 2, rect.center().y - size.y / 2, size.x, size.y};
}

// Where a ray from the centre at `degrees` clockwise from the top leaves the rectangle, as a fraction of it.
Vec2 EdgeAt(float degrees) {
    // Sine gives x and cosine y because the angle starts at the top and runs clockwise. Dividing
    // by the larger part stretches the ray to the edge: 90 degrees gives (1, 0.5) and 45 degrees
    // the corner (1, 1).
    const Vec2 direction(std::sin(degrees * Math::DegToRad), std::cos(degrees * Math::DegToRad));
    const float reach = std::max(std::abs(direction.x), std::abs(direction.y));
    return Vec2(0.5f) + direction / reach * 0.5f;
}

} // namespace

REGISTER_COMPONENT(Image);

void Image::SetFillAmount(float amount) {
    _fillAmount = Math::Clamp01(amount);
}

bool Image::SetAttribute(std::string_view name, std::string_view value) {
    // The type is only noted here; the method still returns false for it, as for other names it
    // does not handle.
    if (name == "type")
        _isTypeWritten = true;
    if (name != "fillAmount")
        return false;
    const std::optional<float> amount = ParseText<float>(value);
    if (!amount)
        throw std::invalid_argument(fmt::format("fillAmount=\"{}\" is not a number", value));
    SetFillAmount(*amount);
    return true;
}

void Image::OnBuilt() {
    if (!_isTypeWritten && _type == ImageType::Simple && _sprite && _sprite.isSliced())
        _type = ImageType::Sliced;
}

void Image::Draw(DrawList& list, const DrawState& state) const {
    DrawState own = state;
    own.tint = own.tint * color();
    own.grey = own.grey || _grey;
    if (own.tint.a <= 0)
        return;
    Rect rect = rectTransform().rect();
    if (_preserveAspect && _sprite)
        rect = FitAspect(rect, _sprite.size());
    if (_type == ImageType::Filled)
        DrawFilled(list, own, rect);
    else if (_type == ImageType::Sliced && _sprite.isSliced())
        list.AddSliced(own, _sprite, rect, _borderScale);
    else
        list.AddSprite(own, _sprite, rect);
}

void Image::DrawFilled(DrawList& list, const DrawState& state, const Rect& rect) const {
    if (_fillAmount <= 0)
        return;
    if (_fillMethod == FillMethod::Radial)
        return DrawRadial(list, state, rect);
    const int axis = _fillMethod == FillMethod::Horizontal ? 0 : 1;
    // The area and the share of the picture shrink together, so a plain sprite is cut and not
    // squeezed: 0.25 across a width of 200 draws 50 units with the picture's left quarter.
    Rect shown = rect;
    Rect part{0, 0, 1, 1};
    (axis == 0 ? shown.width : shown.height) *= _fillAmount;
    (axis == 0 ? part.width : part.height) = _fillAmount;
    // A bar keeps its rounded ends: a sliced sprite is squeezed rather than cut.
    if (_sprite.isSliced())
        list.AddSliced(state, _sprite, shown, _borderScale);
    else
        list.AddSprite(state, _sprite, shown, part);
}

void Image::DrawRadial(DrawList& list, const DrawState& state, const Rect& rect) const {
    const float end = 360 * _fillAmount;
    std::vector<float> angles;
    // Steps are 7.5 degrees apart, and those past the end collapse onto it: at a fill of 0.5, step
    // 24 and all later ones give 180.
    for (int step = 0; step <= RadialSteps; ++step)
        angles.push_back(std::min(end, 360.f * static_cast<float>(step) / RadialSteps));
    // A triangle that spans a corner would cut it off, so the corners get angles of their own.
    // With 48 steps they fall on existing ones, and the loop below skips the repeats.
    for (const float corner : {45.f, 135.f, 225.f, 315.f})
        if (corner < end)
            angles.push_back(corner);
    std::ranges::sort(angles);

    const auto vertex = [&](Vec2 fraction) { return DrawVertex{rect.At(fraction), fraction, Color::White}; };
    std::vector<DrawVertex> vertices;
    for (size_t i = 1; i < angles.size(); ++i) {
        if (angles[i] <= angles[i - 1])
            continue;
        // One fraction serves as both position and picture coordinate, so the picture stays in
        // place while the fill uncovers it.
        vertices.push_back(vertex({0.5f, 0.5f}));
        vertices.push_back(vertex(EdgeAt(angles[i - 1])));
        vertices.push_back(vertex(EdgeAt(angles[i])));
    }
    list.AddTriangles(state, _sprite, vertices, rect.size());
}

} // namespace ostrabay
