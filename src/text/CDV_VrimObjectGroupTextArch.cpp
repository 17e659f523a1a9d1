/*
 * Lays the lines of a text on circular arcs, over a circle (type 0) or under it (type 1), and in
 * straight stacked rows for other types. Changes of radius, angle, type or alignment go through
 * Bend, which runs Reflow and keeps the cursor and anchor. Reflow finds the glyph range of each
 * line, gets the line distances from LineOffsets, sets each line as a straight row and, for types
 * 0 and 1, has BendGlyphs turn that row onto its arc. The straight row must come first, because
 * the bending measures its ink. The radius is held in inches and multiplied by 96 for placement.
 */
#include "text/CDV_VrimObjectGroupTextArch.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>
#include <vector>

#include "document/objects/CDV_VrimParentBoundsBatch.h"
#include "text/CDV_VrimObjectGlyph.h"
#include "text/internal/CDV_VrimTextLineLayout.h"

namespace {

constexpr double kArchUnitsPerInch = 96.0;
constexpr double kArchRadiansToDegrees = 57.29577951308232;
constexpr double kArchDegreesToRadians = 0.017453292519943295;

// Shared by the whole process and separate from the radius and type that each text holds, so
// changing these leaves existing texts as they are.
double s_dToolRadius = 3.0;
int32_t s_nToolArchType = 0;

}  // namespace

CDV_VrimObjectGroupTextArch::CDV_VrimObjectGroupTextArch(int32_t archType, double radius)
    : m_dRadius(radius), m_nArchType(archType)
{
    m_nLayoutKind = kVrimTextLayoutArched;
    m_nAlignment = kVrimTextAlignCentre;
}

CDV_VrimObject* CDV_VrimObjectGroupTextArch::NewInstance()
{
    return new CDV_VrimObjectGroupTextArch(m_nArchType, m_dRadius);
}

void CDV_VrimObjectGroupTextArch::CopyAttributesTo(CDV_VrimObject* target, int flags)
{
    // The arch type is not copied here. Radius and angle are set before the base class copies its
    // part, so any layout done there already uses them.
    if (auto* arch = dynamic_cast<CDV_VrimObjectGroupTextArch*>(target); arch && arch != this) {
        arch->m_dRadius = m_dRadius;
        arch->m_dAngle = m_dAngle;
    }
    CDV_VrimObjectGroupTextPlaced::CopyAttributesTo(target, flags);
}

void CDV_VrimObjectGroupTextArch::SetAlignment(int32_t alignment)
{
    if (alignment == m_nAlignment)
        return;
    Invalidate();
    m_nAlignment = alignment;
    Bend();
}

bool CDV_VrimObjectGroupTextArch::TypeGlyph(CDV_VrimObjectGlyph* glyph, CDV_UndoAction* action)
{
    if (!glyph)
        return false;
    // The type is set before the base call because that call also places the glyph.
    glyph->m_nGlyphType = kVrimGlyphArched;
    return CDV_VrimObjectGroupTextPlaced::TypeGlyph(glyph, action);
}

bool CDV_VrimObjectGroupTextArch::InsertGlyph(CDV_VrimObjectGlyph* glyph)
{
    if (!glyph || !CDV_VrimObjectGroupTextPlaced::InsertGlyph(glyph))
        return false;
    // The glyph is marked only once the insertion has succeeded; a refused glyph keeps its type.
    // Bend then places it, since the insertion itself leaves it where it was.
    glyph->m_nGlyphType = kVrimGlyphArched;
    Bend();
    return true;
}

bool CDV_VrimObjectGroupTextArch::SetRadius(bool bend, double radius)
{
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    // An unchanged radius still answers true. Without the bend flag the glyphs keep their places
    // until the next layout.
    if (!(radius > 0.0) || !std::isfinite(radius))
        return false;
    if (radius != m_dRadius) {
        Invalidate();
        m_dRadius = radius;
        if (bend)
            Bend();
    }
    return true;
}

