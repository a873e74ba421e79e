// content_check [--content DIR]...: checks everything under content/, with each DIR laid over it, and prints every
// problem as "file:line: problem". Exits with 1 when there is any.

#include "content_check/ContentRule.h"
#include "engine/Engine.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/TemporaryDirectory.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    using namespace ostrabay;
    CLI::App app("Checks the game's content.");
    std::vector<std::string> overlays;
    app.add_option("--content", overlays, "A folder laid over the content");
    CLI11_PARSE(app, argc, argv);

    TemporaryDirectory data;
    Engine engine(HostSettings{.dataDirectory = data.path()});
    Log::SetMinimumLevel(LogLevel::Error);
    for (const std::string& overlay : overlays) {
        Content::AddDirectory(overlay);
    }
    const ContentReport report = CheckContent();
    for (const ContentProblem& problem : report.problems()) {
        std::cerr << problem.ToString() << '\n';
    }
    if (!report.problems().empty()) {
        std::cerr << report.problems().size() << " problems in the content\n";
        return 1;
    }
    return 0;
}
