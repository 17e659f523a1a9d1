// The settings records from which an object's generated fills (rhinestones, lattice, line fill,
// pierce points) are built. The object owns one of each at most; the generators read them.
#pragma once

#include <cstdint>

// The line-fill record, CDV_VrimLineFillSettings, is the generator's own.
#include "document/fills/CDV_VrimLineFill.h"

#include <cstdint>

class CDV_VrimObject;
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

// The stone objects of a rhinestone fill, as the colour cuts take them in place of the object.
struct CDV_VrimRhinestoneStones
{
    int64_t fillStoneCount = 0;
    CDV_VrimObject* fillStones = nullptr;  // may be null
    int64_t outlineStoneCount = 0;
    CDV_VrimObject* outlineStones = nullptr;  // may be null
};

// Lattice: one or two sets of parallel bars kept inside the host or cut out of it.
struct CDV_VrimLatticeSettings
{
    // Smallest usable bar width and bar pitch (inches) and the most bars one set may hold; values
    // from outside (project files, the dialog) are brought into range with Clamp.
    static constexpr double kMinLineWidth = 0.001;
    static constexpr double kMinPitch = 0.01;
    static constexpr int kMaxBarsPerSet = 20000;

    virtual ~CDV_VrimLatticeSettings() = default;

    // Width at least kMinLineWidth, gap at least 0 and the pitch at least kMinPitch (a number that
    // is not finite counts as too small).
    void Clamp()
    {
        if (!(m_dLineWidth >= kMinLineWidth) || m_dLineWidth > 1.0e6)
            m_dLineWidth = m_dLineWidth > 1.0e6 ? 1.0e6 : kMinLineWidth;
        if (!(m_dGap >= 0.0) || m_dGap > 1.0e6)
            m_dGap = m_dGap > 1.0e6 ? 1.0e6 : 0.0;
        if (m_dLineWidth + m_dGap < kMinPitch)
            m_dGap = kMinPitch - m_dLineWidth;
    }

    double m_dLineWidth = 0.1;  // inches
    double m_dGap = 0.3;  // inches between two neighbouring bars
    double m_dAngle = 30.0;  // tilt of the vertical bars, degrees
    double m_dRotation = 0.0;  // rotation of the whole grille, degrees
    uint8_t m_bInvert = 0;  // 0 keeps the bars inside the host, 1 cuts them out of it
    int32_t m_nLines = 3;  // bit 1 horizontal bars, bit 2 vertical bars
};

void InitLatticeSettings(CDV_VrimLatticeSettings& settings);
void CopyLatticeSettings(CDV_VrimLatticeSettings& target, const CDV_VrimLatticeSettings& source);
bool LatticeSettingsEqual(const CDV_VrimLatticeSettings& a, const CDV_VrimLatticeSettings& b);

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
