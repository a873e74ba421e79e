/*
 * Turns an IslandMap into scene nodes, an Island with its layout, ground boxes and a baked
 * navigation mesh. Run walks the tiles, and each kind adds its look, collision and game parts
 * while built and layout gather the references. Work that needs the whole map, such as the sea,
 * camera framing, lesson, palette and bake, follows the walk. Rows grow towards negative z, which
 * is why directions change sign between map and world. A map that breaks a rule ends in a
 * ContentError.
 */
#include "battle/island/IslandBuilder.h"
#include "battle/island/IslandTutorial.h"

#include "battle/physics/LayerHelper.h"
#include "engine/core/Error.h"
#include "engine/core/Markup.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Sea.h"
#include "engine/scene/Node.h"

namespace ostrabay {

namespace {

constexpr float Tile = IslandMap::TileSize;
constexpr float HalfTile = Tile / 2;
constexpr float DoorDepth = 1.2f;
// Added on both sides of each axis, so land 40 across gets a sea 160 across.
constexpr float SeaMargin = 60;
constexpr float BattleFoamDepth = 1.6f; // Metres of water in which the surf runs.
constexpr float MainHouseScale = 1;
constexpr float FramingShare = 0.75f;
constexpr std::string_view WinterPalette = "winter";

struct Builder {
    const IslandMap& map;
    BuiltIsland built;
    Island::Layout layout;
    Node* ground = nullptr;

    Node* scenery = nullptr;

    ModelRenderer& AddModel(Node* parent, const std::string& model, Vec3 at, Quat rotation = {}, float scale = 1) {
        // The node is named after the last part of the path, "models/scenery/tree" giving "tree".
        // Without a slash, npos plus one wraps to zero and the whole name is used.
        Node& node = Node::Create(model.substr(model.rfind('/') + 1), parent);
        node.SetPosition(at);
        node.SetRotation(rotation);
        node.SetLocalScale(Vec3(scale));
        auto& renderer = node.AddComponent<ModelRenderer>();
        renderer.SetModel(model);
        return renderer;
    }

    // The tile's column of sand, cliff and grass, from under the water up to its top.
    void AddTileLook(int column, int row, Vec3 corner, int tier) {
        // The model stands at height 0 whatever the tier, so each tier needs a model that brings
        // its own height. The meadow variant is for inland tiles of the lowest tier.
        const bool meadow = tier == 0 && !NearSea(column, row);
        AddModel(ground, meadow ? "models/islands/tile0_meadow" : "models/islands/tile" + std::to_string(tier),
                 {corner.x + HalfTile, 0, corner.z + HalfTile});
    }

    // Whether any of the eight tiles around is sea.
    bool NearSea(int column, int row) const {
        // The tile itself is tested too, so a sea tile always answers true. Tiles on the rim ask
        // about places off the map, which IsLand has to accept.
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc)
                if (!map.IsLand(column + dc, row + dr))
                    return true;
        return false;
    }

    // Trees in the house's yard behind it, where no tile is.
    void AddYardTrees(Node& house, int column, int row) {
        // Works in the house's own space, where the door is towards positive z and the yard
        // towards negative. The house must therefore be placed and turned before this is called.
        const float back = IslandBuilder::HouseFootprint / 2 + 0.45f;
        for (int side : {-1, 1}) {
            // Leaves out about a third of the trees, each side on its own, so a house has none,
            // one or two.
            if (Hash(column, row, side + 20) % 3 == 0)
                continue;
            const Vec3 local(side * back, 0, -back);
            AddModel(scenery, "models/scenery/tree", house.TransformPoint(local),
                     Math::AngleAxis(static_cast<float>(Hash(column, row, side) % 360), Math::Up), 0.7f);
        }
    }

