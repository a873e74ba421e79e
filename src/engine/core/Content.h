// The game's read-only files: what is under content/ and what the generators made, as one tree.
//
// Paths are relative to that tree ("ui/Notice.xml"). They are looked up in an index, never handed to the file system,
// so no text can reach outside it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ostrabay::Content {

bool Exists(std::string_view path);

// The file's bytes. Throws `ContentError` when it is missing or unreadable.
std::string Read(std::string_view path);

// The sorted paths of all files under `folder` ("" for all), at any depth, whose names end in `suffix`.
std::vector<std::string> List(std::string_view folder, std::string_view suffix = {});

// The installed folder that holds the content, found from the program's own place.
std::filesystem::path shareDirectory();

// These lay more files over the content until the engine goes; tests and tools use them.
void AddDirectory(const std::filesystem::path& directory);
void Put(const std::string& path, std::string text);

} // namespace ostrabay::Content
