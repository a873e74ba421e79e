/*
 * `mkdtemp` fills in the X's within the pattern's own buffer and creates the folder in the same
 * step, so the name cannot be taken in between.
 */
#include "engine/core/TemporaryDirectory.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace ostrabay {

TemporaryDirectory::TemporaryDirectory() {
    std::string pattern = std::filesystem::temp_directory_path() / "ostrabay-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "cannot create " + pattern);
    _path = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    // A failed removal is ignored, as a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace ostrabay
