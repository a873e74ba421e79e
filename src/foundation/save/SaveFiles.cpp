/*
 * Carries out the save store's file operations with POSIX calls and turns their failures into
 * exceptions naming the action, the path and the system's reason. Write and SyncDirectory hold
 * their descriptor in a FileHandle, which closes it even when a step throws.
 */
#include "foundation/save/SaveFiles.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

namespace ostrabay {

namespace {

// Reads errno, so nothing that may change it belongs between the failing call and this one.
[[noreturn]] void Fail(std::string_view action, const std::filesystem::path& path) {
    throw std::runtime_error(std::string(action) + " " + path.string() + ": " + std::strerror(errno));
}

// Closes on every way out.
class FileHandle {
public:
    FileHandle(const std::filesystem::path& path, int flags) : _fd(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        if (_fd < 0)
            Fail("cannot open", path);
    }
    FileHandle(const FileHandle&) = delete;
    ~FileHandle() {
        if (_fd >= 0)
            ::close(_fd);
    }

    int fd() const { return _fd; }

    void Close(const std::filesystem::path& path) {
        // The member is cleared before closing, so the destructor does not close the same
        // descriptor again when Fail throws.
        const int fd = std::exchange(_fd, -1);
        if (::close(fd) != 0)
            Fail("cannot close", path);
    }

private:
    int _fd;
};

} // namespace

bool DiskSaveFiles::Exists(const std::filesystem::path& path) {
    std::error_code error;
    // An error during the check gives false instead of an exception.
    return std::filesystem::exists(path, error);
}

std::optional<std::string> DiskSaveFiles::Read(const std::filesystem::path& path) {
    if (!Exists(path))
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        Fail("cannot read", path);
    std::ostringstream text;
    text << file.rdbuf();
    // Tests the file and not the text stream: inserting an empty buffer sets the fail bit on the
    // text stream, yet an empty file is a valid, empty result.
    if (file.bad())
        Fail("cannot read", path);
    return std::move(text).str();
}

void DiskSaveFiles::Write(const std::filesystem::path& path, std::string_view text) {
    FileHandle file(path, O_WRONLY | O_CREAT | O_TRUNC);
    while (!text.empty()) {
        const ssize_t written = ::write(file.fd(), text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            Fail("cannot write", path);
        // A write may take only part of the text: if 6 of 10 bytes were taken, the next round
        // writes the other 4.
        text.remove_prefix(static_cast<size_t>(written));
    }
    if (::fsync(file.fd()) != 0)
        Fail("cannot sync", path);
    // Closed explicitly because the destructor ignores a failing close.
    file.Close(path);
}

void DiskSaveFiles::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0)
        Fail("cannot rename", from);
}

void DiskSaveFiles::Remove(const std::filesystem::path& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        Fail("cannot remove", path);
}

void DiskSaveFiles::SyncDirectory(const std::filesystem::path& folder) {
    FileHandle directory(folder, O_RDONLY | O_DIRECTORY);
    if (::fsync(directory.fd()) != 0)
        Fail("cannot sync", folder);
    directory.Close(folder);
}

} // namespace ostrabay
