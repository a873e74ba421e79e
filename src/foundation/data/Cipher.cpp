/*
 * Wraps OpenSSL's key derivation, AES-256-CBC and random generator in functions that return byte
 * vectors. Encryption and decryption share Run, which differs only by a flag. An OpenSSL call that
 * reports failure becomes a std::runtime_error, so no partial result reaches the caller.
 */
#include "foundation/data/Cipher.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace ostrabay::Cipher {

namespace {

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

Bytes Run(bool encrypt, std::span<const uint8_t> key, std::span<const uint8_t> iv, std::span<const uint8_t> input) {
    // OpenSSL gets bare pointers and reads the lengths that the cipher implies, so shorter spans
    // would be read past their end.
    if (key.size() != KeyLength || iv.size() != BlockLength)
        throw std::invalid_argument("AES-256-CBC takes a 32-byte key and a 16-byte vector");
    const Context context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!context ||
        EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        throw std::runtime_error("the cipher cannot start");
    // Padding adds 1 to 16 bytes, so one extra block is always enough: 20 bytes encrypt to 32, and
    // 16 also to 32.
    Bytes output(input.size() + BlockLength);
    int written = 0, finished = 0;
    // Final writes the last block behind what Update wrote; when decrypting, it also fails on
    // malformed padding.
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + written, &finished) != 1)
        throw std::runtime_error(encrypt ? "the cipher failed" : "the data does not decrypt with this key");
    // Drops the spare room, and after decryption the padding too.
    output.resize(static_cast<size_t>(written + finished));
    return output;
}

} // namespace

Bytes DeriveKey(std::string_view password, std::span<const uint8_t> salt, int iterations, size_t length) {
    Bytes key(length);
    if (PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt.data(),
                               static_cast<int>(salt.size()), iterations, static_cast<int>(length), key.data()) != 1)
        throw std::runtime_error("the key cannot be derived");
    return key;
}

Bytes EncryptAes256Cbc(std::span<const uint8_t> key, std::span<const uint8_t> iv, std::span<const uint8_t> plain) {
    return Run(true, key, iv, plain);
}

Bytes DecryptAes256Cbc(std::span<const uint8_t> key, std::span<const uint8_t> iv, std::span<const uint8_t> sealed) {
    return Run(false, key, iv, sealed);
}

Bytes RandomBytes(size_t count) {
    Bytes bytes(count);
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1)
        throw std::runtime_error("no random bytes to be had");
    return bytes;
}

} // namespace ostrabay::Cipher
