/*
 * Builds the line pattern that fills an object: parallel lines, nested contours, rays, or Fresnel
 * lines and circles. GenerateLineFill records the box to cover in the settings, lets one builder
 * make the pattern, then passes the object's appearance to the result and turns off the fill of
 * both. Apart from contours, which come from repeated insets of the outline, patterns are laid
 * larger than the box and cut to the object through the combineShapes hook. Settings hold lengths
 * in inches and angles in degrees; builders convert lengths to internal units. New settings start
 * from process-wide last-used values.
 */
#include "document/fills/CDV_VrimLineFill.h"

#include <algorithm>
#include <cmath>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/selection/CDV_VrimSelectionServices.h"
#include "geometry/CDV_VrimSubpath.h"

namespace {

const double kLineFillPi = 3.14159265358979323846;
// Margin (internal units) by which the patterns overreach the box on every side.
const double kLineFillMargin = 40.0;
// The clip operation that keeps the parts of lines inside an area.
const int kLineFillClipInside = 1;
// Contour insets at most.
const int kLineFillMaxInsets = 10000;
// Lines, rays or Fresnel steps of one pattern at most: a spacing that would need more lays none.
const double kLineFillMaxLines = 100000.0;
// Corner style and miter limit of the contour insets.
const int kLineFillInsetCorner = 2;
const double kLineFillInsetMiter = 8.0;

// The process-wide defaults of the "last used" fields.
struct LineFillDefaults
{
    double angle = 0.0;
    // In inches; the builders multiply it by g_dUnitsPerInch.
    double spacing = 0.05;
    // Counts the passes beyond the first, so 0 gives a single set of parallel lines.
    int64_t hatchCount = 0;
    uint8_t alternate = 1;
    uint8_t keepOutline = 0;
};

// One record for the whole process: the settings constructor reads it and SaveLineFillDefaults
// writes it.
LineFillDefaults& TheLineFillDefaults()
{
    static LineFillDefaults defaults;
    return defaults;
}

double LineFillWidth(const CDV_Box2d& b)
{
    return b.maxX - b.minX;
}

double LineFillHeight(const CDV_Box2d& b)
{
    return b.maxY - b.minY;
}

void LineFillSegment(CDV_VrimPathList& paths, double x0, double y0, double x1, double y1)
{
    paths.MoveTo(2, x0, y0);
    paths.LineTo(x1, y1);
}

// The temporary shape clipped to the object's area; the shape is deleted.
CDV_VrimObject* LineFillClip(CDV_VrimObject* shape, CDV_VrimObject* object)
{
    shape->GetOwnPathList().EndSubpath(0);
    CDV_VrimLineFillHooks& hooks = GetLineFillHooks();
    CDV_VrimObject* clipped =
        hooks.combineShapes ? hooks.combineShapes(shape, object, kLineFillClipInside, 0) : nullptr;
    delete shape;
    return clipped;
}

// One pass of parallel lines at an angle over the box, clipped to the object.
CDV_VrimObject* LineFillPass(const CDV_VrimLineFillSettings& s, CDV_VrimObject* object, double angle)
{
    const CDV_Box2d& box = s.m_rcBox;
    const double w = LineFillWidth(box);
    const double H = LineFillHeight(box);
    // The spacing is fitted to the unrotated box height for every angle, so all passes of a cross
    // hatch share one spacing.
    const double g = FitLineFillSpacing(s, H, s.m_dSpacing * g_dUnitsPerInch);
    // The lines cover a square of side D around the middle of the box, large enough to hide the
    // box at any rotation. A box 300 wide and 400 high has a diagonal of 500, so D is 540 and the
    // square reaches 120 beyond the box at the sides and 70 above and below.
    const double D = std::sqrt(w * w + H * H) + kLineFillMargin;
    const double x0 = box.minX - (D - w) / 2.0;
    const double x1 = box.maxX + (D - w) / 2.0;
    const double y0 = box.minY - (D - H) / 2.0;
    const double y1 = box.maxY + (D - H) / 2.0;
    // A spacing that is not positive (or would need too many lines) lays no line.
    if (!(g > 0.0) || !std::isfinite(g) || (y1 - y0) / g > kLineFillMaxLines)
        return nullptr;
    // Reversing swaps the ends of each line and so its drawing direction; the positions stay the
    // same.
    const double start = s.m_bReverse ? x1 : x0;
    const double end = s.m_bReverse ? x0 : x1;

    // Centred lines share the leftover between both ends: with D 540 and spacing 100 there are
    // five gaps and 40 left, so the first line lies 20 below y0. Otherwise the grid is anchored to
    // minY: with an overhang of 70 and spacing 30 it starts at minY - 60, and the third line falls
    // on minY.
    double u = s.m_bCentred ? y0 + std::floor((y1 - y0 - std::floor((y1 - y0) / g) * g) / 2.0)
                            : box.minY - std::floor(((D - H) / 2.0) / g) * g;
    CDV_VrimObjectShape* shape = new CDV_VrimObjectShape();
    CDV_VrimPathList& paths = shape->GetOwnPathList();
    bool forward = true;
    for (; u < y1; u += g) {
        // Every other line runs backwards, so each line starts on the side where the previous one
        // ended.
        if (s.m_bAlternate) {
            LineFillSegment(paths, forward ? start : end, u, forward ? end : start, u);
            forward = !forward;
            continue;
        }
        double y = u;
        // A line less than one unit from the top or bottom of the box is moved to one unit inside
        // it, so it does not run along the edge. This happens before rotation and only for lines
        // that do not alternate.
        if (std::fabs(u - box.minY) < 1.0)
            y = box.minY + 1.0;
        else if (std::fabs(u - box.maxY) < 1.0)
            y = box.maxY - 1.0;
        LineFillSegment(paths, start, y, end, y);
    }
    // The loop stops before y1, so a line falling exactly on it is added here, keeping the
    // alternating direction.
    if (u == y1 && !s.m_bCentred) {
        if (s.m_bAlternate)
            LineFillSegment(paths, forward ? start : end, u, forward ? end : start, u);
        else if (box.maxY != y1)
            LineFillSegment(paths, start, u, end, u);
    }
    paths.EndSubpath(0);

    if (angle != 0.0) {
        // The middle of the square is also the middle of the box, so the turned square still
        // covers the box. The centre is divided back into inches for this call.
        shape->SetRotationCenter((x0 + x1) / 2.0 / g_dUnitsPerInch, (y0 + y1) / 2.0 / g_dUnitsPerInch);
        shape->Rotate(0, angle, angle);
        paths.BakePositions();
    }
    return LineFillClip(shape, object);
}

// Spreads the passes evenly over 180 degrees, since parallel lines look the same after half a
// turn. A count of 1 adds 0 and 90 degrees to the angle, a count of 2 adds 0, 60 and 120.
CDV_VrimObject* LineFillLines(const CDV_VrimLineFillSettings& s, CDV_VrimObject* object)
{
    CDV_VrimObjectShape* result = new CDV_VrimObjectShape();
    const int64_t n = s.m_nHatchCount;
    // A negative count gives an empty shape rather than null, so GenerateLineFill still goes on to
    // restyle the object. It also keeps n + 1 from being zero.
    if (n < 0)
        return result;
    for (int64_t k = 0; k <= n; ++k) {
        const double angle = s.m_dAngle + static_cast<double>(k) * 180.0 / static_cast<double>(n + 1);
        // A pass that yields nothing is skipped without ending the others.
        if (CDV_VrimObject* pass = LineFillPass(s, object, angle)) {
            result->GetOwnPathList().AppendCopy(&pass->GetOwnPathList(), 0);
            delete pass;
        }
    }
    return result;
}

// Each inset is made from the previous one, so distances add up inwards. It ends when an inset
// fails, has fewer than two points, was the fitted last one, or the limit is reached. The box in
// the settings is not used.
CDV_VrimObject* LineFillContours(const CDV_VrimLineFillSettings& s, CDV_VrimObject* object)
{
    CDV_VrimObjectHooks& hooks = GetObjectHooks();
    const double g = s.m_dSpacing * g_dUnitsPerInch;
    if (!hooks.offsetOutline || !(g > 0.0) || !std::isfinite(g))
        return nullptr;
    const double tolerance = s.m_dFitTolerance / 100.0;
    CDV_VrimObjectShape* result = new CDV_VrimObjectShape();
    CDV_VrimObject* input = object;
    bool last = false;
    for (int i = 0; i < kLineFillMaxInsets && !last; ++i) {
        double distance = -g;
        const double half = LineFillHeight(input->GetBounds()) / 2.0;
        // Half the remaining height is less than one spacing, so a full step would go past the
        // middle. With fitting on and the shortfall within tolerance, a shorter last step is
        // taken: at spacing 100, half height 92 and 10 percent, the shortfall of 8 is within 10
        // and the step is 91.5. At half height 80 the shortfall of 20 is too much.
        if (g > half && s.m_bFit == 1 && tolerance * g >= g - half) {
            distance = -(half - 0.5);
            last = true;
        }
        CDV_VrimObject* inset = hooks.offsetOutline(input, distance, kLineFillInsetCorner, kLineFillInsetMiter);
        // Earlier insets are temporary and are freed once the next one is made; the object itself
        // is never deleted here.
        if (input != object)
            delete input;
        if (!inset)
            return result;
        const CDV_VrimPathList* insetPaths = inset->GetPathList(0xFFFF);
        if (!insetPaths || insetPaths->GetTotalPointCount() < 2) {
            delete inset;
            return result;
        }
        // Copied into the result because the inset serves as input for the next round and is then
        // deleted.
        result->GetOwnPathList().AppendCopy(insetPaths, 0);
        input = inset;
    }
    if (input != object)
        delete input;
    return result;
}

// Uses the angle as the step between rays: 30 degrees gives 12 rays. A step of 7 gives 51, the
// last at 357 degrees, which leaves 10 degrees to the first one at 7. A negative step gives a
// negative count and so no rays.
CDV_VrimObject* LineFillRays(const CDV_VrimLineFillSettings& s, CDV_VrimObject* object)
{
    const double step = s.m_dAngle;
    if (step == 0.0 || !std::isfinite(step))
        return nullptr;
    const double count = std::floor(360.0 / step);
    if (count > kLineFillMaxLines)
        return nullptr;
    const CDV_Box2d& box = s.m_rcBox;
    const double w = LineFillWidth(box), H = LineFillHeight(box);
    const CDV_Point o = GetLineFillOrigin(s, box);
    // Long enough to pass the farthest corner of the box even when the offset puts the origin
    // outside it.
    const double R = std::hypot(s.m_dOriginX * g_dUnitsPerInch, s.m_dOriginY * g_dUnitsPerInch) +
                     std::sqrt(w * w + H * H) + kLineFillMargin;
    CDV_VrimObjectShape* shape = new CDV_VrimObjectShape();
    // Starts at 1, so the direction of 0 degrees is drawn once, as 360, when the step divides the
    // circle evenly.
    for (int64_t k = 1; k <= static_cast<int64_t>(count); ++k) {
        const double a = static_cast<double>(k) * step * kLineFillPi / 180.0;
        LineFillSegment(shape->GetOwnPathList(), o.x, o.y, o.x + R * std::cos(a), o.y + R * std::sin(a));
    }
    return LineFillClip(shape, object);
}

// Adds the distances up into radii: 0, 1 and 2 give circles of radius 1 and 3. The leading 0 gives
// no circle and is skipped.
CDV_VrimObject* LineFillFresnelRadial(const CDV_VrimLineFillSettings& s, CDV_VrimObject* object)
{
    const CDV_Point o = GetLineFillOrigin(s, s.m_rcBox);
    CDV_VrimObjectShape* shape = new CDV_VrimObjectShape();
    double sum = 0.0;
    for (double d : MakeFresnelDistances(s)) {
        sum += d;
        if (!(sum > 0.0))
            continue;
        CDV_Box2d square;
        square.minX = o.x - sum;
        square.minY = o.y - sum;
        square.maxX = o.x + sum;
        square.maxY = o.y + sum;
        // An open circle, so that the clip keeps it as a line.
        if (CDV_VrimSubpath* circle = shape->GetOwnPathList().AddCircle(square))
            circle->m_bClosed = false;
    }
    return LineFillClip(shape, object);
}

CDV_VrimObject* LineFillFresnelLinear(const CDV_VrimLineFillSettings& s, CDV_VrimObject* object)
{
    const CDV_Box2d& box = s.m_rcBox;
    const double w = LineFillWidth(box), H = LineFillHeight(box);
    // Brings the angle into the range from 0 up to 360, so -90 becomes 270 and the quadrant tests
    // below cover every value. An infinite angle turns into NaN in fmod, which is why the finite
    // test comes afterwards.
    double a = std::fmod(s.m_dAngle, 360.0);
    if (a < 0.0)
        a += 360.0;
    if (!std::isfinite(a))
        a = 0.0;
    // The start corner by quadrant; the axis turns with the angle (0 up, 90 right, 180 down, 270
    // left), so that the perpendicular lines sweep the box.
    CDV_Point corner;
    // The chosen corner is the one farthest back along the axis, so no part of the box lies behind
    // the first line. At 45 degrees the sweep runs from minX, maxY towards maxX, minY.
    if (a < 90.0) {
        corner.x = box.minX;
        corner.y = box.maxY;
    } else if (a < 180.0) {
        corner.x = box.minX;
        corner.y = box.minY;
    } else if (a < 270.0) {
        corner.x = box.maxX;
        corner.y = box.minY;
    } else {
        corner.x = box.maxX;
        corner.y = box.maxY;
    }
    const double rad = a * kLineFillPi / 180.0;
    const double ax = std::sin(rad), ay = -std::cos(rad);  // unit axis
    // Reaches this far to each side of the axis, more than the box diagonal, so each line crosses
    // the whole box.
    const double half = std::sqrt(w * w + H * H) + kLineFillMargin / 2.0;
    CDV_VrimObjectShape* shape = new CDV_VrimObjectShape();
    double sum = 0.0;
    // The leading distance of 0 is kept here, so the first line passes through the corner itself.
    for (double d : MakeFresnelDistances(s)) {
        sum += d;
        const double cx = corner.x + ax * sum, cy = corner.y + ay * sum;
        // Perpendicular to the axis: (−ay, ax).
        LineFillSegment(shape->GetOwnPathList(), cx + ay * half, cy - ax * half, cx - ay * half, cy + ax * half);
    }
    return LineFillClip(shape, object);
}

}  // namespace

