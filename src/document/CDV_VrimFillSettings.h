// The settings records from which an object's generated fills (rhinestones, lattice, line fill,
// pierce points) are built. The object owns one of each at most; the generators read them.
#pragma once

// The line-fill record, CDV_VrimLineFillSettings, is the generator's own.
#include "document/CDV_VrimLineFill.h"

#include <cstdint>

struct CDV_VrimStoneTemplate;

// A rhinestone fill: stones along the outline (sizes and spacings in millimetres) and inside or
// around the shape (fade, outer-ring and centre values in inches).
struct CDV_VrimRhinestoneSettings
{
    virtual ~CDV_VrimRhinestoneSettings() = default;

    double m_dStoneSize = 3.2;
    double m_dSpacing = 2.0;
    int64_t m_nAdjustPercent = 50;
    int32_t m_nAdjustMode = 0;  // 0 tighter and wider, 1 tighter only, 2 wider only
    bool m_bFill = false;
    bool m_bAdjustSpacing = false;
    CDV_VrimStoneTemplate* m_pStoneTemplate = nullptr;  // not owned; an entry of the template list
    bool m_bOutline = true;
    int32_t m_nFillMode = 3;  // 0 contour .. 7 outer rings
    double m_dFillStoneSize = 3.2;
    double m_dFillSpacing = 2.0;
    int64_t m_nOutlineRows = 1;
    double m_dRowSpacing = 2.0;
    double m_dFadeLength = 0.0;
    double m_dFadeGap = 0.15748031496062992;
    int64_t m_nFadePercent = 30;
    bool m_bStagger = false;
    double m_dOuterWidth = 1.0;
    double m_dOuterHeight = 1.0;
    int32_t m_nOuterFrame = 0;  // 0 source outline, 1 ellipse, 2 rectangle
    int32_t m_nOuterScatter = 0;
    double m_dOuterExtent = 1.5;
    double m_dOuterStart = 0.1;
    double m_dOuterGrowth = 0.0;
    int64_t m_nOuterPercent = 50;
    int64_t m_nOuterStep = 2;
    double m_dOuterRowGap = 0.1;
    int64_t m_nCentreMode = 1;
    double m_dCentreX = 0.0;
    double m_dCentreY = 0.0;
    int64_t m_nAngle = 0;  // whole degrees 0..359
    bool m_bCornerStones = false;
    bool m_bFillCornerStones = false;
    bool m_bFillAdjustSpacing = true;
    int64_t m_nFillAdjustPercent = 30;
    int32_t m_nFillAdjustMode = 0;
};

// Smallest stone diameter (mm) and smallest stone pitch (path units) a layout accepts.
constexpr double kVrimMinStoneSizeMm = 0.5;
constexpr double kVrimMinStonePitch = 1.0;

void InitRhinestoneSettings(CDV_VrimRhinestoneSettings& settings);
void CopyRhinestoneSettings(CDV_VrimRhinestoneSettings& target, const CDV_VrimRhinestoneSettings& source);
// Every field compared; the stone template by identity.
bool RhinestoneSettingsEqual(const CDV_VrimRhinestoneSettings& a, const CDV_VrimRhinestoneSettings& b);
bool RhinestoneSettingsDiffer(const CDV_VrimRhinestoneSettings& a, const CDV_VrimRhinestoneSettings& b);
// Brings values read from outside (project files, preferences, dialog fields) into their ranges:
// non-finite numbers take the default, diameters are at least 0.5 mm, pitches at least one path
// unit, percentages, modes and counts stay in their ranges, the angle is normalised to 0..359.
// True when a value was changed.
bool ClampRhinestoneSettings(CDV_VrimRhinestoneSettings& settings);

struct CDV_VrimLatticeSettings
{
    virtual ~CDV_VrimLatticeSettings() = default;
};

// The pierce points of an object: one point every m_dSpacing inches along its outline.
struct CDV_VrimPierceSettings
{
    static constexpr double kDefaultSpacing = 0.05;

    virtual ~CDV_VrimPierceSettings() = default;

    // A spacing read from outside (a project file) is usable only when it is a number above 0.
    static bool IsUsableSpacing(double spacing) { return spacing > 0.0 && spacing <= 1.0e9; }
    // The spacing itself when usable, else the default.
    static double UsableSpacingOr(double spacing) { return IsUsableSpacing(spacing) ? spacing : kDefaultSpacing; }

    bool operator==(const CDV_VrimPierceSettings& other) const { return m_dSpacing == other.m_dSpacing; }
    bool operator!=(const CDV_VrimPierceSettings& other) const { return !(*this == other); }

    double m_dSpacing = kDefaultSpacing;  // inches
};