bool CDV_VrimObjectGroupTextArch::SetAngle(bool bend, double angle)
{
    if (!std::isfinite(angle))
        return false;
    // fmod keeps the sign: 450 becomes 90, -450 becomes -90 and 360 becomes 0. So -90 and 270
    // count as different values although they bend alike.
    double folded = std::fmod(angle, 360.0);
    if (folded == 0.0)
        folded = 0.0;  // no negative zero
    if (folded != m_dAngle) {
        Invalidate();
        m_dAngle = folded;
        if (bend)
            Bend();
    }
    return true;
}

void CDV_VrimObjectGroupTextArch::SetArchType(int32_t type, bool bend)
{
    if (type == m_nArchType)
        return;
    Invalidate();
    m_nArchType = type;
    if (bend)
        Bend();
}

void CDV_VrimObjectGroupTextArch::Bend()
{
    const int64_t cursor = m_nCursor, anchor = m_nAnchor;
    Reflow(0.0);
    m_nCursor = cursor;
    m_nAnchor = anchor;
}

// The baseline argument is ignored: bent rows start from y = 0 and unbent ones take their height
// from the line offsets.
void CDV_VrimObjectGroupTextArch::Reflow(double)
{
    CDV_VrimParentBoundsBatch batch;
    RenumberLines();
    // The glyph ranges of the lines, in order.
    std::vector<std::pair<int64_t, int64_t>> lines;
    std::vector<int64_t> numbers;
    for (int64_t i = 0; i < GetChildCount(); ++i) {
        const CDV_VrimObjectGlyph* glyph = GetGlyphAt(i);
        const int64_t line = glyph ? glyph->GetLine() : (numbers.empty() ? 1 : numbers.back());
        // Line numbers 1, 1, 2 give the half-open ranges 0 to 2 and 2 to 3. A child that is no
        // glyph joins the current range and is skipped when placing.
        if (numbers.empty() || line != numbers.back()) {
            numbers.push_back(line);
            lines.push_back({i, i});
        }
        lines.back().second = i + 1;
    }
    const std::vector<double> offsets = LineOffsets(numbers);
    const bool bent = m_nArchType == 0 || m_nArchType == 1;
    for (size_t k = 0; k < lines.size(); ++k) {
        // Unbent lines stand above the last one (type 2) like the lines of a bent text over the
        // circle; under it they follow the first one downwards.
        const double y = bent ? 0.0 : -offsets[k];
        AppendStraight(lines[k].first, lines[k].second, y);
        if (bent)
            BendGlyphs(m_nArchType == 0, lines[k].first, lines[k].second, offsets[k]);
    }
    RecomputeBoundsFromChildren();
    RefreshParentBounds();
}

// Distances are never measured for a single line, which stays on the base circle. With gaps of 40
// and 50 between three lines, type 1 gives 0, 40, 90 and the other types give 90, 50, 0.
std::vector<double> CDV_VrimObjectGroupTextArch::LineOffsets(const std::vector<int64_t>& lines)
{
    const size_t n = lines.size();
    std::vector<double> offsets(n, 0.0);
    if (n < 2)
        return offsets;
    std::vector<CDV_VrimTextLineMetrics> metrics(n);
    for (size_t k = 0; k < n; ++k)
        GetLineMetrics(lines[k], metrics[k]);
    const double lspace = GetLineSpacing();
    // The distance between the baselines of line k and the line after it.
    auto gap = [&](size_t k) {
        return kArchUnitsPerInch * (metrics[k].m_dDescent + metrics[k].m_dLeading + lspace + metrics[k + 1].m_dAscent);
    };
    if (m_nArchType == 1) {
        // Under the circle the first line keeps the radius; the others stack outwards below it.
        for (size_t k = 1; k < n; ++k)
            offsets[k] = offsets[k - 1] + gap(k - 1);
    } else {
        // Over the circle the last line keeps the radius; the earlier ones stack outwards above it.
        for (size_t k = n - 1; k-- > 0;)
            offsets[k] = offsets[k + 1] + gap(k);
    }
    return offsets;
}