// InstallLineFillHooks does not set combineShapes; until it is set, LineFillClip yields null and
// only contours give lines.
CDV_VrimLineFillHooks& GetLineFillHooks()
{
    static CDV_VrimLineFillHooks hooks;
    return hooks;
}

// Connects line fills to the object and selection code through hooks; until it has run, those
// hooks do not reach the functions here.
void InstallLineFillHooks()
{
    CDV_VrimObjectHooks& hooks = GetObjectHooks();
    hooks.copyLineFillSettings = [](const CDV_VrimLineFillSettings& settings) {
        // A new heap record that belongs to whoever called the hook.
        return new CDV_VrimLineFillSettings(settings);
    };
    hooks.lineFillKeepsOutline = [](const CDV_VrimLineFillSettings& settings) { return settings.m_bKeepOutline != 0; };
    // The generator records the box it covered in the owner's own settings record.
    hooks.newLineFillObject = [](CDV_VrimObject* owner, const CDV_VrimLineFillSettings& settings,
                                 CDV_VrimObject* reference) {
        // The generator writes m_rcBox through this cast, so the record passed in must not itself
        // be a const object.
        return GenerateLineFill(const_cast<CDV_VrimLineFillSettings*>(&settings), owner, reference);
    };
    CDV_VrimSelectionServices& selection = GetSelectionServices();
    selection.lineFillsDiffer = LineFillSettingsDiffer;
    selection.copyLineFill = CopyLineFillSettings;
}

