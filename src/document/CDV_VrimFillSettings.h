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

struct CDV_VrimPierceSettings
{
    virtual ~CDV_VrimPierceSettings() = default;
};
