// The shape graph: records, growth, editing, orderings, balance and the text dump.
#include "geometry/Shape.h"

#include "foundation/CDV_NumberText.h"
#include "geometry/internal/ShapeSpareArrays.h"
#include "geometry/internal/ShapeSweep.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int kTemporaryIndex = -2;
// Ranges of at most this many points are sorted in place rather than through sorted keys.
constexpr int kShortPointRange = 32;
// The edges around a point are ordered by insertion up to this many.
constexpr size_t kFewEdges = 16;

ShapePoint FreshPoint(double x, double y)
{
    return ShapePoint{x, y, 0, 0, -1, -1, 0};
}

// Writes a double the way "%f" does in the C locale, whatever the process locale is.
void PutFixed(FILE* stream, double value)
{
    std::fputs(DoubleToFixedText(value, 6).c_str(), stream);
}

template <typename T>
void Grow(std::vector<T>& array, int capacity)
{
    if (static_cast<int>(array.size()) < capacity)
        array.resize(static_cast<size_t>(capacity), T{});
}

// Hands every per-point work array the shape has to `f`.
template <typename F>
void ForEachPointArray(Shape& shape, F&& f)
{
    if (shape.HasFlags(kHasPointWork))
        f(shape.m_pointWork);
    if (shape.HasFlags(kHasFaceData))
        f(shape.m_pointFaces);
}

// Hands every per-edge work array the shape has to `f` (the quick raster list excepted).
template <typename F>
void ForEachEdgeArray(Shape& shape, F&& f)
{
    if (shape.HasFlags(kHasEdgeWork))
        f(shape.m_edgeWork);
    if (shape.HasFlags(kHasSweepInput))
        f(shape.m_sweepInput);
    if (shape.HasFlags(kHasSweepOutput))
        f(shape.m_sweepOutput);
    if (shape.HasFlags(kHasRasterWork))
        f(shape.m_rasterWork);
    if (shape.HasFlags(kHasOrigins))
        f(shape.m_origins);
    if (shape.HasFlags(kHasFaceData))
        f(shape.m_edgeFaces);
    if (shape.HasFlags(kHasResultWork))
        f(shape.m_resultWork);
}

// Fills a work array with `capacity` copies of `fresh`, or frees it.
template <typename T>
void SwitchArray(std::vector<T>& array, bool on, int capacity, const T& fresh)
{
    if (on)
    {
        shape_spare::TakeSpare(array);
        array.assign(static_cast<size_t>(capacity), fresh);
    }
    else
        shape_spare::Park(array);
}

// The same for a work array with a flag of its own; false when it already was in that state.
template <typename T>
bool SwitchFlaggedArray(Shape& shape, unsigned flag, std::vector<T>& array, bool on, int capacity,
                        const T& fresh)
{
    if (on == shape.HasFlags(flag))
        return false;
    SwitchArray(array, on, capacity, fresh);
    shape.SetFlags(flag, on);
    return true;
}

} // namespace

double SnapToGrid(double v)
{
    float f = static_cast<float>(v);
    f *= 32.0f;
    f = std::round(f); // halves away from zero
    f /= 32.0f;
    return static_cast<double>(f);
}

namespace {

int DirectionClass(double x, double y)
{
    if (x == 0.0 && y == 0.0)
        return -1;
    if (x == 0.0)
        return y < 0.0 ? 0 : 4;
    if (x > 0.0)
    {
        if (y < 0.0)
            return 1;
        if (y == 0.0)
            return 2;
        return 3;
    }
    if (y > 0.0)
        return 5;
    if (y == 0.0)
        return 6;
    return 7;
}

} // namespace

int CompareDirections(double ax, double ay, double bx, double by)
{
    int ca = DirectionClass(ax, ay);
    int cb = DirectionClass(bx, by);
    if (ca != cb)
        return ca < cb ? -1 : 1;
    double cross = ax * by - ay * bx;
    if (cross > 0.0)
        return -1;
    if (cross < 0.0)
        return 1;
    return 0;
}

Shape::Shape() = default;

Shape::~Shape() = default;

// ---------------------------------------------------------------------------------------------
// Growth

void Shape::GrowPoints(int capacity)
{
    if (capacity <= PointCapacity())
        return;
    Grow(m_points, capacity);
    ForEachPointArray(*this, [capacity](auto& array) { Grow(array, capacity); });
}

void Shape::GrowEdges(int capacity)
{
    if (capacity <= EdgeCapacity())
        return;
    Grow(m_edges, capacity);
    ForEachEdgeArray(*this, [capacity](auto& array) { Grow(array, capacity); });
}

void Shape::Clear(int capacity)
{
    Reset(capacity, capacity);
}

void Shape::Reset(int pointRoom, int edgeRoom)
{
    m_pointCount = 0;
    m_edgeCount = 0;
    m_kind = kShapeClean;
    SetFlags(kPointsUnsorted | kEdgesUnsorted, false);
    GrowPoints(pointRoom);
    if (edgeRoom > EdgeCapacity())
    {
        GrowEdges(edgeRoom);
        if (HasFlags(kHasQuickRaster))
            Grow(m_quickList, edgeRoom);
    }
}

