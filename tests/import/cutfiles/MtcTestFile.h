// Builds MTC files byte by byte: signature, version, header, pages, layers and shapes.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace mtctest {

class MtcBytes
{
public:
    std::string bytes;
    int version = 4;
    // The texture block of the next shape (version 4 and later): picture bytes, rotate, scale
    // and origin; none while the picture is empty.
    std::string texture;
    float textureRotate = 0, textureScale = 1, textureX = 0, textureY = 0;

    MtcBytes& U8(int v)
    {
        bytes.push_back(static_cast<char>(v));
        return *this;
    }
    MtcBytes& Zeros(int n)
    {
        bytes.append(static_cast<size_t>(n), '\0');
        return *this;
    }
    MtcBytes& I32(int64_t v)
    {
        for (int i = 0; i < 4; ++i)
            U8(static_cast<int>((static_cast<uint64_t>(v) >> (8 * i)) & 0xFF));
        return *this;
    }
    MtcBytes& F32(float v)
    {
        uint32_t b = 0;
        std::memcpy(&b, &v, 4);
        return I32(static_cast<int64_t>(b));
    }
    MtcBytes& Short(const std::string& s)
    {
        Zeros(3).U8(static_cast<int>(s.size()));
        for (char c : s)
            U8(c).U8(0);
        return *this;
    }
    // Signature, version and a header with `pages` pages (versions 2, 4 and 6).
    MtcBytes& Header(int v, int64_t pages)
    {
        version = v;
        bytes += "MTC";
        U8(v);
        if (v <= 2)
            return Zeros(32).Zeros(4).Zeros(28).Zeros(64);
        if (v == 4)
            return Zeros(44).Zeros(4).Zeros(28).Zeros(64).I32(0).I32(0).I32(pages);
        // Version 6 with one embedded file "../evil.txt" of three bytes.
        Zeros(112).I32(0).Zeros(4).Zeros(28).Zeros(64).I32(0).I32(1);
        Short("../evil.txt").I32(3).U8('a').U8('b').U8('c');
        return I32(0).I32(0).I32(pages);
    }
    MtcBytes& Page(int layers) { return I32(0).Short("page").I32(0).I32(layers); }
    MtcBytes& Layer(const std::string& name, int shapes, bool visible = true)
    {
        return I32(visible ? 1 : 0).I32(0).Short(name).I32(0).I32(shapes);
    }
    // A shape of the given point types and points (x, y pairs), colour and optional dashes.
    MtcBytes& Shape(const std::string& name, const std::vector<int>& types, const std::vector<float>& points,
                    int64_t color = 0, const std::vector<float>& dashes = {}, int dashCount = -1)
    {
        Short(name).I32(0).I32(0).I32(0).I32(color).I32(0);
        I32(static_cast<int64_t>(types.size()));
        for (int t : types)
            U8(t);
        for (float p : points)
            F32(p);
        if (version >= 4 && !texture.empty())
        {
            F32(textureRotate).F32(textureScale).I32(0).Short("tex").I32(0).F32(textureX).F32(textureY);
            I32(static_cast<int64_t>(texture.size()));
            bytes += texture;
            texture.clear();
        }
        else if (version >= 4)
            F32(0).F32(1).I32(0).Short("").I32(0).I32(0).I32(0).I32(0);
        if (version >= 6)
        {
            Zeros(20).I32(dashCount >= 0 ? dashCount : static_cast<int64_t>(dashes.size()));
            for (float d : dashes)
                F32(d);
        }
        return *this;
    }
    // A closed square of side 1 inch at (x, y).
    MtcBytes& Square(const std::string& name, float x, float y, const std::vector<float>& dashes = {})
    {
        return Shape(name, {0, 1, 1, 0x81}, {x, y, x + 1, y, x + 1, y + 1, x, y + 1}, 0x0000FF, dashes);
    }
};

}  // namespace mtctest
