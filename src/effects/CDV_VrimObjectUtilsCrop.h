// Copies of objects cut down to an axis-aligned rectangle (CDV_VrimObjectUtilsCrop), and the
// chop that cuts the objects themselves to a rectangle (CDV_VrimObjectUtilsChop).
#pragma once

#include <cstdint>
#include <vector>

#include "effects/CDV_VrimObjectUtilsBase.h"

class CDV_VrimObjectShape;

// Mode bit of CropObject: area (boolean intersection) instead of line mode.
constexpr int kVrimCropArea = 0x1;

class CDV_VrimObjectUtilsCrop : public CDV_VrimObjectUtilsBase
{
public:
    CDV_VrimObjectUtilsCrop() = default;
    ~CDV_VrimObjectUtilsCrop() override = default;

    // A new object (owned by the caller) holding the part of the object inside the rectangle
    // (internal units): in area mode the closed intersection, in line mode the subpaths cut at
    // the edges and left open there. Null when nothing lies inside. The object is not changed.
    CDV_VrimObject* CropObject(CDV_VrimObject* object, int flags, double left, double top, double right, double bottom);
    CDV_VrimObject* CropObjectToRect(CDV_VrimObject* object, int flags, int64_t left, int64_t top, int64_t right,
                                     int64_t bottom);
    // The parts of the source's subpaths on the kept side of an axis-parallel line: side 1 keeps
    // x >= the line's x, 4 x <= it, 2 y >= the line's y, 5 y <= it. A new shape.
    CDV_VrimObjectShape* CutAtLine(CDV_VrimObject* source, int side, double x0, double y0, double x1, double y1);
    // Appends, depth first, every text object and every object without children.
    static void CollectCropLeaves(const std::vector<CDV_VrimObject*>& objects, std::vector<CDV_VrimObject*>& out);

    double m_rcLast[4] = {0, 0, 0, 0};
    uint8_t m_nLastMode = 0;
};

// The crop the cut-job builder calls for a tile: area mode on an integer rectangle.
CDV_VrimObject* CropToRect(CDV_VrimObject* object, int64_t left, int64_t top, int64_t right, int64_t bottom);

class CDV_VrimObjectUtilsChop : public CDV_VrimObjectUtilsBase
{
public:
    CDV_VrimObjectUtilsChop() = default;
    ~CDV_VrimObjectUtilsChop() override = default;

    // Cuts the inputs to the rectangle (inches): leaves reaching in keep only their part inside
    // (texts become groups of clipped glyphs), leaves outside are deleted. Answers the number of
    // leaves that reach in; with none, nothing is changed and the answer is 0.
    int64_t Chop(const double rect[4]);
};

// The same rectangle in inches under the name tiling uses.
int64_t ChopToRect(CDV_VrimObjectUtilsChop& chop, double left, double top, double right, double bottom);
