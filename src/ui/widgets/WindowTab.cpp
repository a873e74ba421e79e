/*
 * Switches a window between pages by index. A click goes through `SetTab`, which stores the index
 * of an unlocked tab and calls `Refresh` to light its button, activate its page and redraw it.
 * `SetTabIndex` only stores the index, so its caller needs `Refresh` for the change to appear.
 */
#include "ui/widgets/WindowTab.h"

#include "data/terms/TermHelper.h"
#include "engine/core/Format.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "ui/UIServices.h"
#include "ui/widgets/BaseTab.h"
#include "ui/widgets/UIButtonTab.h"

namespace ostrabay {

void WindowTab::OnBuilt() {
    if (goTabs.size() != buttonTabs.size() || _canClickTabs.size() != buttonTabs.size())
        throw std::runtime_error(Format("a tabbed window needs as many pages and canClickTabs as buttonTabs, not {0}, "
                                        "{1} and {2}",
                                        goTabs.size(), _canClickTabs.size(), buttonTabs.size()));
}

void WindowTab::OnCreate() {
    Window::OnCreate();
    for (int index = 0; index < tabCount(); ++index)
        buttonTabs[index]->AddListener({this, [this, index] { OnClickTab(index); }});
}

// Every page gets the parameter, not just the one shown, so a page switched to later has already
// been handed it. Nothing is redrawn here.
void WindowTab::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    for (const Ref<BaseTab>& page : goTabs)
        if (page)
            page->OnShow(showParam);
}

void WindowTab::OnClickTab(int index) {
    SetTab(index);
    Shared<UIServices>().PlaySound(&UISoundConfig::switchTab);
}

// Choosing the current tab again still redraws its page.
void WindowTab::SetTab(int index) {
    if (index < 0 || index >= static_cast<int>(_canClickTabs.size()))
        return;
    if (_canClickTabs[index]) {
        _tabIndex = index;
        Refresh();
    } else {
        Shared<UIServices>().ShowNotification(TermHelper::CommingSoon());
    }
}

void WindowTab::Refresh() {
    for (int index = 0; index < tabCount(); ++index) {
        const bool isShown = index == _tabIndex;
        if (UIButtonTab* button = buttonTabs[index].get())
            button->SetActiveButton(isShown);
        if (index < static_cast<int>(goTabs.size()) && goTabs[index])
            goTabs[index]->node().SetActive(isShown);
    }
    // Comes last so that the page has been switched on before it redraws: with three tabs and
    // `_tabIndex` 2, pages 0 and 1 are off by now.
    RefreshPage(_tabIndex);
}

void WindowTab::RefreshPage(int index) {
    if (index >= 0 && index < static_cast<int>(goTabs.size()) && goTabs[index])
        goTabs[index]->Refresh();
}

REGISTER_COMPONENT(WindowTab);

} // namespace ostrabay
