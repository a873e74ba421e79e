// A fresh folder that is removed, with all it holds, when this object goes.
#pragma once

#include <filesystem>

namespace ostrabay {

class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace ostrabay
