// Content files built byte by byte for the tests: a little-endian byte builder, the fixed
// header with its check block and random block, a directory over tag payloads, and the header
// and contents payloads.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectRecord.h"
#include "foundation/CDV_BitStream.h"
#include "foundation/CDV_Crypto.h"

namespace digitest {

struct Bytes
{
    std::vector<uint8_t> b;

    Bytes& u8(uint32_t v)
    {
        b.push_back(static_cast<uint8_t>(v));
        return *this;
    }
    Bytes& u16(uint32_t v) { return u8(v).u8(v >> 8); }
    Bytes& u32(uint32_t v) { return u16(v).u16(v >> 16); }
    Bytes& raw(const std::string& s)
    {
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    Bytes& raw(const std::vector<uint8_t>& v)
    {
        b.insert(b.end(), v.begin(), v.end());
        return *this;
    }
    Bytes& str8(const std::string& s) { return u8(static_cast<uint32_t>(s.size())).raw(s); }
    Bytes& str16(const std::string& s) { return u16(static_cast<uint32_t>(s.size())).raw(s); }
    Bytes& fill(size_t n, uint8_t v)
    {
        b.insert(b.end(), n, v);
        return *this;
    }
    size_t size() const { return b.size(); }
};

inline uint32_t U32At(const std::vector<uint8_t>& b, size_t at)
{
    return uint32_t(b[at]) | (uint32_t(b[at + 1]) << 8) | (uint32_t(b[at + 2]) << 16) | (uint32_t(b[at + 3]) << 24);
}

inline uint16_t U16At(const std::vector<uint8_t>& b, size_t at)
{
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

// What goes into a hand-made file.
struct FileSpec
{
    std::string lead;                 // bytes before the signature
    std::string signature = "DVRIM";
    uint32_t contentId = 4711;
    uint32_t secondId = 9;
    uint32_t category = 0;
    uint16_t price = 3;
    uint32_t itemFlags = 0;
    uint8_t collection = 1;
    uint8_t kind = 0;
    uint8_t sizeCode = 1;
    uint32_t contentFlags = 0x40;
    uint16_t checkValue = 321;
    bool spoilDigest = false;
    int64_t checkBytes = 32;          // bytes of the digest actually written
    int64_t randomBytes = -1;         // -1: as the size code says
    // Tags in directory order: type and payload; data offsets follow one another.
    std::vector<std::pair<uint8_t, std::vector<uint8_t>>> tags;
};

inline std::vector<uint8_t> CheckDigest(uint32_t id, uint16_t check, uint32_t category)
{
    char text[64];
    const int n = std::snprintf(text, sizeof text, "%d%d%d", static_cast<int32_t>(id), static_cast<int32_t>(check),
                                static_cast<int32_t>(category));
    std::vector<uint8_t> digest;
    Sha256Digest(text, static_cast<size_t>(n), digest);
    return digest;
}

inline int64_t RandomBytesFor(int sizeCode)
{
    return sizeCode == 1 ? 64 : sizeCode == 2 ? 128 : sizeCode == 3 ? 256 : 0;
}

inline std::vector<uint8_t> BuildFile(const FileSpec& f)
{
    Bytes out;
    out.raw(f.lead).raw(f.signature).u16(1).u16(0).u32(f.contentId).u32(f.secondId).u32(f.category);
    out.u16(f.price).u32(f.itemFlags).u8(f.collection).u8(f.kind);
    if (f.itemFlags & 4)
        out.str8("SKU-1");
    if (f.itemFlags & 8)
        out.u16(10).u16(20).u16(30);
    out.u8(0).u8(f.sizeCode).u32(f.contentFlags).u32(0x01020304);
    if (f.contentFlags & 0x40) {
        out.u16(f.checkValue);
        std::vector<uint8_t> digest = CheckDigest(f.contentId, f.checkValue, f.category);
        if (f.spoilDigest)
            digest[5] ^= 0x40;
        digest.resize(static_cast<size_t>(f.checkBytes));
        out.raw(digest);
        if (f.checkBytes < 32)
            return out.b;
    }
    const int64_t random = f.randomBytes >= 0 ? f.randomBytes : RandomBytesFor(f.sizeCode);
    out.fill(static_cast<size_t>(random), 0x5C);
    if (f.randomBytes >= 0 && f.randomBytes < RandomBytesFor(f.sizeCode))
        return out.b;
    out.u16(static_cast<uint32_t>(2 + 9 * f.tags.size())).u16(static_cast<uint32_t>(f.tags.size()));
    uint32_t offset = 0;
    for (const auto& tag : f.tags) {
        out.u8(tag.first).u32(offset).u32(static_cast<uint32_t>(tag.second.size()));
        offset += static_cast<uint32_t>(tag.second.size());
    }
    for (const auto& tag : f.tags)
        out.raw(tag.second);
    return out.b;
}

// A header payload with the given texts, no keywords, value 1, two stamps, seed and header value.
inline std::vector<uint8_t> HeaderPayload(const std::string& title, const std::string& artist, uint32_t seed = 77,
                                          const std::vector<std::string>& keywords = {})
{
    Bytes p;
    p.str8(title).str8(artist).str8("Flowers").str16("Two lines");
    p.u8(static_cast<uint32_t>(keywords.size()));
    for (const std::string& k : keywords)
        p.str8(k);
    p.u16(1);
    p.u8(3).u8(14).u16(2021).u8(9).u8(26);
    p.u8(12).u8(31).u16(2022).u8(23).u8(59);
    p.u32(seed).u16(96);
    return p.b;
}

// A contents payload holding the object's record (written with the seed) and optional
// thumbnail bytes; the record is padded with `padding` bytes of 0.
inline std::vector<uint8_t> ContentsPayload(const std::string& name, CDV_VrimObject* object, uint32_t seed,
                                            uint32_t flags, const std::vector<uint8_t>& thumbnail = {},
                                            int thumbnailType = 3, size_t padding = 8)
{
    Bytes pre;
    pre.u32(0xAABBCCDDu).str8(name).u8(static_cast<uint32_t>(thumbnailType)).u16(100).u16(100);
    pre.u32(static_cast<uint32_t>(thumbnail.size())).raw(thumbnail);
    Bytes p;
    p.u32(static_cast<uint32_t>(pre.size())).raw(pre.b);
    p.u32(flags).u32(0).u8(object ? static_cast<uint32_t>(object->m_nKind) : 0u);
    if (!object) {
        p.u32(0);
        return p.b;
    }
    CDV_BitStreamLittleEndian record;
    WriteObjectRecord(object, record, seed);
    std::vector<uint8_t> data(record.GetBuffer(), record.GetBuffer() + record.GetByteSize());
    data.insert(data.end(), padding, 0);
    p.u32(static_cast<uint32_t>(data.size())).raw(data);
    return p.b;
}

// An extra-contents payload over ready item payloads.
inline std::vector<uint8_t> ExtraPayload(const std::string& name, const std::vector<std::vector<uint8_t>>& items)
{
    Bytes p;
    p.u32(0).str8(name).u16(static_cast<uint32_t>(items.size()));
    for (const auto& item : items)
        p.u32(static_cast<uint32_t>(item.size()));
    for (const auto& item : items)
        p.raw(item);
    return p.b;
}

}  // namespace digitest
