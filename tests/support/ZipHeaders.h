#pragma once
// Damaged ZIP archives for the readers' tests: the sizes that an entry's
// headers claim, rewritten in the bytes of a sound archive.
#include <cstdint>
#include <optional>
#include <string>

namespace bltest {

// The little-endian 16-bit field at `at`.
inline unsigned zipU16(const std::string& zip, size_t at)
{
    return unsigned(std::uint8_t(zip[at])) | unsigned(std::uint8_t(zip[at + 1])) << 8;
}

// Rewrites the compressed and the uncompressed size of the entry `name` in
// its local header and in the central directory (the fields left out stay).
// The bytes are unchanged when the entry is not found.
inline std::string zipWithClaimedSizes(std::string zip, const std::string& name,
                                       std::optional<std::uint32_t> compressed,
                                       std::optional<std::uint32_t> uncompressed)
{
    const auto put32 = [&zip](size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            zip[at + size_t(i)] = char((v >> (8 * i)) & 0xFF);
    };
    // signature, offset of the sizes, offset of the name length, offset of the name
    struct Header {
        const char* signature;
        size_t sizes, nameLength, nameAt;
    };
    for (const Header h : {Header{"PK\x03\x04", 18, 26, 30}, Header{"PK\x01\x02", 20, 28, 46}}) {
        for (size_t at = zip.find(h.signature); at != std::string::npos; at = zip.find(h.signature, at + 4)) {
            if (at + h.nameAt > zip.size())
                break;
            const size_t length = zipU16(zip, at + h.nameLength);
            if (zip.compare(at + h.nameAt, length, name) != 0 || length != name.size())
                continue;
            if (compressed)
                put32(at + h.sizes, *compressed);
            if (uncompressed)
                put32(at + h.sizes + 4, *uncompressed);
        }
    }
    return zip;
}

// Rewrites the length of the extra field in the local header of the entry
// `name` alone, so that the header no longer agrees with the central
// directory. The bytes are unchanged when the entry is not found.
inline std::string zipWithLocalExtraLength(std::string zip, const std::string& name, std::uint16_t length)
{
    for (size_t at = zip.find("PK\x03\x04"); at != std::string::npos && at + 30 <= zip.size();
         at = zip.find("PK\x03\x04", at + 4)) {
        const size_t nameLength = zipU16(zip, at + 26);
        if (nameLength == name.size() && zip.compare(at + 30, nameLength, name) == 0) {
            zip[at + 28] = char(length & 0xFF);
            zip[at + 29] = char(length >> 8);
        }
    }
    return zip;
}

}  // namespace bltest
