// The dialogue box of a speaking character: the portrait on its side, the name, the message typed out, and Next.
#pragma once

#include "data/ids/TutorialCharID.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Task.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace ostrabay {

class Button;
class Image;
class Label;
class RectTransform;

// How one speaker stands in the box.
struct AssisstantConfig {
    Sprite avatar;
    bool leftOrRight = true; // true: the portrait on the left, facing right.
    Vec2 avatarAnchor{0, 0};

    FIELDS(AssisstantConfig, avatar, leftOrRight, avatarAnchor)
};

class TutorialAssisstantUI : public Component {
public:
    // Characters a second are 1 / 0.03 times this.
    static constexpr float TypingSpeed = 1;

    // The box through all the messages, one Next after each once it is shown whole; a Next while typing shows it
    // whole. The game is paused meanwhile, unless it already was.
    Task<> Show(std::function<void()> onDone, TutorialCharID charID, std::vector<std::string> messageKeys);
    // Ends the box without calling back; a pause it set is lifted.
    void End();
    bool IsShown() const;

    // The speaker's portrait; none for one without an entry.
    Sprite GetAssistantAvatar(TutorialCharID charID) const;
    Button& nextButton() const { return *_assistantNextBtn; }
    Label& message() const { return *_assistantMessageTxt; }

protected:
    void OnBuilt() override;

private:
    void Face(TutorialCharID charID);
    void OnNext() { _isNext = true; }

    Ref<Image> _assistantBG;
    Ref<Image> _assistantImg;
    Ref<Label> _assistantNameTxt;
    Ref<Label> _assistantMessageTxt;
    Ref<Button> _assistantNextBtn;
    Ref<RectTransform> _arrowTrf;
    Ref<RectTransform> _nameTrf;
    OrderedMap<TutorialCharID, AssisstantConfig> _assisstantConfigs;

    float _arrowOffset = 0;
    float _nameOffset = 0;
    bool _isNext = false;
    bool _pausedByMe = false;

    FIELDS(TutorialAssisstantUI, _assistantBG, _assistantImg, _assistantNameTxt, _assistantMessageTxt,
           _assistantNextBtn, _arrowTrf, _nameTrf, _assisstantConfigs)
};

} // namespace ostrabay
