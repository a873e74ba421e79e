// A config as a designer writes it, content/config/NAME.json: the first line names the registered config, the rest is
// its JSON, read as the registry reads it.
#include "data/config/ConfigMember.h"
#include "engine/core/Error.h"
#include "engine/core/Serialize.h"
#include "fuzz/Harness.h"

#include <algorithm>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ostrabay;
    const std::string_view text = fuzz::Text(data, size);
    const size_t newline = std::min(text.find('\n'), text.size());
    const std::string_view name = text.substr(0, newline);
    const auto& members = ConfigMember::All();
    const auto member = std::ranges::find(members, name, &ConfigMember::file);
    if (member == members.end())
        return 0;
    const std::unique_ptr<void, void (*)(void*)> config(member->create(), member->destroy);
    const std::string file = "config/" + std::string(name) + ".json";
    try {
        ReadJson(Json::Parse(text.substr(std::min(newline + 1, text.size())), file), member->typed(config.get()),
                 JsonStyle::Authored, file);
    } catch (const ContentError&) {
    }
    return 0;
}
