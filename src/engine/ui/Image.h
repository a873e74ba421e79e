// A sprite in its node's rectangle: stretched, nine-sliced or partly filled, tinted or greyed.
#pragma once

#include "engine/core/Enum.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Graphic.h"

namespace ostrabay {

// Sliced keeps a nine-slice sprite's borders; the fills show `fillAmount` of the picture.
ENUM(ImageType, Simple, Sliced, Filled);
// Horizontal grows from the left, Vertical from the bottom, Radial clockwise from the top.
ENUM(FillMethod, Horizontal, Vertical, Radial);

class Image : public Graphic {
public:
    const Sprite& sprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
    ImageType type() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    // From 0 to 1.
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    bool grey() const { return _grey; }
    void SetGrey(bool grey) { _grey = grey; }

    void Draw(DrawList& list, const DrawState& state) const override;

    // `sprite` names "atlas/name"; a sliced sprite makes the image sliced unless `type` says otherwise.
    bool SetAttribute(std::string_view name, std::string_view value) override;
    void OnBuilt() override;

private:
    void DrawFilled(DrawList& list, const DrawState& state, const Rect& rect) const;
    void DrawRadial(DrawList& list, const DrawState& state, const Rect& rect) const;

    Sprite _sprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1;
    bool _preserveAspect = false;
    // How large a sliced sprite's borders are drawn, against their size in the sprite.
    float _borderScale = 1;
    bool _grey = false;
    bool _isTypeWritten = false;

    FIELDS(Image, _sprite, _type, _fillMethod, _fillAmount, _preserveAspect, _borderScale, _grey)
};

} // namespace ostrabay
