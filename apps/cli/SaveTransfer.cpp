/*
 * Turns a save's text into one pasteable line and back. Encoding compresses, writes the bytes in
 * base64 and puts the prefix and version in front. Decoding undoes this in reverse, checking the
 * prefix, then the version, then the base64, then the compressed data, and the first check that
 * fails supplies the error. Whether the text is a loadable save is not judged here; that is left
 * to the caller.
 */
#include "apps/cli/SaveTransfer.hpp"

#include <zlib.h>

#include <array>
#include <charconv>
#include <optional>
#include <string_view>

namespace Brawnex::Cli {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Three bytes become four digits of six bits, and a short last group is filled with '='. "Ma"
// gives the digits 19, 22 and 4, so "TWE=", and "M" alone gives "TQ==".
std::string Base64(const std::string& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for inputs shorter than two
    // bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        // Without the unsigned casts, a byte of 0x80 or more could be sign-extended and spoil the
        // bits of its neighbours.
        const auto n = (static_cast<unsigned char>(bytes[i]) << 16) |
                       (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                       static_cast<unsigned char>(bytes[i + 2]);
        for (int shift : {18, 12, 6, 0}) {
            out.push_back(kAlphabet[static_cast<std::size_t>((n >> shift) & 63)]);
        }
    }
    if (const std::size_t rest = bytes.size() - i; rest > 0) {
        auto n = static_cast<unsigned char>(bytes[i]) << 16;
        if (rest == 2) {
            n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        }
        out.push_back(kAlphabet[static_cast<std::size_t>((n >> 18) & 63)]);
        out.push_back(kAlphabet[static_cast<std::size_t>((n >> 12) & 63)]);
        out.push_back(rest == 2 ? kAlphabet[static_cast<std::size_t>((n >> 6) & 63)] : '=');
        out.push_back('=');
    }
    return out;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::array<int, 256> value{};
    // -1 marks a character outside the alphabet. '=' is one of these, so padding in a wrong place
    // fails the digit check below.
    value.fill(-1);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
        value[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
    }
    // An empty text passes and decodes to no bytes; Inflate then refuses it as cut short.
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        int digits[4];
        int padding = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[i + static_cast<std::size_t>(k)];
            // Padding only at the very end, and only in the last two places.
            if (c == '=' && i + 4 == text.size() && k >= 2) {
                digits[k] = 0;
                ++padding;
                continue;
            }
            // A digit after padding is refused, as in "TQ=E".
            if (padding > 0) {
                return std::nullopt;
            }
            digits[k] = value[static_cast<unsigned char>(c)];
            if (digits[k] < 0) {
                return std::nullopt;
            }
        }
        const int n = (digits[0] << 18) | (digits[1] << 12) | (digits[2] << 6) | digits[3];
        out.push_back(static_cast<char>((n >> 16) & 0xFF));
        // Each '=' drops one byte: "TWE=" yields two bytes and "TQ==" one.
        if (padding < 2) {
            out.push_back(static_cast<char>((n >> 8) & 0xFF));
        }
        if (padding < 1) {
            out.push_back(static_cast<char>(n & 0xFF));
        }
    }
    return out;
}

// Unpacks at most `limit` bytes; nothing when the data is not zlib, is cut
// short, or unpacks to more.
std::optional<std::string> Inflate(const std::string& packed, std::size_t limit,
                                   std::string& reason) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        reason = "cannot start unpacking";
        return std::nullopt;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    std::string out;
    std::array<char, 16384> chunk{};
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) {
            break;
        }
        out.append(chunk.data(), chunk.size() - stream.avail_out);
        // Checked after each chunk, so the output passes the limit by at most 16384 bytes before
        // unpacking stops. This exit leaves the loop early and has to release the stream itself.
        if (out.size() > limit) {
            inflateEnd(&stream);
            reason = "it unpacks to more than " + std::to_string(limit >> 20) + " MiB";
            return std::nullopt;
        }
        // Spare room in the chunk shows that zlib has nothing more to give. With a full chunk it
        // may still hold output, so the loop goes round again even when the input is used up.
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) {
            status = Z_BUF_ERROR;  // the input ended before the data did
        }
    }
    inflateEnd(&stream);
    // Input left over after the end of the stream is refused too, not ignored.
    if (status != Z_STREAM_END || stream.avail_in != 0) {
        reason = "the packed save is damaged or cut short";
        return std::nullopt;
    }
    return out;
}

}  // namespace

std::string EncodeSaveTransfer(const std::string& saveText) {
    // size goes in as the room available, the worst case for this length, and comes back as the
    // bytes actually used, hence the resize.
    uLongf size = compressBound(static_cast<uLong>(saveText.size()));
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
              reinterpret_cast<const Bytef*>(saveText.data()), static_cast<uLong>(saveText.size()),
              Z_BEST_COMPRESSION);
    packed.resize(size);
    return kSaveTransferPrefix + std::to_string(kSaveTransferVersion) + ":" + Base64(packed);
}

Platform::Result<std::string> DecodeSaveTransfer(const std::string& line) {
    std::string_view text(line);
    // Only the end is trimmed, for the newline a file or a paste brings along. A space in front
    // makes the prefix check fail.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
        text.remove_suffix(1);
    }
    const std::string_view prefix(kSaveTransferPrefix);
    if (text.substr(0, prefix.size()) != prefix) {
        return Platform::Error{
            {}, "not an exported save (it does not start with \"" + std::string(prefix) + "\")"};
    }
    text.remove_prefix(prefix.size());
    const auto colon = text.find(':');
    int version = 0;
    // With no colon, find gives npos, and the min keeps the range inside the text.
    const auto [end, ec] =
        std::from_chars(text.data(), text.data() + std::min(colon, text.size()), version);
    // The number must run right up to the colon, so "1x:" and ":" are both refused. The npos test
    // comes first so that data() + colon is not formed without a colon.
    if (colon == std::string_view::npos || ec != std::errc{} || end != text.data() + colon) {
        return Platform::Error{{}, "the export's version is missing"};
    }
    if (version != kSaveTransferVersion) {
        return Platform::Error{{},
                               "an export of version " + std::to_string(version) +
                                   "; this build reads version " +
                                   std::to_string(kSaveTransferVersion)};
    }
    const auto packed = FromBase64(text.substr(colon + 1));
    if (!packed) {
        return Platform::Error{{}, "the text after the version is not base64"};
    }
    std::string reason;
    if (auto saveText = Inflate(*packed, kMaxUnpackedSaveBytes, reason)) {
        return std::move(*saveText);
    }
    return Platform::Error{{}, reason};
}

}  // namespace Brawnex::Cli
