// Splits a text with <color>, <size>, <b> and <sprite> tags into its plain characters and their looks.
#pragma once

#include "engine/core/Color.h"
#include "engine/draw/Sprite.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrabay {

// A stretch of RichText::plain that looks the same throughout.
struct TextSpan {
    size_t begin = 0; // bytes
    size_t end = 0;
    float scale = 1; // of the base size
    bool bold = false;
    std::optional<Color> color;
    Sprite sprite; // when set, the span is one U+FFFC that stands for it
};

struct RichText {
    // A tag that is not understood stays in the text as it was written.
    static RichText Parse(std::string_view text, float baseSize);
    static RichText Literal(std::string_view text);

    std::string plain; // always valid UTF-8
    std::vector<TextSpan> spans;
};

// What a reader sees of a text: no tags and no inline sprites.
std::string StripTextTags(std::string_view text);

} // namespace ostrabay
