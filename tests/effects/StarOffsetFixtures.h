// The kernel's outsets of the star of the offset benchmarks, kept as fixtures: a change of the
// kernel may move its result points, within bounds measured against these outlines.
//
// A fixture holds the outline's closed contours in 1/1,000,000 of a path unit, each point as the
// zigzag varint of its step from the previous one, the whole compressed with zlib after an
// eight-byte tag and the payload's length.
//
// The bounds: the symmetric Hausdorff distance between the old and the new outline (every
// vertex of either within `hausdorff` of the other's edges) at most 0.005, the enclosed area
// within 0.05 %, the same number of outer contours and of holes.
#pragma once

#include <clipper.hpp>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "geometry/CDV_Point.h"
#include "geometry/Shape.h"
#include "KernelOutsetPieces.h"

namespace staroffsetfixtures {

// Fixture units per path unit.
inline constexpr double kUnits = 1e6;
inline constexpr char kTag[8] = {'V', 'S', 'T', 'A', 'R', 'O', '1', '\n'};

// The benchmarks' star: sorted random angles, radii jittered by ±30 % around `radius`; its tips
// are as sharp as a fraction of a degree.
inline std::vector<CDV_Point> BenchStar(int vertices, uint32_t seed = 20261217u, double radius = 100.0)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> angle(0.0, 2.0 * M_PI);
    std::uniform_real_distribution<double> jitter(-0.3, 0.3);
    std::vector<double> angles(static_cast<size_t>(vertices));
    for (double& a : angles)
        a = angle(rng);
    std::sort(angles.begin(), angles.end());
    std::vector<CDV_Point> ring;
    ring.reserve(angles.size());
    for (double a : angles) {
        const double r = radius * (1.0 + jitter(rng));
        ring.push_back(CDV_Point{r * std::cos(a), r * std::sin(a)});
    }
    return ring;
}

// The file name of a case (join 1 round, 2 mitred).
inline std::string FixtureName(int vertices, double distance, int join)
{
    return "star" + std::to_string(vertices) + (distance < 0.75 ? "_d0529" : "_d1000") +
           (join == 1 ? "_round" : "_mitre") + ".bin";
}

// The outline's contours in fixture units.
inline ClipperLib::Paths OutlineOf(const Shape& shape)
{
    return kerneloutset::EdgeChains(shape, kUnits);
}

inline bool WriteFixture(const std::string& path, const ClipperLib::Paths& contours)
{
    std::string raw;
    auto varint = [&raw](uint64_t v) {
        while (v >= 0x80) {
            raw.push_back(static_cast<char>((v & 0x7F) | 0x80));
            v >>= 7;
        }
        raw.push_back(static_cast<char>(v));
    };
    auto zigzag = [](int64_t v) { return (static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63); };
    varint(contours.size());
    int64_t x = 0, y = 0;
    for (const ClipperLib::Path& contour : contours) {
        varint(contour.size());
        for (const ClipperLib::IntPoint& p : contour) {
            varint(zigzag(p.X - x));
            varint(zigzag(p.Y - y));
            x = p.X;
            y = p.Y;
        }
    }
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
                  static_cast<uLong>(raw.size()), 9) != Z_OK)
        return false;
    packed.resize(size);
    std::ofstream out(path, std::ios::binary);
    const uint64_t length = raw.size();
    out.write(kTag, sizeof kTag);
    out.write(reinterpret_cast<const char*>(&length), sizeof length);
    out.write(packed.data(), static_cast<std::streamsize>(packed.size()));
    return static_cast<bool>(out);
}

// False for a missing or damaged file.
inline bool ReadFixture(const std::string& path, ClipperLib::Paths& contours)
{
    contours.clear();
    std::ifstream in(path, std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    uint64_t length = 0;
    if (file.size() < sizeof kTag + sizeof length || std::memcmp(file.data(), kTag, sizeof kTag) != 0)
        return false;
    std::memcpy(&length, file.data() + sizeof kTag, sizeof length);
    if (length > (uint64_t{1} << 32))
        return false;
    std::string raw(static_cast<size_t>(length), '\0');
    uLongf size = static_cast<uLongf>(length);
    const size_t head = sizeof kTag + sizeof length;
    if (uncompress(reinterpret_cast<Bytef*>(raw.data()), &size, reinterpret_cast<const Bytef*>(file.data() + head),
                   static_cast<uLong>(file.size() - head)) != Z_OK ||
        size != length)
        return false;
    size_t at = 0;
    bool ok = true;
    auto varint = [&]() {
        uint64_t v = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            if (at >= raw.size()) {
                ok = false;
                return uint64_t{0};
            }
            const uint8_t byte = static_cast<uint8_t>(raw[at++]);
            v |= static_cast<uint64_t>(byte & 0x7F) << shift;
            if (!(byte & 0x80))
                return v;
        }
        ok = false;
        return v;
    };
    auto unzigzag = [](uint64_t v) { return static_cast<int64_t>(v >> 1) ^ -static_cast<int64_t>(v & 1); };
    const uint64_t count = varint();
    int64_t x = 0, y = 0;
    for (uint64_t c = 0; ok && c < count && c < raw.size(); ++c) {
        const uint64_t n = varint();
        if (n > raw.size())
            return false;
        ClipperLib::Path contour;
        contour.reserve(static_cast<size_t>(n));
        for (uint64_t i = 0; ok && i < n; ++i) {
            x += unzigzag(varint());
            y += unzigzag(varint());
            contour.emplace_back(x, y);
        }
        contours.push_back(std::move(contour));
    }
    return ok && at == raw.size() && contours.size() == count;
}

