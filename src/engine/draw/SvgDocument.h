// An SVG file, checked and rewritten into the plain subset that the rasteriser draws faithfully.
#pragma once

#include "engine/core/Markup.h"
#include "engine/draw/Bitmap.h"
#include "engine/draw/Geometry2D.h"

#include <string>
#include <string_view>

namespace ostrabay {

class SvgDocument {
public:
    // Throws a ContentError that names the file and the line.
    explicit SvgDocument(const std::string& file);
    // The same from a text already parsed.
    explicit SvgDocument(const Markup& root);

    // Groups and shapes only: every <use> is expanded, and definitions are gone.
    const Markup& drawing() const { return _drawing; }
    const Markup& metadata() const { return _metadata; }
    // In SVG's own space, where y points down.
    const Rect& viewBox() const { return _viewBox; }

    // A whole SVG text, for RasterizeSvg, that shows `shapes` through `viewBox` with this document's gradients.
    std::string Enclose(std::string_view shapes, const Rect& viewBox) const;

private:
    Markup _drawing;
    Markup _metadata;
    Rect _viewBox;
    std::string _gradients;
};

std::string OpeningTagOf(const Markup& element);
std::string TextOf(const Markup& element);

// Stretches a text from SvgDocument::Enclose over a bitmap of that size. Its alpha is not premultiplied.
Bitmap RasterizeSvg(std::string_view svg, int width, int height);

} // namespace ostrabay
