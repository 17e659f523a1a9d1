// The nesting engine's shared records: a nesting part (CDV_VrimObjectUtilsNest_ObjectClipper),
// a polygon outline with its cached bounds, and the engine object that owns the no-fit polygon
// cache the placement reads.
//
// A no-fit polygon is cached under a key made of the fixed partner's identity (the bin is -1),
// the moving part's identity, whether it is the inner polygon of the bin (1) or the polygon of
// two parts (0), and both rotations in whole degrees.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "clipper.hpp"
#include "document/CDV_VrimObjectShape.h"

// Object kind of a nesting part.
constexpr int32_t kVrimKindNestPart = 9000;
// Nesting coordinates enter Clipper multiplied by this factor.
constexpr double kNestClipperScale = 10.0;

// Truncation toward zero into Clipper's integer type, clamped to +-9e18 (not a number gives 0).
ClipperLib::cInt NestTruncateToInt(double v);

struct CDV_VrimNestPoint
{
    double x = 0.0;
    double y = 0.0;
    uint8_t flag = 0;
};

using CDV_VrimNestPolygon = std::vector<CDV_VrimNestPoint>;

class CDV_VrimObjectUtilsNest_ObjectClipper : public CDV_VrimObjectShape
{
public:
    // An empty part: identity -100, rotation 0, no polygons, tolerance 1e-9.
    CDV_VrimObjectUtilsNest_ObjectClipper();
    ~CDV_VrimObjectUtilsNest_ObjectClipper() override;

    // Appends a new empty polygon; the first polygon of the list is the outline.
    void AddOutline();
    // The current outline; null while the part has no polygon.
    CDV_VrimNestPolygon* GetOutline() { return m_polygons.empty() ? nullptr : &m_polygons.front(); }
    const CDV_VrimNestPolygon* GetOutline() const { return m_polygons.empty() ? nullptr : &m_polygons.front(); }
    // Appends a point to the outline, adding the outline first when there is none.
    void AddOutlinePoint(double x, double y);

    // Rotates every outline point about the origin by the angle (degrees) and stores the
    // outline's bounds origin and size; an empty outline stays unchanged.
    void RotateInPlace(double degrees);
    // Signed area of the closed outline (shoelace); 0 for an empty outline.
    double GetArea() const;
    // The outline as one integer path: x·10 + 0.5 (scaled) or x + 0.5, truncated toward zero.
    void ToClipperPath(ClipperLib::Path& out, bool scaled) const;
    // Minimum and maximum x and y of the outline; all 0 with fewer than 3 points.
    void GetBounds(double& minX, double& minY, double& maxX, double& maxY) const;
    // |a - b| < tolerance; a tolerance of 0 uses the part's own.
    bool AlmostEqual(double a, double b, double tolerance) const;

    int64_t m_id = -100;
    double m_rotation = 0.0;  // degrees
    std::vector<CDV_VrimNestPolygon> m_polygons;
    double m_tolerance = 1e-9;
    double m_boundsX = 0.0;  // cached bounds origin and size, refreshed by RotateInPlace
    double m_boundsY = 0.0;
    double m_boundsWidth = 0.0;
    double m_boundsHeight = 0.0;
};

class CDV_VrimObjectUtilsNest
{
public:
    CDV_VrimObjectUtilsNest() = default;
    // Deletes the cached polygons.
    ~CDV_VrimObjectUtilsNest();
    CDV_VrimObjectUtilsNest(const CDV_VrimObjectUtilsNest&) = delete;
    CDV_VrimObjectUtilsNest& operator=(const CDV_VrimObjectUtilsNest&) = delete;

    // "A:%d,B:%d,inside:%d,Arotation:%d,Brotation:%d" with identities as 32-bit integers and
    // rotations truncated toward zero.
    static std::string FormatNfpKey(int64_t a, int64_t b, int inside, double aRotation, double bRotation);

    // The polygons cached under the key; null when the key is absent.
    const std::vector<CDV_VrimObjectUtilsNest_ObjectClipper*>* FindNfp(const std::string& key) const;

    // Key to the polygons of one no-fit polygon; the engine owns the polygons.
    std::map<std::string, std::vector<CDV_VrimObjectUtilsNest_ObjectClipper*>> m_nfpCache;
};
