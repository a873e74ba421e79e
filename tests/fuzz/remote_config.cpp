// The live settings fetched from the realm: an object of keys, of which the game reads the new version and the
// calendar of events, each entry of which is checked before an event runs.
#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/Serialize.h"
#include "events/calendar/BaseEventData.h"
#include "fuzz/Harness.h"
#include "online/config/GameRemoteConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ostrabay;
    Json root;
    try {
        root = Json::Parse(fuzz::Text(data, size), "config/remote");
    } catch (const ContentError&) {
        return 0;
    }
    if (root.kind != Json::Kind::Object)
        return 0;
    for (size_t index = 0; index < root.keys.size(); ++index) {
        const Json& value = root.items[index];
        const std::string text = value.kind == Json::Kind::String ? value.text : value.Dump();
        try {
            if (root.keys[index] == GameRemoteConfig::NewVersionKey)
                (void)FromJson<NewVersion>(text, JsonStyle::Stored, GameRemoteConfig::NewVersionKey);
            if (root.keys[index] != GameRemoteConfig::EventsKey)
                continue;
            const Json list = Json::Parse(text, "the event calendar");
            if (list.kind != Json::Kind::Array)
                continue;
            for (const Json& item : list.items) {
                BaseEventData entry;
                std::string error;
                if (BaseEventData::FromJson(item, entry, error))
                    entry.Init(1799064000);
            }
        } catch (const ContentError&) {
        }
    }
    return 0;
}
