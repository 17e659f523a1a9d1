// Plain point and box records of the geometry code.
#pragma once

// A point record: two doubles in path units (1/96 inch).
struct CDV_Point
{
    double x = 0.0;
    double y = 0.0;

    CDV_Point() = default;
    CDV_Point(double ax, double ay) : x(ax), y(ay) {}

    bool operator==(const CDV_Point& o) const { return x == o.x && y == o.y; }
    bool operator!=(const CDV_Point& o) const { return !(*this == o); }
};

// An axis-aligned box of four doubles: minX, minY, maxX, maxY.
struct CDV_Box2d
{
    double minX = 0.0;
    double minY = 0.0;
    double maxX = 0.0;
    double maxY = 0.0;
};
