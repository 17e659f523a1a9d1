// Helpers shared by the brand mark sets that build their own layouts: unit conversion,
// the document's orientation, shapes of several circles, turning and placing code objects, the
// job-number text and the corrections of their own.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "geometry/CDV_Point.h"

class CDV_DrawContext;
class CDV_VrimDocument;
class CDV_VrimObject;
class CDV_VrimObjectShape;
class CDV_VrimRegMarksBase;

constexpr double kVrimMillimetresPerInch = 25.4;
// The stroke width a new shape starts with (internal units).
constexpr double kVrimShapeDefaultStrokeWidth = 1.0;
// Units per inch of the positions the sensor sets' own corrections work in.
constexpr double kVrimSensorUnitsPerInch = 1016.0;

inline double MarkMillimetresToUnits(double mm) { return mm / kVrimMillimetresPerInch * GetUnitsPerInch(); }
inline double MarkUnitsToMillimetres(double units) { return units / GetUnitsPerInch() * kVrimMillimetresPerInch; }
inline double MarkMillimetresToInches(double mm) { return mm / kVrimMillimetresPerInch; }
// Every corner of the marked area.
constexpr unsigned kAllMarkCorners = kVrimCornerTL | kVrimCornerTR | kVrimCornerBL | kVrimCornerBR;
// Short forms for the mark tables, which are written in millimetres.
inline double Mm(double mm) { return MarkMillimetresToUnits(mm); }
inline double Inches(double mm) { return MarkMillimetresToInches(mm); }

// Orientation value 1 (and no document) is vertical.
bool IsVerticalMarkDocument(CDV_VrimDocument* document);

// The start of a build on fixed sheet places: build result 0, marks cleared, the orientation
// and the mat size W, H (inches) of the orientation.
void StartFixedMarkBuild(CDV_VrimRegMarksBase& marks, CDV_VrimDocument* document, bool& vertical, double& W,
                         double& H);

// One shape of filled black circles of the diameter centred on the points, outline off.
CDV_VrimObjectShape* NewMarkCircles(const std::vector<CDV_Point>& centres, double diameter);

// Turns the object about the centre of its bounds (degrees).
void TurnMarkObject(CDV_VrimObject* object, double degrees);
// Moves the object so that the top-left corner of its bounds lies on the point (internal units).
void PlaceMarkObject(CDV_VrimObject* object, double x, double y);
// Bounds of the object in internal units: left, top, width, height.
void GetMarkObjectBox(CDV_VrimObject* object, double* left, double* top, double* width, double* height);

// The job QR code of the number at (x, y) (internal units), filled black without outline.
CDV_VrimObject* NewBlackJobQrCode(CDV_VrimRegMarksBase& marks, int64_t number, double x, double y);

// Drawing flags of printed marks.
constexpr uint32_t kVrimPrintedMarkFlags = 0x80000;
// The base drawing passes no children flag, so containers (texts, groups of circles) draw
// nothing there; this draws the objects that have children, with the flags and that flag.
void DrawMarkContainers(CDV_DrawContext* ctx, std::initializer_list<CDV_VrimObject*> objects, uint32_t flags);

// A one-line text of the characters in the default font at the glyph size (inches), filled black
// without outline; null when no glyph could be built (no font installed).
CDV_VrimObject* NewJobNumberText(const std::string& text, double glyphSize);

// Number of equal steps of at most `step` over `extent` (both internal units), counted on their
// whole parts and rounded up; 0 when the whole step is 0 (no segment marks then). At least 1
// otherwise.
int64_t CountSegmentSteps(double extent, double step);

// Both corrections below take positions in device units of kVrimSensorUnitsPerInch, corners in
// the order TL, TR, BL, BR, and answer false (store reset to the identity) when the marks cannot
// give a usable correction.

// Scales from the top and right edges, offset of the diagonals' crossings, rotation as the mean
// of the top and bottom edge turns, centre at the expected top-left mark; the four-mark points go
// into the store as well.
bool StoreDiagonalFourMarkCorrection(const CDV_VrimCutPoint expected[4], const CDV_VrimCutPoint measured[4]);
// Three marks TL, TR, BR with both edge angles taken into 0 to 360 degrees before they are
// subtracted.
bool StoreNormalisedThreeMarkCorrection(const CDV_VrimCutPoint expected[4], const CDV_VrimCutPoint measured[4]);

// Thickness setters of the sets with one fixed line thickness: only that value is accepted.
inline bool AcceptFixedThick(double& thick, double value, double fixed)
{
    if (value != fixed)
        return false;
    thick = fixed;
    return true;
}
