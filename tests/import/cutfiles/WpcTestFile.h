// Builds WPC files byte by byte: file and document headers, class-tagged objects, trailer.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace wpctest {

class WpcBytes
{
public:
    std::string bytes;

    WpcBytes& U8(int v)
    {
        bytes.push_back(static_cast<char>(v));
        return *this;
    }
    WpcBytes& U16(int v) { return U8(v & 0xFF).U8((v >> 8) & 0xFF); }
    WpcBytes& I32(int64_t v)
    {
        for (int i = 0; i < 4; ++i)
            U8(static_cast<int>((static_cast<uint64_t>(v) >> (8 * i)) & 0xFF));
        return *this;
    }
    WpcBytes& Ints(int count, int64_t v = 0)
    {
        for (int i = 0; i < count; ++i)
            I32(v);
        return *this;
    }
    WpcBytes& F64(double v)
    {
        uint64_t b = 0;
        std::memcpy(&b, &v, 8);
        for (int i = 0; i < 8; ++i)
            U8(static_cast<int>((b >> (8 * i)) & 0xFF));
        return *this;
    }
    WpcBytes& StrU8(const std::string& s)
    {
        U8(static_cast<int>(s.size()));
        bytes += s;
        return *this;
    }
    // File header and a document header without colour entries; then the object count.
    WpcBytes& Headers(int objects)
    {
        I32(7).I32(0).StrU8("x").I32(0);
        I32(1).F64(1.5).F64(2.5).U8(1).I32(0).I32(1).I32(0);
        U8(0).F64(0).StrU8("a").StrU8("b");
        for (int i = 0; i < 5; ++i)
            U8(0);
        StrU8("c").Ints(7);
        U8(0).U8(0).U8(0);
        return U16(objects);
    }
    WpcBytes& Trailer() { return Ints(2); }
    WpcBytes& NewClass(const std::string& name, int schema = 104)
    {
        U16(0xFFFF).U16(schema).U16(static_cast<int>(name.size()));
        bytes += name;
        return *this;
    }
    WpcBytes& Ref(int index) { return U16(0x8000 | index); }
    // Frame of schema 104, 107 or 108.
    WpcBytes& Frame(double l, double t, double r, double b) { return I32(0).Ints(5).U8(0).F64(l).F64(t).F64(r).F64(b).U8(0); }
    // The fields from stroke value A to fill present.
    WpcBytes& StyleFields(int64_t mode, int64_t color, bool fill)
    {
        return I32(11).I32(12).I32(0).I32(13).I32(mode).I32(color).I32(0).I32(fill ? 1 : 0);
    }
    // A bitmap Fill block (type 5) of w × h pixels, each row (blue, green, red) triples.
    WpcBytes& BitmapFill(int w, int h, const std::vector<uint8_t>& bgr)
    {
        I32(0).I32(0).U16(0).I32(0).I32(5).I32(77);
        Ints(3).I32(w).I32(h).I32(24).Ints(3);
        size_t k = 0;
        for (int y = 0; y < h; ++y)
        {
            U16(3 * w);
            for (int x = 0; x < 3 * w; ++x)
                U8(bgr[k++]);
        }
        return *this;
    }
    // A schema-104 path: frame, style (no fill), element types, budget and data.
    WpcBytes& Path(const std::vector<int>& types, int budget, const std::vector<double>& data, int64_t mode = 0,
                   int64_t color = 0)
    {
        Frame(0, 0, 1, 1).I32(0).StyleFields(mode, color, false).Ints(23);
        I32(static_cast<int64_t>(types.size()));
        for (int t : types)
            I32(t);
        I32(budget);
        for (double v : data)
            F64(v);
        return *this;
    }
    // A schema-104 circle or ellipse record.
    WpcBytes& Round(double l, double t, double r, double b, int leading = 2, int trailing = 21)
    {
        Frame(l, t, r, b).Ints(leading).StyleFields(0, 0, false).Ints(trailing).I32(0);
        return F64(0).F64(0).F64(0).F64(0);
    }
    // A schema-104 picture's fields up to its child count.
    WpcBytes& PictureHead(int children)
    {
        Ints(3).StrU8("p").Ints(2).U8(0).Ints(3).StrU8("q");
        return Ints(2).I32(children);
    }
    WpcBytes& PictureTail() { return Frame(0, 0, 0, 0); }
};

}  // namespace wpctest
