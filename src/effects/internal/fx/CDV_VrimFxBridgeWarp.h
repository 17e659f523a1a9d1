// The bridge warp effect: the top and bottom edges of the selection's box are replaced by two
// guides, each a circular arc through the edge's corners and a raised or lowered middle point
// (or, in straight mode, two lines meeting there), and every point is stretched vertically so
// that the artwork's top follows the top guide and its bottom the bottom guide.
#pragma once

#include <cstdint>
#include <vector>

#include "effects/internal/fx/CDV_VrimFx.h"
#include "effects/internal/fx/CDV_VrimTranslateCurve.h"
#include "geometry/CDV_Point.h"

class CDV_VrimFxBridgeWarp;
class CDV_VrimPathList;

// Bends, width and height in inches; a bend raises the guide's middle (towards smaller y).
class CDV_VrimFxBridgeWarpSettings : public CDV_VrimFxSettings
{
public:
    ~CDV_VrimFxBridgeWarpSettings() override = default;
    bool SetTopBend(double value);
    bool SetBottomBend(double value);
    // Refuse values of 0 or less (the old value stays).
    bool SetWidth(double value);
    bool SetHeight(double value);
    void SetSyncBends(uint8_t flag) { m_bSyncBends = flag; }

    double m_dTopBend = 0.0;
    double m_dBottomBend = 0.1;
    double m_dWidth = 1.0;
    double m_dHeight = 1.0;
    uint8_t m_bStraight = 0;
    uint8_t m_bSyncBends = 0;
};

// The circle through three points; false when a→b and b→c have the same slope.
bool CircleThroughPoints(const CDV_Point& a, const CDV_Point& b, const CDV_Point& c, CDV_Point& outCentre,
                         double& outRadius);
// Appends the crossings of the infinite line through p and q with the circle: two (the one
// nearer p first) when the line passes inside, the foot of the perpendicular when it touches a
// circle of non-zero radius, none otherwise. Returns how many were appended.
int IntersectLineCircle(const CDV_Point& p, const CDV_Point& q, double cx, double cy, double r,
                        std::vector<CDV_Point>& outPoints);

class CDV_VrimTranslateCurve_BridgeWarp : public CDV_VrimTranslateCurve
{
public:
    explicit CDV_VrimTranslateCurve_BridgeWarp(CDV_VrimFxBridgeWarp* owner) : m_pOwner(owner) {}
    ~CDV_VrimTranslateCurve_BridgeWarp() override = default;
    bool MapPoint(double& outX, double& outY, double x, double y) override;

    CDV_VrimFxBridgeWarp* m_pOwner = nullptr;  // not owned
};

class CDV_VrimFxBridgeWarp : public CDV_VrimFx
{
public:
    CDV_VrimFxBridgeWarp() : m_mapper(this) {}
    ~CDV_VrimFxBridgeWarp() override;
    bool Calculate() override;
    // The frame's preview with both guides appended as an unfilled dashed outline.
    CDV_VrimObjectGroup* BuildPreview(int copyFlags) override;

    // The box and its centre from m_boundsInches, then the guides. Calculate runs it first.
    void PrepareBox();
    void BuildGuides();
    void WarpPoint(double& outX, double& outY, double x, double y);
    // Derive one bend from the other so that both arcs share one centre (straight mode: equal).
    void SyncBottomToTop();
    void SyncTopToBottom();

    CDV_VrimFxBridgeWarpSettings m_settings;
    CDV_VrimTranslateCurve_BridgeWarp m_mapper;
    CDV_Point m_minCorner;
    CDV_Point m_maxCorner;
    CDV_Point m_halfSize;  // x: half the box height, y: half the box width
    CDV_Point m_centre;
    CDV_VrimPathList* m_pGuides = nullptr;  // owned
    CDV_Point m_topCircleCentre;
    double m_dTopRadius = 0.0;
    CDV_Point m_bottomCircleCentre;
    double m_dBottomRadius = 0.0;
    double m_dWidthFactor = 1.0;
    CDV_Point m_topGuide[3];  // far left, middle, far right
    CDV_Point m_bottomGuide[3];

private:
    // How far each edge moves outward for the new height (path units).
    double EdgeShift() const;
    // One guide through (X0, edgeY), the raised middle and (X1, edgeY).
    void BuildGuide(double edgeY, double bend, CDV_Point& circleCentre, double& radius, CDV_Point guide[3]);
    // The bend of the guide through the other edge that shares its centre with the arc through
    // the edge at edgeY raised by bend (inches); 0 when that arc is flat.
    double ConcentricBend(double edgeY, double bend, double otherEdgeY) const;
    // The y where the vertical through x meets the guide, or the fallback without a hit.
    double GuideY(const CDV_Point guide[3], const CDV_Point& circleCentre, double radius, double bend,
                  const CDV_Point& p, const CDV_Point& q, double fallback) const;
};
