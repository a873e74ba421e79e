/*
 * Does the file and encryption work behind the saver templates, which need only these plain
 * functions. Saving passes JSON text through Seal to WriteFileText; loading runs ReadFileText and
 * then Unseal. A sealed file is the vector followed by the encrypted bytes, and both directions
 * must agree on that layout.
 */
#include "foundation/data/DataSavers.h"

#include "foundation/data/Cipher.h"

#include <array>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace ostrabay::detail {

namespace {

// Fixed for the build; it only has to differ from other programs'.
constexpr std::array<uint8_t, 32> Salt = {0x4f, 0x73, 0x74, 0x72, 0x61, 0x62, 0x61, 0x79, 0x9d, 0x21, 0x5c,
                                          0xe0, 0x37, 0x8a, 0x41, 0xb6, 0x02, 0xfe, 0x6b, 0x90, 0x13, 0xc7,
                                          0x58, 0x2d, 0xa4, 0x7e, 0x31, 0xd9, 0x66, 0x0b, 0xef, 0x85};
// Part of the key's derivation, like the salt: changing either makes files already written
// unreadable.
constexpr int Iterations = 1000;

Cipher::Bytes KeyFor(const std::string& password) {
    return Cipher::DeriveKey(password, Salt, Iterations, Cipher::KeyLength);
}

// Borrows the text's memory, so the string must outlive the span.
std::span<const uint8_t> AsBytes(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

} // namespace

std::string Seal(const std::string& password, const std::string& text) {
    // A fresh vector for each save makes equal texts seal to different bytes. A 20-byte text gives
    // 16 + 32 = 48 bytes.
    const Cipher::Bytes iv = Cipher::RandomBytes(Cipher::BlockLength);
    const Cipher::Bytes sealed = Cipher::EncryptAes256Cbc(KeyFor(password), iv, AsBytes(text));
    std::string file(iv.begin(), iv.end());
    file.append(sealed.begin(), sealed.end());
    return file;
}

std::string Unseal(const std::string& password, const std::string& sealed) {
    // Must come before the split below, as first() and subspan() require at least that many bytes.
    if (sealed.size() < Cipher::BlockLength)
        throw std::runtime_error("the encrypted file is cut short");
    const std::span<const uint8_t> bytes = AsBytes(sealed);
    const Cipher::Bytes plain = Cipher::DecryptAes256Cbc(KeyFor(password), bytes.first(Cipher::BlockLength),
                                                         bytes.subspan(Cipher::BlockLength));
    return std::string(plain.begin(), plain.end());
}

std::filesystem::path PathInDataFolder(const std::string& filename) {
    const std::filesystem::path name(filename);
    // "a/b" is caught by its parent path; "." and ".." have none and are compared by name.
    if (filename.empty() || name.has_parent_path() || name.is_absolute() || filename == "." || filename == "..")
        throw std::invalid_argument("a saver's file is a plain name in the data folder: " + filename);
    return Application::dataDirectory() / name;
}

void WriteFileText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    // Closing flushes the buffer, so a write that fails only then still shows in the check below.
    file.close();
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}

std::string ReadFileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

} // namespace ostrabay::detail
