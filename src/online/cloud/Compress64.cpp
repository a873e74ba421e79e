/*
 * Turns a record's text into compressed Base64 and back. Compress runs the bytes through zlib and
 * hands the result to EncodeBase64; Decompress takes the same path in reverse, starting with
 * DecodeBase64. No state outlasts a call. The two directions report failure differently: Compress
 * throws when zlib fails, while Decompress gives an empty optional for bad input.
 */
#include "online/cloud/Compress64.h"

#include <zlib.h>

#include <array>
#include <stdexcept>

namespace ostrabay::Compress64 {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// In zlib, 15 asks for the largest window (32 KB) and the added 16 selects the GZip wrapper. Both
// directions must use the same value: inflate set up this way refuses a plain zlib stream.
constexpr int GzipWindow = 15 + 16;
constexpr std::size_t Chunk = 16384;
// A save far larger than any real one is refused rather than filling the memory.
constexpr std::size_t LargestText = 64u << 20;

int ValueOf(char c) {
    const std::size_t at = Alphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

} // namespace

std::string EncodeBase64(std::string_view bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t left = bytes.size() - at;
        // The cast to uint8_t keeps a byte above 127 from being sign-extended over the rest of the
        // group. "M" (77) alone gives the indexes 19 and 16, then two pads: "TQ==".
        uint32_t group = static_cast<uint8_t>(bytes[at]) << 16;
        if (left > 1)
            group |= static_cast<uint8_t>(bytes[at + 1]) << 8;
        if (left > 2)
            group |= static_cast<uint8_t>(bytes[at + 2]);
        text += Alphabet[(group >> 18) & 63];
        text += Alphabet[(group >> 12) & 63];
        text += left > 1 ? Alphabet[(group >> 6) & 63] : '=';
        text += left > 2 ? Alphabet[group & 63] : '=';
    }
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t at = 0; at < text.size(); at += 4) {
        const bool last = at + 4 == text.size();
        std::array<int, 4> values{};
        int padding = 0;
        for (int index = 0; index < 4; ++index) {
            const char c = text[at + index];
            // Padding counts only in the last two places of the final group; anywhere else '='
            // falls through to ValueOf, which refuses it.
            if (c == '=' && last && index >= 2) {
                ++padding;
                values[index] = 0;
                continue;
            }
            // Once a pad is seen, only another pad may follow, so "TQ=A" is refused.
            if (padding > 0 || (values[index] = ValueOf(c)) < 0)
                return std::nullopt;
        }
        const uint32_t group = values[0] << 18 | values[1] << 12 | values[2] << 6 | values[3];
        bytes += static_cast<char>(group >> 16);
        if (padding < 2)
            bytes += static_cast<char>((group >> 8) & 255);
        if (padding < 1)
            bytes += static_cast<char>(group & 255);
    }
    return bytes;
}

std::string Compress(std::string_view json) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("cannot start compressing");
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(json.data()));
    stream.avail_in = static_cast<uInt>(json.size());
    std::string compressed;
    std::array<char, Chunk> buffer;
    int status = Z_OK;
    // With Z_FINISH, deflate returns Z_OK while it still needs room for output, so the buffer is
    // emptied and offered again until Z_STREAM_END or an error.
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
        stream.avail_out = static_cast<uInt>(buffer.size());
        status = deflate(&stream, Z_FINISH);
        compressed.append(buffer.data(), buffer.size() - stream.avail_out);
    }
    deflateEnd(&stream);
    if (status != Z_STREAM_END)
        throw std::runtime_error("cannot compress");
    return EncodeBase64(compressed);
}

std::optional<std::string> Decompress(std::string_view base64Compressed) {
    const std::optional<std::string> compressed = DecodeBase64(base64Compressed);
    if (!compressed || compressed->empty())
        return std::nullopt;
    z_stream stream{};
    if (inflateInit2(&stream, GzipWindow) != Z_OK)
        return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed->data()));
    stream.avail_in = static_cast<uInt>(compressed->size());
    std::string text;
    std::array<char, Chunk> buffer;
    int status = Z_OK;
    // The size is tested before each chunk, so the text can pass the limit by at most one chunk.
    // Stopping here leaves status at Z_OK, which the test below refuses. A cut-off stream ends the
    // loop too, as inflate reports an error once it can make no progress.
    while (status == Z_OK && text.size() <= LargestText) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
        stream.avail_out = static_cast<uInt>(buffer.size());
        status = inflate(&stream, Z_NO_FLUSH);
        text.append(buffer.data(), buffer.size() - stream.avail_out);
    }
    // Bytes left after the end of the stream also make the input invalid.
    const bool whole = status == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    return whole ? std::optional<std::string>(std::move(text)) : std::nullopt;
}

} // namespace ostrabay::Compress64