void Shape::CopyFrom(const Shape* source)
{
    if (source == nullptr)
    {
        Clear(0);
        return;
    }
    if (source == this)
        return;
    EnablePointWork(false);
    EnableEdgeWork(false);
    EnableSweepInput(false);
    EnableSweepOutput(false);
    EnableRasterWork(false);
    EnableQuickRaster(false);
    EnableOrigins(false);
    EnableFaceData(false);
    EnableResultWork(false);
    ReleaseSweepStructures();
    GrowPoints(source->m_pointCount);
    GrowEdges(source->m_edgeCount);
    std::copy_n(source->m_points.begin(), source->m_pointCount, m_points.begin());
    std::copy_n(source->m_edges.begin(), source->m_edgeCount, m_edges.begin());
    m_pointCount = source->m_pointCount;
    m_edgeCount = source->m_edgeCount;
    m_kind = source->m_kind;
    SetFlags(kPointsUnsorted | kEdgesUnsorted, false);
    m_flags |= source->m_flags & (kPointsUnsorted | kEdgesUnsorted);
}

// ---------------------------------------------------------------------------------------------
// Points and edges

int Shape::NewPoint(double x, double y)
{
    if (m_pointCount >= PointCapacity())
        GrowPoints(2 * m_pointCount + 1);
    int index = m_pointCount++;
    m_points[static_cast<size_t>(index)] = FreshPoint(x, y);
    if (HasFlags(kHasPointWork))
    {
        PointWork& work = m_pointWork[static_cast<size_t>(index)];
        work = PointWork{};
        work.pending = 0;
        work.nextWaiting = -1;
        work.leftShape = nullptr;
        work.leftEdge = -1;
    }
    if (HasFlags(kHasFaceData))
        m_pointFaces[static_cast<size_t>(index)] = PointFaceData{0.0, -2};
    SetFlags(kPointsUnsorted);
    return index;
}

void Shape::DeletePoint(int point)
{
    if (point < 0 || point >= m_pointCount)
        return;
    SetFlags(kPointsUnsorted);
    ShapePoint& p = Point(point);
    int edge = p.firstEdge;
    while (edge >= 0)
    {
        ShapeEdge& e = Edge(edge);
        int next;
        if (e.start == point)
        {
            next = e.nextAtStart;
            e.start = -1;
            e.nextAtStart = -1;
            e.prevAtStart = -1;
        }
        else
        {
            next = e.nextAtEnd;
            e.end = -1;
            e.nextAtEnd = -1;
            e.prevAtEnd = -1;
        }
        edge = next;
    }
    p.firstEdge = -1;
    p.lastEdge = -1;
    p.inDegree = 0;
    p.outDegree = 0;
    if (point < m_pointCount - 1)
        ExchangePoints(point, m_pointCount - 1);
    m_pointCount--;
}

int Shape::NewEdge(int from, int to)
{
    // Ends past the point count are refused as well: they would address missing records.
    if (from == to || from < 0 || to < 0 || from >= m_pointCount || to >= m_pointCount)
        return -1;
    m_kind = kShapeRaw;
    if (m_edgeCount >= EdgeCapacity())
        GrowEdges(2 * m_edgeCount + 1);
    int index = m_edgeCount++;
    ShapeEdge& e = Edge(index);
    e.dx = Point(to).x - Point(from).x;
    e.dy = Point(to).y - Point(from).y;
    e.start = -1;
    e.end = -1;
    e.nextAtStart = e.prevAtStart = e.nextAtEnd = e.prevAtEnd = -1;
    AttachStart(index, from);
    AttachEnd(index, to);
    size_t i = static_cast<size_t>(index);
    if (HasFlags(kHasEdgeWork))
    {
        m_edgeWork[i] = EdgeWork{};
        m_edgeWork[i].weight = 1;
        m_edgeWork[i].gridDx = e.dx;
        m_edgeWork[i].gridDy = e.dy;
    }
    if (HasFlags(kHasSweepInput))
    {
        m_sweepInput[i] = SweepInput{};
        m_sweepInput[i].node = nullptr;
        m_sweepInput[i].firstWaiting = -1;
    }
    if (HasFlags(kHasResultWork))
        m_resultWork[i] = ResultEdgeWork{1, -1, -1};
    if (HasFlags(kHasSweepOutput))
        m_sweepOutput[i] = SweepOutput{};
    if (HasFlags(kHasRasterWork))
        m_rasterWork[i] = RasterWork{};
    if (HasFlags(kHasOrigins))
        m_origins[i] = EdgeOrigin{-1, -1, 0.0, 0.0};
    if (HasFlags(kHasFaceData))
        m_edgeFaces[i] = EdgeFaceData{-1, -1, {0, 0}};
    SetFlags(kEdgesUnsorted);
    return index;
}

int Shape::EdgeBetween(int a, int b) const
{
    if (a == b || a < 0 || b < 0 || a >= m_pointCount || b >= m_pointCount)
        return -1;
    // Along the shorter of the two incidence lists.
    if (Point(b).TotalDegree() < Point(a).TotalDegree())
        std::swap(a, b);
    for (int edge = Point(a).firstEdge; edge >= 0;)
    {
        const ShapeEdge& e = Edge(edge);
        if ((e.start == a && e.end == b) || (e.start == b && e.end == a))
            return edge;
        edge = e.start == a ? e.nextAtStart : e.nextAtEnd;
    }
    return -1;
}

