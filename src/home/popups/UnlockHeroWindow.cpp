#include "home/popups/UnlockHeroWindow.h"

#include "data/commanders/CommanderExts.h"
#include "data/config/GameConfig.h"
#include "data/terms/TermHelper.h"
#include "engine/core/Enum.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "state/progress/Progress.h"
#include "ui/UIServices.h"

namespace ostrabay {

void UnlockHeroWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    if (const auto* commander = std::any_cast<CommanderID>(&showParam))
        _commander = *commander;
    if (!_commander)
        return;
    if (const GameConfig* config = Progress::config())
        imageCard->SetSprite(
            config->GetAtlas(AtlasType::AtlasCommander).GetSprite("Commander" + EnumName(*_commander) + "_manh"));
    textName->SetText(TermHelper::CommanderName(*_commander));
    if (Label* label = textClass.get())
        label->SetText(TermHelper::DefenderClass(CommanderExts::ToClassID(*_commander)));
    Shared<UIServices>().PlaySound(&UISoundConfig::gachaNewHero);
}

REGISTER_COMPONENT(UnlockHeroWindow);

} // namespace ostrabay
