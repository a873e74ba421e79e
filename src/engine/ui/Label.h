// A text in its node's rectangle: wrapped, shrunk to fit, outlined, with inline tags, or bound to a term.
#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

#include <limits>
#include <memory>
#include <string>

namespace ostrabay {

class Label : public Graphic, public LayoutProvider {
public:
    // What is shown: the term's text in the current language, or the text that was set.
    const std::string& text() const { return _shown; }
    // Unbinds the term.
    void SetText(std::string text);
    const std::string& term() const { return _term; }
    // Shows the term's text and follows the language while enabled. Empty unbinds it.
    void SetTerm(std::string key);

    float fontSize() const { return _fontSize; }
    void SetFontSize(float size);
    // A literal text shows its tags as written: for what players type, such as names.
    void SetLiteral(bool literal);
    bool literal() const { return _literal; }
    void SetOutline(float width, Color color);
    // Reveals the text a character at a time.
    void SetVisibleCharacters(int count) { _visibleCharacters = count; }

    TextStyle style() const;
    TextPaint paint() const;
    // The layout for the node's present rectangle.
    std::shared_ptr<const TextLayout> layout() const;

    void Draw(DrawList& list, const DrawState& state) const override;
    Vec2 PreferredSize(std::optional<float> width) const override;

    void OnBuilt() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    void Listen();

    std::string _text;
    std::string _term;
    float _fontSize = 40;
    // Above 0, the text shrinks down to this size until it fits.
    float _minSize = 0;
    Alignment _align = Alignment::Center;
    float _lineSpacing = 1;
    bool _wrap = true;
    bool _literal = false;
    float _outline = 0;
    Color _outlineColor = Color::Rgb(0x1d2438);
    // A shadow of the outline's colour, this far below.
    float _drop = 0;

    std::string _shown;
    int _visibleCharacters = std::numeric_limits<int>::max();

    FIELDS(Label, _text, _term, _fontSize, _minSize, _align, _lineSpacing, _wrap, _literal, _outline, _outlineColor,
           _drop)
};

} // namespace ostrabay
