// content_check [--content DIR]... [--rule NAME]... [--timings]: checks everything under content/, with each DIR laid
// over it, and prints every problem as "file:line: problem". Exits with 1 when there is any. Notes (terms that wait
// for their translation) go to the standard output and do not fail it.

#include "content_check/ContentRule.h"
#include "engine/Engine.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/TemporaryDirectory.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <iostream>

int main(int argc, char** argv) {
    using namespace ostrabay;
    CLI::App app("Checks the game's content.");
    std::vector<std::string> overlays;
    app.add_option("--content", overlays, "A folder laid over the content");
    std::vector<std::string> rules;
    app.add_option("--rule", rules, "Runs only this rule; by default every rule runs");
    bool showTimings = false;
    app.add_flag("--timings", showTimings, "Prints how long each rule took");
    CLI11_PARSE(app, argc, argv);

    TemporaryDirectory data;
    Engine engine(HostSettings{.dataDirectory = data.path()});
    Log::SetMinimumLevel(LogLevel::Error);
    for (const std::string& overlay : overlays) {
        Content::AddDirectory(overlay);
    }
    for (const std::string& rule : rules)
        if (std::ranges::none_of(ContentRule::All(), [&](const ContentRule& known) { return known.name == rule; })) {
            std::cerr << "there is no rule " << rule << '\n';
            return 2;
        }
    const std::vector<std::string_view> only(rules.begin(), rules.end());
    std::vector<RuleTiming> timings;
    const ContentReport report = CheckContent(only, &timings);
    if (showTimings)
        for (const RuleTiming& timing : timings)
            std::cerr << timing.rule << ": " << timing.seconds << " s\n";
    for (const ContentProblem& note : report.notes())
        std::cout << note.ToString() << '\n';
    for (const ContentProblem& problem : report.problems()) {
        std::cerr << problem.ToString() << '\n';
    }
    if (!report.problems().empty()) {
        std::cerr << report.problems().size() << " problems in the content\n";
        return 1;
    }
    return 0;
}