    // Palms standing in the shallows at the outer corners of the shore; none on a winter island.
    void AddShorePalms(int column, int row, Vec3 corner) {
        if (map.palette() == WinterPalette || map.IsLand(column, row) || Hash(column, row, 30) % 4 != 0)
            return;
        int landNeighbours = 0;
        for (const Vec2i& step : {Vec2i(0, -1), Vec2i(-1, 0), Vec2i(1, 0), Vec2i(0, 1)})
            landNeighbours += map.IsLand(column + step.x, row + step.y) ? 1 : 0;
        // Land straight beside the tile rules it out; what remains can touch land at a corner
        // alone.
        if (landNeighbours != 0 || !NearSea(column, row))
            return;
        // Steps of two visit just the four diagonal tiles. The first with land gets the palm and
        // ends the search, so a tile never holds two.
        for (int dr = -1; dr <= 1; dr += 2)
            for (int dc = -1; dc <= 1; dc += 2)
                if (map.IsLand(column + dc, row + dr)) {
                    // The row step is negated because rows run against z. The palm ends up 0.6
                    // short of the tile's corner on both axes, on the side of the land.
                    const Vec3 toward(static_cast<float>(dc), 0, static_cast<float>(-dr));
                    AddModel(scenery, "models/scenery/palm",
                             corner + Vec3(HalfTile, -0.3f, HalfTile) + toward * (HalfTile - 0.6f),
                             Math::AngleAxis(static_cast<float>(Hash(column, row, 31) % 360), Math::Up));
                    return;
                }
    }

    // A steady scatter: the same map always gets the same scenery.
    static uint32_t Hash(int column, int row, int salt) {
        // Unsigned arithmetic lets negative salts and overflow wrap in a defined way. The shifts
        // carry high bits into the low ones, on which the callers' remainders depend. Within one
        // tile each decision uses its own salt, so that, say, a rock's presence does not fix its
        // angle; changing a salt or constant moves the scenery on every map.
        uint32_t h = static_cast<uint32_t>(column) * 73856093u ^ static_cast<uint32_t>(row) * 19349663u ^
                     static_cast<uint32_t>(salt) * 83492791u;
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        return h ^ (h >> 15);
    }

    // Fences along some cliff tops, on the edge itself, where the ground falls away to a lower tier.
    void AddCliffFences(int column, int row, Vec3 corner, int tier) {
        if (tier == 0)
            return;
        const Vec2i steps[4] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
        for (int s = 0; s < 4; ++s) {
            const int c = column + steps[s].x, r = row + steps[s].y;
            // Sea edges stay bare. A ramp has the tier of its lower end, so without the test for
            // its kind a fence could close the top of the way up. Looking just at lower neighbours
            // also means a shared edge is fenced from one side only.
            if (!map.IsLand(c, r) || map.at(c, r).kind == IslandMap::Kind::Ramp || map.at(c, r).tier >= tier ||
                Hash(column, row, s + 40) % 2 != 0)
                continue;
            const Vec3 outward(static_cast<float>(steps[s].x), 0, static_cast<float>(-steps[s].y));
            const Vec3 middle = corner + Vec3(HalfTile, 0, HalfTile) + outward * (HalfTile - 0.1f);
            // Turns the fence's x axis onto the line of the edge; two pieces then stand one metre
            // either side of its middle.
            const Quat along = Math::LookRotation(glm::cross(Math::Up, outward)) * Math::AngleAxis(90, Math::Up);
            for (float offset : {-1.f, 1.f})
                AddModel(scenery, "models/scenery/fence", middle + glm::cross(Math::Up, outward) * offset, along);
        }
    }

    // The season's colours on everything the island drew.
    void ApplyPalette() {
        if (map.palette().empty())
            return;
        const Markup colors = Markup::Load("models/palettes/" + map.palette() + ".xml");
        // All colours are read before any renderer is touched, so a bad one stops the build with
        // nothing half recoloured.
        std::vector<std::pair<std::string, Color>> named;
        for (const Markup::Attribute& attribute : colors.attributes) {
            const auto color = Color::FromText(attribute.value);
            if (!color)
                colors.Fail("the colour " + attribute.name + " is not #rrggbb");
            named.emplace_back(attribute.name, *color);
        }
        // Every renderer under the root gets every named colour, so this has to run after the last
        // model is added.
        for (ModelRenderer* renderer : built.root->GetComponentsInChildren<ModelRenderer>(true))
            for (const auto& [name, color] : named)
                renderer->SetColor(name, color);
    }

