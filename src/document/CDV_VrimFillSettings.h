// The settings records from which an object's generated fills (rhinestones, lattice, line fill,
// pierce points) are built. The object owns one of each at most; the generators read them.
#pragma once

#include <cstdint>

// The line-fill record, CDV_VrimLineFillSettings, is the generator's own.
#include "document/CDV_VrimLineFill.h"

struct CDV_VrimRhinestoneSettings
{
    virtual ~CDV_VrimRhinestoneSettings() = default;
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