// Only the last-used fields are set here; the others keep the values the class gives them. Later
// changes to the defaults do not reach existing records.
CDV_VrimLineFillSettings::CDV_VrimLineFillSettings()
{
    const LineFillDefaults& d = TheLineFillDefaults();
    m_dAngle = d.angle;
    m_dSpacing = d.spacing;
    m_nHatchCount = d.hatchCount;
    m_bAlternate = d.alternate;
    m_bKeepOutline = d.keepOutline;
    m_dSpacingDefault = m_dSpacing;
}

// Returns the record to the current last-used values, not to fixed ones, and resets its box too,
// unlike CopyLineFillSettings.
void InitLineFillSettings(CDV_VrimLineFillSettings& settings)
{
    settings = CDV_VrimLineFillSettings();
}

void CopyLineFillSettings(CDV_VrimLineFillSettings& destination, const CDV_VrimLineFillSettings& source)
{
    if (&destination == &source)
        return;
    // The box records what the destination's own object covered, so it must survive taking over
    // another record's settings.
    const CDV_Box2d box = destination.m_rcBox;
    destination = source;
    destination.m_rcBox = box;
}

// A spacing that is zero, negative or NaN, or a negative hatch count, leaves the previous default
// in place while the other fields are still stored.
void SaveLineFillDefaults(const CDV_VrimLineFillSettings& settings)
{
    LineFillDefaults& d = TheLineFillDefaults();
    d.angle = settings.m_dAngle;
    if (settings.m_dSpacing > 0.0)
        d.spacing = settings.m_dSpacing;
    if (settings.m_nHatchCount >= 0)
        d.hatchCount = settings.m_nHatchCount;
    d.alternate = settings.m_bAlternate;
    d.keepOutline = settings.m_bKeepOutline;
}

