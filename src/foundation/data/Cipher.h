// The cryptography of the encrypted saver: AES-256 in CBC mode with PKCS#7 padding, and PBKDF2 with HMAC-SHA1.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace ostrabay::Cipher {

using Bytes = std::vector<uint8_t>;

inline constexpr size_t KeyLength = 32;
inline constexpr size_t BlockLength = 16;

Bytes DeriveKey(std::string_view password, std::span<const uint8_t> salt, int iterations, size_t length);
// `key` holds 32 bytes and `iv` 16.
Bytes EncryptAes256Cbc(std::span<const uint8_t> key, std::span<const uint8_t> iv, std::span<const uint8_t> plain);
// Throws `std::runtime_error` for a wrong key or damaged bytes.
Bytes DecryptAes256Cbc(std::span<const uint8_t> key, std::span<const uint8_t> iv, std::span<const uint8_t> sealed);
// From the system's cryptographic generator.
Bytes RandomBytes(size_t count);

} // namespace ostrabay::Cipher