int Shape::NewEdgeOnce(int from, int to, int leftFace, int rightFace)
{
    if (from == to || from < 0 || to < 0 || from >= m_pointCount || to >= m_pointCount)
        return -1;
    if (EdgeBetween(from, to) >= 0)
        return -1;
    int index = NewEdge(from, to);
    if (index >= 0 && HasFlags(kHasFaceData))
    {
        m_edgeFaces[static_cast<size_t>(index)].leftFace = leftFace;
        m_edgeFaces[static_cast<size_t>(index)].rightFace = rightFace;
    }
    return index;
}

void Shape::DeleteEdge(int edge)
{
    if (edge < 0 || edge >= m_edgeCount)
        return;
    m_kind = kShapeRaw;
    DetachStart(edge);
    DetachEnd(edge);
    if (edge < m_edgeCount - 1)
        ExchangeEdges(edge, m_edgeCount - 1);
    m_edgeCount--;
    SetFlags(kEdgesUnsorted);
}

// The link of `edge` at `point` that runs towards the list's tail.
static int& NextLinkAt(ShapeEdge& e, int point)
{
    return e.start == point ? e.nextAtStart : e.nextAtEnd;
}

static int& PrevLinkAt(ShapeEdge& e, int point)
{
    return e.start == point ? e.prevAtStart : e.prevAtEnd;
}

namespace {

// The fields of one end of an edge: the point, its links in that point's incidence list and
// the point's degree the end counts in.
struct StartEnd
{
    static constexpr int ShapeEdge::*point = &ShapeEdge::start;
    static constexpr int ShapeEdge::*next = &ShapeEdge::nextAtStart;
    static constexpr int ShapeEdge::*prev = &ShapeEdge::prevAtStart;
    static constexpr int ShapePoint::*degree = &ShapePoint::outDegree;
};

struct FinishEnd
{
    static constexpr int ShapeEdge::*point = &ShapeEdge::end;
    static constexpr int ShapeEdge::*next = &ShapeEdge::nextAtEnd;
    static constexpr int ShapeEdge::*prev = &ShapeEdge::prevAtEnd;
    static constexpr int ShapePoint::*degree = &ShapePoint::inDegree;
};

template <typename End>
void DetachAt(Shape& shape, int edge)
{
    if (edge < 0 || edge >= shape.m_edgeCount)
        return;
    ShapeEdge& e = shape.Edge(edge);
    int point = e.*End::point;
    if (point < 0)
        return;
    ShapePoint& p = shape.Point(point);
    p.*End::degree -= 1;
    int prev = e.*End::prev;
    int next = e.*End::next;
    if (prev >= 0)
        NextLinkAt(shape.Edge(prev), point) = next;
    else
        p.firstEdge = next;
    if (next >= 0)
        PrevLinkAt(shape.Edge(next), point) = prev;
    else
        p.lastEdge = prev;
    e.*End::point = -1;
    e.*End::next = -1;
    e.*End::prev = -1;
}

template <typename End>
void AttachAt(Shape& shape, int edge, int point)
{
    if (edge < 0 || edge >= shape.m_edgeCount || point < 0 || point >= shape.m_pointCount)
        return;
    ShapeEdge& e = shape.Edge(edge);
    if (e.*End::point >= 0)
        DetachAt<End>(shape, edge);
    ShapePoint& p = shape.Point(point);
    e.*End::point = point;
    p.*End::degree += 1;
    e.*End::next = -1;
    e.*End::prev = p.lastEdge;
    if (p.lastEdge >= 0)
    {
        ShapeEdge& last = shape.Edge(p.lastEdge);
        NextLinkAt(last, point) = edge;
    }
    p.lastEdge = edge;
    if (p.firstEdge < 0)
        p.firstEdge = edge;
}

} // namespace

void Shape::AttachStart(int edge, int point)
{
    AttachAt<StartEnd>(*this, edge, point);
}

void Shape::AttachEnd(int edge, int point)
{
    AttachAt<FinishEnd>(*this, edge, point);
}

void Shape::DetachStart(int edge)
{
    DetachAt<StartEnd>(*this, edge);
}

void Shape::DetachEnd(int edge)
{
    DetachAt<FinishEnd>(*this, edge);
}

// ---------------------------------------------------------------------------------------------
// Exchanges

void Shape::ExchangePoints(int a, int b)
{
    if (a == b || a < 0 || b < 0 || a >= PointCapacity() || b >= PointCapacity())
        return;
    // Rename a to a temporary index, b to a, then the temporary to b; the incidence lists are
    // walked through the point records, which have not moved yet.
    auto rename = [this](int listOf, int from, int to) {
        for (int edge = Point(listOf).firstEdge; edge >= 0;)
        {
            ShapeEdge& e = Edge(edge);
            if (e.start == from)
            {
                e.start = to;
                edge = e.nextAtStart;
            }
            else
            {
                e.end = to;
                edge = e.nextAtEnd;
            }
        }
    };
    rename(a, a, kTemporaryIndex);
    rename(b, b, a);
    rename(a, kTemporaryIndex, b);
    size_t ia = static_cast<size_t>(a);
    size_t ib = static_cast<size_t>(b);
    std::swap(m_points[ia], m_points[ib]);
    ForEachPointArray(*this, [ia, ib](auto& array) { std::swap(array[ia], array[ib]); });
}

