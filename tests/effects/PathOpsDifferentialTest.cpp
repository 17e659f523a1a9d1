// The path operations on seeded random shapes of the kinds that break plane sweeps: rings that
// touch or overlap themselves, lattices of rings sharing edges and corners, holes touching their
// outer rings, collinear overlapping edges, near-degenerate slivers, rings run both ways, many
// small shapes over one large one. Every case goes through the object routes (the union of
// objects, the weld command and the other four boolean commands, the offset utility) and through
// the polygon kernel (its booleans and mitred outsets).
//
// The references: an exact integration of the inputs (an object covers where its rings wind
// round an odd number of times; the plane cut into trapezoids at every corner and crossing), and
// Clipper at a fine scale (4096 units to the unit), which folds the objects into their union
// under the even-odd rule and offsets. The object routes are held against the exact areas of what
// they take in (the outlines in Clipper's grid, corners within half a unit of the last one left
// out), the region the offset utility prepares against its exact union and its offset against
// Clipper's offset of that region at the fine scale; the kernel against the exact areas of the
// inputs and its mitred outsets against the exact union of their pieces. Areas agree within two
// and a half of a route's grid steps along every edge of the input and of the result; where every
// corner and crossing of the input lies on the integer grid and the exact region's outline does
// not touch itself, the results have its count of outer contours and holes.
//
// VRIM_PATH_OPS_CASES sets the number of seeded cases (240 by default) and VRIM_PATH_OPS_SEED the
// first seed (1); a long run: VRIM_PATH_OPS_CASES=100000 bin/test_effects
// --gtest_filter='PathOpsDifferential.*'.
#include <gtest/gtest.h>

#include <clipper.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "EffectsTestSupport.h"
#include "KernelOutsetPieces.h"
#include "KernelShapeRings.h"
#include "PathOpsTestSupport.h"
#include "document/CDV_VrimPage.h"
#include "effects/CDV_ClipperOffset.h"
#include "effects/CDV_ClipperShapes.h"
#include "effects/CDV_VrimBoolOpCommand.h"
#include "effects/CDV_VrimObjectLivarot.h"
#include "effects/CDV_VrimObjectUtilsOffset.h"
#include "geometry/Shape.h"

