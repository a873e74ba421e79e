// The access codes that, typed into the gift-code field, look the player up in the realm's operators' list. They
// are settings of the data folder (access.json), empty by default, so that no build carries them; never logged.
#pragma once

#include <filesystem>

namespace ostrabay::AccessCodes {

constexpr const char* FileName = "access.json";

// Into the game set-up; a damaged file is an error naming its line, and leaves the codes empty.
void Load(const std::filesystem::path& directory);

} // namespace ostrabay::AccessCodes
