/*
 * Tests a built island against the rules that battles rely on and returns each breach as a line of
 * text, rather than stopping at the first. Check runs its groups of tests through one Prover,
 * which compares the map's grid with the scene, the navigation mesh and the physics colliders, so
 * the island has to be fully built and baked beforehand. CheckLesson is a test of its own: it puts
 * up a temporary camera, steers it through the views the lesson allows and tries the tutorial's
 * tap in each. It resizes the shared screen meanwhile and sets the old size again at the end.
 */
#include "battle/island/IslandProof.h"

#include "battle/areas/GatherArea.h"
#include "battle/boats/Boat.h"
#include "battle/camera/CameraManager.h"
#include "battle/field/Battlefield.h"
#include "battle/island/Island.h"
#include "battle/island/IslandTutorial.h"
#include "battle/physics/ColliderHelper.h"
#include "battle/physics/LayerHelper.h"
#include "battle/projectiles/Ballistics.h"
#include "battle/projectiles/Torch.h"
#include "engine/core/Format.h"
#include "engine/core/Shared.h"
#include "engine/host/Screen.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"

#include <cmath>
#include <deque>
#include <limits>
#include <optional>

namespace ostrabay {

namespace {

constexpr float Tile = IslandMap::TileSize;
// Serves twice in Walkable: as the search distance around a point and as the largest difference in
// height.
constexpr float OnMesh = 0.15f;
// A raider throws from about this high above the ground.
constexpr float HandHeight = 1.2f;
constexpr float TorchSpeed = 7.5f;
// Metres off 0 that a beach's ground may lie, as a ray finds it.
constexpr float BeachTolerance = 1e-3f;

// Holds what the tests share: the map, the built island and the growing list of problems. The
// first two are references, so a Prover must not outlive them.
struct Prover {
    const IslandMap& map;
    const BuiltIsland& built;
    std::vector<std::string> problems;

    void Add(std::string problem) { problems.push_back(std::move(problem)); }

    static std::string Where(Vec3 point) { return Format("({0}, {1}, {2})", point.x, point.y, point.z); }

    // The inverse of IslandMap::Corner, for any point within a tile. It needs floor, since a plain
    // cast rounds towards zero and would put x = -0.1 in the tile east of its own. With 8 columns,
    // x = -17.5 gives floor(-3.5) + 4 = 0. The result may lie off the grid, so callers must allow
    // for that.
    Vec2i TileOf(Vec3 point) const {
        const int column = static_cast<int>(std::floor(point.x / Tile)) + map.columns() / 2;
        const int row = map.rows() / 2 - 1 - static_cast<int>(std::floor(point.z / Tile));
        return {column, row};
    }

    // Points off the grid count as sea, which lets a boat lane run out beyond the map's edge.
    bool IsSea(Vec3 point) const {
        const Vec2i tile = TileOf(point);
        return !map.IsLand(tile.x, tile.y);
    }

    // The height is compared as well as the distance, so that mesh at another level than the one
    // asked for does not pass.
    bool Walkable(Vec3 point) const {
        const auto found = built.navMesh->SamplePosition(point, OnMesh);
        return found && std::abs(found->y - point.y) < OnMesh;
    }

    // Asks for a complete path; one that ends short of the target does not count.
    bool Reachable(Vec3 from, Vec3 to) const { return built.navMesh->CalculatePath(from, to).complete(); }

    // The common starting point of the reachability tests: the middle of the first gather area.
    // Testing each place against this one point shows whether the island hangs together without
    // trying every pair. With no areas it falls back to the world's origin.
    Vec3 origin() const {
        const auto areas = built.island->GatherAreas();
        return areas.empty() ? Vec3(0) : areas.front()->center();
    }

