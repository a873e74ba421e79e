/*
 * Shows one dungeon kind from a new read of its controller and sends the taps back to it. The
 * window itself keeps just the kind and the chosen level; Refresh derives the rest, and runs on
 * opening, on a choice of level and on the three events listened to while the window is enabled.
 * The strip gets the same values through Show, and its cells read them back from the list when
 * they are filled. A battle or a sweep may complete after a video, so those callbacks look their
 * target up again when they run.
 */
#include "events/dungeon/DungeonWindow.h"

#include "data/terms/TermHelper.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/dungeon/DungeonController.h"
#include "foundation/events/EventDispatcher.h"
#include "home/campaign/UIButtonTeam.h"
#include "state/hub/GameController.h"
#include "state/progress/ModeProgress.h"
#include "state/shortcut/Shortcut.h"
#include "ui/UIServices.h"
#include "ui/items/UIBaseItem.h"
#include "ui/widgets/UIBaseButton.h"

#include <algorithm>
#include <string>

namespace ostrabay {
namespace {

// Null while there is no hub, so callers test the result. It is looked up at each use and not kept
// by the window.
DungeonController* Dungeon(DungeonType type) {
    GameController* hub = Shortcut::Controller();
    return hub ? &hub->GetDungeon(type) : nullptr;
}

// OnEnable and OnDisable both walk this list, so an event added here is registered and removed
// together.
constexpr EventID RefreshEvents[] = {EventID::RefreshDungeon, EventID::CurrencyChange, EventID::NewDay};

} // namespace

void UIDungeonLevelItem::OnCreate() {
    Component::OnCreate();
    // The list and level are read at the tap, since neither is set yet when the cell is created,
    // and a cell filled again for another row must report its new level.
    button->AddListener(Callback<>(this, [this] {
        if (UIListDungeonLevel* list = _list.get())
            list->onSelect(_level);
    }));
}

void UIDungeonLevelItem::SetData(UIListDungeonLevel& list, int level) {
    _list = Ref<UIListDungeonLevel>(&list);
    _level = level;
    // Levels are indexes from 0, and the next one to play is open: with next at 4, the cell
    // reading "5" is open and the one after it is locked.
    const bool locked = level > list.next();
    const bool chosen = level == list.selected();
    textLevel->node().SetActive(!locked);
    textLevel->SetText(std::to_string(level + 1));
    goLock->SetActive(locked);
    goSelect->SetActive(chosen);
    const std::vector<Sprite>& grounds = chosen ? spritesSelected : spritesDisabled;
    // The sprite lists are indexed by the numeric value of the kind. A list too short for it
    // leaves the ground as it was.
    const size_t type = static_cast<size_t>(list.type());
    if (type < grounds.size())
        ground->SetSprite(grounds[type]);
}

void UIListDungeonLevel::Show(DungeonType type, int next, int selected) {
    // The chosen level comes into view, third from the left, on the first show, for another dungeon and when it
    // was chosen out of view; otherwise the strip stays where the player left it.
    const bool reload = _selected < 0 || type != _type || !ShownRow(selected);
    // Stored after the reload test, which compares with the old kind and selection, and before the
    // refresh below, whose cells read these values in SetData.
    _type = type;
    _next = next;
    _selected = selected;
    SetCountData(Levels);
    // Starting two rows early puts the chosen level third: 7 starts the strip at 5, while 0 and 1
    // start it at 0.
    RefreshCellList(reload ? std::max(selected - 2, 0) : -1, reload);
}

void UIListDungeonLevel::SetDataItem(Node& node, int dataIndex) {
    if (UIDungeonLevelItem* cell = node.GetComponent<UIDungeonLevelItem>())
        cell->SetData(*this, dataIndex);
}

Color DungeonWindow::GetColorByDungeonType(DungeonType type) {
    switch (type) {
    case DungeonType::Coin: return {0.3098f, 0.0627f, 0.1451f, 1};
    case DungeonType::Blueprint: return {0.1568f, 0.1607f, 0.3098f, 1};
    case DungeonType::Sigil: return {0.1568f, 0.0862f, 0.2431f, 1};
    }
    // A value outside the three kinds gets white.
    return {1, 1, 1, 1};
}

void DungeonWindow::OnCreate() {
    Window::OnCreate();
    buttonBack->AddListener(Callback<>(this, [this] { Select(_selected - 1); }));
    buttonNext->AddListener(Callback<>(this, [this] { Select(_selected + 1); }));
    for (UIBaseButton* enter : {buttonEnter.get(), buttonEnterAds.get()})
        enter->AddListener(Callback<>(this, &DungeonWindow::OnClickEnter));
    for (UIBaseButton* sweep : {buttonSweep.get(), buttonSweepAds.get()})
        sweep->AddListener(Callback<>(this, &DungeonWindow::OnClickSweep));
    listLevels->onSelect.Add(this, [this](int level) { Select(level); });
}

void DungeonWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    // When the parameter holds no kind, the window stays on the one it last had.
    if (const DungeonType* type = ParamOf(showParam))
        _type = *type;
    // Each opening goes to the dungeon's current level, dropping the level chosen before.
    if (const DungeonController* dungeon = Dungeon(_type))
        _selected = dungeon->UserData().CurrentLevelIndex();
    Refresh();
}

