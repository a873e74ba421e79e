#include "home/stage/HomeStageView.h"

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "home/stage/HomeStage.h"
#include "state/shortcut/Shortcut.h"

namespace ostrabay {

REGISTER_COMPONENT(HomeStageView);

void HomeStageView::OnEnable() {
    Bind();
}

// The stage may be made after the window, and is made anew with each home scene.
void HomeStageView::OnUpdate() {
    Bind();
}

void HomeStageView::Bind() {
    HomeStage* stage = Shortcut::HomeStage();
    const bool shows = stage && stage->isVisible();
    _background->node().SetActive(shows);
    _stage->node().SetActive(shows);
    if (!stage || _boundTo.get() == stage)
        return;
    _boundTo = stage;
    _background->SetSprite(stage->BackgroundView(_background->node().RequireComponent<RectTransform>().size()));
    _stage->SetSprite(stage->StageView(_stage->node().RequireComponent<RectTransform>().size()));
}

} // namespace ostrabay