// The box is left out, so equal settings on objects of different size count as equal. Doubles are
// compared exactly.
bool LineFillSettingsEqual(const CDV_VrimLineFillSettings& a, const CDV_VrimLineFillSettings& b)
{
    return a.m_nKind == b.m_nKind && a.m_dAngle == b.m_dAngle && a.m_dSpacing == b.m_dSpacing &&
           a.m_nHatchCount == b.m_nHatchCount && a.m_bAlternate == b.m_bAlternate &&
           a.m_bKeepOutline == b.m_bKeepOutline && a.m_adSpare[0] == b.m_adSpare[0] &&
           a.m_adSpare[1] == b.m_adSpare[1] && a.m_dRa == b.m_dRa && a.m_dFresnelStart == b.m_dFresnelStart &&
           a.m_dFresnelGrowth == b.m_dFresnelGrowth && a.m_dFresnelExtent == b.m_dFresnelExtent &&
           a.m_nOrigin == b.m_nOrigin && a.m_dOriginX == b.m_dOriginX && a.m_dOriginY == b.m_dOriginY;
}

bool LineFillSettingsDiffer(const CDV_VrimLineFillSettings& a, const CDV_VrimLineFillSettings& b)
{
    return !LineFillSettingsEqual(a, b);
}

// Adjusts the spacing so that a whole number of gaps fills H, if the change stays within the
// tolerance percentage. Mode 2 only widens, mode 1 only narrows, and mode 0 takes the smaller
// change. For H 1000 and spacing 300, three gaps need 333.3 and four need 250. At 20 percent mode
// 0 gives 333.3 and mode 1 gives 250; at 5 percent both changes are too large and 300 stays.
double FitLineFillSpacing(const CDV_VrimLineFillSettings& s, double H, double g)
{
    // The last test is written negated so that NaN is returned here as well, and it keeps zero out
    // of the divisions below.
    if (s.m_bFit != 1 || s.m_nFitMode > 2 || !(g > 0.0))
        return g;
    const double f = s.m_dFitTolerance / 100.0;
    const uint32_t mode = s.m_nFitMode;
    double grow = 0.0;
    bool growAllowed = false;
    if (mode == 0 || mode == 2) {
        const double k = std::floor(H / g);
        grow = k < 1.0 ? H - k * g : (H - k * g) / k;
        growAllowed = f >= grow / g;
        if (mode == 2)
            return growAllowed ? g + grow : g;
    }
    const double j = std::floor(H / g) + 1.0;
    const double shrink = (j * g - H) / j;
    const bool shrinkAllowed = f >= shrink / g;
    if (mode == 0 && growAllowed) {
        // When both changes are allowed and equally large, the spacing is narrowed.
        if (!shrinkAllowed || std::fabs(shrink) > std::fabs(grow))
            return g + grow;
        return g - shrink;
    }
    return shrinkAllowed ? g - shrink : g;
}

