// The line-fill generator: replaces the inside of a shape by lines a pen or a knife can follow:
// hatching at an angle (with cross-hatching), concentric insets of the outline, rays from a point,
// and two Fresnel patterns whose spacing grows with the distance (parallel lines or concentric
// circles). Every pattern is built over the object's box and then clipped to the object's area.
//
// Lengths of the settings are document units unless said; the generator works in internal units
// (g_dUnitsPerInch of them to a document unit).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "geometry/CDV_Point.h"

class CDV_VrimObject;

// Pattern kinds (m_nKind) and their project-file words "c", "fl", "fr", "l", "r".
enum : int32_t
{
    kVrimLineFillContour = 0,
    kVrimLineFillFresnelLinear = 1,
    kVrimLineFillFresnelRadial = 2,
    kVrimLineFillLines = 3,
    kVrimLineFillRadial = 4,
};

// The settings record of a line fill, attached to its object. The fields marked "last used"
// start from the process-wide defaults (StoreLineFillDefaults).
struct CDV_VrimLineFillSettings
{
    CDV_VrimLineFillSettings();
    virtual ~CDV_VrimLineFillSettings() = default;

    CDV_Box2d m_rcBox;  // internal units; the box the pattern covers, set by GenerateLineFill
    int32_t m_nKind = kVrimLineFillLines;
    double m_dAngle = 0.0;  // degrees, last used: line angle, or the angle step of rays
    double m_dSpacing = 0.05;  // last used: distance between lines or insets
    int64_t m_nHatchCount = 0;  // last used: extra hatch directions; negative: no lines
    double m_adSpare[2] = {0.0, 0.0};  // compared by the equality test only
    double m_dRa = 15.0;  // stored and compared only
    double m_dFresnelStart = 0.05;  // first Fresnel spacing
    double m_dFresnelGrowth = 30.0;  // percent
    double m_dFresnelExtent = 0.0;  // how far the Fresnel pattern reaches
    uint8_t m_bAlternate = 1;  // last used: every second line runs the other way
    uint8_t m_bKeepOutline = 0;  // last used: the object's outline is added to the fill object
    uint32_t m_nFitMode = 0;  // 0 grow or shrink, 1 shrink only, 2 grow only, other: no fitting
    int64_t m_bFit = 0;  // 1: the spacing is fitted to the box height
    double m_dFitTolerance = 50.0;  // percent: the largest relative change fitting may make
    double m_dSpacingDefault = 0.05;  // the spacing at creation
    int64_t m_nOrigin = 1;  // radial kinds: 0 box centre, 1 top-left, 2 top-right, 3 bottom-left, 4 bottom-right
    double m_dOriginX = 0.0;  // offset of the origin from that point
    double m_dOriginY = 0.0;
    uint8_t m_bOwnBounds = 0;  // 1: the reference object's box is not used
    uint8_t m_bReverse = 0;  // lines run from right to left
    uint8_t m_bCentred = 1;  // lines are centred in their span
};

// Copies angle, spacing (when above 0), hatch count (when not negative), alternate and keep
// outline into the process-wide last-used values that new records take.
void SaveLineFillDefaults(const CDV_VrimLineFillSettings& settings);
// The same under its older name.
inline void StoreLineFillDefaults(const CDV_VrimLineFillSettings& settings) { SaveLineFillDefaults(settings); }
// Clears the generator's working box and gives every field its default (the last-used values
// where the record takes them).
void InitLineFillSettings(CDV_VrimLineFillSettings& settings);
// Copies every setting of the source; the destination keeps its own working box.
void CopyLineFillSettings(CDV_VrimLineFillSettings& destination, const CDV_VrimLineFillSettings& source);

// A new line-fill object for the object (the caller owns it), or null. The box is the object's
// bounds, or the reference object's when one is given and m_bOwnBounds is 0; it is stored in the
// settings. The object hands its appearance to the result; both end without fill, and an object
// without stroke gets a stroke in its former fill colour. The result's fill owner is the object.
CDV_VrimObject* GenerateLineFill(CDV_VrimLineFillSettings* settings, CDV_VrimObject* object,
                                 CDV_VrimObject* reference);
// Kind, angle, spacing, hatch count, alternate, keep outline, the spare values, Ra, the Fresnel
// values, the origin code and offsets all equal.
bool LineFillSettingsEqual(const CDV_VrimLineFillSettings& a, const CDV_VrimLineFillSettings& b);
bool LineFillSettingsDiffer(const CDV_VrimLineFillSettings& a, const CDV_VrimLineFillSettings& b);

// ---- Steps of the generator (internal units) ----
// The line spacing g fitted to a box of height H under the settings' fit mode and tolerance (g
// unchanged when fitting is off or not allowed).
double FitLineFillSpacing(const CDV_VrimLineFillSettings& settings, double height, double spacing);
// The origin of the radial kinds in the box.
CDV_Point GetLineFillOrigin(const CDV_VrimLineFillSettings& settings, const CDV_Box2d& box);
// The Fresnel distances: 0, then the growing steps (the first is the start spacing) until they
// reach the extent; sorted ascending; just 0 without an extent.
std::vector<double> MakeFresnelDistances(const CDV_VrimLineFillSettings& settings);

// Services the generator needs from the geometry utilities.
struct CDV_VrimLineFillHooks
{
    // With operation 1: a new object holding the parts of the shape's lines that lie inside the
    // object's area (open subpaths are clipped as lines), or null. Without the entry no pattern
    // can be clipped and no line fill is made.
    std::function<CDV_VrimObject*(CDV_VrimObject* shape, CDV_VrimObject* object, int operation, int flags)>
        combineShapes;
};

CDV_VrimLineFillHooks& GetLineFillHooks();

// Fills the object hooks' line-fill entries (copying a settings record, whether a line fill keeps
// the outline in the cut, the generator itself) and the selection's comparison and copy of line-fill
// records. Called once at start-up.
void InstallLineFillHooks();