void Shape::ExchangeEdges(int a, int b)
{
    if (a == b || a < 0 || b < 0 || a >= EdgeCapacity() || b >= EdgeCapacity())
        return;
    // Every slot that names a or b: the neighbours' links and the points' list ends. All are
    // found first, then rewritten, then the records change places.
    int* slotsA[4];
    int* slotsB[4];
    int countA = 0;
    int countB = 0;
    auto collect = [this](int edge, int** slots, int& count) {
        ShapeEdge& e = Edge(edge);
        if (e.start >= 0)
        {
            ShapePoint& p = Point(e.start);
            slots[count++] = e.prevAtStart >= 0 ? &NextLinkAt(Edge(e.prevAtStart), e.start)
                                                : &p.firstEdge;
            slots[count++] = e.nextAtStart >= 0 ? &PrevLinkAt(Edge(e.nextAtStart), e.start)
                                                : &p.lastEdge;
        }
        if (e.end >= 0)
        {
            ShapePoint& p = Point(e.end);
            slots[count++] = e.prevAtEnd >= 0 ? &NextLinkAt(Edge(e.prevAtEnd), e.end)
                                              : &p.firstEdge;
            slots[count++] = e.nextAtEnd >= 0 ? &PrevLinkAt(Edge(e.nextAtEnd), e.end)
                                              : &p.lastEdge;
        }
    };
    collect(a, slotsA, countA);
    collect(b, slotsB, countB);
    for (int i = 0; i < countA; i++)
        if (*slotsA[i] == a)
            *slotsA[i] = b;
    for (int i = 0; i < countB; i++)
        if (*slotsB[i] == b)
            *slotsB[i] = a;
    size_t ia = static_cast<size_t>(a);
    size_t ib = static_cast<size_t>(b);
    std::swap(m_edges[ia], m_edges[ib]);
    ForEachEdgeArray(*this, [ia, ib](auto& array) { std::swap(array[ia], array[ib]); });
}

void Shape::RotatePoints(int a, int b, int c)
{
    if (a == b || b == c || a == c)
        return;
    ExchangePoints(a, b);
    ExchangePoints(b, c);
}

void Shape::RotateEdges(int a, int b, int c)
{
    if (a == b || b == c || a == c)
        return;
    ExchangeEdges(a, b);
    ExchangeEdges(b, c);
}

// ---------------------------------------------------------------------------------------------
// Orderings

namespace {

enum SortMode
{
    kSortPosition = 0,
    kSortGrid = 1,
    kSortPositionIndex = 2,
};

struct PointKey
{
    double first;
    double second;
    int index;
    int point = 0; // in a keyed sort: the point the key was taken from (not compared)
};

int CompareKeys(const PointKey& a, const PointKey& b, int mode)
{
    if (a.first < b.first)
        return -1;
    if (a.first > b.first)
        return 1;
    if (a.second < b.second)
        return -1;
    if (a.second > b.second)
        return 1;
    if (mode == kSortPositionIndex)
    {
        if (a.index < b.index)
            return -1;
        if (a.index > b.index)
            return 1;
    }
    return 0;
}

// The sort key of point i under `mode`.
PointKey KeyOf(const Shape& shape, int i, int mode)
{
    if (mode == kSortGrid)
    {
        const PointWork& w = shape.m_pointWork[static_cast<size_t>(i)];
        return PointKey{w.gridY, w.gridX, 0};
    }
    const ShapePoint& p = shape.Point(i);
    int original =
        mode == kSortPositionIndex ? shape.m_pointWork[static_cast<size_t>(i)].originalIndex : 0;
    return PointKey{p.y, p.x, original};
}

} // namespace

int Shape::ComparePoints(int a, int b, int mode) const
{
    return CompareKeys(KeyOf(*this, a, mode), KeyOf(*this, b, mode), mode);
}

namespace {

// The quicksort of the point orderings: around the middle element with a three-way partition.
// `key(i)` is the key in slot i and `exchange(a, b)` swaps two slots; equal keys end in the order
// this partitioning leaves them in.
// With a `depth` budget the partitioning stops, answering false, once that many levels did not
// finish the range (the middle pivot keeps choosing near an end).
template <typename KeyAt, typename Exchange>
bool ThreeWayQuicksort(int first, int last, int mode, const KeyAt& key, const Exchange& exchange,
                       int depth = -1)
{
    while (first < last)
    {
        if (depth == 0)
            return false;
        if (depth > 0)
            depth--;
        if (last == first + 1)
        {
            if (CompareKeys(key(first), key(last), mode) > 0)
                exchange(first, last);
            return true;
        }
        const PointKey pivot = key(first + (last - first) / 2);
        int lt = first;
        int i = first;
        int gt = last;
        while (i <= gt)
        {
            const int c = CompareKeys(key(i), pivot, mode);
            if (c < 0)
            {
                exchange(lt, i);
                lt++;
                i++;
            }
            else if (c > 0)
            {
                exchange(i, gt);
                gt--;
            }
            else
                i++;
        }
        // Recurse into the smaller side, loop on the larger one.
        if (lt - first < last - gt)
        {
            if (!ThreeWayQuicksort(first, lt - 1, mode, key, exchange, depth))
                return false;
            first = gt + 1;
        }
        else
        {
            if (!ThreeWayQuicksort(gt + 1, last, mode, key, exchange, depth))
                return false;
            last = lt - 1;
        }
    }
    return true;
}

// Moves the records of a range of a per-point array to their new places.
template <typename T>
void PermuteRange(std::vector<T>& array, int first, const std::vector<int>& newIndex)
{
    shape_spare::Scratch<T, 1> scratch;
    std::vector<T>& moved = scratch.items;
    moved.assign(array.begin() + first, array.begin() + first + static_cast<long>(newIndex.size()));
    for (size_t k = 0; k < newIndex.size(); k++)
        array[static_cast<size_t>(newIndex[k])] = std::move(moved[k]);
}

} // namespace

