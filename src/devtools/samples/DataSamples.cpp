/*
 * Sample components that run the CSV parser, the gear helpers, the loaded progress and the
 * recycling list. Gear actions that take places in the inventory or formation resolve them through
 * `GearAt` and `TeamIdAt` first, and stop if that fails. They change the progress in hand, not a
 * copy, so places may shift from one action to the next.
 */
#include "devtools/samples/DataSamples.h"

#include "commanders/gear/GearHelper.h"
#include "commanders/gear/GearProgress.h"
#include "data/Constant.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingList.h"
#include "foundation/csv/CsvParser.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/progress/ProgressTeam.h"
#include "state/wallet/Wallet.h"

#include <exception>

namespace ostrabay {
namespace {

void LogSheet(const TextAsset& text) {
    const CsvSheet sheet = CsvParser::ParseFromString(text.text(), true, true, Delimiter::Auto);
    Log::Info("Loaded {0} rows from file", sheet.size());
    for (const std::vector<std::string>& row : sheet) {
        std::string line = "Row: ";
        // The separator goes before each cell but the first: cells a, b and c give "Row: a, b, c".
        for (size_t cell = 0; cell < row.size(); ++cell)
            line += (cell ? ", " : "") + row[cell];
        Log::Info(line);
    }
    Log::Info("====================================");
}

// The gear at that place of the inventory, or null, logged.
std::shared_ptr<GearProgress> GearAt(int index) {
    ProgressData* data = Progress::data();
    if (!data || index < 0 || index >= static_cast<int>(data->inventory().Gears().size())) {
        Log::Warning("GearDevTest: no gear at {0}", index);
        return nullptr;
    }
    return data->inventory().Gears()[static_cast<size_t>(index)];
}

// The id of the team at that place of the formation, or -1, logged.
int TeamIdAt(int teamIndex) {
    ProgressData* data = Progress::data();
    if (!data || teamIndex < 0 || teamIndex >= static_cast<int>(data->formation().teams().size())) {
        Log::Warning("GearDevTest: no team at {0}", teamIndex);
        return -1;
    }
    return data->formation().teams()[static_cast<size_t>(teamIndex)].ID();
}

} // namespace

void CSVExample::OnStart() {
    // A failure in either sheet also skips the reading of users, which then stay empty.
    try {
        LogSheet(csvFile);
        LogSheet(csvFileWithEmptyLines);
        _users = CsvParser::ParseFromString<User>(csvFile.text(), true, Delimiter::Auto);
    } catch (const std::exception& error) {
        Log::Error("CSVExample: {0}", error.what());
        throw;
    }
}

bool GearDevTest::CreateGear(const std::string& gearID, RarityID rarity) {
    // An unknown id is turned away before anything is earned.
    if (!GearHelper::GetGearConfig(gearID)) {
        Log::Warning("GearDevTest: no gear {0}", gearID);
        return false;
    }
    GameUtils::EarnData(BaseItem(RewardID::Gear, 1, 0, static_cast<int>(rarity), gearID), Constant::Cheat, false);
    return true;
}

bool GearDevTest::Merge(std::vector<int> indices) {
    // All places are resolved before the merge, so one bad index ends the call with the inventory
    // untouched. Holding the gears themselves also means that later shifts of place do not matter.
    std::vector<std::shared_ptr<GearProgress>> gears;
    for (const int index : indices)
        if (std::shared_ptr<GearProgress> gear = GearAt(index))
            gears.push_back(std::move(gear));
        else
            return false;
    const std::shared_ptr<GearProgress> merged = GearHelper::Merge(gears);
    Log::Info("GearDevTest: merge {0}", merged ? merged->ToString() : std::string("found no recipe"));
    return merged != nullptr;
}

bool GearDevTest::Unmerge(int index) {
    const std::shared_ptr<GearProgress> gear = GearAt(index);
    // The helper is not called for a null gear. A bad index therefore logs the warning of `GearAt`
    // and then "found no recipe".
    const bool done = gear && !GearHelper::Unmerge(gear).empty();
    Log::Info("GearDevTest: unmerge {0}", done ? "done" : "found no recipe");
    return done;
}

bool GearDevTest::Equip(int index, int teamIndex) {
    // Both lookups run before the test, so two bad places give two warnings.
    const std::shared_ptr<GearProgress> gear = GearAt(index);
    const int team = TeamIdAt(teamIndex);
    if (!gear || team < 0)
        return false;
    GearHelper::EquipGear(gear, team);
    return true;
}

bool GearDevTest::Unequip(int teamIndex, int slot) {
    const int team = TeamIdAt(teamIndex);
    // The -1 of a missing team stops before the helper is called. A null from the helper, with
    // nothing taken off, also answers false.
    return team >= 0 && GearHelper::UnEquipGear(team, slot) != nullptr;
}

bool GearDevTest::LevelUpSlot(DefenderClassID defenderClass, int slot) {
    // Slots run from 0 to 3, so 4 is already refused.
    if (!Progress::data() || slot < 0 || slot >= 4)
        return false;
    GearHelper::GearSlotLevelUp(defenderClass, slot);
    return true;
}

void ProgressDataDevTest::OnUpdate() {
    // An empty weak pointer counts as expired, so this makes the first fetch, tries again while
    // there is no progress, and takes the new one after the old is freed. The sample itself never
    // keeps the progress alive.
    if (_data.expired())
        _data = Progress::shared();
}

void ProgressDataDevTest::Save() {
    Progress::OnDataChanged(EventID::None);
}

void RecyclingListSample::OnStart() {
    // Rows are reused for other indices, so the text is written at each binding. The listener is
    // added before `SetRows`, which may bind the first rows at once.
    _list->onBind.Add(this, [](Node& row, int index) {
        if (Label* text = row.GetComponentInChildren<Label>(true))
            text->SetText(Format("{0}", index));
    });
    _list->SetRows(Count, [](int) { return RowHeight; });
}

// Draws once per raider kind, so each call moves the random stream on. `number` keeps its default
// of 30.
DataSample DataSample::Make() {
    DataSample sample;
    for (const AttackerID kind : EnumValues<AttackerID>())
        sample.sub.numbers[kind] = Random::Range(0, 100000);
    return sample;
}

REGISTER_COMPONENT(CSVExample);
REGISTER_COMPONENT(GearDevTest);
REGISTER_COMPONENT(ProgressDataDevTest);
REGISTER_COMPONENT(RecyclingListSample);

} // namespace ostrabay
