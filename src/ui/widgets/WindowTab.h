// A window that shows one of several pages, each chosen by its tab button; a locked tab says it is coming soon.
#pragma once

#include "ui/widgets/BaseTab.h"
#include "ui/widgets/UIButtonTab.h"
#include "ui/window/Window.h"

#include <vector>

namespace ostrabay {

class WindowTab : public Window {
public:
    virtual void OnClickTab(int index);
    // Keeps the page when the tab is locked.
    virtual void SetTab(int index);
    virtual void Refresh();
    // Redraws the page of tab `index` alone; nothing for an index without a page.
    void RefreshPage(int index);

    int tabIndex() const { return _tabIndex; }
    void SetTabIndex(int index) { _tabIndex = index; }
    int tabCount() const { return static_cast<int>(buttonTabs.size()); }

    // The three lists must be as long as one another.
    void OnBuilt() override;

protected:
    void OnCreate() override;
    void OnShow(const std::any& showParam) override;

private:
    // Parallel lists: entry i of each describes tab i.
    std::vector<Ref<UIButtonTab>> buttonTabs;
    std::vector<Ref<BaseTab>> goTabs;
    std::vector<bool> _canClickTabs;
    int _tabIndex = 0;

    FIELDS(WindowTab, buttonTabs, goTabs, _canClickTabs, _tabIndex)
};

} // namespace ostrabay
