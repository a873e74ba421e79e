// The places of the first battle's lessons on its island: the gather area to which the first team is sent.
#pragma once

#include "battle/areas/GatherArea.h"
#include "engine/scene/Component.h"

namespace ostrabay {

class IslandTutorial : public Component {
public:
    GatherArea* Level1Team0Step5Area() const { return _level1Team0Step5Area.get(); }
    void SetLevel1Team0Step5Area(GatherArea* area) { _level1Team0Step5Area = Ref<GatherArea>(area); }

private:
    OptionalRef<GatherArea> _level1Team0Step5Area;
    // Authored beside it for a second team; nothing reads it.
    OptionalRef<GatherArea> _level1Team1Step7Area;

    FIELDS(IslandTutorial, _level1Team0Step5Area, _level1Team1Step7Area)
};

} // namespace ostrabay