// The points of the range are ordered by their keys. The keys are sorted on their own, away from
// the point and edge records, and the records then move once to their final places: moving them
// at every exchange of the sort touched the edges of both points each time, and with large shapes
// nearly every such touch missed the cache. Equal keys keep the order the quicksort below has
// always left them in; when all keys differ any sort gives the one sorted order, so the same
// quicksort serves both cases without first finding out which one it is. Short ranges (the points
// of one sweep row) are sorted in place.
void Shape::SortPoints(int first, int last, int mode)
{
    if ((mode != kSortPosition) && !HasFlags(kHasPointWork))
        return;
    first = std::max(first, 0);
    last = std::min(last, m_pointCount - 1);
    if (first >= last)
        return;
    const int count = last - first + 1;
    if (count <= kShortPointRange)
    {
        // Records move only through ExchangePoints, so that the edges stay connected.
        ThreeWayQuicksort(
            first, last, mode, [this, mode](int i) { return KeyOf(*this, i, mode); },
            [this](int a, int b) { ExchangePoints(a, b); });
        return;
    }
    // Each key carries its point, so that the sort moves one record per exchange.
    shape_spare::Scratch<PointKey> keyScratch;
    std::vector<PointKey>& keys = keyScratch.items;
    keys.resize(static_cast<size_t>(count));
    bool sorted = true;
    bool comparable = true;
    for (int k = 0; k < count; k++)
    {
        keys[static_cast<size_t>(k)] = KeyOf(*this, first + k, mode);
        keys[static_cast<size_t>(k)].point = first + k;
        const PointKey& key = keys[static_cast<size_t>(k)];
        if (std::isnan(key.first) || std::isnan(key.second))
            comparable = false;
        else if (k > 0 && comparable && CompareKeys(keys[static_cast<size_t>(k - 1)], key, mode) >= 0)
            sorted = false;
    }
    if (comparable && sorted)
        return;  // strictly increasing already: the quicksort moves nothing either
    // On some inputs (the points of a finely flattened circle, whose neighbours snap
    // together) the quicksort's middle pivot lands near an end level after level and the sort
    // turns quadratic; past a depth no balanced partitioning reaches, the keys are finished
    // by a stable sort from where the quicksort left them.
    int depth = 16;
    for (int n = count; n > 1; n /= 2)
        depth += 4;
    bool finished = ThreeWayQuicksort(
        0, count - 1, mode, [&keys](int i) -> const PointKey& { return keys[static_cast<size_t>(i)]; },
        [&keys](int a, int b) { std::swap(keys[static_cast<size_t>(a)], keys[static_cast<size_t>(b)]); },
        comparable ? depth : -1);
    if (!finished)
        std::stable_sort(keys.begin(), keys.end(), [mode](const PointKey& a, const PointKey& b) {
            return CompareKeys(a, b, mode) < 0;
        });
    // order[k] is the point that goes to first + k.
    shape_spare::Scratch<int, 0> orderScratch;
    std::vector<int>& order = orderScratch.items;
    order.resize(static_cast<size_t>(count));
    for (int k = 0; k < count; k++)
        order[static_cast<size_t>(k)] = keys[static_cast<size_t>(k)].point;

    // order[k] is the point that goes to first + k; newIndex is the inverse.
    shape_spare::Scratch<int, 1> newIndexScratch;
    std::vector<int>& newIndex = newIndexScratch.items;
    newIndex.resize(static_cast<size_t>(count));
    for (int k = 0; k < count; k++)
        newIndex[static_cast<size_t>(order[static_cast<size_t>(k)] - first)] = first + k;
    // The edges of every moving point name its new index, first marked (below -2, so that a
    // marked end is told apart from a point not yet renamed), then unmarked.
    auto mark = [](int index) { return kTemporaryIndex - 1 - index; };
    shape_spare::Scratch<int, 2> touchedScratch;
    std::vector<int>& touched = touchedScratch.items;
    for (int k = 0; k < count; k++)
    {
        const int from = first + k;
        const int to = newIndex[static_cast<size_t>(k)];
        if (from == to)
            continue;
        for (int edge = Point(from).firstEdge; edge >= 0;)
        {
            ShapeEdge& e = Edge(edge);
            touched.push_back(edge);
            if (e.start == from)
            {
                e.start = mark(to);
                edge = e.nextAtStart;
            }
            else
            {
                e.end = mark(to);
                edge = e.nextAtEnd;
            }
        }
    }
    for (int edge : touched)
    {
        ShapeEdge& e = Edge(edge);
        if (e.start < kTemporaryIndex)
            e.start = kTemporaryIndex - 1 - e.start;
        if (e.end < kTemporaryIndex)
            e.end = kTemporaryIndex - 1 - e.end;
    }
    PermuteRange(m_points, first, newIndex);
    ForEachPointArray(*this, [&](auto& array) { PermuteRange(array, first, newIndex); });
}

