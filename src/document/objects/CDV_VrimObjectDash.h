// The dash object (kind 21): the dashed version of another object's outline, built from the
// source's custom stroke. Its path list holds the pieces of the source's outline on which the
// pen is down. It points back to its source through the fill-owner link and shares its
// selection.
#pragma once

#include "document/objects/CDV_VrimObjectShape.h"

// Entries of a dash pattern at most.
constexpr int kVrimDashMaxEntries = 10;
// Dash entries shorter than this (internal units), negative or not finite end the pattern.
constexpr double kVrimDashMinLength = 0.01;
// A rebuild that would lay more pieces than this lays none.
constexpr double kVrimDashMaxPieces = 1000000.0;

class CDV_VrimObjectDash : public CDV_VrimObjectShape
{
public:
    CDV_VrimObjectDash();
    ~CDV_VrimObjectDash() override;

    // ---- Overrides, in the order of the base class's table ----
    CDV_VrimObject* NewInstance() override;
    // The source's selection; without a source the own flag.
    bool IsSelected() override;

    // ---- Operations of the dash object ----
    // Records the source, copies its pattern, builds the dashes and takes the source's cut
    // action, preset, appearance, tool and id lists. False for a null source or one without a
    // custom stroke.
    bool SetSource(CDV_VrimObject* source);
    // Releases the content and dashes every subpath of the source's GetPathList(0xFFFF).
    void Rebuild();

    CDV_VrimObject* m_pDashSource = nullptr;  // not owned
    int64_t m_nDashIndex = 0;
    int64_t m_nDashCount = 0;  // entries in use (even)
    double m_adDashLengths[kVrimDashMaxEntries] = {};  // internal units
    double m_dDashRemaining = 0.0;
    uint8_t m_bPenDown = 0;

private:
    void DashSubpath(const CDV_VrimSubpath* subpath);
    void Toggle();
};
