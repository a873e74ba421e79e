// Savers that keep one object in a file in the data folder as JSON text, plainly or encrypted with a key bound to
// the device.
#pragma once

#include "engine/core/Application.h"
#include "engine/core/Serialize.h"

#include <filesystem>
#include <memory>
#include <string>

namespace ostrabay {

template <class T>
class IDataSaver {
public:
    virtual ~IDataSaver() = default;
    virtual void Save(const T& data) = 0;
    // False, leaving `data` empty, when there is no file.
    virtual bool Load(std::unique_ptr<T>& data) = 0;
    virtual void Delete() = 0;
};

// Failures throw and reach the caller.
template <class T>
class FileSaver : public IDataSaver<T> {
public:
    // A plain file name: it may not lead out of the data folder.
    explicit FileSaver(const std::string& filename) : m_Filename(PathInDataFolder(filename)) {}

    void Delete() override { std::filesystem::remove(m_Filename); }

    const std::filesystem::path& path() const { return m_Filename; }

protected:
    // The whole text, replacing the file's, and the whole text of the existing file.
    virtual void GetWriteStream(const std::string& text) { WriteFileText(m_Filename, text); }
    virtual std::string GetReadStream() { return ReadFileText(m_Filename); }

    static std::filesystem::path PathInDataFolder(const std::string& filename);
    static void WriteFileText(const std::filesystem::path& path, const std::string& text);
    static std::string ReadFileText(const std::filesystem::path& path);

    std::filesystem::path m_Filename;
};

template <class T>
class JsonSaver : public FileSaver<T> {
public:
    using FileSaver<T>::FileSaver;

    void Save(const T& data) override { this->GetWriteStream(ToJson(data)); }

    bool Load(std::unique_ptr<T>& data) override {
        data.reset();
        if (!std::filesystem::exists(this->m_Filename))
            return false;
        const std::string text = this->GetReadStream();
        if (!text.empty()) {
            data = std::make_unique<T>();
            ReadJson(Json::Parse(text, this->m_Filename.filename().string()), TypedOf(*data), JsonStyle::Stored,
                     this->m_Filename.filename().string());
        }
        return true;
    }
};

// The file holds a fresh 16-byte vector and then the AES-256-CBC text, under a key derived from the device's
// identifier. A file written on one device does not read on another.
template <class T>
class EncryptedJsonSaver : public JsonSaver<T> {
public:
    static constexpr int k_InitializationVectorLength = 16;
    static constexpr int k_KeyLength = 32;

    EncryptedJsonSaver(const std::string& filename, std::string deviceIdentifier)
        : JsonSaver<T>(filename), _password(std::move(deviceIdentifier)) {}

protected:
    void GetWriteStream(const std::string& text) override;
    std::string GetReadStream() override;

private:
    std::string _password;
};

namespace detail {
std::string Seal(const std::string& password, const std::string& text);
std::string Unseal(const std::string& password, const std::string& sealed);
} // namespace detail

template <class T>
void EncryptedJsonSaver<T>::GetWriteStream(const std::string& text) {
    this->WriteFileText(this->m_Filename, detail::Seal(_password, text));
}

template <class T>
std::string EncryptedJsonSaver<T>::GetReadStream() {
    return detail::Unseal(_password, this->ReadFileText(this->m_Filename));
}

namespace detail {
std::filesystem::path PathInDataFolder(const std::string& filename);
void WriteFileText(const std::filesystem::path& path, const std::string& text);
std::string ReadFileText(const std::filesystem::path& path);
} // namespace detail

template <class T>
std::filesystem::path FileSaver<T>::PathInDataFolder(const std::string& filename) {
    return detail::PathInDataFolder(filename);
}

template <class T>
void FileSaver<T>::WriteFileText(const std::filesystem::path& path, const std::string& text) {
    detail::WriteFileText(path, text);
}

template <class T>
std::string FileSaver<T>::ReadFileText(const std::filesystem::path& path) {
    return detail::ReadFileText(path);
}

} // namespace ostrabay