// How two outlines compare.
struct Comparison
{
    int outerBefore = 0, outerAfter = 0;
    int holesBefore = 0, holesAfter = 0;
    double areaBefore = 0.0, areaAfter = 0.0;  // path units squared, holes subtracted
    int64_t farVertices = 0;  // vertices of either farther than the bound from the other's edges
    double farthest = 0.0;  // the largest such distance (path units; infinite: no edge within cells)
};

// Edges of an outline in square cells (each edge in the cells of points along it a quarter cell
// apart), for the nearest-edge searches around vertices: an edge within a small reach of a point
// has such a point within two cells of the point's cell.
class EdgeGrid
{
public:
    EdgeGrid(const ClipperLib::Paths& contours, double cell) : m_dCell(cell)
    {
        for (const ClipperLib::Path& contour : contours)
            for (size_t i = 0; i < contour.size(); ++i) {
                const ClipperLib::IntPoint& a = contour[i];
                const ClipperLib::IntPoint& b = contour[(i + 1) % contour.size()];
                const Edge e{static_cast<double>(a.X), static_cast<double>(a.Y), static_cast<double>(b.X),
                             static_cast<double>(b.Y)};
                const int index = static_cast<int>(m_vEdges.size());
                m_vEdges.push_back(e);
                const double length = std::hypot(e.bx - e.ax, e.by - e.ay);
                const int64_t steps = static_cast<int64_t>(std::ceil(length / (cell / 4))) + 1;
                int64_t lastKey = 0;
                for (int64_t k = 0; k <= steps; ++k) {
                    const double t = static_cast<double>(k) / static_cast<double>(steps);
                    const int64_t key = Key(Cell(e.ax + t * (e.bx - e.ax)), Cell(e.ay + t * (e.by - e.ay)));
                    if (k > 0 && key == lastKey)
                        continue;
                    std::vector<int>& list = m_mapCells[key];
                    if (list.empty() || list.back() != index)
                        list.push_back(index);
                    lastKey = key;
                }
            }
    }

    // The distance from (x, y) to the nearest edge found around it (reach far below a cell).
    double Nearest(double x, double y) const
    {
        double best = INFINITY;
        const int64_t px = Cell(x), py = Cell(y);
        for (int64_t cy = py - 2; cy <= py + 2; ++cy)
            for (int64_t cx = px - 2; cx <= px + 2; ++cx) {
                const auto found = m_mapCells.find(Key(cx, cy));
                if (found == m_mapCells.end())
                    continue;
                for (int index : found->second)
                    best = std::min(best, Distance(m_vEdges[static_cast<size_t>(index)], x, y));
            }
        return best;
    }

private:
    struct Edge
    {
        double ax, ay, bx, by;
    };

    int64_t Cell(double v) const { return static_cast<int64_t>(std::floor(v / m_dCell)); }
    static int64_t Key(int64_t cx, int64_t cy) { return (cx << 32) ^ (cy & 0xFFFFFFFF); }

    static double Distance(const Edge& e, double x, double y)
    {
        const double dx = e.bx - e.ax, dy = e.by - e.ay;
        const double length = dx * dx + dy * dy;
        double t = length > 0 ? ((x - e.ax) * dx + (y - e.ay) * dy) / length : 0.0;
        t = std::clamp(t, 0.0, 1.0);
        return std::hypot(e.ax + t * dx - x, e.ay + t * dy - y);
    }

    double m_dCell;
    std::vector<Edge> m_vEdges;
    std::unordered_map<int64_t, std::vector<int>> m_mapCells;
};

// Outer contours turn as the largest one does, holes the other way.
inline void CountContours(const ClipperLib::Paths& contours, int& outer, int& holes, double& area)
{
    outer = holes = 0;
    double sum = 0.0, largest = 0.0;
    for (const ClipperLib::Path& contour : contours) {
        const double a = ClipperLib::Area(contour);
        sum += a;
        if (std::fabs(a) > std::fabs(largest))
            largest = a;
    }
    for (const ClipperLib::Path& contour : contours)
        ++((ClipperLib::Area(contour) >= 0) == (largest >= 0) ? outer : holes);
    area = std::fabs(sum) / (kUnits * kUnits);
}

// Compares the outlines (fixture units) with the Hausdorff bound in path units.
inline Comparison CompareOutlines(const ClipperLib::Paths& before, const ClipperLib::Paths& after, double bound)
{
    Comparison c;
    CountContours(before, c.outerBefore, c.holesBefore, c.areaBefore);
    CountContours(after, c.outerAfter, c.holesAfter, c.areaAfter);
    const double reach = bound * kUnits;
    auto sweep = [&](const ClipperLib::Paths& from, const ClipperLib::Paths& to) {
        // Cells of one path unit.
        const EdgeGrid grid(to, kUnits);
        for (const ClipperLib::Path& contour : from)
            for (const ClipperLib::IntPoint& p : contour) {
                const double d = grid.Nearest(static_cast<double>(p.X), static_cast<double>(p.Y));
                if (d > reach) {
                    ++c.farVertices;
                    c.farthest = std::max(c.farthest, d / kUnits);
                }
            }
    };
    sweep(before, after);
    sweep(after, before);
    return c;
}

}  // namespace staroffsetfixtures
