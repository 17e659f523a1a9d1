// Builds GSD files byte by byte: the signature, the 28 header words, then records.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace gsdtest {

// Appends bytes in the order of the calls, and each call answers the builder itself so that
// records can be chained. Nothing is checked, which lets tests write broken or unfinished files on
// purpose. A record is attribute, class, value type and count, then the values.
class GsdBytes
{
public:
    GsdBytes()
    {
        // 16 signature bytes and 28 words of 4 zero bytes, 128 in all. Records start right after
        // them.
        m_bytes = "GRAPHTEC PRT&CUT";
        m_bytes.append(112, '\0');
    }
    const std::string& Str() const { return m_bytes; }

    GsdBytes& Raw(std::initializer_list<uint8_t> bytes)
    {
        for (uint8_t b : bytes)
            m_bytes.push_back(static_cast<char>(b));
        return *this;
    }
    GsdBytes& I32(int32_t v)
    {
        // Shifting is done on the unsigned value, so negative numbers work too: -5 is written as
        // FB FF FF FF, low byte first.
        for (int i = 0; i < 4; ++i)
            m_bytes.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
        return *this;
    }
    GsdBytes& U16(uint16_t v) { return Raw({static_cast<uint8_t>(v & 0xFF), static_cast<uint8_t>(v >> 8)}); }
    GsdBytes& Double(double v)
    {
        // Takes the bits of the double unchanged; the shifts then write the low byte first,
        // whatever the byte order of the machine.
        uint64_t bits = 0;
        std::memcpy(&bits, &v, 8);
        for (int i = 0; i < 8; ++i)
            m_bytes.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
        return *this;
    }
    // A record with the count byte as its one integer (value type 0).
    GsdBytes& Int(uint8_t attribute, uint8_t cls, uint8_t value) { return Raw({attribute, cls, 0, value}); }
    // A record of 32-bit integers (value type 3).
    GsdBytes& Ints(uint8_t attribute, uint8_t cls, std::vector<int32_t> values)
    {
        // The count is a single byte, so keep to 255 values at most.
        Raw({attribute, cls, 3, static_cast<uint8_t>(values.size())});
        for (int32_t v : values)
            I32(v);
        return *this;
    }
    // A record of doubles (value type 4).
    GsdBytes& Reals(uint8_t attribute, uint8_t cls, std::vector<double> values)
    {
        Raw({attribute, cls, 4, static_cast<uint8_t>(values.size())});
        for (double v : values)
            Double(v);
        return *this;
    }
    GsdBytes& Text(uint8_t attribute, uint8_t cls, const std::string& text)
    {
        // Value type 5: the count is the length in bytes, and no terminating zero is written.
        Raw({attribute, cls, 5, static_cast<uint8_t>(text.size())});
        m_bytes += text;
        return *this;
    }
    // Shape records (class 4).
    GsdBytes& Begin() { return Int(0, 4, 0); }
    GsdBytes& Kind(uint8_t kind) { return Int(1, 4, kind); }
    GsdBytes& Point(double x, double y) { return Reals(10, 4, {x, y}); }
    GsdBytes& Closed(bool closed) { return Int(22, 4, closed ? 1 : 0); }
    // Must come before the points it is meant for, as y is turned about the height known when a
    // point is read.
    GsdBytes& PageSize(double w, double h) { return Reals(3, 3, {w, h}); }

private:
    std::string m_bytes;
};

}  // namespace gsdtest