// Picks an anchor on the box and adds the offset, converted from inches. Values without a case of
// their own, 1 among them, use the corner minX, minY, so the offset then counts from there.
CDV_Point GetLineFillOrigin(const CDV_VrimLineFillSettings& s, const CDV_Box2d& box)
{
    CDV_Point o;
    o.x = box.minX;
    o.y = box.minY;
    switch (s.m_nOrigin) {
    case 0:
        o.x = (box.minX + box.maxX) / 2.0;
        o.y = (box.minY + box.maxY) / 2.0;
        break;
    case 2:
        o.x = box.maxX;
        break;
    case 3:
        o.y = box.maxY;
        break;
    case 4:
        o.x = box.maxX;
        o.y = box.maxY;
        break;
    default:
        break;
    }
    o.x += s.m_dOriginX * g_dUnitsPerInch;
    o.y += s.m_dOriginY * g_dUnitsPerInch;
    return o;
}

// Returns the gaps between successive lines, not their positions, with a leading 0; callers add
// them up. An unusable extent or start spacing gives just the 0.
std::vector<double> MakeFresnelDistances(const CDV_VrimLineFillSettings& s)
{
    std::vector<double> out{0.0};
    const double X = s.m_dFresnelExtent * g_dUnitsPerInch;
    const double s0 = s.m_dFresnelStart * g_dUnitsPerInch;
    const double p = s.m_dFresnelGrowth / 100.0;
    if (!(X > 0.0) || !std::isfinite(X) || !(s0 > 0.0) || !std::isfinite(s0))
        return out;
    // Chosen so that f * f / (4 * X) equals the start spacing. With X 400 and start 1, f is 40 and
    // the first gap is 1600 / 1600 = 1.
    double f = std::sqrt(4.0 * X * s0);
    const double steps = std::floor(X / f);
    if (steps < 1.0) {
        // A first spacing above a quarter of the extent: the start spacing alone.
        out.push_back(s0);
        return out;
    }
    // Carries f from its start to X in the given number of steps at 100 percent growth. With X 400
    // and f 40 the step is 36, so the gaps run 1, 3.61, 7.84 and so on. At 0 percent every gap
    // equals the start spacing.
    const double step = (X - f) / steps * p;
    double total = 0.0;
    // The total can pass the extent by part of the last gap. The limit on the count ends the loop
    // when the gaps are too small to fill the extent.
    while (total < X && static_cast<double>(out.size()) <= kLineFillMaxLines) {
        const double d = f * f / (4.0 * X);
        if (!(d > 0.0) || !std::isfinite(d))
            break;
        out.push_back(d);
        total += d;
        f += step;
    }
    // With negative growth the gaps first shrink, so sorting is what keeps the narrowest at the
    // start.
    std::sort(out.begin(), out.end());
    return out;
}