    // Rocks in the water along the shore, clear of every tile.
    void AddShoreRocks(int column, int row, Vec3 corner) {
        const Vec2i steps[4] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
        for (int s = 0; s < 4; ++s) {
            const int c = column + steps[s].x, r = row + steps[s].y;
            // Each side with land is decided separately, with rocks on about one in three.
            if (!map.IsLand(c, r) || Hash(column, row, s) % 3 != 0)
                continue;
            const Vec3 towardsLand(static_cast<float>(steps[s].x), 0, static_cast<float>(-steps[s].y));
            // Swapping x and z gives a direction along the shore, which works because one of the
            // two is always zero here.
            const Vec3 along(towardsLand.z, 0, towardsLand.x);
            // Slides the rocks between -1.5 and 1.49 along the shore: a remainder of 220 gives
            // 0.7.
            const float shift = static_cast<float>(Hash(column, row, s + 4) % 300) / 100.f - 1.5f;
            const Vec3 middle = corner + Vec3(HalfTile, 0, HalfTile);
            AddModel(scenery, "models/islands/rim_rocks", middle + towardsLand * (HalfTile - 1.1f) + along * shift,
                     Math::AngleAxis(static_cast<float>(Hash(column, row, s + 8) % 360), Math::Up));
        }
    }

    // DoorSide and LessonArea end in this call with no return after it, so it must keep throwing.
    [[noreturn]] void Fail(const std::string& problem) const { throw ContentError(map.file(), 0, problem); }

    // The same box goes to the physics scene and to the geometry the navigation mesh is baked
    // from. The node takes it in the Ground node's space and built.ground takes the bare numbers,
    // so the two agree as long as that node and its parents stay unmoved.
    void AddBox(const char* name, Vec3 center, Vec3 size, Quat rotation = {}) {
        Node& box = Node::Create(name, ground);
        box.SetLayer(LayerHelper::mapLayer);
        box.SetLocalPosition(center);
        box.SetLocalRotation(rotation);
        box.AddComponent<BoxCollider>().SetSize(size);
        built.ground.AddBox(center, size, rotation);
    }

    // The range from and to is measured within the tile, its second component along z. Were
    // GroundBottom -2, a top of 4 would give a box 6 high centred on 1.
    void AddColumn(Vec3 corner, float top, Vec2 from = Vec2(0), Vec2 to = Vec2(Tile)) {
        const Vec2 size = to - from;
        AddBox(
            "Ground",
            {corner.x + from.x + size.x / 2, (top + IslandBuilder::GroundBottom) / 2, corner.z + from.y + size.y / 2},
            {size.x, top - IslandBuilder::GroundBottom, size.y});
    }

    void AddRamp(Vec3 corner, const IslandMap::Tile& tile) {
        // A flat column at the lower height fills the space under the slope.
        AddColumn(corner, corner.y);
        const Vec3 rise(static_cast<float>(tile.rise.x), 0, static_cast<float>(tile.rise.y));
        const float run = Tile, climb = IslandMap::TierHeight;
        // Were the tile 4 long and the climb 2, the angle would be about 26.6 degrees and the
        // slope about 4.47 long.
        const float angle = std::atan2(climb, run) * Math::RadToDeg;
        // Turned to face the way it climbs, then pitched up: its long side runs along the slope.
        const Quat rotation = Math::LookRotation(rise) * Math::AngleAxis(-angle, Math::Right);
        const Vec3 normal = rotation * Math::Up;
        const Vec3 topMiddle = corner + Vec3(HalfTile, climb / 2, HalfTile);
        // The box is 1 thick, so moving its centre half that against the normal puts its upper
        // face through topMiddle, half the climb above the tile.
        AddBox("Ramp", topMiddle - normal * 0.5f, {Tile, 1, std::sqrt(run * run + climb * climb)}, rotation);
    }

    // A ramp climbs from a tile of its own tier onto one a tier higher.
    void CheckRamp(int column, int row, const IslandMap::Tile& tile) const {
        // Sea and ramps both answer -1, which matches neither end as long as tiers start at 0; a
        // ramp therefore cannot lead onto another ramp. House tiles are accepted as ends.
        const auto tierAt = [&](int c, int r) {
            return map.IsLand(c, r) && map.at(c, r).kind != IslandMap::Kind::Ramp ? map.at(c, r).tier : -1;
        };
        // The rise counts z upwards and rows count it downwards, hence the minus on the uphill
        // side.
        const int up = tierAt(column + tile.rise.x, row - tile.rise.y);
        const int down = tierAt(column - tile.rise.x, row + tile.rise.y);
        if (up != tile.tier + 1 || down != tile.tier)
            Fail("the ramp at column " + std::to_string(column + 1) + ", row " + std::to_string(row + 1) +
                 " must climb from a tile of tier " + std::to_string(tile.tier) + " onto one of tier " +
                 std::to_string(tile.tier + 1));
    }

