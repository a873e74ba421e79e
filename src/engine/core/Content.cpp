/*
 * Finds content by relative path in two layers: what was added or put during the run, and the
 * installed files, indexed on first use. Find asks the added layer first, so an entry there hides
 * an installed one of the same path, while List merges both. For files an index holds only the
 * location, so Read opens the file on each call, and a file created after its directory was
 * indexed is not found.
 */
#include "engine/core/Content.h"

#include "engine/core/Error.h"
#include "engine/core/Shared.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace ostrabay::Content {

namespace fs = std::filesystem;

namespace {

// A file on disk or, when that is empty, text in memory.
struct Source {
    std::string file;
    std::string text;
};

struct Index {
    void Add(const fs::path& directory) {
        std::error_code missing;
        // Joining with an empty name ends the path in a slash, which is counted too: under /a/b,
        // five characters are cut from /a/b/ui/tap.ogg to leave the key ui/tap.ogg.
        const size_t prefixLength = (directory / "").native().size();
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(directory, missing))
            if (entry.is_regular_file())
                sources[entry.path().native().substr(prefixLength)] = {entry.path().native(), {}};
    }

    std::map<std::string, Source, std::less<>> sources;
};

const Index& Installed() {
    static const Index installed = [] {
        Index index;
        std::error_code missing;
        // Each directory in "generated" is a root of its own, so its name is not part of the keys.
        // The error code lets a missing folder count as empty.
        for (const fs::directory_entry& generated : fs::directory_iterator(shareDirectory() / "generated", missing))
            index.Add(generated);
        // Added last, so these files replace generated ones of the same path.
        index.Add(shareDirectory() / "content");
        return index;
    }();
    return installed;
}

std::array<const Index*, 2> Layers() {
    return {&Shared<Index>(), &Installed()};
}

const Source* Find(std::string_view path) {
    for (const Index* layer : Layers())
        if (const auto found = layer->sources.find(path); found != layer->sources.end())
            return &found->second;
    return nullptr;
}

} // namespace

bool Exists(std::string_view path) {
    return Find(path) != nullptr;
}

std::string Read(std::string_view path) {
    const Source* source = Find(path);
    if (!source)
        throw ContentError(std::string(path), 0, "there is no such content file");
    // An empty file name marks text from Put, which may itself be empty.
    if (source->file.empty())
        return source->text;
    const std::ifstream stream(source->file, std::ios::binary);
    if (!stream)
        throw ContentError(std::string(path), 0, "the file cannot be read");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> List(std::string_view folder, std::string_view suffix) {
    // The slash keeps "ui" from matching "uikit/a.txt". An empty folder gives an empty prefix,
    // which matches every path.
    const std::string prefix = std::string(folder) + (folder.empty() || folder.ends_with('/') ? "" : "/");
    std::vector<std::string> paths;
    // The map is sorted, so paths with one prefix lie side by side and the walk can end at the
    // first that differs.
    for (const Index* layer : Layers())
        for (auto at = layer->sources.lower_bound(prefix); at != layer->sources.end() && at->first.starts_with(prefix);
             ++at)
            if (at->first.ends_with(suffix))
                paths.push_back(at->first);
    // A path in both layers was collected twice, and unique drops only neighbours, so sorting must
    // come first.
    std::ranges::sort(paths);
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

fs::path shareDirectory() {
    // Linux links /proc/self/exe to the running program: /opt/game/bin/run gives
    // /opt/game/share/ostrabay. An unreadable link throws.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "ostrabay";
}

void AddDirectory(const fs::path& directory) {
    Shared<Index>().Add(directory);
}

void Put(const std::string& path, std::string text) {
    // Replaces an added file of the same path, as a later AddDirectory would replace this text.
    Shared<Index>().sources[path] = {{}, std::move(text)};
}

} // namespace ostrabay::Content
