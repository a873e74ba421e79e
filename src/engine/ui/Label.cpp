/*
 * Turns a set text or a translated term into the string that is drawn, and says how much room that
 * string wants. `SetText` and `SetTerm` end in `Refresh`, which works out `_shown`; drawing and
 * measuring read `_shown`, not `_text`. A new string marks the node dirty, so that the layout pass
 * asks for `PreferredSize` again.
 */
#include "engine/ui/Label.h"

#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/text/Localization.h"
#include "engine/ui/RectTransform.h"

namespace ostrabay {

REGISTER_COMPONENT(Label);

void Label::SetText(std::string text) {
    // `Refresh` prefers the term to `_text`, so the term has to go first or the new text would
    // stay hidden.
    if (!_term.empty())
        SetTerm({});
    _text = std::move(text);
    Refresh();
}

void Label::SetTerm(std::string key) {
    _term = std::move(key);
    Listen();
    Refresh();
}

void Label::SetFontSize(float size) {
    _fontSize = size;
    Layout::MarkDirty(node());
}

void Label::SetLiteral(bool literal) {
    _literal = literal;
    Layout::MarkDirty(node());
}

void Label::SetOutline(float width, Color color) {
    _outline = width;
    _outlineColor = color;
}

TextStyle Label::style() const {
    return {.size = _fontSize,
            .minSize = _minSize,
            .align = FractionOf(_align),
            .lineSpacing = _lineSpacing,
            .wrap = _wrap,
            .rich = !_literal};
}

TextPaint Label::paint() const {
    return {color(), _outlineColor, _outline, _drop, _visibleCharacters};
}

std::shared_ptr<const TextLayout> Label::layout() const {
    return TextLayout::Of(_shown, style(), rectTransform().size());
}

void Label::Draw(DrawList& list, const DrawState& state) const {
    if (!_shown.empty())
        list.AddText(state, layout(), rectTransform().rect(), paint());
}

Vec2 Label::PreferredSize(std::optional<float> width) const {
    // The wish is for the full font size, so shrinking is switched off in a copy of the style.
    TextStyle unshrunk = style();
    unshrunk.minSize = 0;
    const Vec2 natural = TextLayout::Of(_shown, unshrunk)->size;
    const float boxWidth = width ? *width : rectTransform().size().x;
    const float height =
        _wrap ? TextLayout::Of(_shown, unshrunk, {boxWidth, TextLayout::Unbounded})->size.y : natural.y;
    // The outline and its drop reach beyond the letters.
    const Vec2 margin(2 * _outline, 2 * _outline + _drop);
    // An outline of 2 with a drop of 3 adds 4 to the width and 7 to the height.
    return Vec2(natural.x, height) + margin;
}

void Label::OnBuilt() {
    Refresh();
}

void Label::OnEnable() {
    Listen();
    // The language may have changed while the label was disabled and not listening.
    Refresh();
}

void Label::Listen() {
    Signal<>& changes = Shared<Localization>().onLanguageChanged;
    // Removing first keeps repeated calls at one subscription, and drops the old one when the term
    // is now empty or the label inactive.
    changes.RemoveAll(this);
    if (!_term.empty() && isActiveAndEnabled())
        changes.Add(this, &Label::Refresh);
}

void Label::OnDisable() {
    Shared<Localization>().onLanguageChanged.RemoveAll(this);
}

void Label::Refresh() {
    std::string shown = _text;
    if (!_term.empty()) {
        shown = Shared<Localization>().Translate(_term);
        if (shown.empty()) {
            Log::Warning("Label | no text for the term {0} in {1}", _term, node().path());
            Shared<Localization>().NoteMissing(_term, node().path());
        }
    }
    // An unchanged string stops here and causes no layout.
    if (shown == _shown)
        return;
    _shown = std::move(shown);
    Layout::MarkDirty(node());
}

} // namespace ostrabay