    // Ground around the house, a hole where it stands, so that the mesh leaves it out.
    void AddHouseGround(Vec3 corner) {
        // Two strips cross the full tile and two shorter ones fill the sides between them, so
        // nothing overlaps. Were the tile 4 and the footprint 3, the hole would run from 0.5 to
        // 3.5.
        const float a = (Tile - IslandBuilder::HouseFootprint) / 2, b = Tile - a;
        AddColumn(corner, corner.y, {0, 0}, {Tile, a});
        AddColumn(corner, corner.y, {0, b}, {Tile, Tile});
        AddColumn(corner, corner.y, {0, a}, {a, b});
        AddColumn(corner, corner.y, {b, a}, {Tile, b});
    }

    // The side of the house that faces a flat tile at its height, the sea side first.
    Vec3 DoorSide(int column, int row) const {
        const Vec3 towardsSea = map.SeaArrow(column, row);
        const Vec3 sides[4] = {towardsSea, -Math::Right, Math::Right, -Math::Forward};
        // The sea side may repeat one of the fixed four, which merely tests it twice. Ramps and
        // other houses are passed over, as the door needs open ground in front of it.
        for (const Vec3& side : {sides[0], Math::Forward, sides[1], sides[2], sides[3]}) {
            const int c = column + static_cast<int>(side.x), r = row - static_cast<int>(side.z);
            if (map.IsLand(c, r) && map.at(c, r).kind == IslandMap::Kind::Ground &&
                map.at(c, r).tier == map.at(column, row).tier)
                return side;
        }
        Fail("the house at column " + std::to_string(column + 1) + ", row " + std::to_string(row + 1) +
             " has no flat tile of its height beside it");
    }

    House::BodySet AddBody(Node& house, const char* name, float scale, const char* model, const char* ruinModel) {
        House::BodySet set;
        Node& root = Node::Create(name, &house);
        set.root = &root;
        Node& normal = Node::Create("Normal", &root);
        normal.SetLayer(LayerHelper::mapLayer);
        normal.SetLocalScale(Vec3(scale));
        auto& renderer = normal.AddComponent<ModelRenderer>();
        renderer.SetModel(model);
        set.normal = &renderer;
        // Width and depth are divided by the scale because the node multiplies them again, so the
        // box keeps the footprint at any scale. The height is not divided and grows with the
        // model.
        normal.AddComponent<BoxCollider>().SetSize(
            {IslandBuilder::HouseFootprint / scale, 3, IslandBuilder::HouseFootprint / scale});
        // Half the height of 3, so that the box stands on the ground instead of sinking halfway
        // into it.
        normal.GetComponent<BoxCollider>()->SetCenter({0, 1.5f, 0});
        for (const Vec3& at : {Vec3(-0.9f, 2.4f, 0), Vec3(0.9f, 2.4f, 0), Vec3(0, 1.4f, 1.2f), Vec3(0, 1.4f, -1.2f)}) {
            Node& point = Node::Create("BurnPoint", &normal);
            point.SetLocalPosition(at);
            set.burnPoints.emplace_back(&point);
        }
        Node& ruin = Node::Create("Ruin", &root);
        ruin.SetLocalScale(Vec3(scale));
        auto& ruinRenderer = ruin.AddComponent<ModelRenderer>();
        ruinRenderer.SetModel(ruinModel);
        set.destroyed = &ruinRenderer;
        // The intact body stands first; House swaps the two when health runs out.
        ruin.SetActive(false);
        return set;
    }

