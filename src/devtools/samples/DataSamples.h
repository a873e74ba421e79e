// Developers' samples on the game's data: the CSV reader over two texts, actions on the saved inventory, a look at
// the loaded progress, a recycling list of numbers, and a serialisable record. None is placed in the game's scenes.
#pragma once

#include "data/ids/AttackerID.h"
#include "data/ids/CommanderID.h"
#include "data/ids/RarityID.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/csv/TextAsset.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ostrabay {

class ProgressData;
class RecyclingList;

// One row of the CSV sample's users.
struct User {
    std::string Username;
    int Identifier = 0;
    std::string FirstName;
    std::string LastName;

    FIELDS(User, Username, Identifier, FirstName, LastName)
};

// When started, reads its first text (with a header and the delimiter found from it) and logs its rows, then its second
// text (one with empty lines), then reads the first into users. A text that cannot be read is logged and thrown on.
class CSVExample : public Component {
public:
    const std::vector<User>& users() const { return _users; }

protected:
    void OnStart() override;

private:
    TextAsset csvFile;
    TextAsset csvFileWithEmptyLines;
    std::vector<User> _users;

    FIELDS(CSVExample, csvFile, csvFileWithEmptyLines)
};

// Actions on the saved inventory, each logged; each answers whether it acted.
class GearDevTest : public Component {
public:
    bool CreateGear(const std::string& gearID, RarityID rarity = RarityID::Common);
    // The gears at these places of the inventory merged by the recipe that takes them.
    bool Merge(std::vector<int> indices = {0, 1, 2});
    bool Unmerge(int index);
    bool Equip(int index, int teamIndex);
    bool Unequip(int teamIndex, int slot);
    bool LevelUpSlot(DefenderClassID defenderClass, int slot);
};

// Holds the loaded progress, once there is one, for a developer to look at; its save action saves it.
class ProgressDataDevTest : public Component {
public:
    const ProgressData* data() const { return _data.lock().get(); }
    void Save();

protected:
    void OnUpdate() override;

private:
    std::weak_ptr<ProgressData> _data;
};

// A recycling list of the numbers 0 to 99, each on a row 200 units tall that shows its number.
class RecyclingListSample : public Component {
public:
    static constexpr int Count = 100;
    static constexpr float RowHeight = 200;

protected:
    void OnStart() override;

private:
    Ref<RecyclingList> _list;

    FIELDS(RecyclingListSample, _list)
};

// A sample record: a number for every raider kind, and one more.
struct DataSampleSub {
    std::map<AttackerID, int> numbers;
    int number = 30;

    FIELDS(DataSampleSub, numbers, number)
};

struct DataSample {
    DataSampleSub sub;

    // Every raider kind with a number below 100000 drawn from the game's random stream.
    static DataSample Make();

    FIELDS(DataSample, sub)
};

} // namespace ostrabay
