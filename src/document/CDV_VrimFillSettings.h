// The settings records from which an object's generated fills (rhinestones, lattice, line fill,
// pierce points) are built. The object owns one of each at most; the generators read them.
#pragma once

// The line-fill record, CDV_VrimLineFillSettings, is the generator's own.
#include "document/CDV_VrimLineFill.h"

struct CDV_VrimRhinestoneSettings
{
    virtual ~CDV_VrimRhinestoneSettings() = default;
};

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