namespace path_ops_differential_test {

using namespace effectstest;

namespace {

using Ring = std::vector<CDV_Point>;
using Outline = std::vector<Ring>;  // one object's closed subpaths

struct Case
{
    std::string family;
    std::vector<Outline> objects;
    // Every corner and every crossing of the input lies on the integer grid (axis-parallel edges
    // at whole coordinates): no route rounds anything, so the counts of contours must agree.
    bool onGrid = false;
};

// The routes' grids: Clipper units per path unit, and the kernel's grid step.
const double kClipperScale = 100.0;
const double kKernelGrid = 1.0 / 32.0;
// The scale of the fine Clipper references.
const double kFine = 4096.0;
// The kernel's mitre limit of its offsets, as a length.
const double kKernelMiter = 160.0;

// ---------------------------------------------------------------------------------------------
// Inputs

double Uniform(std::mt19937& rng, double lo, double hi)
{
    return std::uniform_real_distribution<double>(lo, hi)(rng);
}

int Between(std::mt19937& rng, int lo, int hi)
{
    return std::uniform_int_distribution<int>(lo, hi)(rng);
}

bool Chance(std::mt19937& rng, double p)
{
    return Uniform(rng, 0.0, 1.0) < p;
}

// Every ring runs either way, at random.
void ShuffleDirections(std::mt19937& rng, std::vector<Outline>& objects)
{
    for (Outline& o : objects)
        for (Ring& r : o)
            if (Chance(rng, 0.5))
                std::reverse(r.begin(), r.end());
}

Ring Star(std::mt19937& rng, int vertices, double cx, double cy, double radius, double jitter)
{
    std::vector<double> angles;
    double sum = 0.0;
    for (int i = 0; i < vertices; ++i) {
        angles.push_back(sum);
        sum += Uniform(rng, 0.5, 1.5);
    }
    const double start = Uniform(rng, 0.0, 2.0 * M_PI);
    Ring ring;
    for (double a : angles) {
        const double r = radius * (1.0 + Uniform(rng, -jitter, jitter));
        const double t = start + a * 2.0 * M_PI / sum;
        ring.push_back({cx + r * std::cos(t), cy + r * std::sin(t)});
    }
    return ring;
}

Ring Moved(Ring ring, double dx, double dy)
{
    for (CDV_Point& p : ring) {
        p.x += dx;
        p.y += dy;
    }
    return ring;
}

Ring Rect(double left, double top, double right, double bottom)
{
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

// One ring through a chain of cells of the lattice, each next cell touching the last at a
// corner (or sharing an edge with it, or being the same): the ring runs round every cell once,
// along one side of the chain out and along the other back, so that it touches itself at every
// corner the cells share.
Ring CellChain(std::mt19937& rng, int x, int y, int cells, double size)
{
    std::vector<std::pair<int, int>> chain{{x, y}};
    for (int k = 1; k < cells; ++k) {
        int dx = Chance(rng, 0.5) ? 1 : -1, dy = Chance(rng, 0.5) ? 1 : -1;
        if (Chance(rng, 0.15))
            (Chance(rng, 0.5) ? dx : dy) = 0;
        chain.push_back({chain.back().first + dx, chain.back().second + dy});
    }
    // The corners of a cell counter-clockwise (y up), and the corner two cells share (the first
    // corner of `from` that is a corner of `to`, or the corner opposite when they are the same).
    auto corner = [size](std::pair<int, int> c, int k) {
        static const int cx[4] = {0, 1, 1, 0}, cy[4] = {0, 0, 1, 1};
        return CDV_Point{(c.first + cx[k & 3]) * size, (c.second + cy[k & 3]) * size};
    };
    auto shared = [&](std::pair<int, int> from, std::pair<int, int> to) {
        for (int k = 0; k < 4; ++k)
            for (int m = 0; m < 4; ++m)
                if (corner(from, k).x == corner(to, m).x && corner(from, k).y == corner(to, m).y)
                    return k;
        return 2;
    };
    const size_t n = chain.size();
    std::vector<int> entry(n), exit(n);
    entry[0] = 0;
    for (size_t k = 0; k + 1 < n; ++k) {
        exit[k] = shared(chain[k], chain[k + 1]);
        // The next cell is entered where this one was left.
        for (int m = 0; m < 4; ++m)
            if (corner(chain[k + 1], m).x == corner(chain[k], exit[k]).x &&
                corner(chain[k + 1], m).y == corner(chain[k], exit[k]).y)
                entry[k + 1] = m;
    }
    exit[n - 1] = (entry[n - 1] + 2) & 3;
    Ring ring;
    // Out: every cell from its entry counter-clockwise to its exit (all the way round when the
    // next cell touches it where it was entered); back: from the exit on to the entry.
    for (size_t k = 0; k < n; ++k) {
        int m = entry[k];
        do {
            ring.push_back(corner(chain[k], m));
            m = (m + 1) & 3;
        } while (m != exit[k]);
    }
    for (size_t k = n; k-- > 0;)
        for (int m = exit[k]; m != entry[k]; m = (m + 1) & 3)
            ring.push_back(corner(chain[k], m));
    return ring;
}

// Lattices: chains of cells touching at their corners, blocks of cells with cells taken out as
// holes (touching one another and the block's outline), single cells, all on one grid so that
// the objects share edges and corners.
Case LatticeCase(std::mt19937& rng)
{
    Case c{"lattice", {}, true};
    const double size = std::vector<double>{1.0, 2.0, 5.0}[static_cast<size_t>(Between(rng, 0, 2))];
    const int objects = Between(rng, 2, 7);
    for (int i = 0; i < objects; ++i) {
        const int x = Between(rng, 0, 6), y = Between(rng, 0, 6);
        const int kind = Between(rng, 0, 4);
        if (kind <= 1) {
            Outline o{CellChain(rng, x, y, Between(rng, 2, 7), size)};
            if (Chance(rng, 0.3))
                o.push_back(CellChain(rng, x + Between(rng, -2, 2), y + Between(rng, -2, 2), Between(rng, 2, 5), size));
            c.objects.push_back(o);
        } else if (kind <= 3) {
            const int w = Between(rng, 2, 5), h = Between(rng, 2, 5);
            Outline o{Rect(x * size, y * size, (x + w) * size, (y + h) * size)};
            for (int j = 0; j < w; ++j)
                for (int k = 0; k < h; ++k)
                    if (Chance(rng, 0.3))
                        o.push_back(Rect((x + j) * size, (y + k) * size, (x + j + 1) * size, (y + k + 1) * size));
            c.objects.push_back(o);
        } else {
            c.objects.push_back({Rect(x * size, y * size, (x + 1) * size, (y + 1) * size)});
        }
    }
    return c;
}

// Rings whose corners lie on a coarse grid: edges run over each other, cross, come back.
Case SelfOverlappingCase(std::mt19937& rng)
{
    Case c{"self-overlapping", {}, false};
    const double step = Uniform(rng, 0.5, 6.0);
    const int span = Between(rng, 2, 8);
    const int objects = Between(rng, 2, 6);
    for (int i = 0; i < objects; ++i) {
        Outline o;
        const int rings = Between(rng, 1, 2);
        for (int r = 0; r < rings; ++r) {
            Ring ring;
            const int n = Between(rng, 3, 12);
            for (int k = 0; k < n; ++k)
                ring.push_back({Between(rng, 0, span) * step, Between(rng, 0, span) * step});
            o.push_back(ring);
        }
        c.objects.push_back(o);
    }
    return c;
}

// Copies of one ring with its corners on a coarse grid (running over itself, touching itself)
// in rows and columns, each copy over its neighbours.
Case RingLatticeCase(std::mt19937& rng)
{
    Case c{"ring-lattice", {}, false};
    const double step = std::vector<double>{1.0, 2.5, 10.0}[static_cast<size_t>(Between(rng, 0, 2))];
    const int span = Between(rng, 3, 4);
    Ring ring;
    const int n = Between(rng, 6, 12);
    for (int k = 0; k < n; ++k)
        ring.push_back({Between(rng, 0, span) * step, Between(rng, 0, span) * step});
    const double dx = step * Between(rng, 1, span), dy = step * Between(rng, 1, span);
    const int columns = Between(rng, 2, 5), rows = Between(rng, 2, 5);
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < rows; ++j)
            c.objects.push_back({Moved(ring, dx * i, dy * j)});
    return c;
}

// Rings of two or three lobes that meet at one point (each lobe a star of its own, the next
// starting where the last ended), placed over one another.
Case SelfTouchingCase(std::mt19937& rng)
{
    Case c{"self-touching", {}, false};
    const int objects = Between(rng, 2, 5);
    for (int i = 0; i < objects; ++i) {
        const double cx = Uniform(rng, 0.0, 40.0), cy = Uniform(rng, 0.0, 40.0);
        const double r = Uniform(rng, 5.0, 25.0);
        Ring ring;
        CDV_Point touch{cx + r, cy};
        const int lobes = Between(rng, 2, 3);
        for (int l = 0; l < lobes; ++l) {
            const double lr = r * Uniform(rng, 0.3, 1.0);
            const double a = Uniform(rng, 0.0, 2.0 * M_PI);
            // The lobe's centre lies lr away from the touching point; the lobe starts there.
            Ring lobe = Star(rng, Between(rng, 4, 20), touch.x + lr * std::cos(a), touch.y + lr * std::sin(a), lr, 0.25);
            lobe = Moved(lobe, touch.x - lobe[0].x, touch.y - lobe[0].y);
            if (Chance(rng, 0.5))
                std::reverse(lobe.begin() + 1, lobe.end());
            ring.insert(ring.end(), lobe.begin(), lobe.end());
        }
        c.objects.push_back({ring});
    }
    return c;
}

// An outline with holes that touch it: at one of its corners (a thin triangle from the corner
// inwards), or along a piece of one of its edges; other shapes across it.
Case HolesTouchingCase(std::mt19937& rng)
{
    Case c{"holes-touching", {}, false};
    const int objects = Between(rng, 1, 3);
    for (int i = 0; i < objects; ++i) {
        const double cx = Uniform(rng, 0.0, 30.0), cy = Uniform(rng, 0.0, 30.0), r = Uniform(rng, 8.0, 30.0);
        Ring outer = Star(rng, Between(rng, 5, 16), cx, cy, r, 0.1);
        Outline o{outer};
        const int holes = Between(rng, 1, 4);
        for (int h = 0; h < holes; ++h) {
            const size_t k = static_cast<size_t>(Between(rng, 0, static_cast<int>(outer.size()) - 1));
            const CDV_Point v = outer[k], w = outer[(k + 1) % outer.size()];
            if (Chance(rng, 0.5)) {
                // From the corner towards the centre.
                const double t = Uniform(rng, 0.3, 0.8), width = Uniform(rng, 0.02, 0.1);
                const double dx = cx - v.x, dy = cy - v.y;
                o.push_back({v, {v.x + t * dx - width * dy, v.y + t * dy + width * dx},
                             {v.x + t * dx + width * dy, v.y + t * dy - width * dx}});
            } else {
                // On the edge from v to w, reaching inwards.
                const double s = Uniform(rng, 0.1, 0.5), e = s + Uniform(rng, 0.1, 0.4), depth = Uniform(rng, 0.1, 0.5);
                auto on = [&](double t) { return CDV_Point{v.x + t * (w.x - v.x), v.y + t * (w.y - v.y)}; };
                auto in = [&](CDV_Point p) { return CDV_Point{p.x + depth * (cx - p.x), p.y + depth * (cy - p.y)}; };
                o.push_back({on(s), on(e), in(on(e)), in(on(s))});
            }
        }
        c.objects.push_back(o);
    }
    const int others = Between(rng, 1, 3);
    for (int i = 0; i < others; ++i)
        c.objects.push_back({Star(rng, Between(rng, 3, 10), Uniform(rng, 0.0, 40.0), Uniform(rng, 0.0, 40.0),
                                  Uniform(rng, 3.0, 15.0), 0.4)});
    return c;
}

// Rectangles whose sides lie on a few shared lines, so that edges overlap along parts of their
// lengths; in half the cases all turned by one angle about one point.
Case CollinearCase(std::mt19937& rng)
{
    const bool turned = Chance(rng, 0.5);
    Case c{turned ? "collinear-turned" : "collinear", {}, !turned};
    const std::vector<double> lines{0.0, 2.0, 3.0, 5.0, 7.0, 8.0, 12.0};
    auto pick = [&]() { return lines[static_cast<size_t>(Between(rng, 0, static_cast<int>(lines.size()) - 1))]; };
    const double angle = Uniform(rng, 0.0, M_PI);
    const int objects = Between(rng, 2, 6);
    for (int i = 0; i < objects; ++i) {
        double x0 = pick(), x1 = pick(), y0 = pick(), y1 = pick();
        if (x0 == x1 || y0 == y1)
            x1 = x0 + 1.0, y1 = y0 + 1.0;
        Ring r = Rect(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1));
        if (turned)
            for (CDV_Point& p : r)
                p = {p.x * std::cos(angle) - p.y * std::sin(angle), p.x * std::sin(angle) + p.y * std::cos(angle)};
        c.objects.push_back({r});
    }
    return c;
}

// Thin triangles and quadrilaterals (down to a ten-thousandth of a unit wide) across one another
// and across an ordinary shape.
Case SliverCase(std::mt19937& rng)
{
    Case c{"slivers", {}, false};
    c.objects.push_back({Star(rng, Between(rng, 3, 8), 10.0, 10.0, Uniform(rng, 3.0, 10.0), 0.3)});
    const int slivers = Between(rng, 2, 6);
    for (int i = 0; i < slivers; ++i) {
        const CDV_Point a{Uniform(rng, -5.0, 25.0), Uniform(rng, -5.0, 25.0)};
        const CDV_Point b{Uniform(rng, -5.0, 25.0), Uniform(rng, -5.0, 25.0)};
        const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
        if (length < 1.0) {
            c.objects.push_back({Rect(a.x, a.y, a.x + 1.0, a.y + 0.001)});
            continue;
        }
        const double width = std::pow(10.0, Uniform(rng, -4.0, -1.3));
        const double nx = -dy / length * width, ny = dx / length * width;
        const double t = Uniform(rng, 0.0, 1.0);
        if (Chance(rng, 0.5))
            c.objects.push_back({{a, b, {a.x + t * dx + nx, a.y + t * dy + ny}}});
        else
            c.objects.push_back({{a, b, {b.x + nx, b.y + ny}, {a.x + nx, a.y + ny}}});
    }
    return c;
}

// One large shape (a star, or a rectangle with a hole) under many small ones, some of them
// across its outline.
Case SmallOverLargeCase(std::mt19937& rng)
{
    Case c{"small-over-large", {}, false};
    if (Chance(rng, 0.5))
        c.objects.push_back({Star(rng, Between(rng, 8, 40), 50.0, 50.0, 45.0, 0.15)});
    else
        c.objects.push_back({Rect(5.0, 5.0, 95.0, 95.0), Rect(30.0, 40.0, 60.0, 70.0)});
    const int small = Between(rng, 20, 60);
    for (int i = 0; i < small; ++i) {
        const double cx = Uniform(rng, 0.0, 100.0), cy = Uniform(rng, 0.0, 100.0), r = Uniform(rng, 0.5, 4.0);
        if (Chance(rng, 0.3))
            c.objects.push_back({Rect(cx - r, cy - r, cx + r, cy + r)});
        else
            c.objects.push_back({Star(rng, Between(rng, 3, 6), cx, cy, r, 0.2)});
    }
    return c;
}

Case MakeCase(uint32_t seed)
{
    std::mt19937 rng(seed);
    static const std::vector<Case (*)(std::mt19937&)> families = {
        LatticeCase,   SelfOverlappingCase, SelfTouchingCase,  HolesTouchingCase,
        CollinearCase, SliverCase,          SmallOverLargeCase, RingLatticeCase};
    Case c = families[seed % families.size()](rng);
    ShuffleDirections(rng, c.objects);
    return c;
}

CDV_VrimObject* NewObject(const Outline& outline)
{
    return NewPolylineShape(outline, true);
}

double Perimeter(const std::vector<Outline>& objects)
{
    double sum = 0.0;
    for (const Outline& o : objects)
        for (const Ring& r : o)
            for (size_t i = 0; i < r.size(); ++i)
                sum += std::hypot(r[(i + 1) % r.size()].x - r[i].x, r[(i + 1) % r.size()].y - r[i].y);
    return sum;
}

// ---------------------------------------------------------------------------------------------
// The exact integration

// What a region covers, from how many objects cover a point and whether the first two do.
using Cover = std::function<bool(int covering, bool first, bool second)>;

const Cover kUnion = [](int n, bool, bool) { return n > 0; };
const Cover kIntersection = [](int, bool a, bool b) { return a && b; };
const Cover kFirstMinusSecond = [](int, bool a, bool b) { return a && !b; };
const Cover kSecondMinusFirst = [](int, bool a, bool b) { return b && !a; };
const Cover kExclusion = [](int, bool a, bool b) { return a != b; };

// The areas the covers take of the objects, each object covering where its rings cross a ray
// from the point an odd number of times. The plane is cut into slabs at every corner and every
// crossing of two edges; inside a slab the edges keep their order, so what lies between two
// neighbours is a trapezoid that either region holds entirely or not at all.
std::vector<double> ExactAreas(const std::vector<Outline>& objects, const std::vector<Cover>& covers)
{
    struct Edge
    {
        double x0, y0, x1, y1;
        size_t object;
        double XAt(double y) const { return x0 + (x1 - x0) * (y - y0) / (y1 - y0); }
    };
    std::vector<Edge> edges;
    std::vector<double> ys;
    for (size_t o = 0; o < objects.size(); ++o)
        for (const Ring& r : objects[o])
            for (size_t i = 0; i < r.size(); ++i) {
                CDV_Point a = r[i], b = r[(i + 1) % r.size()];
                ys.push_back(a.y);
                if (a.y == b.y)
                    continue;
                if (a.y > b.y)
                    std::swap(a, b);
                edges.push_back({a.x, a.y, b.x, b.y, o});
            }
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
    for (size_t i = 0; i < edges.size(); ++i)
        for (size_t j = i + 1; j < edges.size() && edges[j].y0 < edges[i].y1; ++j) {
            const Edge &a = edges[i], &b = edges[j];
            const double lo = std::max(a.y0, b.y0), hi = std::min(a.y1, b.y1);
            if (lo >= hi)
                continue;
            const double d0 = a.XAt(lo) - b.XAt(lo), d1 = a.XAt(hi) - b.XAt(hi);
            if ((d0 < 0.0 && d1 > 0.0) || (d0 > 0.0 && d1 < 0.0))
                ys.push_back(lo + (hi - lo) * d0 / (d0 - d1));
        }
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    std::vector<double> areas(covers.size(), 0.0);
    std::vector<size_t> active;
    std::vector<char> odd(objects.size());
    size_t next = 0;
    struct Crossing
    {
        double middle, low, high;
        size_t object;
    };
    std::vector<Crossing> row;
    for (size_t s = 0; s + 1 < ys.size(); ++s) {
        const double y0 = ys[s], y1 = ys[s + 1], ym = 0.5 * (y0 + y1);
        while (next < edges.size() && edges[next].y0 <= y0)
            active.push_back(next++);
        active.erase(std::remove_if(active.begin(), active.end(), [&](size_t k) { return edges[k].y1 <= y0; }),
                     active.end());
        row.clear();
        for (size_t k : active)
            row.push_back({edges[k].XAt(ym), edges[k].XAt(y0), edges[k].XAt(y1), edges[k].object});
        std::sort(row.begin(), row.end(), [](const Crossing& a, const Crossing& b) { return a.middle < b.middle; });
        std::fill(odd.begin(), odd.end(), 0);
        int covering = 0;
        for (size_t i = 0; i + 1 < row.size(); ++i) {
            char& flag = odd[row[i].object];
            flag = static_cast<char>(!flag);
            covering += flag ? 1 : -1;
            const double trapezoid =
                0.5 * ((row[i + 1].low - row[i].low) + (row[i + 1].high - row[i].high)) * (y1 - y0);
            const bool first = !odd.empty() && odd[0], second = odd.size() > 1 && odd[1];
            for (size_t c = 0; c < covers.size(); ++c)
                if (covers[c](covering, first, second))
                    areas[c] += trapezoid;
        }
    }
    return areas;
}

// Whether the cover holds the point (which lies on no edge).
bool Covers(const std::vector<Outline>& objects, const Cover& cover, double x, double y)
{
    int covering = 0;
    bool first = false, second = false;
    for (size_t o = 0; o < objects.size(); ++o) {
        bool inside = false;
        for (const Ring& r : objects[o])
            for (size_t i = 0, j = r.size() - 1; i < r.size(); j = i++)
                if ((r[i].y > y) != (r[j].y > y) &&
                    x < (r[j].x - r[i].x) * (y - r[i].y) / (r[j].y - r[i].y) + r[i].x)
                    inside = !inside;
        covering += inside ? 1 : 0;
        if (o == 0)
            first = inside;
        if (o == 1)
            second = inside;
    }
    return cover(covering, first, second);
}

// ---------------------------------------------------------------------------------------------
// Clipper at a fine scale

ClipperLib::Paths ToClipper(const Outline& outline, double scale)
{
    ClipperLib::Paths paths;
    for (const Ring& r : outline) {
        ClipperLib::Path p;
        for (const CDV_Point& q : r)
            p.emplace_back(static_cast<ClipperLib::cInt>(std::llround(q.x * scale)),
                           static_cast<ClipperLib::cInt>(std::llround(q.y * scale)));
        paths.push_back(p);
    }
    return paths;
}

// One run with each operand read under the even-odd rule, so that no ring's direction counts.
ClipperLib::Paths EvenOddRun(ClipperLib::ClipType type, const ClipperLib::Paths& subject, const ClipperLib::Paths& clip)
{
    ClipperLib::Clipper clipper;
    clipper.AddPaths(subject, ClipperLib::ptSubject, true);
    clipper.AddPaths(clip, ClipperLib::ptClip, true);
    ClipperLib::Paths out;
    clipper.Execute(type, out, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
    return out;
}

// Clipper rings in units of 1/scale as an outline in path units.
Outline FromClipper(const ClipperLib::Paths& rings, double scale)
{
    Outline outline;
    for (const ClipperLib::Path& p : rings) {
        Ring r;
        for (const ClipperLib::IntPoint& q : p)
            r.push_back({static_cast<double>(q.X) / scale, static_cast<double>(q.Y) / scale});
        outline.push_back(r);
    }
    return outline;
}

// The area rings enclose under the even-odd rule, in path units (integrated exactly: Clipper's
// directions may not tell outer rings from holes).
double EvenOddArea(const ClipperLib::Paths& rings, double scale)
{
    return ExactAreas({FromClipper(rings, scale)}, {kUnion})[0];
}

double RingsPerimeter(const ClipperLib::Paths& rings, double scale)
{
    double sum = 0.0;
    for (const ClipperLib::Path& p : rings)
        for (size_t i = 0; i < p.size(); ++i)
            sum += std::hypot(static_cast<double>(p[(i + 1) % p.size()].X - p[i].X),
                              static_cast<double>(p[(i + 1) % p.size()].Y - p[i].Y));
    return sum / scale;
}

// The union of all objects, folded one at a time.
ClipperLib::Paths FineUnion(const std::vector<Outline>& objects)
{
    ClipperLib::Paths running;
    for (const Outline& o : objects)
        running = EvenOddRun(ClipperLib::ctUnion, running, ToClipper(o, kFine));
    return running;
}

// The point just inside a ring (by the way it runs) next to the middle of its longest edge, in
// the rings' units: `depth` from the edge, or less for a thin ring.
CDV_Point PointInside(const ClipperLib::Path& p, double depth)
{
    size_t longest = 0;
    double length = -1.0;
    double perimeter = 0.0;
    for (size_t i = 0; i < p.size(); ++i) {
        const double l = std::hypot(static_cast<double>(p[(i + 1) % p.size()].X - p[i].X),
                                    static_cast<double>(p[(i + 1) % p.size()].Y - p[i].Y));
        perimeter += l;
        if (l > length) {
            length = l;
            longest = i;
        }
    }
    const double area = ClipperLib::Area(p);
    depth = std::min(depth, 0.25 * std::fabs(area) / std::max(perimeter, 1e-300));
    const ClipperLib::IntPoint& a = p[longest];
    const ClipperLib::IntPoint& b = p[(longest + 1) % p.size()];
    // The inside lies left of the edges of a ring that runs counter-clockwise (y up).
    const double side = area > 0.0 ? 1.0 : -1.0;
    const double dx = static_cast<double>(b.X - a.X) / length, dy = static_cast<double>(b.Y - a.Y) / length;
    return {static_cast<double>(a.X + b.X) / 2.0 - side * dy * depth, static_cast<double>(a.Y + b.Y) / 2.0 + side * dx * depth};
}

// Whether the region of the rings (even-odd) lies inside the ring, which is one of them: the vote
// of points a thousandth of a unit inside the ring along its edges, eight to an edge, each
// weighed by its share of the edge's length. (Rings may overlap a little where the routes' grid
// rounded them apart: points of a ring that lie in such a sliver vote the other way.)
bool RegionInside(const ClipperLib::Path& p, const Outline& rings)
{
    const double side = ClipperLib::Area(p) > 0.0 ? 1.0 : -1.0;
    double in = 0.0, out = 0.0;
    for (size_t i = 0; i < p.size(); ++i) {
        const ClipperLib::IntPoint& a = p[i];
        const ClipperLib::IntPoint& b = p[(i + 1) % p.size()];
        const double length = std::hypot(static_cast<double>(b.X - a.X), static_cast<double>(b.Y - a.Y));
        if (length < 1.0)
            continue;
        const double dx = static_cast<double>(b.X - a.X) / length, dy = static_cast<double>(b.Y - a.Y) / length;
        for (int k = 0; k < 8; ++k) {
            const double t = (k + 0.5) / 8.0;
            const double x = static_cast<double>(a.X) + t * (b.X - a.X) - side * dy * 1e-3;
            const double y = static_cast<double>(a.Y) + t * (b.Y - a.Y) + side * dx * 1e-3;
            (Covers({rings}, kUnion, x, y) ? in : out) += length / 8.0;
        }
    }
    return in > out;
}

// The offset of the region that rings enclose under the even-odd rule (in Clipper units of the
// routes) by the distance (negative shrinks), at the fine scale. Each ring is first turned to run
// the positive way when the region lies inside it, the negative way when it is a hole, as the
// region itself tells along the ring (RegionInside), and the outer rings go first.
ClipperLib::Paths FineOffset(const ClipperLib::Paths& rings, double distance, ClipperLib::JoinType join,
                             double miterLimit)
{
    ClipperLib::Paths region = ToClipper(FromClipper(rings, kClipperScale), kFine);
    region.erase(std::remove_if(region.begin(), region.end(), [](const ClipperLib::Path& p) { return p.size() < 3; }),
                 region.end());
    const Outline outline = FromClipper(region, 1.0);
    ClipperLib::Paths outer, holes;
    for (ClipperLib::Path& q : region) {
        const bool isOuter = RegionInside(q, outline);
        if (ClipperLib::Orientation(q) != isOuter)
            ClipperLib::ReversePath(q);
        (isOuter ? outer : holes).push_back(q);
    }
    outer.insert(outer.end(), holes.begin(), holes.end());
    ClipperLib::ClipperOffset offsetter(miterLimit, 0.0025 * kFine);
    offsetter.AddPaths(outer, join, ClipperLib::etClosedPolygon);
    ClipperLib::Paths grown;
    offsetter.Execute(grown, distance * kFine);
    return grown;
}

// ---------------------------------------------------------------------------------------------
// Results

// The closed outlines of a result and of all its descendants, in Clipper units: the anchors as
// they are (results hold Clipper's points, at whole Clipper units).
void CollectRings(CDV_VrimObject* object, ClipperLib::Paths& rings)
{
    if (!object)
        return;
    for (int64_t i = 0; i < object->GetChildCount(); ++i)
        CollectRings(object->GetChild(i), rings);
    for (const CDV_VrimSubpath* s : object->GetOwnPathList().m_vecSubpaths) {
        if (!s->m_bClosed)
            continue;
        ClipperLib::Path ring;
        for (const CDV_VrimPathPoint* p : s->m_vecPoints)
            if (!p->IsControlPoint())
                ring.emplace_back(static_cast<ClipperLib::cInt>(std::llround(p->m_dX * kClipperScale)),
                                  static_cast<ClipperLib::cInt>(std::llround(p->m_dY * kClipperScale)));
        rings.push_back(ring);
    }
}

// The outline as the object routes take it in (flattened, in Clipper's grid, corners that moved
// less than half a unit from the last left out), back in path units.
Outline ConvertedOutline(const Outline& outline)
{
    std::unique_ptr<CDV_VrimObject> object(NewObject(outline));
    ClipperShapeParams params;
    ClipperLib::Paths closed, open;
    ObjectToClipperPaths(object.get(), closed, open, params);
    return FromClipper(closed, kClipperScale);
}

struct Contours
{
    int outer = 0;
    int holes = 0;
    bool operator==(const Contours& o) const { return outer == o.outer && holes == o.holes; }
};

std::ostream& operator<<(std::ostream& s, const Contours& c)
{
    return s << c.outer << " outer, " << c.holes << " holes";
}

// The rings made strictly simple by Clipper, again until their number stays: Clipper may leave two
// rings glued along an edge where the inputs' edges coincided (both sides of it covered), and
// unites them only when it meets them as they are.
ClipperLib::Paths StrictlySimple(const ClipperLib::Paths& rings)
{
    ClipperLib::Paths simple;
    ClipperLib::SimplifyPolygons(rings, simple, ClipperLib::pftEvenOdd);
    for (int pass = 0; pass < 3; ++pass) {
        ClipperLib::Paths again;
        ClipperLib::SimplifyPolygons(simple, again, ClipperLib::pftEvenOdd);
        const bool same = again.size() == simple.size();
        simple.swap(again);
        if (same)
            break;
    }
    return simple;
}

// The outer contours and holes of rings on the grid (in units of 1/scale) once made strictly
// simple: a ring is an outer contour when the exact region holds the point just inside the
// middle of its longest edge. Holes are told from the region, not from directions.
Contours CountContours(const ClipperLib::Paths& rings, double scale, const std::vector<Outline>& objects,
                       const Cover& cover)
{
    const ClipperLib::Paths simple = StrictlySimple(rings);
    Contours counts;
    for (const ClipperLib::Path& p : simple) {
        if (p.size() < 3)
            continue;
        const CDV_Point inside = PointInside(p, 0.05 * scale);
        if (Covers(objects, cover, inside.x / scale, inside.y / scale))
            ++counts.outer;
        else
            ++counts.holes;
    }
    return counts;
}

// Whether rings (made strictly simple) meet: a corner shared by two rings, or lying on an edge of
// another ring or on an edge of its own ring that it does not join. Where they do the rings may
// split the region's outline in more than one way (a hole touching its outer ring twice is also
// two outer rings), so that their count is not fixed.
bool RingsMeet(const ClipperLib::Paths& rings)
{
    const ClipperLib::Paths simple = StrictlySimple(rings);
    std::map<std::pair<ClipperLib::cInt, ClipperLib::cInt>, size_t> owner;
    for (size_t i = 0; i < simple.size(); ++i)
        for (const ClipperLib::IntPoint& p : simple[i]) {
            auto [it, added] = owner.emplace(std::make_pair(p.X, p.Y), i);
            if (!added)
                return true;
        }
    for (size_t i = 0; i < simple.size(); ++i)
        for (size_t j = 0; j < simple.size(); ++j) {
            const ClipperLib::Path& edges = simple[j];
            for (size_t v = 0; v < simple[i].size(); ++v)
                for (size_t k = 0; k < edges.size(); ++k) {
                    // A corner lies on both edges it joins.
                    if (i == j && (k == v || (k + 1) % edges.size() == v))
                        continue;
                    const ClipperLib::IntPoint& p = simple[i][v];
                    const ClipperLib::IntPoint& a = edges[k];
                    const ClipperLib::IntPoint& b = edges[(k + 1) % edges.size()];
                    const __int128 cross = static_cast<__int128>(b.X - a.X) * (p.Y - a.Y) -
                                           static_cast<__int128>(b.Y - a.Y) * (p.X - a.X);
                    if (cross == 0 && std::min(a.X, b.X) <= p.X && p.X <= std::max(a.X, b.X) &&
                        std::min(a.Y, b.Y) <= p.Y && p.Y <= std::max(a.Y, b.Y))
                        return true;
                }
        }
    return false;
}

// One boolean command over the case's objects on a page, as the Path menu runs it (results as
// Clipper's polygons, not refitted): the rings of what it leaves in the inputs' place.
ClipperLib::Paths RunCommand(const std::vector<Outline>& outlines, int command)
{
    CDV_VrimPage page(nullptr);
    std::vector<CDV_VrimObject*> objects;
    for (const Outline& o : outlines) {
        objects.push_back(NewObject(o));
        page.GetRoot()->AddChild(objects.back());
    }
    PolygonBoolSettings settings;
    CDV_VrimObject* result = RunBoolCommand(&page, objects, command, settings);
    ClipperLib::Paths rings;
    CollectRings(result, rings);
    return rings;
}

// The rings of the union of the objects (ClipperUnionObjects, Clipper's polygons).
ClipperLib::Paths UnionRings(const std::vector<Outline>& outlines)
{
    std::vector<std::unique_ptr<CDV_VrimObject>> owned;
    std::vector<CDV_VrimObject*> inputs;
    for (const Outline& o : outlines) {
        owned.emplace_back(NewObject(o));
        inputs.push_back(owned.back().get());
    }
    std::unique_ptr<CDV_VrimObject> united(ClipperUnionObjects(inputs, false));
    ClipperLib::Paths rings;
    CollectRings(united.get(), rings);
    return rings;
}

// ---------------------------------------------------------------------------------------------
// The checks

struct Tally
{
    int cases = 0;
    int checks = 0;
    int failures = 0;
    std::map<std::string, int> byFamily;
};

class Checker
{
public:
    Checker(uint32_t seed, const Case& c, Tally& tally) : m_seed(seed), m_case(c), m_tally(tally)
    {
        m_perimeter = Perimeter(c.objects);
    }

    void Fail(const std::string& what)
    {
        ++m_tally.failures;
        if (m_tally.failures <= 50)
            ADD_FAILURE() << "seed " << m_seed << " (" << m_case.family << "): " << what;
    }

    // An area within the bound of what the exact region gives.
    void Area(const char* operation, double area, double exact, double bound)
    {
        ++m_tally.checks;
        if (std::fabs(area - exact) <= bound)
            return;
        std::ostringstream s;
        s << operation << ": area " << area << ", reference " << exact << ", allowed " << bound;
        Fail(s.str());
    }

    // On the grid, the same contours as the exact region.
    void Counts(const char* operation, const ClipperLib::Paths& rings, double scale, const ClipperLib::Paths& fine,
                const std::vector<Outline>& objects, const Cover& cover)
    {
        if (!m_case.onGrid || RingsMeet(fine))
            return;
        ++m_tally.checks;
        const Contours got = CountContours(rings, scale, objects, cover);
        const Contours want = CountContours(fine, kFine, objects, cover);
        if (got == want)
            return;
        std::ostringstream s;
        s << operation << ": " << got << ", Clipper at the fine scale " << want;
        Fail(s.str());
    }

    // The rounding of a route's grid along every edge of the inputs and of the result.
    double Bound(double step, const ClipperLib::Paths& result, double scale) const
    {
        return 2.5 * step * (m_perimeter + RingsPerimeter(result, scale)) + 1e-9;
    }

    void Run()
    {
        const std::vector<Outline>& objects = m_case.objects;
        // What the object routes take in (Clipper's grid; corners less than half a unit from the
        // last one left out): their results are held against the exact areas of that.
        std::vector<Outline> taken;
        for (const Outline& o : objects)
            taken.push_back(ConvertedOutline(o));
        const std::vector<Outline> pair(objects.begin(), objects.begin() + 2);
        const std::vector<Outline> takenPair(taken.begin(), taken.begin() + 2);
        const std::vector<Cover> covers{kUnion, kIntersection, kFirstMinusSecond, kSecondMinusFirst, kExclusion};
        const double exactUnion = ExactAreas(objects, {kUnion})[0];
        const double takenUnion = ExactAreas(taken, {kUnion})[0];
        const std::vector<double> exactPair = ExactAreas(pair, covers);
        const std::vector<double> takenPairAreas = ExactAreas(takenPair, covers);
        const double step = 1.0 / kClipperScale;

        // Clipper itself, folding the objects at the fine scale.
        const ClipperLib::Paths fineUnion = FineUnion(objects);
        Area("fine Clipper union", EvenOddArea(fineUnion, kFine), exactUnion, Bound(1.0 / kFine, fineUnion, kFine));

        // The union of the objects, and the weld command over them.
        const ClipperLib::Paths fineTaken = FineUnion(taken);
        {
            const ClipperLib::Paths rings = UnionRings(objects);
            Area("union", EvenOddArea(rings, kClipperScale), takenUnion, Bound(step, rings, kClipperScale));
            Counts("union", rings, kClipperScale, fineTaken, taken, kUnion);
        }
        {
            const ClipperLib::Paths rings = RunCommand(objects, kVrimBoolCommandUnion);
            Area("weld", EvenOddArea(rings, kClipperScale), takenUnion, Bound(step, rings, kClipperScale));
            Counts("weld", rings, kClipperScale, fineTaken, taken, kUnion);
        }

        // The other commands over the first two objects: the second lies in front.
        struct Command
        {
            const char* name;
            int command;
            size_t cover;
            ClipperLib::ClipType type;
            bool swap;
        };
        const Command commands[] = {
            {"intersect", kVrimBoolCommandIntersect, 1, ClipperLib::ctIntersection, false},
            {"back minus front", kVrimBoolCommandBackMinusFront, 2, ClipperLib::ctDifference, false},
            {"front minus back", kVrimBoolCommandFrontMinusBack, 3, ClipperLib::ctDifference, true},
            {"exclude", kVrimBoolCommandExclude, 4, ClipperLib::ctXor, false},
        };
        const ClipperLib::Paths fineA = ToClipper(takenPair[0], kFine), fineB = ToClipper(takenPair[1], kFine);
        for (const Command& k : commands) {
            const ClipperLib::Paths fine = k.swap ? EvenOddRun(k.type, fineB, fineA) : EvenOddRun(k.type, fineA, fineB);
            const ClipperLib::Paths rings = RunCommand(pair, k.command);
            Area(k.name, EvenOddArea(rings, kClipperScale), takenPairAreas[k.cover], Bound(step, rings, kClipperScale));
            Counts(k.name, rings, kClipperScale, fine, takenPair, covers[k.cover]);
        }

        CheckOffset(takenUnion);
        CheckKernel(pair, covers, exactUnion, exactPair);
    }

    // The offset utility over all objects: the region it prepares (their union, simplified and
    // cleaned) against the exact union of what the routes take in, and the offset against
    // Clipper's band round that region at the fine scale.
    void CheckOffset(double takenUnion)
    {
        std::mt19937 rng(m_seed ^ 0x9e3779b9u);
        const int join = Between(rng, 0, 2);
        const double distance = (Chance(rng, 0.7) ? 1.0 : -1.0) * Uniform(rng, 0.05, 2.0);
        PathOffsetParams params;
        params.m_dDistance = distance;
        params.m_nCornerStyle = join;
        params.m_bSmooth = 0;
        std::vector<std::unique_ptr<CDV_VrimObject>> owned;
        std::vector<CDV_VrimObject*> inputs;
        CDV_VrimObjectUtilsOffset utility;
        for (const Outline& o : m_case.objects) {
            owned.emplace_back(NewObject(o));
            inputs.push_back(owned.back().get());
            utility.AddInput(owned.back().get(), 0);
        }
        std::unique_ptr<CDV_VrimObject> result(utility.OffsetObject(params));
        ClipperLib::Paths rings;
        CollectRings(result.get(), rings);

        ClipperShapeParams prepare;
        ClipperLib::Paths region, open;
        std::vector<uint32_t> idsA, idsB;
        PrepareOffsetInputs(inputs, prepare, region, open, idsA, idsB);
        // The clean-up moves corners by up to 1.415 Clipper units.
        Area("offset input", EvenOddArea(region, kClipperScale), takenUnion,
             Bound((1.0 + 1.415) / kClipperScale, region, kClipperScale));

        const ClipperLib::JoinType type =
            join == 0 ? ClipperLib::jtSquare : (join == 1 ? ClipperLib::jtRound : ClipperLib::jtMiter);
        const ClipperLib::Paths fine = FineOffset(region, distance, type, params.m_dMiterLimit);
        // Besides the grid, the chords of round corners (a quarter unit inside the arc), and the
        // whole band round every ring of the region thinner than four times the clean-up's
        // distance: the offsetter takes the nearly parallel sides of such a ring differently on
        // grids of different steps.
        double bound = Bound(1.0 / kClipperScale, fine, kFine) + 0.0025 * RingsPerimeter(fine, kFine);
        for (const ClipperLib::Path& p : region) {
            const double perimeter = RingsPerimeter({p}, kClipperScale);
            const double area = std::fabs(ClipperLib::Area(p)) / (kClipperScale * kClipperScale);
            if (perimeter > 0.0 && 2.0 * area / perimeter < 4.0 * 1.415 / kClipperScale)
                bound += perimeter * std::fabs(distance) + M_PI * distance * distance;
        }
        std::ostringstream name;
        name << "offset " << distance << " join " << join;
        Area(name.str().c_str(), EvenOddArea(rings, kClipperScale), EvenOddArea(fine, kFine), bound);
    }

    // The kernel: every object's polygon cleaned under the even-odd rule, united one at a time,
    // the first two combined, and the first one's mitred outset.
    void CheckKernel(const std::vector<Outline>& pair, const std::vector<Cover>& covers, double exactUnion,
                     const std::vector<double>& exactPair)
    {
        std::vector<std::unique_ptr<CDV_VrimObject>> owned;
        std::vector<std::unique_ptr<Shape>> shapes;
        for (const Outline& o : m_case.objects) {
            owned.emplace_back(NewObject(o));
            CDV_VrimObjectLivarot bridge;
            bridge.LoadFromObject(owned.back().get(), 0);
            Shape* polygon = bridge.PolygonShape();
            shapes.emplace_back(new Shape());
            if (polygon)
                shapes.back()->CopyFrom(polygon);
        }
        const double grid = kKernelGrid;
        auto area = [](Shape& s) { return kernelrings::ShapeArea(s); };
        auto rings = [](Shape& s) { return kernelrings::ShapeRings(&s, kFine); };
        {
            const std::vector<double> first = ExactAreas({m_case.objects[0]}, {kUnion});
            ClipperLib::Paths r = rings(*shapes[0]);
            Area("kernel clean", area(*shapes[0]), first[0], Bound(grid, r, kFine));
        }
        Shape running;
        running.CopyFrom(shapes[0].get());
        for (size_t k = 1; k < shapes.size(); ++k) {
            Shape next;
            next.BuildBoolean(&running, shapes[k].get(), kOpUnite);
            running.CopyFrom(&next);
        }
        {
            const ClipperLib::Paths r = rings(running);
            Area("kernel union", area(running), exactUnion, Bound(grid, r, kFine));
            Counts("kernel union", r, kFine, FineUnion(m_case.objects), m_case.objects, kUnion);
        }
        struct Operation
        {
            const char* name;
            int op;
            size_t cover;
            ClipperLib::ClipType type;
        };
        const Operation operations[] = {
            {"kernel intersection", kOpIntersect, 1, ClipperLib::ctIntersection},
            {"kernel difference", kOpSubtract, 2, ClipperLib::ctDifference},
            {"kernel exclusion", kOpExclude, 4, ClipperLib::ctXor},
        };
        const ClipperLib::Paths fineA = ToClipper(pair[0], kFine), fineB = ToClipper(pair[1], kFine);
        for (const Operation& o : operations) {
            Shape result;
            result.BuildBoolean(shapes[0].get(), shapes[1].get(), o.op);
            const ClipperLib::Paths r = rings(result);
            Area(o.name, area(result), exactPair[o.cover], Bound(grid, r, kFine));
            Counts(o.name, r, kFine, EvenOddRun(o.type, fineA, fineB), pair, covers[o.cover]);
        }
        // The mitred outset of the first object against the exact union of its pieces.
        std::mt19937 rng(m_seed ^ 0x85ebca6bu);
        const double distance = Uniform(rng, 0.1, 2.0);
        CDV_VrimObjectLivarot bridge;
        bridge.LoadFromObject(owned[0].get(), 0);
        if (!bridge.PolygonShape() || bridge.PolygonShape()->EdgeCount() == 0)
            return;
        Shape source;
        source.CopyFrom(bridge.PolygonShape());
        std::unique_ptr<Shape> outset(bridge.OffsetShape(2, distance));
        ClipperLib::Clipper clipper;
        clipper.AddPaths(kerneloutset::MitredOutsetPieces(source, static_cast<float>(distance), kKernelMiter, kFine),
                         ClipperLib::ptSubject, true);
        ClipperLib::Paths united;
        clipper.Execute(ClipperLib::ctUnion, united, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
        const double reference = EvenOddArea(united, kFine);
        std::ostringstream name;
        name << "kernel mitred outset " << distance;
        const ClipperLib::Paths r = rings(*outset);
        Area(name.str().c_str(), area(*outset), reference, Bound(grid, r, kFine));
    }

private:
    uint32_t m_seed;
    const Case& m_case;
    Tally& m_tally;
    double m_perimeter = 0.0;
};

uint32_t FromEnvironment(const char* name, uint32_t fallback)
{
    const char* value = std::getenv(name);
    if (!value || !*value)
        return fallback;
    return static_cast<uint32_t>(std::strtoul(value, nullptr, 10));
}

}  // namespace

// A lattice of 5 × 5 copies of one ring that runs over itself and touches itself at four of its
// corners, each copy overlapping its neighbours. Clipper gives some of each copy's outer rings a
// hole's direction; a union that took the directions as they came lost 17% of the area.
TEST(PathOpsDifferential, LatticeOfSelfTouchingRingsIsUnitedWhole)
{
    const Ring ring{{0, 0},  {10, 30}, {0, 20},  {40, 0},  {10, 0}, {10, 30},
                    {0, 40}, {30, 10}, {30, 10}, {40, 0},  {0, 0},  {20, 10}};
    Case lattice{"lattice of self-touching rings", {}, false};
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            lattice.objects.push_back({Moved(ring, 15.0 * i, 15.0 * j)});
    const double exact = ExactAreas(lattice.objects, {kUnion})[0];
    EXPECT_NEAR(exact, 6364.29, 0.01);
    // Through the weld command: the whole area.
    const ClipperLib::Paths welded = RunCommand(lattice.objects, kVrimBoolCommandUnion);
    EXPECT_NEAR(EvenOddArea(welded, kClipperScale), exact, 1.0);
    // And every other check of the seeded cases.
    Tally tally;
    Checker(0, lattice, tally).Run();
    EXPECT_EQ(tally.failures, 0) << "of " << tally.checks << " checks";
}

// Enough objects for the union to be built region by region (20 × 20 copies of the same ring),
// with a few squares among them whose sliver holes along a side leave their rings' directions
// untold (folded into the union afterwards): the union keeps the exact area.
TEST(PathOpsDifferential, ManyObjectsUnitedRegionByRegionKeepTheExactArea)
{
    const Ring ring{{0, 0},  {10, 30}, {0, 20},  {40, 0},  {10, 0}, {10, 30},
                    {0, 40}, {30, 10}, {30, 10}, {40, 0},  {0, 0},  {20, 10}};
    std::vector<Outline> objects;
    for (int i = 0; i < 20; ++i)
        for (int j = 0; j < 20; ++j)
            objects.push_back({Moved(ring, 15.0 * i, 15.0 * j)});
    for (int k = 0; k < 5; ++k) {
        const double x = 37.0 + 61.0 * k, y = 300.0 - 53.0 * k;
        objects.push_back({Rect(x, y, x + 10.0, y + 10.0), {{x + 1.0, y + 0.01}, {x + 9.0, y + 0.01}, {x + 5.0, y + 0.02}}});
    }
    const ClipperLib::Paths rings = UnionRings(objects);
    std::vector<Outline> taken;
    for (const Outline& o : objects)
        taken.push_back(ConvertedOutline(o));
    const double exact = ExactAreas(taken, {kUnion})[0];
    const double bound = 2.5 / kClipperScale * (Perimeter(objects) + RingsPerimeter(rings, kClipperScale));
    EXPECT_NEAR(EvenOddArea(rings, kClipperScale), exact, bound);
}

TEST(PathOpsDifferential, SeededShapesAgreeWithTheExactAreaAndClipper)
{
    const uint32_t cases = FromEnvironment("VRIM_PATH_OPS_CASES", 240);
    const uint32_t first = FromEnvironment("VRIM_PATH_OPS_SEED", 1);
    Tally tally;
    for (uint32_t seed = first; seed < first + cases; ++seed) {
        const Case c = MakeCase(seed);
        ++tally.cases;
        ++tally.byFamily[c.family];
        Checker(seed, c, tally).Run();
    }
    EXPECT_EQ(tally.failures, 0) << "of " << tally.checks << " checks";
    std::cout << tally.cases << " cases, " << tally.checks << " checks, " << tally.failures << " failed:";
    for (const auto& [family, count] : tally.byFamily)
        std::cout << " " << family << " " << count;
    std::cout << "\n";
}

}  // namespace path_ops_differential_test