    void CheckAreas() {
        const auto areas = built.island->GatherAreas();
        // The middle and four points 2 m out along both axes. On a 5 m tile these lie half a metre
        // inside the edges, so a slope or a gap near a corner shows up too.
        const std::vector<Vec3> inset{{0, 0, 0}, {-2, 0, -2}, {2, 0, -2}, {-2, 0, 2}, {2, 0, 2}};
        for (GatherArea* area : areas) {
            const std::string name = area->node().name();
            const Vec3 corner = area->position();
            // The comparisons here and for the tiers below are exact on purpose: whole metres, 2.5
            // and 5 all have exact float values, so no tolerance is needed.
            if (corner.x != std::round(corner.x) || corner.z != std::round(corner.z))
                Add(name + " does not lie on whole metres: " + Where(corner));
            if (corner.y != 0 && corner.y != IslandMap::TierHeight && corner.y != 2 * IslandMap::TierHeight)
                Add(name + " lies at height " + Format("{0}", corner.y) + ", not on a tier of 0, 2.5 or 5");
            for (const Vec3& offset : inset)
                if (!Walkable(area->center() + offset)) {
                    // One line per area is enough, hence the break after the first bad point.
                    Add(name + " is not flat and walkable at " + Where(area->center() + offset));
                    break;
                }
            if (!Reachable(origin(), area->center()))
                Add(name + " cannot be walked to from the rest of the island");
            CheckAreaChildren(*area);
            CheckArrow(*area);
        }
        if (static_cast<int>(built.island->StartAreas().size()) < IslandProof::MinStartAreas)
            Add(Format("the island has {0} start areas, fewer than {1}", built.island->StartAreas().size(),
                       IslandProof::MinStartAreas));
    }

    // Two demands on an area's children: the first one stands at the area's middle, measured in x
    // and z while its height is free, and at least one child, not necessarily the first, carries a
    // collider on the Default layer.
    void CheckAreaChildren(GatherArea& area) {
        const std::string name = area.node().name();
        Node* first = area.node().childCount() > 0 ? &area.node().child(0) : nullptr;
        if (!first) {
            Add(name + " has no child at its middle");
            return;
        }
        const Vec3 at = first->position();
        if (std::abs(at.x - area.center().x) > 1e-3f || std::abs(at.z - area.center().z) > 1e-3f)
            Add(name + "'s first child is not at its middle");
        bool hasDefault = false;
        for (const Node* child : area.node().ChildrenCopy())
            hasDefault = hasDefault || (child->layer() == LayerHelper::defaultLayer && child->GetComponent<Collider>());
        if (!hasDefault)
            Add(name + " has no collider on the Default layer on a child");
    }

    // The distance in tiles from each land tile to the nearest sea.
    std::vector<int> SeaDistances() const {
        // Starts from all sea tiles at once with distance 0 and spreads inland, so one pass serves
        // the whole grid. -1 marks a tile not reached yet.
        std::vector<int> distance(static_cast<size_t>(map.columns() * map.rows()), -1);
        std::deque<Vec2i> queue;
        for (int row = 0; row < map.rows(); ++row)
            for (int column = 0; column < map.columns(); ++column)
                if (!map.IsLand(column, row)) {
                    distance[row * map.columns() + column] = 0;
                    queue.push_back({column, row});
                }
        while (!queue.empty()) {
            const Vec2i here = queue.front();
            queue.pop_front();
            for (const Vec2i& step : {Vec2i(0, -1), Vec2i(-1, 0), Vec2i(1, 0), Vec2i(0, 1)}) {
                const Vec2i next = here + step;
                // The first visit comes by the shortest way, so a tile that has a distance keeps
                // it. Steps go along the four sides, never diagonally.
                if (!map.Inside(next.x, next.y) || distance[next.y * map.columns() + next.x] >= 0)
                    continue;
                distance[next.y * map.columns() + next.x] = distance[here.y * map.columns() + here.x] + 1;
                queue.push_back(next);
            }
        }
        return distance;
    }

    // Off the grid is sea, so the distance there is 0. This lets CheckArrow ask about the tile
    // beyond the map's edge.
    int SeaDistance(Vec2i tile) const {
        if (!map.Inside(tile.x, tile.y))
            return 0;
        return SeaDistances()[tile.y * map.columns() + tile.x];
    }

