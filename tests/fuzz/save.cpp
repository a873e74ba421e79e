// The player's record as the device keeps it, loaded as at start-up: its hash matches, so every text reaches the
// reader, which mends what it can and sets aside what it cannot.
#include "foundation/save/SaveFiles.h"
#include "foundation/save/VeskSave.h"
#include "fuzz/Harness.h"
#include "state/progress/ProgressData.h"

#include <map>

namespace {

using namespace ostrabay;

// The data folder in memory.
class MemoryFiles : public SaveFiles {
public:
    bool Exists(const std::filesystem::path& path) override { return _files.contains(path); }
    std::optional<std::string> Read(const std::filesystem::path& path) override {
        const auto found = _files.find(path);
        return found == _files.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    void Write(const std::filesystem::path& path, std::string_view text) override { _files[path] = text; }
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        _files[to] = _files.at(from);
        _files.erase(from);
    }
    void Remove(const std::filesystem::path& path) override { _files.erase(path); }
    void SyncDirectory(const std::filesystem::path&) override {}

private:
    std::map<std::filesystem::path, std::string> _files;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartEngine();
    const std::string text(fuzz::Text(data, size));
    auto files = std::make_unique<MemoryFiles>();
    files->Write(VeskSave::saveFilePath(), text);
    files->Write(VeskSave::hashCodePath(), VeskSave::GetHashCodeString(text));
    VeskSave::SetFiles(std::move(files));
    if (std::optional<ProgressData> loaded = VeskSave::Load<ProgressData>())
        loaded->RuntimeSetup();
    return 0;
}