    void AddHouse(int column, int row, Vec3 corner, bool isMain) {
        AddHouseGround(corner);
        Node& node = Node::Create(isMain ? "MainHouse" : "House", built.root);
        node.SetPosition(corner + Vec3(HalfTile, 0, HalfTile));
        const Vec3 side = DoorSide(column, row);
        // Turns the house's positive z towards the door side. The yard trees and the door below
        // are placed from this rotation.
        node.SetRotation(Math::LookRotation(side));
        AddYardTrees(node, column, row);
        auto& house = node.AddComponent<House>();
        house.SetTotalHealth(map.houseHealth());
        // Every house gets both bodies, and House::PrepareBattle shows the one that fits its role.
        house.SetBodies(
            AddBody(node, "Main", MainHouseScale, "models/buildings/main_house", "models/buildings/main_house_ruin"),
            AddBody(node, "Sub", 1, "models/buildings/house", "models/buildings/house_ruin"));
        Node& door = Node::Create("Door", &node);
        door.SetLayer(LayerHelper::mapLayer);
        door.SetLocalPosition({0, 0, IslandBuilder::HouseFootprint / 2 + DoorDepth / 2});
        auto& collider = door.AddComponent<BoxCollider>();
        collider.SetSize({DoorDepth, 2, DoorDepth});
        // Shifts the box back so that its middle lies on the wall, as HouseDoor::GetEntryPoint
        // mirrors the door through it. With a footprint of 3 the door is at z 2.1, the box runs
        // from 0.9 to 2.1, and the entry point comes out at 0.9, inside the house.
        collider.SetCenter({0, 1, -DoorDepth / 2});
        collider.SetTrigger(true);
        // Stays off outside HouseDoor::Setup, which turns it on just to measure it.
        collider.SetEnabled(false);
        auto& houseDoor = door.AddComponent<HouseDoor>();
        houseDoor.SetCollider(&collider);
        house.AddDoor(houseDoor);
        layout.houses.emplace_back(&house);
        if (isMain) {
            if (layout.mainHouse)
                Fail("more than one main house (H)");
            layout.mainHouse = &house;
        }
    }

    // The first battle's lesson names the area of one flat tile, and may name a second for the second team.
    void AddLesson() {
        const std::optional<Vec2i>& lesson = map.lessonArea();
        if (!lesson)
            return;
        IslandTutorial& tutorial = built.root->AddComponent<IslandTutorial>();
        tutorial.SetLevel1Team0Step5Area(&LessonArea(*lesson));
        if (const std::optional<Vec2i>& second = map.secondLessonArea())
            tutorial.SetLevel1Team1Step7Area(&LessonArea(*second));
    }

    GatherArea& LessonArea(Vec2i tile) {
        // Finds the area by the name AddArea gave it, so both must build the name alike. Those
        // names count from 1, and so must the lesson's tile.
        const std::string name = "Area " + std::to_string(tile.x) + "," + std::to_string(tile.y);
        for (const Ref<GatherArea>& area : layout.gatherAreas)
            if (area && area->node().name() == name)
                return *area;
        Fail("the lesson names " + name + ", which is no flat tile");
    }

    void AddArea(int column, int row, Vec3 corner, bool isStart) {
        Node& node = Node::Create("Area " + std::to_string(column + 1) + "," + std::to_string(row + 1), built.root);
        // The node sits at the tile's corner, not its middle, because House::FindAllNeighborAreas
        // extends the area's square from this point. The marker makes up for it with its half-tile
        // offset.
        node.SetPosition(corner);
        auto& area = node.AddComponent<GatherArea>();
        area.SetArrow(map.SeaArrow(column, row));
        Node& marker = Node::Create("Marker", &node);
        marker.SetLayer(LayerHelper::defaultLayer);
        // Raised slightly so that the marker does not flicker against the ground's surface.
        marker.SetLocalPosition({HalfTile, 0.02f, HalfTile});
        auto& collider = marker.AddComponent<BoxCollider>();
        collider.SetSize({Tile, 0.1f, Tile});
        collider.SetTrigger(true);
        auto& renderer = marker.AddComponent<ModelRenderer>();
        renderer.SetModel("models/islands/area_marker");
        renderer.SetCastsShadow(false);
        Material hidden = renderer.material();
        // Zero alpha keeps the marker unseen at first, while its node and collider stay active.
        hidden.color = Color(1, 1, 1, 0);
        renderer.SetMaterial(hidden);
        area.SetRenderer(&renderer);
        layout.gatherAreas.emplace_back(&area);
        if (isStart)
            layout.startAreas.emplace_back(&area);
    }

    void AddSea(Bounds land) {
        Node& node = Node::Create("Sea", built.root);
        node.SetLayer(LayerHelper::mapLayer);
        node.SetPosition({land.center.x, IslandBuilder::SeaLevel, land.center.z});
        const Vec2 size(land.size().x + 2 * SeaMargin, land.size().z + 2 * SeaMargin);
        Sea& sea = node.AddComponent<Sea>();
        sea.SetSize(size);
        // The battle is seen from far off: its surf runs over a wider band, so that it reads at that distance.
        sea.SetFoamDepth(BattleFoamDepth);
        auto& collider = node.AddComponent<BoxCollider>();
        collider.SetSize({size.x, 0.1f, size.y});
        collider.SetTrigger(true);
        layout.sea = &node;
    }