void DungeonWindow::OnEnable() {
    Window::OnEnable();
    for (const EventID id : RefreshEvents)
        EventDispatcher::RegisterListener(id, this, &DungeonWindow::OnRefreshEvent);
}

void DungeonWindow::OnDisable() {
    Window::OnDisable();
    for (const EventID id : RefreshEvents)
        EventDispatcher::RemoveListener(id, this, &DungeonWindow::OnRefreshEvent);
}

// Bounded below only. A level past the next one can be chosen and looked at: Refresh then shows
// the lock and turns the video entry off.
void DungeonWindow::Select(int level) {
    _selected = std::max(level, 0);
    Refresh();
}

void DungeonWindow::Refresh() {
    const DungeonController* dungeon = Dungeon(_type);
    if (!dungeon)
        return;
    textTitle->SetTerm(DungeonController::NameTerm(_type));
    banner->SetColor(GetColorByDungeonType(_type));
    buttonBack->SetActiveButton(_selected > 0);
    textLevel->SetText(TermHelper::Translate("dungeon/level", {_selected + 1}));
    goLocked->SetActive(!dungeon->IsUnlock(_selected));
    listLevels->Show(_type, dungeon->UserData().CurrentLevelIndex(), _selected);
    reward->SetData(dungeon->GetReward(_selected));
    // One mode for the whole window: it picks the entries text and which pair of buttons is
    // visible, so the key pair and the video pair are not shown together.
    const bool ads = dungeon->CanShowAds();
    textEntries->SetText(ads ? dungeon->NoOfEntriesAds() : dungeon->NoOfEntries());
    for (UIBaseButton* button : {buttonEnter.get(), buttonSweep.get()})
        button->node().SetActive(!ads);
    for (UIBaseButton* button : {buttonEnterAds.get(), buttonSweepAds.get()})
        button->node().SetActive(ads);
    // A sweep needs a cleared level behind the current one; at index 0 there is none.
    const bool cleared = dungeon->UserData().CurrentLevelIndex() > 0;
    buttonEnter->SetActiveButton(dungeon->CanPlay(_selected, false));
    buttonSweep->SetActiveButton(dungeon->Keys() > 0 && cleared);
    buttonEnterAds->SetActiveButton(dungeon->IsUnlock(_selected));
    buttonSweepAds->SetActiveButton(cleared);
    buttonTeam->Refresh();
}

void DungeonWindow::OnClickEnter() {
    const DungeonController* dungeon = Dungeon(_type);
    if (!dungeon)
        return;
    // Copied by value because the callback may run after a video, when the window may show another
    // level or be gone. It captures no window and looks the dungeon up again.
    const DungeonType type = _type;
    const int level = _selected;
    dungeon->Enter(level, [type, level] {
        if (const DungeonController* live = Dungeon(type)) {
            Shared<UIServices>().PlaySound(&UISoundConfig::start);
            live->StartBattle(level);
        }
    });
    Refresh();
}

void DungeonWindow::OnClickSweep() {
    DungeonController* dungeon = Dungeon(_type);
    if (!dungeon)
        return;
    // The sweep may complete after the window is gone, so the callback holds a Ref and tests it
    // instead of capturing `this`.
    const Ref<DungeonWindow> self(this);
    const auto refresh = [self] {
        if (DungeonWindow* window = self.get())
            window->Refresh();
    };
    if (dungeon->CanShowAds())
        dungeon->SweepAds(refresh);
    else
        dungeon->Sweep(refresh);
}

REGISTER_COMPONENT(UIDungeonLevelItem);
REGISTER_COMPONENT(UIListDungeonLevel);
REGISTER_COMPONENT(DungeonWindow);

} // namespace ostrabay