void CDV_VrimObjectGroupTextArch::AppendStraight(int64_t begin, int64_t end, double y)
{
    double advance = 0.0;
    for (int64_t i = begin; i < end; ++i) {
        CDV_VrimObjectGlyph* glyph = GetGlyphAt(i);
        if (!glyph)
            continue;
        // The reset comes before the origin is read, so that the origin belongs to the glyph as it
        // is about to be placed.
        ResetGlyph(glyph);
        double ox = 0.0, oy = 0.0;
        GetBaselineOrigin(glyph, &ox, &oy);
        PlaceGlyphAt(glyph, ox, oy, advance, y, 0.0);
        advance += glyph->m_dAdvanceWidth * kArchUnitsPerInch;
    }
}

void CDV_VrimObjectGroupTextArch::BendGlyphs(bool outside, int64_t begin, int64_t end, double offset)
{
    const double d = m_dRadius * kArchUnitsPerInch;
    if (!(d > 0.0))
        return;
    // The line's baseline lies on the circle of radius d + offset about the arch's centre; the
    // glyphs keep the base circle's angular steps.
    const double r = d + offset;
    // The width of the straight row's ink.
    double left = DBL_MAX, right = -DBL_MAX;
    // Must run before any glyph of the line is bent. Glyphs with empty bounds do not count; a line
    // without ink has width 0 and so no alignment shift.
    for (int64_t i = begin; i < end; ++i)
        if (CDV_VrimObjectGlyph* glyph = GetGlyphAt(i); glyph && glyph->GetBoundsInternal().maxX >= glyph->GetBoundsInternal().minX) {
            left = std::min(left, glyph->GetBoundsInternal().minX);
            right = std::max(right, glyph->GetBoundsInternal().maxX);
        }
    const double W = right >= left ? right - left : 0.0;
    double shift = 0.0;
    if (m_nAlignment == kVrimTextAlignRight)
        shift = W / d;
    else if (m_nAlignment == kVrimTextAlignCentre)
        shift = 0.5 * W / d;
    double o = 0.0;
    for (int64_t i = begin; i < end; ++i) {
        CDV_VrimObjectGlyph* glyph = GetGlyphAt(i);
        if (!glyph)
            continue;
        const double h = InkMiddle(glyph);
        // Steps are divided by d, not r, so an outer line spreads its glyphs: with d = 288 and
        // offset 48 they stand 336/288 times as far apart. A centred row 288 wide has a shift of
        // 0.5, so a glyph with o + h = 144 gets u = 0 at angle 0, the top of the arch.
        const double u = m_dAngle * -kArchDegreesToRadians - (o + h) / d + shift;
        // The baseline point under the ink middle goes onto the circle at the angle u.
        double tx = 0.0, ty = 0.0;
        // The circle's centre is at (0, d) here and at (0, -d) in the other branch, so at u = 0
        // the base line touches y = 0. For d = r = 288 and u = 0.5 the point is about (-138, 35),
        // left of the top and lower.
        if (outside) {
            tx = -r * std::sin(u);
            ty = d - r * std::cos(u);
        } else {
            tx = -r * std::sin(u);
            ty = r * std::cos(u) - d;
        }
        const double degrees = u * kArchRadiansToDegrees;
        // The row lies at y = 0, so (o + h, 0) is the baseline point that is carried to (tx, ty)
        // and turned about. The stored path angle has the opposite sign to the rotation.
        PlaceGlyphAt(glyph, o + h, 0.0, tx, ty, outside ? -degrees : degrees);
        glyph->m_dPathAngle = outside ? degrees : -degrees;
        o += glyph->m_dAdvanceWidth * kArchUnitsPerInch;
    }
}

double CDV_VrimObjectGroupTextArch::GetToolRadius()
{
    return s_dToolRadius;
}

void CDV_VrimObjectGroupTextArch::SetToolRadius(double radius)
{
    // A radius that is not positive and finite is dropped silently and the former one stays.
    if (radius > 0.0 && std::isfinite(radius))
        s_dToolRadius = radius;
}

int32_t CDV_VrimObjectGroupTextArch::GetToolArchType()
{
    return s_nToolArchType;
}

void CDV_VrimObjectGroupTextArch::SetToolArchType(int32_t type)
{
    s_nToolArchType = type;
}
