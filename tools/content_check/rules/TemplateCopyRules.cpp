// The window templates say each thing once: a run of lines written again, here or in another template, belongs in a
// part or a <repeat>. Lines are compared without their indentation and with every number as one, so that a copy
// whose ids or places were renumbered is still a copy.

#include "content_check/ContentRule.h"
#include "engine/core/Content.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"

#include <cctype>
#include <map>
#include <string>
#include <vector>

namespace ostrabay {
namespace {

// Shorter runs are the common shapes of a part's use, such as a button with its text.
constexpr size_t LongRun = 8;

struct Line {
    std::string text;
    int number = 0;
};

std::string Normalised(std::string_view line) {
    std::string text;
    for (size_t at = 0; at < line.size(); ++at) {
        if (!std::isdigit(static_cast<unsigned char>(line[at]))) {
            text += line[at];
            continue;
        }
        text += '#';
        while (at + 1 < line.size() && std::isdigit(static_cast<unsigned char>(line[at + 1])))
            ++at;
    }
    return text;
}

// Without blank lines and comments.
std::vector<Line> LinesOf(const std::string& path) {
    std::vector<Line> lines;
    bool inComment = false;
    int number = 0;
    const std::string text = Content::Read(path);
    for (const std::string_view raw : Strings::Split(text, '\n')) {
        ++number;
        const std::string_view line = Strings::Trim(raw);
        const bool startsComment = line.starts_with("<!--");
        if (inComment || startsComment) {
            inComment = line.find("-->") == std::string_view::npos;
            continue;
        }
        if (!line.empty())
            lines.push_back({Normalised(line), number});
    }
    return lines;
}

struct Place {
    std::string file;
    int line = 0;
    size_t index = 0;
};

void CheckRepeatedRuns(ContentReport& report) {
    std::map<std::string, Place> seen;
    for (const std::string& path : Content::List("ui", ".xml")) {
        const std::vector<Line> lines = LinesOf(path);
        for (size_t start = 0; start + LongRun <= lines.size(); ++start) {
            std::string run;
            for (size_t at = start; at < start + LongRun; ++at)
                run += lines[at].text + '\n';
            const auto [first, isNew] = seen.try_emplace(run, Place{path, lines[start].number, start});
            const Place& earlier = first->second;
            if (isNew || (earlier.file == path && start < earlier.index + LongRun))
                continue;
            report.Add(path, lines[start].number,
                       Format("these {0} lines repeat {1}:{2}; write them once, as a part or a <repeat>", LongRun,
                              earlier.file, earlier.line));
            start += LongRun - 1;
        }
    }
}

} // namespace

REGISTER_CONTENT_RULE("template copies", CheckRepeatedRuns);

} // namespace ostrabay
