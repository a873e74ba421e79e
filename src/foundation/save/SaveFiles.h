// The file operations of the save store, one seam so that a test can make any of them fail or stop the process.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ostrabay {

// Each operation throws `std::runtime_error` when it fails.
class SaveFiles {
public:
    virtual ~SaveFiles() = default;

    virtual bool Exists(const std::filesystem::path& path) = 0;
    // None when the file is missing.
    virtual std::optional<std::string> Read(const std::filesystem::path& path) = 0;
    // Replaces the file's content and syncs it to disk before it returns.
    virtual void Write(const std::filesystem::path& path, std::string_view text) = 0;
    // Replaces `to` at once.
    virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // Nothing for a missing file.
    virtual void Remove(const std::filesystem::path& path) = 0;
    // Makes the folder's renames and removals durable.
    virtual void SyncDirectory(const std::filesystem::path& folder) = 0;
};

// The device's own files.
class DiskSaveFiles : public SaveFiles {
public:
    bool Exists(const std::filesystem::path& path) override;
    std::optional<std::string> Read(const std::filesystem::path& path) override;
    void Write(const std::filesystem::path& path, std::string_view text) override;
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void Remove(const std::filesystem::path& path) override;
    void SyncDirectory(const std::filesystem::path& folder) override;
};

} // namespace ostrabay
