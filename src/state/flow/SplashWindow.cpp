/*
 * Puts up the version and the help button, then hands itself to `GameManager`, which takes the
 * loading of home from there. `OnStart` does not move the bar: `StartFill` is a separate coroutine
 * that ends when the bar is full.
 */
#include "state/flow/SplashWindow.h"

#include "data/services/QuickBuild.h"
#include "data/setup/GameSetup.h"
#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "state/flow/GameManager.h"

#include <algorithm>

namespace ostrabay {

void SplashWindow::OnStart() {
    Log::Info("SplashWindow | Start load");
    versionTxt->SetText(Format("v{0} - b{1}", Application::version(), GameManager::BuildInfo().BundleVersionCode()));
    buttonHelp->onClick.Add(this, &SplashWindow::OnClickHelp);
    GameManager::LoadHomeFromSplash(Ref<SplashWindow>(this));
}

Task<> SplashWindow::StartFill() {
    fillBar->SetFillAmount(0);
    const float width = fillBar->node().RequireComponent<RectTransform>().rect().width;
    const double start = Time::preciseTime();
    // The amount comes from the time elapsed, not from a step per frame, so a slow frame catches
    // up: 1.5 s in, it is 0.5 and the marker stands at half the width. The cap at 1 ends the loop.
    for (float amount = 0; amount < 1;) {
        co_await NextFrame();
        amount = std::min(1.f, static_cast<float>((Time::preciseTime() - start) / fillDuration));
        fillBar->SetFillAmount(amount);
        fillHammer->SetAnchoredPosition({width * amount, 0});
    }
}

void SplashWindow::OnClickHelp() {
    Shared<GameSetup>().OpenFacebookLink();
}

REGISTER_COMPONENT(SplashWindow);

} // namespace ostrabay
