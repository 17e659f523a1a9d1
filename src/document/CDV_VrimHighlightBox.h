// The highlight box (kind 6) of a glyph: the rectangle of the glyph's cell, as wide as its
// advance and as tall as its line, transformed with the glyph. Text editing reads its edges to
// place the caret and hit-tests it; text layout reads its bottom edge. Besides its path list the
// box keeps pointers to the four corner points of its rectangle (owned by the path list), so that
// the edges are read at their current, transformed positions.
#pragma once

#include "document/objects/CDV_VrimObject.h"

class CDV_VrimObjectHiliteBox : public CDV_VrimObject
{
public:
    // Kind 6, em size 1 x 1, unit factor g_dUnitsPerInch / 1024; no rectangle yet.
    CDV_VrimObjectHiliteBox();
    ~CDV_VrimObjectHiliteBox() override;

    // ---- Overrides, in the order of the object table ----
    // Flag 0x2 keeps the id; flag 0x1 copies the path list and the transform. The copy finds
    // its corners in its own paths and takes the cached rectangles; nothing else is copied.
    CDV_VrimObject* Clone(int cloneFlags, int attributeFlags) override;
    CDV_VrimObject* NewInstance() override;
    // The corners go with the paths they pointed into.
    void ClearPaths() override;
    void ReleaseContent() override;
    void SetPaths(const CDV_VrimPathList* paths, int copyFlags) override;
    void ResetUnitFactor() override;
    // out = src x the auxiliary matrix, so TransformFull includes it.
    void GetBaseMatrix(const double src[9], double out[9]) override;

    // ---- Operations of the box ----
    // Discards paths and transform and makes the closed rectangle (0, 0), (w, 0), (w, h), (0, h);
    // the third argument is not used. True.
    bool SetBox(double w, double h, double unused = 0.0);
    // Finds the corners again in the path list (the last subpath of four or more points wins;
    // with a blackout style, holes are skipped); without one the corners stay as they were.
    void RelinkCorners();
    // Current positions (internal units) of the two corners of an edge; zeros without a
    // rectangle.
    void GetLeftEdge(double* x1, double* y1, double* x2, double* y2) const;
    void GetRightEdge(double* x1, double* y1, double* x2, double* y2) const;
    void GetTopEdge(double* x1, double* y1, double* x2, double* y2) const;
    void GetBottomEdge(double* x1, double* y1, double* x2, double* y2) const;

    CDV_VrimPathPoint* m_pTopLeft = nullptr;  // (0, 0)
    CDV_VrimPathPoint* m_pTopRight = nullptr;  // (w, 0)
    CDV_VrimPathPoint* m_pBottomLeft = nullptr;  // (0, h)
    CDV_VrimPathPoint* m_pBottomRight = nullptr;  // (w, h)

private:
    void ForgetCorners();
};