    void CheckArrow(const GatherArea& area) {
        const Vec3 arrow = area.arrow();
        // The sum alone would let (0.5, 0, 0.5) through, so one of the two parts must also be
        // about zero.
        const bool cardinal = std::abs(arrow.y) < 1e-5f &&
                              std::abs(std::abs(arrow.x) + std::abs(arrow.z) - 1) < 1e-5f &&
                              (std::abs(arrow.x) < 1e-5f || std::abs(arrow.z) < 1e-5f);
        const Vec2i tile = TileOf(area.center());
        // A cardinal arrow has length 1, so times the tile size it leads from this middle to the
        // middle of the next tile. That tile must be strictly nearer the sea: from distance 3, a
        // neighbour at 3 or 4 fails and one at 2 passes.
        const Vec2i next = TileOf(area.center() + arrow * Tile);
        if (!cardinal || SeaDistance(next) >= SeaDistance(tile))
            Add(area.node().name() + "'s arrow does not point towards the sea");
    }

    // The collider's node must be a direct child of a node with a GatherArea; one level deeper is
    // reported. The tap in CheckLesson casts against this layer, where a stray collider could be
    // met before the area.
    void CheckDefaultLayer() {
        built.root->ForEachInTree([&](Node& node) {
            if (node.layer() != LayerHelper::defaultLayer || !node.GetComponent<Collider>())
                return;
            const Node* parent = node.parent();
            if (!parent || !parent->GetComponent<GatherArea>())
                Add(node.path() + " has a collider on the Default layer, which only gather areas use");
        });
    }

    void CheckSea() {
        Node* sea = built.island->Sea();
        if (!sea) {
            Add("the island has no sea");
            return;
        }
        if (std::abs(sea->position().y - IslandBuilder::SeaLevel) > 0.1f)
            Add("the sea lies at " + Format("{0}", sea->position().y) + ", not at about -0.5");
        const Collider* collider = sea->GetComponent<Collider>();
        if (!collider || !collider->isTrigger() || sea->layer() != LayerHelper::mapLayer)
            Add("the sea needs a collider on the Map layer that nothing stands on (a trigger)");
        // The rays start a little under the sea node's height, so that they look at the water
        // below and not at the surface itself.
        const float below = sea->position().y - 0.06f;
        for (int row = 0; row < map.rows(); ++row)
            for (int column = 0; column < map.columns(); ++column) {
                if (map.IsLand(column, row))
                    continue;
                // Every metre of the tile.
                const Vec3 corner = map.Corner(column, row);
                bool found = false;
                // Rays go down at 0.5, 1.5 and so on to 4.5 along both axes, 25 to a tile. The
                // found flag ends both loops, so a tile adds at most one problem.
                for (float x = 0.5f; x < Tile && !found; x += 1)
                    for (float z = 0.5f; z < Tile && !found; z += 1) {
                        const auto hit =
                            Physics::Raycast({{corner.x + x, below, corner.z + z}, -Math::Up}, IslandProof::ClearWater);
                        // Triggers do not count, since nothing can stand on them.
                        if (hit && !hit->collider->isTrigger()) {
                            Add(hit->collider->node().path() + " lies solid within 4 m under the sea at " +
                                Where(hit->point));
                            found = true;
                        }
                    }
            }
    }

    // Every flat tile and ramp is walkable at its height and joined to the rest; a beach's ground is at exactly 0.
    void CheckTiers() {
        for (int row = 0; row < map.rows(); ++row)
            for (int column = 0; column < map.columns(); ++column) {
                const IslandMap::Tile& tile = map.at(column, row);
                const bool ramp = tile.kind == IslandMap::Kind::Ramp;
                // House tiles are passed over because they are cut out of the mesh; CheckHouses
                // tests them for the opposite.
                if (tile.kind != IslandMap::Kind::Ground && !ramp)
                    continue;
                const std::string name =
                    Format("the {0} at column {1}, row {2}", ramp ? "ramp" : "tile", column + 1, row + 1);
                // A ramp's middle is half a tier above its lower end.
                const Vec3 middle =
                    map.Corner(column, row) + Vec3(Tile / 2, ramp ? IslandMap::TierHeight / 2 : 0, Tile / 2);
                // A path is asked for just where the middle is walkable, so one fault is not told
                // twice. For a ramp of tier 1 the middle lies at 2.5 + 1.25 = 3.75 m, for a flat
                // tile of that tier at 2.5 m.
                if (!Walkable(middle))
                    Add(Format("{0} is not walkable at its height {1}", name, middle.y));
                else if (!Reachable(origin(), middle))
                    Add(name + " cannot be walked to from the rest of the island");
                if (!ramp && tile.tier == 0)
                    CheckBeach(middle, name);
            }
    }

