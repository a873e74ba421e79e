// The static map of one battle: gather areas, houses, the sea, boat paths, and the framing for camera and weather.
#pragma once

#include "battle/areas/GatherArea.h"
#include "battle/island/House.h"
#include "data/ids/WeatherID.h"
#include "data/levels/BoatPathsConfig.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <vector>

namespace ostrabay {

// What the camera and weather frame: the island's middle and its radius in metres, and the top corners of its land
// tiles, which the camera keeps within the screen's width as well as its height.
struct CameraAdjust {
    Vec3 _center{0, 20, 0};
    float _islandRadius = 15;
    std::vector<Vec3> _landCorners;
    Vec3 center() const { return _center; }
    float islandRadius() const { return _islandRadius; }
    const std::vector<Vec3>& landCorners() const { return _landCorners; }
    FIELDS(CameraAdjust, _center, _islandRadius, _landCorners)
};

struct WeatherConfig {
    FogID _fogID = FogID::Fog0;
    Color _fogColor{1, 1, 1, 1};
    WeatherID _weatherID = WeatherID::None;
    float _density = 0.5f;
    bool _enableFog = false;
    FIELDS(WeatherConfig, _fogID, _fogColor, _weatherID, _density, _enableFog)
};

class Island : public Component {
public:
    struct Layout {
        CameraAdjust cameraAdjust;
        WeatherConfig weather;
        std::vector<Ref<GatherArea>> startAreas;
        std::vector<Ref<GatherArea>> gatherAreas;
        std::vector<Ref<House>> houses;
        Ref<House> mainHouse;
        Ref<Node> sea;
        Ref<BoatPathsConfig> boatPaths;
        FIELDS(Layout, cameraAdjust, weather, startAreas, gatherAreas, houses, mainHouse, sea, boatPaths)
    };
    void SetLayout(Layout layout) { _layout = std::move(layout); }

    const CameraAdjust& cameraAdjust() const { return _layout.cameraAdjust; }
    const WeatherConfig& weatherConfig() const { return _layout.weather; }
    std::vector<GatherArea*> StartAreas() const;
    std::vector<GatherArea*> GatherAreas() const;
    std::vector<House*> Houses() const;
    House* MainHouse() const { return _layout.mainHouse.get(); }
    Node* Sea() const { return _layout.sea.get(); }
    const BoatPathsConfig* BoatPaths() const { return _layout.boatPaths.get(); }
    float SeaLevel() const;
    const std::vector<Ref<House>>& aliveHouses() const { return _aliveHouses; }
    bool AllHouseDestroyed() const { return _aliveHouses.empty(); }

    void PrepareBattle();
    void ReviveBattle(bool reviveFullOrOneThird);
    void ClearBattle();

    // Free means no team registered; of equal distances the earlier area wins. `customAreas` null: all areas.
    GatherArea* GetNearestFreeArea(Vec3 sourcePoint, const std::vector<GatherArea*>* customAreas) const;
    House* GetNearestFreeHouse(Vec3 sourcePoint) const;
    House* GetRandomAliveHouse() const;
    std::vector<House*> GetAllFreeHouses() const;
    void RequestShowGatherArea(bool isShow);
    void RequestShowGatherArea(const std::vector<GatherArea*>& areas);
    void RequestShowHouseTappableEffect(const std::vector<House*>& tapableHouses);
    void OnAHouseDestroyed(House& house);
    // The first battle's guide to what must be kept: the tutorial's effect over every standing house.
    void TutorialPlayProtectGuideVFX();

private:
    Layout _layout;
    std::vector<Ref<House>> _aliveHouses;

    FIELDS(Island, _layout)
};

} // namespace ostrabay
