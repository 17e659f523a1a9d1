// The bulge effect: each of the four edges of the selection's box is bent into a cubic, and the
// paths are stretched so that they fill the bent box. Every point moves along the line from the
// box's centre line to the bent edge, in proportion to its distance from the centre line.
#pragma once

#include <cstdint>

#include "effects/internal/fx/CDV_VrimFx.h"
#include "effects/internal/fx/CDV_VrimTranslateCurve.h"
#include "geometry/CDV_Point.h"
#include "geometry/CDV_VrimBezier.h"

class CDV_VrimFxBulge;
class CDV_VrimPathList;

// Offsets in inches (outward positive), curve positions in percent 0..100 of the edge length.
// Link modes tie the second edge (bottom, right) to the first (top, left): 0 independent,
// 1 opposite offset, 2 equal offset; both linked modes copy the curve position.
class CDV_VrimFxBulgeSettings : public CDV_VrimFxSettings
{
public:
    ~CDV_VrimFxBulgeSettings() override = default;

    bool SetTopOffset(double value);
    bool SetTopCurve(double value);
    bool SetBottomOffset(double value);
    bool SetBottomCurve(double value);
    bool SetLeftOffset(double value);
    bool SetLeftCurve(double value);
    bool SetRightOffset(double value);
    bool SetRightCurve(double value);
    void SetTopBottomLink(int64_t mode);
    void SetLeftRightLink(int64_t mode);

    double m_dTopOffset = 0.0;
    double m_dTopCurve = 0.0;
    double m_dBottomOffset = 0.0;
    double m_dBottomCurve = 0.0;
    double m_dLeftOffset = 0.0;
    double m_dLeftCurve = 0.0;
    double m_dRightOffset = 0.0;
    double m_dRightCurve = 0.0;
    int64_t m_nTopBottomLink = 0;
    int64_t m_nLeftRightLink = 0;
};

class CDV_VrimTranslateCurve_Bulge : public CDV_VrimTranslateCurve
{
public:
    explicit CDV_VrimTranslateCurve_Bulge(CDV_VrimFxBulge* owner) : m_pOwner(owner) {}
    ~CDV_VrimTranslateCurve_Bulge() override = default;
    bool MapPoint(double& outX, double& outY, double x, double y) override;

    CDV_VrimFxBulge* m_pOwner = nullptr;  // not owned
};

class CDV_VrimFxBulge : public CDV_VrimFx
{
public:
    CDV_VrimFxBulge() : m_mapper(this) {}
    ~CDV_VrimFxBulge() override;
    bool Calculate() override;
    // The frame's preview with the four bent edges appended as an unfilled outline.
    CDV_VrimObjectGroup* BuildPreview(int copyFlags) override;

    // The box, its centre and outer corners from m_boundsInches and the offsets; then the
    // envelope. Calculate runs it before translating.
    void PrepareBox();
    // Rebuilds m_pEnvelope and the four edge curves from the box and the settings.
    void BuildEnvelope();
    void WarpPoint(double& outX, double& outY, double x, double y);

    CDV_VrimFxBulgeSettings m_settings;
    CDV_VrimTranslateCurve_Bulge m_mapper;
    CDV_VrimBezier m_topCurve;
    CDV_VrimBezier m_bottomCurve;
    CDV_VrimBezier m_rightCurve;
    CDV_VrimBezier m_leftCurve;
    CDV_Point m_minCorner;
    CDV_Point m_maxCorner;
    CDV_Point m_outerMin;
    CDV_Point m_outerMax;
    CDV_Point m_halfSize;  // x: half the box height, y: half the box width
    CDV_Point m_centre;
    CDV_VrimPathList* m_pEnvelope = nullptr;  // owned
};
