// The arch effect: the selection is bent over the upper half of an ellipse, the way lettering is
// set over an arch. The middle of the selection's bottom edge goes to the ellipse's top point,
// horizontal distances become distances along the ellipse and height above the bottom edge
// becomes distance outwards from it. The results are collected in a new group.
#pragma once

#include <cstdint>

#include "effects/internal/fx/CDV_VrimFx.h"
#include "effects/internal/fx/CDV_VrimTranslateCurve.h"
#include "geometry/CDV_VrimBezier.h"

class CDV_VrimFxArch;
class CDV_VrimPathList;

// Width and height of the ellipse in inches; offset, position (0..3) and alignment (0, 1) are
// kept for the dialog and do not enter the geometry.
class CDV_VrimFxArchSettings : public CDV_VrimFxSettings
{
public:
    ~CDV_VrimFxArchSettings() override = default;
    bool SetArchHeight(double x);
    void SetArchOffset(double x) { m_dArchOffset = x; }
    void SetArchPosition(int32_t n) { m_nArchPosition = n; }
    void SetArchAlignment(int32_t n) { m_nArchAlignment = n; }

    double m_dArchWidth = 3.0;
    double m_dArchHeight = 2.0;
    double m_dArchOffset = 0.0;
    int32_t m_nArchPosition = 0;
    int32_t m_nArchAlignment = 0;
};

// Stores x as the record's width only when it is greater than 0; whether it stored.
bool SetPositiveValue(CDV_VrimFxArchSettings& settings, double x);

class CDV_VrimTranslateCurve_Arch : public CDV_VrimTranslateCurve
{
public:
    explicit CDV_VrimTranslateCurve_Arch(CDV_VrimFxArch* owner) : m_pOwner(owner) {}
    ~CDV_VrimTranslateCurve_Arch() override = default;
    // Maps relative to m_centre through the effect's MapToArch.
    bool MapPoint(double& outX, double& outY, double x, double y) override;
    // m_centre := the middle of the bottom edge of m_bounds, in path units.
    void ComputeCentre() override;

    CDV_VrimFxArch* m_pOwner = nullptr;  // not owned
};

class CDV_VrimFxArch : public CDV_VrimFx
{
public:
    CDV_VrimFxArch() : m_mapper(this) {}
    ~CDV_VrimFxArch() override;
    bool Calculate() override;
    // The frame's preview plus the guide ellipse (unfilled); the group is unfilled.
    CDV_VrimObjectGroup* BuildPreview(int copyFlags) override;
    // One new unnamed group of the results, centred where the selection was, on the page's root;
    // the inputs are deleted.
    bool Apply() override;
    void OnResultCreated(CDV_VrimObjectShape* shape) override;
    void OnApplied(CDV_VrimPage* page) override;

    // The four quarters of the ellipse about (0, 0) and their arc lengths, from the settings.
    void BuildQuarters();
    // (dx, dy) relative to the middle of the selection's bottom edge; false only for a point
    // that is not finite.
    bool MapToArch(double& outX, double& outY, double dx, double dy);
    bool MapArchPoint(double& outX, double& outY, double dx, double dy) { return MapToArch(outX, outY, dx, dy); }
    // m_pTemplate := the ellipse moved to the centre of the selection.
    void BuildArchGuide();

    CDV_VrimFxArchSettings m_settings;
    CDV_VrimTranslateCurve_Arch m_mapper;
    // Q1 left to top, Q2 top to right, Q3 right to bottom, Q4 bottom to left.
    CDV_VrimBezier m_quarters[4];
    double m_dQuarterLength[4] = {0.0, 0.0, 0.0, 0.0};
    CDV_VrimPathList* m_pTemplate = nullptr;  // owned
};
