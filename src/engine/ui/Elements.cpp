// The template elements of the canvas.
#include "engine/scene/Template.h"

namespace ostrabay {

// Graphic::rectTransform requires a RectTransform on the same node, so the elements that draw list
// one too.
REGISTER_ELEMENT(canvas, "RectTransform", "Canvas");
REGISTER_ELEMENT(rect, "RectTransform");
REGISTER_ELEMENT(image, "RectTransform", "Image");
REGISTER_ELEMENT(text, "RectTransform", "Label");
REGISTER_ELEMENT(row, "RectTransform", "Row");
REGISTER_ELEMENT(column, "RectTransform", "Column");
REGISTER_ELEMENT(grid, "RectTransform", "Grid");
REGISTER_ELEMENT(puppet, "RectTransform", "PuppetGraphic");
// A Button is no Graphic; the Image gives CanvasPainter something to collect here.
REGISTER_ELEMENT(button, "RectTransform", "Image", "Button");

} // namespace ostrabay
