#include "state/progress/Progress.h"

#include "commanders/gear/GearProgress.h"
#include "data/Constant.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/save/VeskSave.h"
#include "state/progress/ProgressData.h"

#include <chrono>

namespace ostrabay {

namespace {

// Like the record, the clock belongs to one run: the next run must not read a clock that the last one left behind.
const Progress::Clock& clock() {
    return Shared<Progress::Clock>();
}

} // namespace

Progress::Live& Progress::live() {
    return Shared<Live>();
}

void Progress::Setup(std::span<const CommanderID> startCommanders) {
    std::optional<ProgressData> stored = VeskSave::Load<ProgressData>();
    const bool isNew = !stored;
    live().data = std::make_shared<ProgressData>(stored ? std::move(*stored) : ProgressData());
    // Each value that the setup sets back is logged as an error. The text as it was stored is then kept for a person
    // to look at, since the next save writes the mended record over it.
    const int errorsBefore = Log::errorCount();
    live().data->RuntimeSetup();
    if (!isNew && Log::errorCount() > errorsBefore)
        VeskSave::KeepStoredAside();
    // A mended record without a single team could not play: it gets a new player's.
    const bool needsTeams = isNew || (live().data->formation().teams().empty() && !startCommanders.empty());
    if (!isNew && needsTeams)
        Log::Warning("Progress | the save holds no team; the start commanders join");
    if (needsTeams) {
        if (startCommanders.empty())
            Log::Error("Progress | startCommanders is empty!");
        Formation& formation = live().data->formation();
        for (const CommanderID commander : startCommanders) {
            const int id = formation.CreateNewTeam(commander).ID();
            std::vector<int>& lineup = formation.RecentPlayTeams();
            if (lineup.size() < static_cast<size_t>(Constant::defenseTeamSlotInBattle))
                lineup.push_back(id);
        }
        live().data->RuntimeSetup();
    }
}

void Progress::LoadData(std::shared_ptr<ProgressData> data) {
    live().data = std::move(data);
    if (live().data)
        live().data->RuntimeSetup();
    OnDataChanged();
}

void Progress::OnDataChanged(EventID eventID, const std::any& param) {
    if (live().data) {
        live().data->OnDataChanged();
        if (!live().borrowed)
            VeskSave::SaveAsync(live().data);
    }
    if (eventID != EventID::None)
        EventDispatcher::PostEvent(eventID, param);
}

std::int64_t Progress::NowInSeconds() {
    if (clock().nowInSeconds)
        return clock().nowInSeconds();
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(since).count();
}

bool Progress::IsSyncedTime() {
    return clock().isSynced && clock().isSynced();
}

} // namespace ostrabay
