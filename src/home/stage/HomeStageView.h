// The home stage as a screen shows it: the backdrop and the model that the stage's two cameras draw, filling the
// screen behind the window's own content. A window that presents a commander puts one at the bottom of its tree.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace ostrabay {

class HomeStage;
class Image;

class HomeStageView : public Component {
protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void Bind();

    Ref<Image> _background;
    Ref<Image> _stage;
    Ref<HomeStage> _boundTo;

    FIELDS(HomeStageView, _background, _stage)
};

} // namespace ostrabay
