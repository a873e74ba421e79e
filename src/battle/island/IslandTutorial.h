// The places of the first battle's lessons on its island: the gather area to which the first team is sent, and one
// named beside it for the second team.
#pragma once

#include "battle/areas/GatherArea.h"
#include "engine/scene/Component.h"

namespace ostrabay {

class IslandTutorial : public Component {
public:
    // The camera's turns, in degrees, from which the lesson points at the first team's area.
    static constexpr float ViewYawMin = 280;
    static constexpr float ViewYawMax = 350;

    GatherArea* Level1Team0Step5Area() const { return _level1Team0Step5Area.get(); }
    void SetLevel1Team0Step5Area(GatherArea* area) { _level1Team0Step5Area = Ref<GatherArea>(area); }
    GatherArea* Level1Team1Step7Area() const { return _level1Team1Step7Area.get(); }
    void SetLevel1Team1Step7Area(GatherArea* area) { _level1Team1Step7Area = Ref<GatherArea>(area); }

private:
    OptionalRef<GatherArea> _level1Team0Step5Area;
    // Authored beside it for a second team; nothing reads it.
    OptionalRef<GatherArea> _level1Team1Step7Area;

    FIELDS(IslandTutorial, _level1Team0Step5Area, _level1Team1Step7Area)
};

} // namespace ostrabay
