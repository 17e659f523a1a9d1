// Small builders and measures for the shape kernel tests.
#pragma once

#include "geometry/Shape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace shapetest {

using Ring = std::vector<std::pair<double, double>>;

// Adds a closed ring of points and edges (last point back to the first).
inline void AddRing(Shape& shape, const Ring& ring)
{
    int base = shape.PointCount();
    for (const auto& p : ring)
        shape.NewPoint(p.first, p.second);
    int n = static_cast<int>(ring.size());
    for (int i = 0; i < n; i++)
        shape.NewEdge(base + i, base + (i + 1) % n);
}

// Adds an open chain of points and edges, each point joined to the next and the last to none.
inline void AddChain(Shape& shape, const Ring& chain)
{
    int base = shape.PointCount();
    for (const auto& p : chain)
        shape.NewPoint(p.first, p.second);
    int n = static_cast<int>(chain.size());
    for (int i = 0; i + 1 < n; i++)
        shape.NewEdge(base + i, base + i + 1);
}

// The clean shape (even-odd fill) of the rings.
inline void CleanRings(Shape& clean, const std::vector<Ring>& rings)
{
    Shape raw;
    for (const Ring& r : rings)
        AddRing(raw, r);
    ASSERT_EQ(clean.BuildClean(&raw, kFillParity, false), kShapeOk);
}

// An axis-aligned rectangle whose inside lies on the left of every edge (y grows downwards).
inline Ring Rect(double x0, double y0, double x1, double y1)
{
    return {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
}

// The same rectangle running the other way round.
inline Ring RectReversed(double x0, double y0, double x1, double y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// Area enclosed by the edges, positive when the inside lies on their left.
inline double Area(const Shape& shape)
{
    double sum = 0.0;
    for (int i = 0; i < shape.EdgeCount(); i++)
    {
        const ShapeEdge& e = shape.Edge(i);
        const ShapePoint& a = shape.Point(e.start);
        const ShapePoint& b = shape.Point(e.end);
        sum += a.x * b.y - b.x * a.y;
    }
    return -sum / 2.0;
}

// The shape's edges as sorted "x0,y0>x1,y1" strings, for exact comparisons.
inline std::vector<std::string> EdgeList(const Shape& shape)
{
    std::vector<std::string> out;
    for (int i = 0; i < shape.EdgeCount(); i++)
    {
        const ShapeEdge& e = shape.Edge(i);
        char buffer[128];
        std::snprintf(buffer, sizeof buffer, "%g,%g>%g,%g", shape.Point(e.start).x,
                      shape.Point(e.start).y, shape.Point(e.end).x, shape.Point(e.end).y);
        out.emplace_back(buffer);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Whether every point's incidence list holds exactly its edges, linked both ways.
inline bool ListsConsistent(const Shape& shape)
{
    for (int p = 0; p < shape.PointCount(); p++)
    {
        int count = 0;
        int previous = -1;
        for (int edge = shape.Point(p).firstEdge; edge >= 0;)
        {
            const ShapeEdge& e = shape.Edge(edge);
            bool atStart = e.start == p;
            if (!atStart && e.end != p)
                return false;
            if ((atStart ? e.prevAtStart : e.prevAtEnd) != previous)
                return false;
            previous = edge;
            edge = atStart ? e.nextAtStart : e.nextAtEnd;
            if (++count > shape.EdgeCount() * 2)
                return false;
        }
        if (previous != shape.Point(p).lastEdge || count != shape.Point(p).TotalDegree())
            return false;
    }
    for (int i = 0; i < shape.EdgeCount(); i++)
    {
        const ShapeEdge& e = shape.Edge(i);
        if (e.start >= 0 && e.end >= 0 &&
            (shape.Point(e.end).x - shape.Point(e.start).x != e.dx ||
             shape.Point(e.end).y - shape.Point(e.start).y != e.dy))
            return false;
    }
    return true;
}

// Points that have at least one edge.
inline int UsedPointCount(const Shape& shape)
{
    int count = 0;
    for (int i = 0; i < shape.PointCount(); i++)
        if (shape.Point(i).TotalDegree() > 0)
            count++;
    return count;
}

// Whether every point of the shape is on the 1/32 grid.
inline bool OnGrid(const Shape& shape)
{
    for (int i = 0; i < shape.PointCount(); i++)
    {
        double x = shape.Point(i).x * 32.0;
        double y = shape.Point(i).y * 32.0;
        if (x != static_cast<double>(static_cast<long long>(x)) ||
            y != static_cast<double>(static_cast<long long>(y)))
            return false;
    }
    return true;
}

// Whether (x, y) lies inside the clean shape by the even-odd rule over its edges.
inline bool Inside(const Shape& shape, double x, double y)
{
    bool inside = false;
    for (int i = 0; i < shape.EdgeCount(); i++)
    {
        const ShapeEdge& e = shape.Edge(i);
        const ShapePoint& a = shape.Point(e.start);
        const ShapePoint& b = shape.Point(e.end);
        if ((a.y > y) != (b.y > y))
        {
            double cx = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (cx > x)
                inside = !inside;
        }
    }
    return inside;
}

} // namespace shapetest
