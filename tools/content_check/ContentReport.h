// The problems that the content check finds, each with its file and place.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ostrabay {

struct ContentProblem {
    std::string file;
    int line = 0; // 0 when the place is not a line.
    std::string problem;

    std::string ToString() const;
    bool operator==(const ContentProblem&) const = default;
};

class ContentReport {
public:
    // A problem that several rules find is kept once.
    void Add(std::string file, int line, std::string problem);
    // Where the text `needle` first stands in the file, else 0.
    void AddAt(const std::string& file, std::string_view needle, std::string problem);

    // Something to be done that is no fault of the content as it stands, such as a term that waits for its
    // translation; it is printed but does not fail the check.
    void Note(std::string file, int line, std::string note);

    const std::vector<ContentProblem>& problems() const { return _problems; }
    const std::vector<ContentProblem>& notes() const { return _notes; }

private:
    std::vector<ContentProblem> _problems;
    std::vector<ContentProblem> _notes;
};

} // namespace ostrabay
