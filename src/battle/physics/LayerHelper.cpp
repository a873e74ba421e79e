/*
 * Names five layers, then builds the shared masks from layer names. That order matters, because a
 * mask is asked for by name and not by number. Until `Setup` has run, every mask is 0 and so
 * selects no layer.
 */
#include "battle/physics/LayerHelper.h"

namespace ostrabay {

void LayerHelper::Setup() {
    Layers::SetName(uiLayer, uiName);
    Layers::SetName(defenderLayer, defenderName);
    Layers::SetName(attackerLayer, attackerName);
    Layers::SetName(mapLayer, mapName);
    Layers::SetName(homeStageLayer, homeStageName);
    defenderMask = Layers::GetMask({defenderName});
    attackerMask = Layers::GetMask({attackerName});
    mapMask = Layers::GetMask({mapName});
    mapDefaultMask = Layers::GetMask({mapName, defaultName});
    defenderMapMask = Layers::GetMask({defenderName, mapName});
    defenderMapDefaultMask = Layers::GetMask({defenderName, mapName, defaultName});
    attackerMapMask = Layers::GetMask({attackerName, mapName});
    defaultMask = Layers::GetMask({defaultName});
}

} // namespace ostrabay