void Shape::DeleteMarkedEdges(const std::vector<char>& marked)
{
    const int count = m_edgeCount;
    if (static_cast<int>(marked.size()) < count)
        return;
    // Deleting the edge in slot i moves the last record into slot i and the deleted one last.
    shape_spare::Scratch<int, 0> orderScratch;
    std::vector<int>& order = orderScratch.items;
    order.resize(static_cast<size_t>(count));
    for (int k = 0; k < count; k++)
        order[static_cast<size_t>(k)] = k;
    int remaining = count;
    for (int i = 0; i < remaining;)
    {
        if (!marked[static_cast<size_t>(order[static_cast<size_t>(i)])])
        {
            i++;
            continue;
        }
        std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(remaining - 1)]);
        remaining--;
    }
    if (remaining == count)
        return;
    for (int edge = 0; edge < count; edge++)
    {
        if (!marked[static_cast<size_t>(edge)])
            continue;
        DetachStart(edge);
        DetachEnd(edge);
    }
    // Only kept edges remain in the incidence lists.
    shape_spare::Scratch<int, 1> newIndexScratch;
    std::vector<int>& newIndex = newIndexScratch.items;
    newIndex.resize(static_cast<size_t>(count));
    for (int k = 0; k < count; k++)
        newIndex[static_cast<size_t>(order[static_cast<size_t>(k)])] = k;
    MoveEdgeRecords(newIndex);
    m_edgeCount = remaining;
    m_kind = kShapeRaw;
    SetFlags(kEdgesUnsorted);
}

void Shape::MoveEdgeRecords(const std::vector<int>& newIndex)
{
    // The links and the lists' ends take the new slot numbers, then the records move.
    auto rename = [&newIndex](int& link) {
        if (link >= 0)
            link = newIndex[static_cast<size_t>(link)];
    };
    const int count = static_cast<int>(newIndex.size());
    for (int edge = 0; edge < count; edge++)
    {
        ShapeEdge& e = Edge(edge);
        rename(e.nextAtStart);
        rename(e.prevAtStart);
        rename(e.nextAtEnd);
        rename(e.prevAtEnd);
    }
    for (int point = 0; point < m_pointCount; point++)
    {
        rename(Point(point).firstEdge);
        rename(Point(point).lastEdge);
    }
    PermuteRange(m_edges, 0, newIndex);
    ForEachEdgeArray(*this, [&newIndex](auto& array) { PermuteRange(array, 0, newIndex); });
}

void Shape::OrderPoints()
{
    if (!HasFlags(kPointsUnsorted))
        return;
    SortPoints(0, m_pointCount - 1, kSortPosition);
    SetFlags(kPointsUnsorted, false);
}

void Shape::OrderPointRange(int first, int last)
{
    first = std::max(first, 0);
    last = std::min(last, m_pointCount - 1);
    SortPoints(first, last, kSortPosition);
}

void Shape::OrderPointsOnGrid()
{
    SortPoints(0, m_pointCount - 1, kSortGrid);
}

void Shape::OrderPointsWithIndex(int first, int last)
{
    first = std::max(first, 0);
    last = std::min(last, m_pointCount - 1);
    SortPoints(first, last, kSortPositionIndex);
}

void Shape::OrderEdgesAtPoints()
{
    if (!HasFlags(kEdgesUnsorted))
        return;
    struct Around
    {
        int edge;
        double x;
        double y;
    };
    std::vector<Around> around;
    for (int point = 0; point < m_pointCount; point++)
    {
        ShapePoint& p = Point(point);
        if (p.TotalDegree() <= 1)
            continue;
        around.clear();
        for (int edge = p.firstEdge; edge >= 0;)
        {
            ShapeEdge& e = Edge(edge);
            if (e.start == point)
            {
                around.push_back({edge, e.dx, e.dy});
                edge = e.nextAtStart;
            }
            else
            {
                around.push_back({edge, -e.dx, -e.dy});
                edge = e.nextAtEnd;
            }
            if (around.size() > static_cast<size_t>(m_edgeCount) * 2)
                break; // a damaged list; never loop for ever
        }
        auto before = [](const Around& a, const Around& b) {
            return CompareDirections(a.x, a.y, b.x, b.y) < 0;
        };
        // Most points have a handful of edges: a stable insertion sort orders them without the
        // buffer that std::stable_sort allocates at every call.
        if (around.size() <= kFewEdges)
        {
            for (size_t i = 1; i < around.size(); i++)
            {
                const Around moving = around[i];
                size_t j = i;
                for (; j > 0 && before(moving, around[j - 1]); j--)
                    around[j] = around[j - 1];
                around[j] = moving;
            }
        }
        else
            std::stable_sort(around.begin(), around.end(), before);
        int count = static_cast<int>(around.size());
        for (int i = 0; i < count; i++)
        {
            ShapeEdge& e = Edge(around[static_cast<size_t>(i)].edge);
            int prev = i > 0 ? around[static_cast<size_t>(i - 1)].edge : -1;
            int next = i + 1 < count ? around[static_cast<size_t>(i + 1)].edge : -1;
            if (e.start == point)
            {
                e.prevAtStart = prev;
                e.nextAtStart = next;
            }
            else
            {
                e.prevAtEnd = prev;
                e.nextAtEnd = next;
            }
        }
        p.firstEdge = around.front().edge;
        p.lastEdge = around.back().edge;
    }
    SetFlags(kEdgesUnsorted, false);
}