    // Measures the collider itself instead of the mesh, and to a millimetre, where Walkable allows
    // 0.15 m. The ray starts 2.5 m above the beach and runs 5 m down, so it finds Map ground from
    // 2.5 to -2.5 m. When it meets nothing, the message gives the height as not a number.
    void CheckBeach(Vec3 middle, const std::string& name) {
        const auto ground = Physics::Raycast({middle + Vec3(0, IslandMap::TierHeight, 0), -Math::Up},
                                             2 * IslandMap::TierHeight, Layers::ToMask(LayerHelper::mapLayer));
        if (!ground || std::abs(ground->point.y) > BeachTolerance)
            Add(Format("{0} is a beach whose ground lies at {1}, not at 0", name,
                       ground ? ground->point.y : std::numeric_limits<float>::quiet_NaN()));
    }

    void CheckHouses() {
        for (House* house : built.island->Houses()) {
            const std::string name = house->node().name() + " at " + Where(house->position());
            for (const char* body : {"Main", "Sub"}) {
                Node* normal = house->node().Find(std::string(body) + "/Normal");
                Node* ruin = house->node().Find(std::string(body) + "/Ruin");
                // The tests below need the standing body, so a house that lacks a part is reported
                // and the loop goes on to its next body.
                if (!normal || !ruin) {
                    Add(name + " lacks its " + body + " body or its ruin");
                    continue;
                }
                const Collider* collider = normal->GetComponent<Collider>();
                if (!collider || normal->layer() != LayerHelper::mapLayer)
                    Add(name + "'s " + body + " body has no Map collider");
                int burnPoints = 0;
                for (const Node* child : normal->ChildrenCopy())
                    burnPoints += child->name() == "BurnPoint" ? 1 : 0;
                if (burnPoints == 0)
                    Add(name + "'s " + body + " body has no burn points");
            }
            // The reverse of the other mesh tests: the house's own position must not be walkable,
            // while each of its doors must be, and must be joined to the rest of the island.
            if (Walkable(house->position()))
                Add(name + " is not cut out of the walkable mesh");
            if (house->doors().empty())
                Add(name + " has no door");
            for (size_t i = 0; i < house->doors().size(); ++i) {
                const HouseDoor* door = house->doors()[i].get();
                // The order matters: an empty door is caught before it is dereferenced, and is
                // reported like one that stands off the mesh.
                if (!door || !Walkable(door->Position()) || !Reachable(origin(), door->Position()))
                    Add(name + Format("'s door {0} is not on the walkable mesh", i + 1));
            }
            CheckTorchReach(*house, name);
        }
    }

    // A house passes with its first neighbour area that lies at its own height and from which the
    // tried throws all reach. Only when no area does both is the problem added.
    void CheckTorchReach(House& house, const std::string& name) {
        for (GatherArea* area : house.neighborAreas()) {
            const Vec3 hand = area->center() + Vec3(0, HandHeight, 0);
            bool reachesAll = true;
            for (int i = 0; i < 4 && reachesAll; ++i) {
                // Burn points are drawn at random, so each area is tried with four draws, ending
                // early at the first miss.
                const Vec3 burn = house.GetRandomBurnablePoint();
                const float distance = glm::length(Vec2(burn.x - hand.x, burn.z - hand.z));
                // Aims along the slope to a point above the middle of the way, as high over the
                // hand as the target plus the added height. If that height comes to 2 m and the
                // throw is 4 m long, the slope is 2 / (4 / 2) = 1, an angle of 45 degrees.
                const float angle =
                    std::atan((burn.y - hand.y + Torch::ADDITION_HEIGHT) / (distance / 2)) * Math::RadToDeg;
                reachesAll = distance > 0 && Ballistics::ArcLaunch(hand, burn, angle, TorchSpeed).has_value();
            }
            if (reachesAll && std::abs(area->position().y - house.position().y) < 0.1f)
                return;
        }
        Add(name + " has no tile at its height beside it from which a torch reaches it");
    }

