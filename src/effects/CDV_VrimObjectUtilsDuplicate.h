// Duplicate layouts: copies of a set of objects laid out in rows and columns, or turned step by
// step about a centre. The sources stay untouched; the copies are appended to an out list the
// caller owns. Lengths are document units (inches), angles degrees.
#pragma once

#include <cstdint>
#include <vector>

class CDV_VrimObject;

// Grid layout.
struct CDV_VrimDuplicateSettings
{
    int64_t m_nRows = 1;
    int64_t m_nColumns = 1;
    double m_dHSpacing = 0.2;  // gap between neighbouring columns; negative overlaps
    double m_dVSpacing = 0.2;  // gap between neighbouring rows
    uint8_t m_bGroup = 0;      // gather the copies into one "<duplicate>" group
};

// Rotated layout.
struct CDV_VrimRotatedDuplicateSettings
{
    int64_t m_nCount = 1;     // copies, the one at angle 0 included
    double m_dAngle = 10.0;   // step in angle mode 1
    int32_t m_nAngleMode = 0; // 0: 360 / count; 1: m_dAngle
    int32_t m_nDirection = 0; // 0: the step is negated; 1: unchanged
    int32_t m_nHAnchor = 1;   // 0 left edge, 1 middle, 2 right edge of the bounds
    int32_t m_nVAnchor = 1;   // 0 top edge, 1 middle, 2 bottom edge
    double m_dHOffset = 0.0;
    double m_dVOffset = 0.0;
    uint8_t m_bGroup = 0;

    // Stores the mode; mode 0 sets the angle to 360 / count (count set first, at least 1).
    void SetAngleMode(int32_t mode);
};

// Left, top, right, bottom of the union of the objects' position rectangles.
struct CDV_VrimDuplicateBounds
{
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
};

// False for an empty list (the rectangle is left alone).
bool GetDuplicateBounds(const std::vector<CDV_VrimObject*>& objects, CDV_VrimDuplicateBounds& out);

// Copies row by row, left to right, in input order within a cell; each cell is shifted by the
// joint width (height) plus the spacing. Out is appended to; false when there is nothing to copy.
bool MakeGridDuplicates(const std::vector<CDV_VrimObject*>& objects, std::vector<CDV_VrimObject*>& out,
                        const CDV_VrimDuplicateSettings& settings);

// Count copies turned by 0, step, 2 step, ... about the anchored centre plus the offsets.
bool MakeRotatedDuplicates(const std::vector<CDV_VrimObject*>& objects, std::vector<CDV_VrimObject*>& out,
                           const CDV_VrimRotatedDuplicateSettings& settings);
