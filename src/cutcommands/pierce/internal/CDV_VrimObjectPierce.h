// The pierce object (kind 20): the outline of another object as rows of single points, spaced
// evenly along each subpath, so that a piercing tool perforates the material instead of cutting
// through. It is the attachment of its source object (which owns it through its pierce link and
// points to it as its fill owner) and is rebuilt whenever the source or the spacing changes.
#pragma once

#include <cstdint>

#include "document/fills/CDV_VrimFillSettings.h"
#include "document/objects/CDV_VrimObjectShape.h"

// A subpath would get more points than this: its step grows until it gets no more.
constexpr double kVrimPierceMaxPointsPerSubpath = 1000000.0;

class CDV_VrimObjectPierce : public CDV_VrimObjectShape
{
public:
    CDV_VrimObjectPierce();
    ~CDV_VrimObjectPierce() override;

    // ---- Overrides, in the order of the base class's table ----
    // The base copy plus the spacing and the source link.
    CDV_VrimObject* Clone(int cloneFlags, int attributeFlags) override;
    CDV_VrimObject* NewInstance() override;
    // The point rows stroked as the base strokes an outline, never filled.
    int Draw(CDV_DrawContext* ctx, uint32_t flags, const CDV_Color* fillColor, const CDV_Color* strokeColor) override;
    // A pierce object is never pierced itself.
    void RebuildPierce() override;

    // ---- Operations of the pierce object ----
    // Scales by one factor in both axes: sx when |sy - 1| < |sx - 1|, otherwise sy.
    virtual void ResizeUniform(double sx, double sy);
    // Records the source; false for a null source or null settings. Otherwise the own path list
    // becomes one open row of points per subpath of the source's outline (flattened), true.
    bool Build(CDV_VrimObject* source, const CDV_VrimPierceSettings* settings);

    CDV_VrimPierceSettings m_Spacing;
    CDV_VrimObject* m_pSource = nullptr;  // not owned
};

// A built pierce object of the source, its owner link set to the source; null for a null source
// or when building fails. The caller owns it.
CDV_VrimObjectPierce* CreatePierceObject(const CDV_VrimPierceSettings* settings, CDV_VrimObject* source);
