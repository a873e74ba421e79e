// Labels that type themselves out a character at a time, terms set on labels, and translating term keys in code.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ostrabay {
class Label;
class Node;
} // namespace ostrabay

namespace ostrabay::NovikExtensions {

// Empties the label and types its text back in over 0.03 / `sonicSpeed` seconds a character, in real time, then
// calls `onDone`. Finish an earlier effect on the label first with `NVTypeWritterForceDone`.
void NVTypeWritter(Label& label, std::function<void()> onDone, float sonicSpeed);
// Shows the whole text at once, without calling back; nothing for a label that has no effect.
void NVTypeWritterForceDone(Label& label);

// Binds the node's label to the term, so that it follows the language; logs when the node has no label.
void NVSetTerm(Node& node, const std::string& termKey);
// The text in the current language, or the key in lower case when there is none.
std::string NVTranslate(std::string_view termKey);

} // namespace ostrabay::NovikExtensions
