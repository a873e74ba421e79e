// Go-to navigation: from anywhere back to the home screen, onto a tab and into the window that a go-to type names,
// through the feature gate.
#pragma once

#include "data/ids/GotoWindowType.h"

#include <any>

namespace ostrabay {

class GotoWindowTypeExt {
public:
    // Closes every window above home first; a closed feature then shows its lock toast and goes no further.
    // `param` is the campaign position (a ChapterRequipment) for CampaignLevel.
    static void Goto(GotoWindowType gotoWindowType, const std::any& param = {});
};

} // namespace ostrabay
