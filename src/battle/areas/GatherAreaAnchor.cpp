/*
 * Lays out a team's places inside a tile and picks the commander's among them. `UpSlots` writes
 * the forward-facing places row by row, front row first; `BuildTables` derives the other three
 * directions from them and keeps the slot order. A commander index is therefore valid in all four
 * tables, but it depends on the order in which `UpSlots` adds its rows. `GetTeamAnchors` only
 * looks up the finished tables.
 */
#include "battle/areas/GatherAreaAnchor.h"

#include "battle/areas/GatherArea.h"
#include "data/Constant.h"

#include <initializer_list>

namespace ostrabay {

namespace {

using Row = std::initializer_list<float>;

void AddRow(std::vector<Vec3>& slots, Row xs, float z) {
    for (float x : xs)
        slots.emplace_back(x, 0, z);
}

// The forward-facing slots of a team of `count` troops.
std::vector<Vec3> UpSlots(int count) {
    // Spacings across the tile, each centred on 2.5.
    const Row pair{1.6f, 3.4f}, three{1, 2.5f, 4}, four{0.7f, 1.9f, 3.1f, 4.3f};
    std::vector<Vec3> slots;
    switch (count) {
    case 0: break;
    case 1: AddRow(slots, {2.5f}, 2.5f); break;
    case 2:
        AddRow(slots, {1.6f}, 4);
        AddRow(slots, {2.5f}, 2.5f);
        break;
    case 3:
        AddRow(slots, pair, 4);
        AddRow(slots, {2.5f}, 2.5f);
        break;
    case 4:
        AddRow(slots, pair, 4);
        AddRow(slots, {1, 2.5f}, 2.5f);
        break;
    // Five to seven share the two front rows, 2 + 3 places; six adds one behind and seven adds
    // two.
    case 5:
    case 6:
    case 7:
        AddRow(slots, pair, 4);
        AddRow(slots, three, 2.5f);
        if (count == 6)
            AddRow(slots, {1.6f}, 1);
        if (count == 7)
            AddRow(slots, pair, 1);
        break;
    case 8:
        AddRow(slots, three, 4);
        AddRow(slots, three, 2.5f);
        AddRow(slots, pair, 1);
        break;
    case 9:
        AddRow(slots, three, 4);
        AddRow(slots, three, 2.5f);
        AddRow(slots, three, 1);
        break;
    case 10:
    case 11:
    case 12:
        AddRow(slots, four, 4);
        AddRow(slots, four, 2.5f);
        // The front rows hold eight, and the last row takes the remaining two, three or four.
        AddRow(slots, count == 10 ? pair : count == 11 ? three : four, 1);
        break;
    case 13:
    case 14:
    case 15:
    case 16:
        AddRow(slots, four, 4.3f);
        AddRow(slots, four, 3.1f);
        AddRow(slots, count == 13 ? three : four, 1.9f);
        // For 13 the rows are 4 + 4 + 3 + 2, for 14 they are 4 + 4 + 4 + 2.
        AddRow(slots, count <= 14 ? Row{1.5f, 3.5f} : count == 15 ? three : four, 0.7f);
        break;
    // Reached for 17 and 18: four full rows make 16, and the last row holds one or two.
    default:
        for (float z : {4.5f, 3.5f, 2.5f, 1.5f})
            AddRow(slots, four, z);
        AddRow(slots, {1.9f}, 0.5f);
        if (count == 18)
            AddRow(slots, {3.1f}, 0.5f);
        break;
    }
    return slots;
}

// Applies `turn` to each slot and keeps both orders, so the team size and the slot index mean the
// same as in `up`.
template <class Turn>
std::vector<std::vector<Vec3>> Turned(const std::vector<std::vector<Vec3>>& up, Turn turn) {
    std::vector<std::vector<Vec3>> turned;
    for (const auto& slots : up) {
        auto& out = turned.emplace_back();
        for (const Vec3& slot : slots)
            out.push_back(turn(slot));
    }
    return turned;
}

GatherAreaAnchor::Tables BuildTables() {
    GatherAreaAnchor::Tables tables;
    const float s = Constant::areaSizeXZ;
    for (int count = 0; count <= Constant::maxTeamTroop; ++count)
        tables.up.push_back(UpSlots(count));
    // On a tile with a side of 5, the slot (1.6, 4) in x and z becomes (1, 1.6) to the left, (4,
    // 3.4) to the right and (1.6, 1) to the back. The back table flips only the depth, so x stays.
    tables.left = Turned(tables.up, [s](Vec3 p) { return Vec3(s - p.z, 0, p.x); });
    tables.right = Turned(tables.up, [s](Vec3 p) { return Vec3(p.z, 0, s - p.x); });
    tables.down = Turned(tables.up, [s](Vec3 p) { return Vec3(p.x, 0, s - p.z); });
    // Indexed by troop count, 0 to 18, and tied to the slot order above: for 10 troops index 6 is
    // the third place of the second row, (3.1, 2.5). A change to a row in `UpSlots` has to be
    // matched here.
    tables.commanderIndexs = {0, 0, 1, 2, 3, 3, 3, 3, 4, 4, 6, 6, 6, 9, 10, 10, 10, 10, 10};
    return tables;
}

bool SameDirection(Vec3 a, Vec3 b) {
    // Equal to within 0.00001, so an arrow that is not of unit length matches no direction and
    // ends up with the back table.
    return Math::SqrLength(a - b) < 1e-10f;
}

} // namespace

const GatherAreaAnchor::Tables& GatherAreaAnchor::tables() {
    static const Tables built = BuildTables();
    return built;
}

TeamAnchors GatherAreaAnchor::GetTeamAnchors(const GatherArea& gatherArea, int numberTroop) {
    return GetTeamAnchors(gatherArea.arrow(), numberTroop);
}

TeamAnchors GatherAreaAnchor::GetTeamAnchors(Vec3 arrow, int numberTroop) {
    if (numberTroop < 0 || numberTroop > Constant::maxTeamTroop)
        return {};
    const Tables& all = tables();
    const auto& table = SameDirection(arrow, Math::Forward)  ? all.up
                        : SameDirection(arrow, -Math::Right) ? all.left
                        : SameDirection(arrow, Math::Right)  ? all.right
                                                             : all.down;
    // The span points into the static tables, so it stays valid after the return.
    return {table[numberTroop], all.commanderIndexs[numberTroop]};
}

} // namespace ostrabay