// Changes the object as well as building the pattern: its fill type becomes 0 and it may get a
// stroke. The caller owns the result. When no pattern is made the object stays as it was, but the
// box in the settings is already updated.
CDV_VrimObject* GenerateLineFill(CDV_VrimLineFillSettings* settings, CDV_VrimObject* object,
                                 CDV_VrimObject* reference)
{
    if (!settings || !object)
        return nullptr;
    // Set before the builders run because they read it. Objects given the same reference take
    // their lines from the same box, and so from one grid, unless m_bOwnBounds is set.
    settings->m_rcBox = (reference && !settings->m_bOwnBounds) ? reference->GetBounds() : object->GetBounds();

    CDV_VrimObject* result = nullptr;
    switch (settings->m_nKind) {
    case kVrimLineFillContour:
        result = LineFillContours(*settings, object);
        break;
    case kVrimLineFillFresnelLinear:
        result = LineFillFresnelLinear(*settings, object);
        break;
    case kVrimLineFillFresnelRadial:
        result = LineFillFresnelRadial(*settings, object);
        break;
    case kVrimLineFillLines:
        result = LineFillLines(*settings, object);
        break;
    case kVrimLineFillRadial:
        result = LineFillRays(*settings, object);
        break;
    default:
        break;
    }
    if (!result)
        return nullptr;

    // Added after the clip, as a copy, so the outline is complete and not cut.
    if (settings->m_bKeepOutline)
        result->GetOwnPathList().AppendCopy(&object->GetOwnPathList(), 0);
    int strokeType = 0;
    object->GetStrokeType(strokeType);
    // The lines are drawn with the stroke, so an object of stroke type 0 is given one in its fill
    // colour. This has to precede ExportAppearance, which passes the appearance on to the result.
    if (strokeType == 0) {
        CDV_Color fill;
        object->GetFillColor(fill);
        object->SetStrokeType(1);
        object->SetStrokeColor(fill);
    }
    object->ExportAppearance(result);
    object->SetFillType(0);
    // Set after the export, so that a fill carried over from the object does not remain on the
    // lines.
    result->SetFillType(0);
    result->SetFillOwner(object);
    return result;
}