    void CheckLanes() {
        const auto& paths = built.island->BoatPaths()->Paths();
        if (paths.empty())
            Add("the island has no docks");
        for (size_t i = 0; i < paths.size(); ++i) {
            const BoatPathConfig& path = paths[i];
            const std::string name = "the lane to the dock at " + Where(path.dockingLocation);
            const float length = glm::distance(path.departureLocation, path.dockingLocation);
            if (std::abs(length - IslandMap::SailDistance) > IslandProof::LaneTolerance)
                Add(name + Format(" is {0} m long, not about {1}", length, IslandMap::SailDistance));
            // Tries the lane metre by metre from the sea inward: at 50 m long that is 51 points,
            // both ends included. It stops at the first land, which keeps the report to one line
            // per lane.
            for (float along = 0; along <= length; along += 1) {
                const Vec3 point = Math::LerpUnclamped(path.departureLocation, path.dockingLocation, along / length);
                if (!IsSea(point)) {
                    Add(name + " crosses land at " + Where(point));
                    break;
                }
            }
            // Starting at i + 1 compares each pair of docks once, so a pair too close together is
            // reported for the earlier one alone.
            for (size_t j = i + 1; j < paths.size(); ++j)
                if (glm::distance(path.dockingLocation, paths[j].dockingLocation) < IslandProof::MinDockSpacing)
                    Add(name + " docks within " + Format("{0}", IslandProof::MinDockSpacing) + " m of another");
            CheckLanding(path, name);
        }
    }