    void AddDock(Vec3 corner, Vec3 outward, auto& paths) {
        BoatPathConfig path;
        // Boats dock at the middle of the sea tile, at height 0 whatever the tile's corner says,
        // and depart from SailDistance further out.
        path.dockingLocation = Vec3(corner.x + HalfTile, 0, corner.z + HalfTile);
        path.departureLocation = path.dockingLocation + outward * IslandMap::SailDistance;
        paths.push_back(path);
    }

    void Run(Node* parent) {
        built.root = &Node::Create("Island", parent);
        ground = &Node::Create("Ground", built.root);
        scenery = &Node::Create("Scenery", built.root);
        Bounds land{};
        bool anyLand = false;
        auto& pathsConfig = built.root->AddComponent<BoatPathsConfig>();
        for (int row = 0; row < map.rows(); ++row) {
            for (int column = 0; column < map.columns(); ++column) {
                const IslandMap::Tile& tile = map.at(column, row);
                const Vec3 corner = map.Corner(column, row);
                if (tile.kind == IslandMap::Kind::Sea) {
                    AddShoreRocks(column, row, corner);
                    AddShorePalms(column, row, corner);
                    if (tile.dock) {
                        const Vec3 outward = map.DockOutward(column, row);
                        if (outward == Vec3(0))
                            Fail("the dock at column " + std::to_string(column + 1) + ", row " +
                                 std::to_string(row + 1) + " has no land beside it");
                        AddDock(corner, outward, pathsConfig._paths);
                    }
                    continue;
                }
                const Bounds tileBounds = Bounds::FromCorners(corner, corner + Vec3(Tile, 0, Tile));
                // The first land tile replaces the empty bounds instead of joining them, which
                // would otherwise stretch the island to the world's origin.
                land = anyLand ? land.Joined(tileBounds) : tileBounds;
                anyLand = true;
                for (const Vec3& offset : {Vec3(0), Vec3(Tile, 0, 0), Vec3(0, 0, Tile), Vec3(Tile, 0, Tile)})
                    layout.cameraAdjust._landCorners.push_back(corner + offset);
                switch (tile.kind) {
                case IslandMap::Kind::Ground:
                    AddColumn(corner, corner.y);
                    AddTileLook(column, row, corner, tile.tier);
                    AddCliffFences(column, row, corner, tile.tier);
                    AddArea(column, row, corner, tile.start);
                    break;
                case IslandMap::Kind::Ramp:
                    CheckRamp(column, row, tile);
                    AddRamp(corner, tile);
                    AddTileLook(column, row, corner, tile.tier);
                    AddModel(
                        ground, "models/scenery/ramp", corner + Vec3(HalfTile, 0, HalfTile),
                        Math::LookRotation(Vec3(static_cast<float>(tile.rise.x), 0, static_cast<float>(tile.rise.y))));
                    break;
                // Whatever is not sea, ground or ramp is built as a house. Such a tile gets no
                // gather area, so no team can be placed on it.
                default:
                    AddHouse(column, row, corner, tile.kind == IslandMap::Kind::MainHouse);
                    AddTileLook(column, row, corner, tile.tier);
                    break;
                }
            }
        }
        if (!anyLand)
            Fail("the map has no land");
        if (!layout.mainHouse)
            Fail("the map has no main house (H)");
        AddSea(land);
        layout.boatPaths = &pathsConfig;
        layout.weather = map.weather();
        layout.cameraAdjust._center = {land.center.x, 20, land.center.z};
        // Framed a little inside the corners of the land, which the camera sees across its diagonal.
        layout.cameraAdjust._islandRadius = FramingShare * glm::length(Vec2(land.extents.x, land.extents.z));
        // Has to follow the walk, which creates the areas it looks up, and precede the move of
        // layout into the island.
        AddLesson();
        built.island = &built.root->AddComponent<Island>();
        built.island->SetLayout(std::move(layout));
        ApplyPalette();
        // Baked last, when every ground box has been added; the holes left under the houses keep
        // paths out of them.
        built.navMesh = NavMesh::Bake(built.ground);
        Navigation::SetMesh(built.navMesh);
    }
};

} // namespace

BuiltIsland IslandBuilder::Build(const IslandMap& map, Node* parent) {
    Builder builder{map, {}, {}};
    builder.Run(parent);
    // A member of a local object is not moved out by itself on return, so the move is spelled out.
    return std::move(builder.built);
}

} // namespace ostrabay
