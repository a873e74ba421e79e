// The modes page of the home screen: one card for each mode played away from the campaign. Each card is a
// `UIModeCard` of its own feature, placed in the page's template (docs/home.md says how a mode adds one); the page
// redraws them all when it is shown, and opens the mode window that a battle's end asked for.
#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "ui/widgets/BaseTab.h"

namespace ostrabay {

class UIModeCard : public Component {
public:
    // Shows the mode's state: open or locked, how far the player got.
    virtual void Refresh() = 0;

protected:
    void OnEnable() override { Refresh(); }
};

class UIHomeMode : public BaseTab {
public:
    void Refresh() override;

protected:
    void OnEnable() override;

private:
    void WatchPendingWindow();
    // The page is built and shown on the way home, before the game counts as home; the window opens once it does.
    Routine OpenPendingWindow();

    Routine _openPending;

    FIELDS(UIHomeMode)
};

} // namespace ostrabay