int Shape::DropNarrowHoles(double width)
{
    if (!(width > 0.0) || m_edgeCount == 0)
        return 0;
    const auto twiceArea = [this](const ShapeEdge& e) {
        const ShapePoint& p = Point(e.start);
        const ShapePoint& q = Point(e.end);
        return p.x * q.y - q.x * p.y;
    };
    double total = 0.0;
    for (int i = 0; i < m_edgeCount; i++)
        if (Edge(i).start >= 0 && Edge(i).end >= 0)
            total += twiceArea(Edge(i));
    std::vector<char> used(static_cast<size_t>(m_edgeCount), 0);
    std::vector<char> marked(static_cast<size_t>(m_edgeCount), 0);
    std::vector<int> walk;
    int holes = 0;
    for (int i = 0; i < m_edgeCount; i++)
    {
        if (used[static_cast<size_t>(i)] || Edge(i).start < 0 || Edge(i).end < 0)
            continue;
        walk.clear();
        double twice = 0.0, length = 0.0;
        for (int e = i; e >= 0 && !used[static_cast<size_t>(e)];)
        {
            used[static_cast<size_t>(e)] = 1;
            walk.push_back(e);
            const ShapeEdge& edge = Edge(e);
            twice += twiceArea(edge);
            length += std::hypot(edge.dx, edge.dy);
            // On along the first unused edge leaving the end point.
            const int at = edge.end;
            int next = -1;
            for (int k = Point(at).firstEdge; k >= 0;)
            {
                const ShapeEdge& candidate = Edge(k);
                if (candidate.start == at && candidate.end >= 0 && !used[static_cast<size_t>(k)])
                {
                    next = k;
                    break;
                }
                k = candidate.start == at ? candidate.nextAtStart : candidate.nextAtEnd;
            }
            e = next;
        }
        const bool closed = Edge(walk.back()).end == Edge(walk.front()).start;
        if (closed && twice * total < 0.0 && std::fabs(twice) < width * length)
        {
            for (int e : walk)
                marked[static_cast<size_t>(e)] = 1;
            holes++;
        }
    }
    if (holes > 0)
    {
        DeleteMarkedEdges(marked);
        DropUnusedPoints();
    }
    return holes;
}

int Shape::DropUnusedPoints()
{
    std::vector<int> renumbered(static_cast<size_t>(m_pointCount), -1);
    int kept = 0;
    for (int i = 0; i < m_pointCount; i++)
    {
        if (Point(i).TotalDegree() == 0)
            continue;
        renumbered[static_cast<size_t>(i)] = kept;
        if (kept != i)
        {
            m_points[static_cast<size_t>(kept)] = m_points[static_cast<size_t>(i)];
            ForEachPointArray(*this, [i, kept](auto& array) {
                array[static_cast<size_t>(kept)] = array[static_cast<size_t>(i)];
            });
        }
        kept++;
    }
    for (int i = 0; i < m_edgeCount; i++)
    {
        ShapeEdge& e = Edge(i);
        if (e.start >= 0)
            e.start = renumbered[static_cast<size_t>(e.start)];
        if (e.end >= 0)
            e.end = renumbered[static_cast<size_t>(e.end)];
    }
    int dropped = m_pointCount - kept;
    m_pointCount = kept;
    // Without work arrays the records beyond the counts are given back as well.
    const unsigned work = kHasPointWork | kHasEdgeWork | kHasSweepInput | kHasSweepOutput |
                          kHasRasterWork | kHasQuickRaster | kHasOrigins | kHasFaceData |
                          kHasResultWork;
    if ((m_flags & work) == 0)
    {
        m_points.resize(static_cast<size_t>(m_pointCount));
        m_points.shrink_to_fit();
        m_edges.resize(static_cast<size_t>(m_edgeCount));
        m_edges.shrink_to_fit();
    }
    return dropped;
}

// ---------------------------------------------------------------------------------------------
// Balance, reversal, bounds

bool Shape::IsBalanced(bool directed) const
{
    for (int i = 0; i < m_pointCount; i++)
    {
        const ShapePoint& p = Point(i);
        if (directed)
        {
            if (p.inDegree != p.outDegree)
                return false;
        }
        else if ((p.inDegree + p.outDegree) % 2 != 0)
            return false;
    }
    return true;
}