    // Lays the outline of each boat at the dock and asks Boat for the landing points it would find
    // there, so the test follows the rule that Boat itself applies.
    void CheckLanding(const BoatPathConfig& path, const std::string& name) {
        const Vec3 inward = Math::Normalized(path.dockingLocation - path.departureLocation);
        const Vec3 side = glm::cross(Math::Up, inward);
        // The same index picks the hull and, in the message, the BoatID, so both have to keep the
        // same order.
        for (int boat = 0; boat < 5; ++boat) {
            const IslandProof::Hull hull = IslandProof::Hulls[boat];
            // The docking location is the middle of the hull, so the prow reaches half a length
            // further in and the stern lies as far out to sea.
            const Vec3 prow = path.dockingLocation + inward * (hull.length / 2);
            const Vec3 stern = path.dockingLocation - inward * (hull.length / 2);
            const Vec3 half = side * (hull.width / 2);
            // The corners run round the hull without crossing, with the bow narrowed to 0.3 of the
            // width. A hull 6 m long and 2 m wide has bow corners 0.3 m and stern corners 1 m to
            // either side of its axis.
            const std::vector<Vec3> outline{prow + half * 0.3f, prow - half * 0.3f, stern - half, stern + half};
            const size_t points = Boat::FindLandingPoints(prow, outline, Boat::DepartRangeDefault).size();
            if (static_cast<int>(points) < IslandProof::MinLandingPoints)
                Add(name +
                    Format(" leaves a {0} boat only {1} landing points", EnumName(static_cast<BoatID>(boat)), points));
        }
    }
};

} // namespace

// The order of the calls sets just the order of the report, as no test uses another's result. An
// empty list means that no breach was found.
std::vector<std::string> IslandProof::Check(const IslandMap& map, const BuiltIsland& built) {
    Prover prover{map, built, {}};
    prover.CheckTiers();
    prover.CheckAreas();
    prover.CheckDefaultLayer();
    prover.CheckSea();
    prover.CheckHouses();
    prover.CheckLanes();
    // The list is a member of a local object, so without the move it would be copied on return.
    return std::move(prover.problems);
}

// From every turn that the lesson allows, at the nearest, the first and the farthest zoom, on a tall, a taller and a
// square-ish screen, the area's middle is on the screen, and the tap that the tutorial makes there (a sphere cast from
// the camera to that point) meets the area before anything else.
std::vector<std::string> IslandProof::CheckLesson(const BuiltIsland& built) {
    std::vector<std::string> problems;
    // An island without the tutorial component has no lesson to test and gives an empty list,
    // unlike a lesson without an area, which is a problem. Both return before the screen is
    // touched.
    const IslandTutorial* lesson = built.root ? built.root->GetComponent<IslandTutorial>() : nullptr;
    if (!lesson)
        return problems;
    const GatherArea* area = lesson->Level1Team0Step5Area();
    if (!area || !built.island)
        return {"the lesson names no gather area"};
    Screen& screen = Shared<Screen>();
    // Kept for the end, since the screen is shared with the rest of the program and is resized
    // below.
    const int width = screen.width(), height = screen.height();
    Node& viewer = Node::Create("Lesson Camera");
    Camera& camera = viewer.AddComponent<Camera>();
    camera.SetOrthographic(true);
    camera.SetClipPlanes(1, 300);
    CameraManager& cameras = viewer.AddComponent<CameraManager>();
    cameras.SetCameras(&camera, nullptr);
    const Vec3 middle = area->center();
    // The first view of this screen from which the lesson cannot tap its area, or none.
    const auto failing = [&](Pixels shape) -> std::optional<std::string> {
        // The list is filled before the first pass, so OrthoSize() is the zoom as PrepareBattle
        // left it and not the one that the pinch below asks for.
        for (const float zoom : {cameras.orthoSizeMin(), cameras.OrthoSize(), cameras.orthoSizeMax()}) {
            cameras.RequestZoomByPinch(zoom);
            for (float yaw = IslandTutorial::ViewYawMin; yaw <= IslandTutorial::ViewYawMax; yaw += 1) {
                // The request is a turn relative to the present one, so the current angle is taken
                // off: at 30 degrees, a yaw of 31 asks for 1.
                cameras.RequestCameraRotateAround(yaw - cameras.HorizontalAlpha());
                // Has to run after both requests and before the camera is read, so that the view
                // measured is the one just asked for.
                cameras.UpdateCamera();
                const std::string view = Format("on a {0}x{1} screen at zoom {2} and turn {3}", shape.width,
                                                shape.height, std::round(zoom * 10) / 10, yaw);
                // Viewport coordinates run from 0 to 1 across the screen, so anything outside that
                // range is out of sight.
                const Vec3 seen = camera.WorldToViewportPoint(middle);
                if (seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1)
                    return "the lesson's area is off the screen " + view;
                const Vec3 from = camera.node().position();
                const auto hit =
                    Physics::SphereCast(Ray{from, Math::Normalized(middle - from)}, Battlefield::PickRadius,
                                        Battlefield::_rayMaxDistance, LayerHelper::defaultMask);
                const GatherArea* met = hit && hit->collider ? ColliderHelper::GetGatherArea(*hit->collider) : nullptr;
                // Meeting another gather area fails just as meeting some other collider or nothing
                // does; the message names whichever it was.
                if (met != area)
                    return Format("a tap on the lesson's area meets {0} first {1}",
                                  met                    ? met->node().name()
                                  : hit && hit->collider ? hit->collider->node().name()
                                                         : std::string("nothing"),
                                  view);
            }
        }
        return std::nullopt;
    };
    for (const Pixels shape : LessonScreens) {
        screen.FitWindow(shape.width, shape.height);
        // Has to follow FitWindow and come before failing, which takes its zooms and starting turn
        // from cameras.
        cameras.PrepareBattle(built.island->cameraAdjust());
        // The search ends at a screen's first bad view, so the list holds at most one problem for
        // each screen shape.
        if (std::optional<std::string> problem = failing(shape))
            problems.push_back(std::move(*problem));
    }
    // The temporary camera node goes and the window gets its old size back whether or not problems
    // were found.
    viewer.Destroy();
    screen.FitWindow(width, height);
    return problems;
}

} // namespace ostrabay
