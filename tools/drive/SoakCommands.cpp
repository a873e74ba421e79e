// The driver's command for long runs: the numbers that must come back to where they were once a battle is over, and,
// asked for, what the scenes hold, by name, to find what stayed behind.
#include "drive/DriveCommand.h"
#include "drive/Driver.h"
#include "engine/core/Error.h"
#include "engine/core/Object.h"
#include "engine/core/TaskState.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/pools/Poolable.h"

#include <fstream>
#include <map>

namespace ostrabay {
namespace {

// The resident memory of this process in kibibytes, from the kernel's own account; 0 where there is none.
long ResidentKibibytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stol(line.substr(line.find_first_not_of(" \t", 6)));
    return 0;
}

// Nodes by name and components by type, over every scene: where the count of objects went, when it grew.
// A pooled instance is parked switched off; one that is on is out of its pool.
void Census(const Node& node, std::map<std::string, int>& census) {
    ++census["node " + node.name()];
    if (node.GetComponent<Poolable>())
        ++census[(node.activeSelf() ? "pooled out " : "pooled parked ") + node.path()];
    for (const auto& component : node.components()) {
        const Component& each = *component;
        ++census[TypeName(typeid(each))];
    }
    for (const auto& child : node.children())
        Census(*child, census);
}

// Nodes and components in a tree.
int ObjectsIn(const Node& node) {
    int count = 1 + static_cast<int>(node.components().size());
    for (const auto& child : node.children())
        count += ObjectsIn(*child);
    return count;
}

// What the asset loader keeps of the templates that the game has needed so far: it grows the first time a battle
// plays an effect that none before it did, and only then.
int TemplateObjects() {
    for (const auto& child : Scene::persistent().children())
        if (child->name() == "Templates")
            return ObjectsIn(*child);
    return 0;
}

void Counts(Driver&, const DriveArguments& arguments, Json& answer) {
    arguments.ExpectCount(0, 1);
    if (arguments.size() == 1) {
        if (arguments.Word(0) != "census")
            throw DriveError("counts takes nothing or census");
        std::map<std::string, int> census;
        for (const Node* scene : Scene::all())
            Census(*scene, census);
        // What no scene holds: controllers, stat records, models and the like, by type.
        Object::ForEachLive([&](const Object& object) {
            if (!dynamic_cast<const Node*>(&object) && !dynamic_cast<const Component*>(&object))
                ++census["unplaced " + TypeName(typeid(object))];
        });
        Json each = Json::MakeObject();
        for (const auto& [name, count] : census)
            each.Set(name, count);
        answer.Set("census", std::move(each));
    }
    answer.Set("objects", Object::liveCount());
    answer.Set("templates", TemplateObjects());
    answer.Set("listeners", static_cast<int64_t>(EventDispatcher::ListenerCount()));
    answer.Set("tasks", TaskState::suspendedCount());
    answer.Set("tweens", Tween::activeCount());
    answer.Set("rss_kb", static_cast<int64_t>(ResidentKibibytes()));
}

} // namespace

REGISTER_DRIVE_COMMAND(counts, "counts", "[census]", Counts);

} // namespace ostrabay