void Shape::ReverseEdge(int edge)
{
    if (edge < 0 || edge >= m_edgeCount)
        return;
    ShapeEdge& e = Edge(edge);
    std::swap(e.start, e.end);
    std::swap(e.nextAtStart, e.nextAtEnd);
    std::swap(e.prevAtStart, e.prevAtEnd);
    e.dx = -e.dx;
    e.dy = -e.dy;
    if (e.start >= 0)
    {
        Point(e.start).outDegree++;
        Point(e.start).inDegree--;
    }
    if (e.end >= 0)
    {
        Point(e.end).inDegree++;
        Point(e.end).outDegree--;
    }
    size_t i = static_cast<size_t>(edge);
    if (HasFlags(kHasEdgeWork))
        m_edgeWork[i].weight = -m_edgeWork[i].weight;
    if (HasFlags(kHasResultWork))
        m_resultWork[i].weight = -m_resultWork[i].weight;
    if (HasFlags(kHasSweepOutput))
        std::swap(m_sweepOutput[i].leftWinding, m_sweepOutput[i].rightWinding);
    if (HasFlags(kHasOrigins))
        std::swap(m_origins[i].startParameter, m_origins[i].endParameter);
    if (HasFlags(kHasFaceData))
        std::swap(m_edgeFaces[i].leftFace, m_edgeFaces[i].rightFace);
}

void Shape::ComputeBounds()
{
    if (m_pointCount <= 0)
    {
        m_left = m_top = m_right = m_bottom = 0.0;
        return;
    }
    m_left = m_right = Point(0).x;
    m_top = m_bottom = Point(0).y;
    for (int i = 1; i < m_pointCount; i++)
    {
        const ShapePoint& p = Point(i);
        m_left = std::min(m_left, p.x);
        m_right = std::max(m_right, p.x);
        m_top = std::min(m_top, p.y);
        m_bottom = std::max(m_bottom, p.y);
    }
}

// ---------------------------------------------------------------------------------------------
// Work arrays

void Shape::EnablePointWork(bool on)
{
    SwitchFlaggedArray(*this, kHasPointWork, m_pointWork, on, PointCapacity(), PointWork{});
}

void Shape::EnableEdgeWork(bool on)
{
    SwitchFlaggedArray(*this, kHasEdgeWork, m_edgeWork, on, EdgeCapacity(), EdgeWork{});
}

void Shape::EnableSweepInput(bool on)
{
    SwitchFlaggedArray(*this, kHasSweepInput, m_sweepInput, on, EdgeCapacity(), SweepInput{});
}

void Shape::EnableSweepOutput(bool on)
{
    SwitchFlaggedArray(*this, kHasSweepOutput, m_sweepOutput, on, EdgeCapacity(), SweepOutput{});
}

void Shape::EnableRasterWork(bool on)
{
    SwitchFlaggedArray(*this, kHasRasterWork, m_rasterWork, on, EdgeCapacity(), RasterWork{});
}

void Shape::EnableQuickRaster(bool on)
{
    if (SwitchFlaggedArray(*this, kHasQuickRaster, m_quickList, on, EdgeCapacity(),
                           QuickRasterEntry{}))
        m_quickCount = 0;
}

void Shape::EnableOrigins(bool on)
{
    SwitchFlaggedArray(*this, kHasOrigins, m_origins, on, EdgeCapacity(),
                       EdgeOrigin{-1, -1, 0.0, 0.0});
}

void Shape::EnableResultWork(bool on)
{
    SwitchFlaggedArray(*this, kHasResultWork, m_resultWork, on, EdgeCapacity(), ResultEdgeWork{1, -1, -1});
}

void Shape::EnableFaceData(bool on)
{
    if (on == HasFlags(kHasFaceData))
        return;
    SwitchArray(m_pointFaces, on, PointCapacity(), PointFaceData{0.0, -2});
    SwitchArray(m_edgeFaces, on, EdgeCapacity(), EdgeFaceData{-1, -1, {0, 0}});
    SetFlags(kHasFaceData, on);
}

// ---------------------------------------------------------------------------------------------
// Dump

void Shape::Dump(FILE* stream) const
{
    FILE* out = stream != nullptr ? stream : stdout;
    std::fputs("-- DUMP SHAPE --\n", out);
    std::fprintf(out, "nbPt: %d\n", m_pointCount);
    for (int i = 0; i < m_pointCount; i++)
    {
        std::fprintf(out, "pts %d -> ", i);
        PutFixed(out, Point(i).x);
        std::fputs(", ", out);
        PutFixed(out, Point(i).y);
        std::fputs("\n", out);
    }
    std::fprintf(out, "nbAr: %d\n", m_edgeCount);
    for (int i = 0; i < m_edgeCount; i++)
    {
        const ShapeEdge& e = Edge(i);
        if (e.start < 0 || e.end < 0)
            continue;
        std::fprintf(out, "pts: %d -> ", i);
        PutFixed(out, Point(e.start).x);
        std::fputs(", ", out);
        PutFixed(out, Point(e.start).y);
        std::fputs("; ", out);
        PutFixed(out, Point(e.end).x);
        std::fputs(", ", out);
        PutFixed(out, Point(e.end).y);
        std::fputs("\n", out);
    }
}
