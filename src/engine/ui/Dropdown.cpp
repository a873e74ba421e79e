#include "engine/ui/Dropdown.h"

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

#include <algorithm>

namespace ostrabay {

REGISTER_COMPONENT(Dropdown);

void Dropdown::OnBuilt() {
    node().RequireComponent<Button>().onClick.Add(this, &Dropdown::Toggle);
    if (Button* blocker = _blocker.get())
        blocker->onClick.Add(this, &Dropdown::Close);
    _list->SetActive(false);
    _item->SetActive(false);
    SetValueWithoutNotify(_value);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    Close();
    SetValueWithoutNotify(_value);
}

void Dropdown::SetValue(int value) {
    const int before = _value;
    SetValueWithoutNotify(value);
    if (_value != before)
        onValueChanged(_value);
}

void Dropdown::SetValueWithoutNotify(int value) {
    _value = _options.empty() ? -1 : std::clamp(value, 0, static_cast<int>(_options.size()) - 1);
    ShowCaption();
}

void Dropdown::ShowCaption() {
    if (Label* caption = _caption.get())
        caption->SetText(_value >= 0 ? _options[_value] : std::string());
}

bool Dropdown::isOpen() const {
    const Node* list = _list.get();
    return list && list->activeSelf();
}

void Dropdown::Open() {
    if (isOpen() || _options.empty())
        return;
    Node& item = *_item;
    for (int index = 0; index < static_cast<int>(_options.size()); ++index) {
        Node& row = Clone(item, item.parent(), StartAs::Inactive);
        row.SetName(item.name() + std::to_string(index));
        if (Label* text = row.GetComponentInChildren<Label>(true))
            text->SetText(_options[index]);
        if (Button* button = row.GetComponent<Button>())
            button->onClick.Add(this, [this, index] { Choose(index); });
        row.SetActive(true);
        _rows.emplace_back(&row);
    }
    _list->SetActive(true);
}

void Dropdown::Close() {
    if (Node* list = _list.get())
        list->SetActive(false);
    for (const Ref<Node>& row : std::exchange(_rows, {}))
        if (Node* each = row.get())
            each->Destroy();
}

void Dropdown::Choose(int index) {
    Close();
    SetValue(index);
}

} // namespace ostrabay
