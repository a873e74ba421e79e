/*
 * Collects problems and notes in the order they are added. A problem is dropped when its file,
 * line and text all equal an earlier one, while notes are kept even when repeated. AddAt finds the
 * line and hands over to Add, so the same filter applies.
 */
#include "content_check/ContentReport.h"

#include "engine/core/Content.h"

#include <algorithm>

namespace ostrabay {

std::string ContentProblem::ToString() const {
    return line > 0 ? file + ":" + std::to_string(line) + ": " + problem : file + ": " + problem;
}

void ContentReport::Add(std::string file, int line, std::string problem) {
    ContentProblem added{std::move(file), line, std::move(problem)};
    if (std::ranges::none_of(_problems, [&](const ContentProblem& each) { return each == added; }))
        _problems.push_back(std::move(added));
}

void ContentReport::Note(std::string file, int line, std::string note) {
    _notes.push_back({std::move(file), line, std::move(note)});
}

void ContentReport::AddAt(const std::string& file, std::string_view needle, std::string problem) {
    int line = 0;
    if (Content::Exists(file)) {
        const std::string text = Content::Read(file);
        if (const size_t at = text.find(needle); at != std::string::npos) {
            line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
        }
    }
    Add(file, line, std::move(problem));
}

} // namespace ostrabay
