/*
 * Lays rhinestones along an object's outline and inside or around it, and draws them as copies of
 * a stone picture. SetSourceObject flattens the outline to polylines, fills the outline and fill
 * sets in m_sets, turns the stones into circles in m_pathList and splits them into one part object
 * per set. Drawing, colour changes and transforms are then passed on to those parts, while an
 * object without parts draws its own circles. Stone sizes are in millimetres, and object positions
 * and sizes are path units divided by 96. InstallRhinestoneObjectHooks connects all this to the
 * document and project file code.
 */
#include "effects/CDV_VrimObjectRhinestone.h"


#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <memory>

#include "document/objects/CDV_VrimConvertToPaths.h"
#include "document/objects/CDV_VrimObjectDraw.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/fills/CDV_VrimStoneTemplates.h"
#include "foundation/CDV_Color.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelectionServices.h"
#include "effects/CDV_ClipperOffset.h"
#include "effects/CDV_ClipperShapes.h"
#include "effects/CDV_VrimObjectRhinestonePart.h"
#include "effects/CDV_VrimRhinestoneFill.h"
#include "effects/internal/CDV_SubpathSampling.h"
#include "geometry/CDV_Matrix3x3.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "projectfile/CDV_VrimJurnObjectHooks.h"

namespace {

// Curves of the source become straight pieces about this long (path units).
constexpr double kFlattenStep = 5.0;
// Control-point factor of the stone circles.
constexpr double kCircleConstant = 0.41421353816986084;

// The subpaths of the list as polylines.
std::vector<CDV_VrimStoneRun> StoneRunsOf(const CDV_VrimPathList& paths)
{
    std::vector<CDV_VrimStoneRun> runs;
    for (int64_t i = 0; i < paths.GetSubpathCount(); ++i)
    {
        const CDV_VrimSubpath* subpath = paths.GetSubpath(i);
        // Null entries are skipped, so a run's index can be lower than that of its subpath.
        if (!subpath)
            continue;
        CDV_VrimStoneRun run;
        run.closed = subpath->m_bClosed;
        FlattenSubpathPoints(*subpath, kFlattenStep, run.points);
        runs.push_back(std::move(run));
    }
    return runs;
}

// The bounds of the runs' points; false without two points.
bool BoundsOf(const std::vector<CDV_VrimStoneRun>& runs, CDV_Box2d& box)
{
    size_t count = 0;
    for (const CDV_VrimStoneRun& run : runs)
        for (const CDV_Point& p : run.points)
        {
            // The first point of all runs starts the box, so its incoming content does not matter.
            // With no points at all the box is left as it was.
            if (count++ == 0)
                box = CDV_Box2d{p.x, p.y, p.x, p.y};
            box.minX = std::min(box.minX, p.x);
            box.minY = std::min(box.minY, p.y);
            box.maxX = std::max(box.maxX, p.x);
            box.maxY = std::max(box.maxY, p.y);
        }
    return count >= 2;
}

// The square stone picture is fitted by its diagonal.
bool IsSquareStoneName(const std::string& name)
{
    static const std::string square = "stone sq.svg";
    if (name.size() != square.size())
        return false;
    // Only the given name is lowered, so the constant must stay in lower case. The cast to
    // unsigned char is needed because tolower is undefined for other negative values.
    for (size_t i = 0; i < name.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(name[i])) != square[i])
            return false;
    return true;
}

// Adds to the totals without resetting them, which lets it recurse through containers;
// TotalRhinestones sets them to zero first. Stones are found through the record attached to an
// object, and a null record fails the cast and adds nothing.
void AddStoneTotals(CDV_VrimObject* object, int64_t& outline, int64_t& fill)
{
    if (!object)
        return;
    switch (object->m_nKind)
    {
    case kVrimKindGroup:
    case kVrimKindFolder:
    case kVrimKindClippingGroup:
    case 23:
    case 24:
    case kVrimKindText:
        for (int64_t i = 0; i < object->GetChildCount(); ++i)
            AddStoneTotals(object->GetChild(i), outline, fill);
        return;
    default:
        break;
    }
    if (auto* stones = dynamic_cast<CDV_VrimObjectRhinestone*>(object->Rare().m_pRhinestoneObject))
    {
        outline += stones->GetOutlineStoneCount();
        fill += stones->GetFillStoneCount();
    }
}

}  // namespace

CDV_VrimObjectRhinestone::CDV_VrimObjectRhinestone()
{
    m_nKind = kVrimKindRhinestone;
}

CDV_VrimObjectRhinestone::~CDV_VrimObjectRhinestone() = default;

namespace
{
// The source's own outline (its shadow outline for shadow styles): never the stones or another
// fill attached to it, which a rebuild of an attached object would otherwise lay stones over.
constexpr int64_t kStoneSourceOutline = 4;
}  // namespace

// Rebuilds everything from the source and drops the earlier stones and parts first. If the source
// has no outline it returns false with the object already empty.
bool CDV_VrimObjectRhinestone::SetSourceObject(CDV_VrimObject* source, const CDV_VrimRhinestoneSettings* settings)
{
    m_pSource = source;
    if (!source || !settings)
        return false;
    // RebuildRhinestone passes the object's own settings, which need no copy.
    if (settings != &m_settings)
        CopyRhinestoneSettings(m_settings, *settings);
    // The settings are clamped before the sets receive them, so stones are laid with the limited
    // values.
    ClampRhinestoneSettings(m_settings);
    m_sets.SetSettings(m_settings);
    m_sets.ClearAll();
    m_pathList.Clear();
    m_pOutlinePart.reset();
    m_pFillPart.reset();
    // The stones are laid on the source's transformed outline.
    m_mtxTransform.SetIdentity();

    CDV_VrimPathList* paths = source->GetPathList(kStoneSourceOutline);
    if (!paths || paths->GetSubpathCount() == 0)
        return false;
    const std::vector<CDV_VrimStoneRun> runs = StoneRunsOf(*paths);
    if (m_settings.m_bOutline)
    {
        CDV_VrimStoneRunContext context = CDV_VrimStoneRunContext::ForSet(m_settings, CDV_VrimStoneSets::kOutline);
        CDV_VrimObjectUtilsRhinestones6 utils;
        utils.LayPathsEvenly(m_sets, runs, context);
        // Further rows on offsets of the outline (inward for a negative row spacing).
        const double step = CDV_VrimObjectUtilsRhinestones6::OutlineRowStep(m_settings);
        // Row 0 was laid just above, so the loop starts at 1. Each row is offset from the source
        // itself, not from the row before: a step of -4 gives distances -4, -8 and so on. An
        // offset that yields nothing skips its row, and the stone cap ends the loop.
        for (int64_t row = 1; row < m_settings.m_nOutlineRows && !m_sets.CapReached(); ++row)
        {
            ClipperShapeParams params;
            params.distance = static_cast<double>(row) * step;
            params.simplifyResult = 0;  // the rows are walked as polylines: no curve fitting
            params.pathSelector = kStoneSourceOutline;
            std::unique_ptr<CDV_VrimObject> offset(OffsetObjectWithClipper(source, params));
            CDV_VrimPathList* rowPaths = offset ? offset->GetPathList(4) : nullptr;
            if (rowPaths)
                utils.LayPathsEvenly(m_sets, StoneRunsOf(*rowPaths), context);
        }
    }
    // The result is not checked: a fill that cannot be laid leaves the outline stones in place,
    // and the build still succeeds.
    if (m_settings.m_bFill)
        LayFill(source, runs);
    // Must run before the parts are split off, because it makes the stone pictures that
    // SplitOffPart copies. The value 3 asks for both sets, bit 1 being the outline and bit 2 the
    // fill.
    BuildStoneOutlines(3);
    SplitOffOutlinePart();
    SplitOffFillPart();
    return true;
}

void CDV_VrimObjectRhinestone::SplitOffOutlinePart()
{
    m_pOutlinePart = SplitOffPart(0);
}

void CDV_VrimObjectRhinestone::SplitOffFillPart()
{
    m_pFillPart = SplitOffPart(1);
}

// Builds a separate object with the circles of one set, so the two sets can carry their own
// colour. The part is created even when the set is empty or no stone picture is chosen; it then
// simply has no circles.
std::unique_ptr<CDV_VrimObjectRhinestonePart> CDV_VrimObjectRhinestone::SplitOffPart(int set)
{
    auto part = std::make_unique<CDV_VrimObjectRhinestonePart>(this);
    CopyRhinestoneSettings(part->m_settings, m_settings);
    part->m_mtxTransform.Set(m_mtxTransform);
    if (m_settings.m_pStoneTemplate)
        for (const CDV_VrimStoneBox& stone : set == 0 ? m_sets.Outline().Stones() : m_sets.Fill().Stones())
            AddStoneCircle(part->m_pathList, stone);
    // The bounds come from the circles, so they are computed after the last one has been added.
    part->RecomputeBoundsFromPaths();
    GiveStoneTemplateTo(*part, set);
    // Outline stones show the stroke colour, fill stones the fill colour, both as fill and line.
    const CDV_Color& colour = set == 0 ? m_clrStroke : m_clrFill;
    part->m_nFillType = 1;
    part->m_nStrokeType = 1;
    part->m_clrFill = colour;
    part->m_clrStroke = colour;
    return part;
}

// Starts again from the original drawing instead of tinting the existing picture. A tint averages
// colours, so a black channel tinted with 255 becomes 127, and tinting that with 0 would give 63
// instead of 0.
void CDV_VrimObjectRhinestone::RetintStoneTemplateClone(int set, const CDV_Color& colour)
{
    CDV_VrimObject* old = TemplateClone(set).get();
    CDV_VrimObject* drawing = m_settings.m_pStoneTemplate ? m_settings.m_pStoneTemplate->m_pDrawing : nullptr;
    if (!old || !drawing)
        return;
    double w = 0.0, h = 0.0, x = 0.0, y = 0.0;
    // Size and position are taken over from the old picture because a new clone has those of the
    // drawing.
    old->GetSize(&w, &h);
    old->GetPosition(&x, &y);
    std::unique_ptr<CDV_VrimObject> clone(drawing->Clone(1, 0xFFFF));
    if (!clone)
        return;
    clone->SetSize(w, h);
    clone->SetPosition(x, y);
    TintStoneTemplate(clone.get(), colour);
    // The old picture is replaced only here, so a failed clone leaves it in use.
    TemplateClone(set) = std::move(clone);
}

void CDV_VrimObjectRhinestone::SetFillColor(const CDV_Color& colour)
{
    CDV_VrimObjectShape::SetFillColor(colour);
    RetintStoneTemplateClone(1, colour);
    if (m_pFillPart)
    {
        // The part receives the colour as fill and as line, matching how SplitOffPart set it up.
        m_pFillPart->SetFillColor(colour);
        m_pFillPart->SetStrokeColor(colour);
    }
}

void CDV_VrimObjectRhinestone::SetStrokeColor(const CDV_Color& colour)
{
    CDV_VrimObjectShape::SetStrokeColor(colour);
    RetintStoneTemplateClone(0, colour);
    if (m_pOutlinePart)
    {
        m_pOutlinePart->SetFillColor(colour);
        m_pOutlinePart->SetStrokeColor(colour);
    }
}

// The parts hold their own circles and matrix, so they must be moved together with this object or
// the drawn stones would stay behind.
void CDV_VrimObjectRhinestone::Transform(const double N[9], int flags)
{
    CDV_VrimObjectShape::Transform(N, flags);
    if (m_pOutlinePart)
        m_pOutlinePart->Transform(N, flags);
    if (m_pFillPart)
        m_pFillPart->Transform(N, flags);
}

// Stones count as selected when their source is. The comparison with this prevents endless
// recursion for an object that is its own source.
bool CDV_VrimObjectRhinestone::IsSelected()
{
    return m_pSource && m_pSource != this ? m_pSource->IsSelected() : CDV_VrimObjectShape::IsSelected();
}

int CDV_VrimObjectRhinestone::Draw(CDV_DrawContext* ctx, uint32_t flags, const CDV_Color* fillColor,
                                   const CDV_Color* strokeColor)
{
    // An object without parts, such as a part itself or a stone read from a file, filters by the
    // flags and draws its own circles and pictures. An object with parts leaves both to them.
    if (!m_pOutlinePart && !m_pFillPart)
    {
        if (!ctx)
            return 1;
        if ((flags & kVrimDrawSelectedOnly) && !IsSelected())
            return 1;
        if ((flags & kVrimDrawUnselectedOnly) && IsSelected())
            return 1;
        int action = 0;
        GetCutDrawType(action);
        if ((flags & kVrimDrawSkipScore) && action == 2)
            return 1;
        int result = 0;
        // The circles are drawn only if at least one stone picture exists, in line with
        // BuildStoneOutlines, which makes none without a template.
        if ((flags & (kVrimDrawCutPreview | kVrimDrawFill | kVrimDrawStroke)) && (m_pOutlineTemplate || m_pFillTemplate))
            result = CDV_VrimObjectShape::Draw(ctx, flags, fillColor, strokeColor);
        if (!(flags & (kVrimDrawNoRhinestone | 0x800 | kVrimDrawOutlineMode)))
            DrawStonePictures(ctx);
        return result;
    }
    // When both parts exist, the fill part is drawn last and its result is the one returned.
    int result = 0;
    if (m_pOutlinePart)
        result = m_pOutlinePart->Draw(ctx, flags, fillColor, strokeColor);
    if (m_pFillPart)
        result = m_pFillPart->Draw(ctx, flags, fillColor, strokeColor);
    return result;
}

bool CDV_VrimObjectRhinestone::LayFill(CDV_VrimObject* source, const std::vector<CDV_VrimStoneRun>& frame)
{
    // Modes 0 to 6 lay stones on lines inside a region; 7 lays rings around the source and needs
    // no region.
    if (!source || m_settings.m_nFillMode < 0 || m_settings.m_nFillMode > 7)
        return false;
    if (m_settings.m_nFillMode == 7)
        return LayOuterRings(source, frame);
    std::unique_ptr<CDV_VrimObject> region;
    const double inset = StoneFillInset(m_settings);
    // A zero inset needs no offset, so a flattened copy serves as the region. In both cases the
    // region is a temporary object that is freed on return.
    if (inset != 0.0)
    {
        ClipperShapeParams params;
        params.distance = inset;
        params.simplifyResult = 0;
        params.pathSelector = kStoneSourceOutline;
        region.reset(OffsetObjectWithClipper(source, params));
    }
    else
    {
        region.reset(FlattenedCopy(source));
    }
    if (!region)
        return false;
    return LayFillLines(region.get());
}

bool CDV_VrimObjectRhinestone::LayFillLines(CDV_VrimObject* region)
{
    CDV_VrimLineFillSettings lineSettings;
    if (!region || !MakeStoneFillLineSettings(m_settings, lineSettings))
        return false;
    // Mode 0 uses contour lines and the other modes the general line fill. Only the generated
    // lines matter here; they become the runs on which stones are placed.
    std::unique_ptr<CDV_VrimObject> generated(m_settings.m_nFillMode == 0
                                                  ? MakeStoneContourLines(lineSettings, region)
                                                  : GenerateLineFill(&lineSettings, region, nullptr));
    if (!generated)
        return false;
    std::vector<CDV_VrimStoneRun> lines = StoneRunsOf(generated->GetOwnPathList());
    // The runs hold their own points, so the generated object can be released before the stones
    // are laid.
    generated.reset();
    if (lines.empty())
        return false;
    CDV_VrimStoneRunContext context = CDV_VrimStoneRunContext::ForSet(m_settings, CDV_VrimStoneSets::kFill);
    if (m_settings.m_nFillMode == 3)
    {
        AlignGridLines(lines, context);
        // The shift is half the distance between stone centres: a 4 mm stone with 2 mm spacing
        // gives 1 + 2 = 3 mm, half of 6 mm. The lines are aligned first, so the shift starts from
        // a regular grid.
        if (m_settings.m_bStagger)
            StaggerGridLines(lines, StoneMmToUnits(m_settings.m_dFillSpacing / 2.0 + m_settings.m_dFillStoneSize / 2.0));
    }
    CDV_VrimObjectUtilsRhinestones6 utils;
    utils.LayPathsEvenly(m_sets, lines, context);
    return true;
}

// Returns an empty list when the offset fails or has no paths; callers take that as the end of the
// rings or as a failure.
std::vector<CDV_VrimStoneRun> CDV_VrimObjectRhinestone::OuterRingAt(CDV_VrimObject* frame, double distance)
{
    ClipperShapeParams params;
    params.distance = distance;
    params.simplifyResult = 0;
    params.pathSelector = kStoneSourceOutline;
    std::unique_ptr<CDV_VrimObject> offset(OffsetObjectWithClipper(frame, params));
    CDV_VrimPathList* paths = offset ? offset->GetPathList(4) : nullptr;
    return paths ? StoneRunsOf(*paths) : std::vector<CDV_VrimStoneRun>();
}

bool CDV_VrimObjectRhinestone::LayOuterRings(CDV_VrimObject* source, const std::vector<CDV_VrimStoneRun>& frame)
{
    CDV_Box2d limit;
    if (!BoundsOf(frame, limit))
        return false;
    // The frame: the source itself, or an ellipse or a rectangle of the set size centred on it.
    std::unique_ptr<CDV_VrimObjectShape> shaped;
    // base may point into shaped, which is therefore declared at function level so that it lives
    // until the last ring is laid.
    CDV_VrimObject* base = source;
    if (m_settings.m_nOuterFrame == 1 || m_settings.m_nOuterFrame == 2)
    {
        const double cx = (limit.minX + limit.maxX) / 2.0;
        const double cy = (limit.minY + limit.maxY) / 2.0;
        // The set size is scaled by 96 and halved, so a width of 5 reaches 240 units to each side
        // of the centre.
        const double hw = m_settings.m_dOuterWidth * 96.0 / 2.0;
        const double hh = m_settings.m_dOuterHeight * 96.0 / 2.0;
        limit = CDV_Box2d{cx - hw, cy - hh, cx + hw, cy + hh};
        shaped = std::make_unique<CDV_VrimObjectShape>();
        if (m_settings.m_nOuterFrame == 1)
            shaped->m_pathList.AddEllipse(limit);
        else
            shaped->m_pathList.AddRectangle(limit);
        base = shaped.get();
    }
    // Scatter rings check the extent by distance and not by a box, so they branch off before the
    // box is widened.
    if (m_settings.m_nOuterScatter == 1)
        return LayOuterScatterRings(base);

    const std::vector<double> distances = CDV_VrimObjectUtilsRhinestones6::OuterRingDistances(m_settings);
    CDV_VrimObjectUtilsRhinestones6 utils;
    const double extent = m_settings.m_dOuterExtent * 96.0;
    // Later rings must fit into this widened box; the first ring is laid without that test.
    limit = CDV_Box2d{limit.minX - extent, limit.minY - extent, limit.maxX + extent, limit.maxY + extent};

    const std::vector<CDV_VrimStoneRun> first = OuterRingAt(base, distances.front());
    if (first.empty())
        return false;
    CDV_VrimStoneRunContext context = CDV_VrimStoneRunContext::ForSet(m_settings, CDV_VrimStoneSets::kFill);
    utils.LayPathsEvenly(m_sets, first, context);

    double pitch = m_sets.Pitch(1);
    const double growth = 1.0 + static_cast<double>(m_settings.m_nOuterPercent) / 100.0;
    // The pitch grows before each ring is laid: with 10 percent and a starting pitch of 20, the
    // next rings use 22 and 24.2.
    for (size_t i = 1; i < distances.size() && !m_sets.CapReached(); ++i)
    {
        const std::vector<CDV_VrimStoneRun> ring = OuterRingAt(base, distances[i]);
        CDV_Box2d box;
        // BoundsOf has to come before the comparisons, which read the box it fills. A ring that is
        // empty or leaves the box ends the loop, and the rings already laid are kept.
        if (ring.empty() || !BoundsOf(ring, box) || box.minX < limit.minX || box.minY < limit.minY ||
            box.maxX > limit.maxX || box.maxY > limit.maxY)
            break;
        pitch *= growth;
        utils.LayRingStones(m_sets, ring, static_cast<int64_t>(i), pitch);
    }
    return true;
}

bool CDV_VrimObjectRhinestone::LayOuterScatterRings(CDV_VrimObject* frame)
{
    const double d = StoneMmToUnits(m_settings.m_dFillStoneSize);
    const double gap = m_settings.m_dOuterRowGap * 96.0;
    const double extent = m_settings.m_dOuterExtent * 96.0;
    const double growth = m_settings.m_dOuterGrowth * 96.0;
    // The first ring is one stone diameter further out than the set start distance.
    double distance = m_settings.m_dOuterStart * 96.0 + d;
    const std::vector<CDV_VrimStoneRun> first = OuterRingAt(frame, distance);
    if (first.empty())
        return false;
    CDV_VrimObjectUtilsRhinestones6 utils;
    CDV_VrimStoneRunContext context = CDV_VrimStoneRunContext::ForSet(m_settings, CDV_VrimStoneSets::kFill);
    utils.LayPathsEvenly(m_sets, first, context);  // its per-subpath counts stay in the context
    context.adjust = true;
    for (int i = 0; i < 10000 && !m_sets.CapReached(); ++i)
    {
        // The step widens from ring to ring because growth is multiplied by i. With d 10, gap 5
        // and growth 2 the steps are 15, 17 and 19, so a first ring at 10 is followed by 25, 42
        // and 61.
        distance += static_cast<double>(i) * growth + d + gap;
        if (distance > extent)
            break;
        const std::vector<CDV_VrimStoneRun> ring = OuterRingAt(frame, distance);
        if (ring.empty())
            return false;
        size_t points = 0;
        for (const CDV_VrimStoneRun& run : ring)
            points += run.points.size();
        if (points < 2)
            break;
        // The step adds up over the rings and works with the counts the first ring left in the
        // context, so the same context must be passed throughout.
        context.countStep += m_settings.m_nOuterStep;
        utils.FitRingCounts(m_sets, ring, context);
    }
    return true;
}

// Extends the shape's copy with the stone data. No parts are set here, so the copy draws through
// its own pictures until it is rebuilt.
CDV_VrimObject* CDV_VrimObjectRhinestone::Clone(int cloneFlags, int attributeFlags)
{
    auto* copy = dynamic_cast<CDV_VrimObjectRhinestone*>(CDV_VrimObjectShape::Clone(cloneFlags, attributeFlags));
    if (!copy)
        return nullptr;
    CopyRhinestoneSettings(copy->m_settings, m_settings);
    copy->m_sets = m_sets;
    copy->m_bSingleStone = m_bSingleStone;
    copy->m_nPartSet = m_nPartSet;
    for (int set = 0; set < 2; ++set)
    {
        CDV_VrimObject* clone = TemplateClone(set).get();
        // Each object holds its own picture, because drawing and fitting move and resize it. A
        // missing picture stays missing in the copy.
        copy->TemplateClone(set).reset(clone ? clone->Clone(1, 0xFFFF) : nullptr);
        copy->m_dTemplateOffset[set][0] = m_dTemplateOffset[set][0];
        copy->m_dTemplateOffset[set][1] = m_dTemplateOffset[set][1];
    }
    return copy;
}

// Makes this object a single stone at the centre of one circle of another stone object, with that
// object's settings and colour.
bool CDV_VrimObjectRhinestone::MakeStoneFromCircle(CDV_VrimObjectRhinestone* stones, const CDV_VrimSubpath* circle)
{
    if (!stones || !circle || circle->GetPointCount() == 0)
        return false;
    double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
    for (int i = 0; i < circle->GetPointCount(); ++i)
    {
        const CDV_VrimPathPoint* p = circle->GetPoint(i);
        if (i == 0 || p->m_dX < minX)
            minX = p->m_dX;
        if (i == 0 || p->m_dY < minY)
            minY = p->m_dY;
        if (i == 0 || p->m_dX > maxX)
            maxX = p->m_dX;
        if (i == 0 || p->m_dY > maxY)
            maxY = p->m_dY;
    }
    const double x = (minX + maxX) / 2.0, y = (minY + maxY) / 2.0;
    // A fill stone of the other object sits at the circle's centre.
    bool fill = false;
    // The circle does not tell which set it came from, so its centre is compared with the fill
    // stones; without a match it counts as an outline stone. The small tolerance absorbs rounding.
    // This search must precede ClearAll, as stones may be this same object.
    for (const CDV_VrimStoneBox& box : stones->m_sets.Fill().Stones())
    {
        const CDV_Point c = StoneCentre(box);
        if (std::fabs(c.x - x) < 1e-6 && std::fabs(c.y - y) < 1e-6)
        {
            fill = true;
            break;
        }
    }
    if (&stones->m_settings != &m_settings)
        CopyRhinestoneSettings(m_settings, stones->m_settings);
    ClampRhinestoneSettings(m_settings);
    m_sets.SetSettings(m_settings);
    m_sets.ClearAll();
    CDV_Color colour;
    // The colour is set before the outlines are built, because the stone picture is tinted with it
    // at that point.
    if (fill)
    {
        stones->GetFillColor(colour);
        SetFillColor(colour);
    }
    else
    {
        stones->GetStrokeColor(colour);
        SetStrokeColor(colour);
    }
    const int set = fill ? CDV_VrimStoneSets::kFill : CDV_VrimStoneSets::kOutline;
    if (!m_sets.AddStone(set, nullptr, x, y))
        return false;
    BuildStoneOutlines(fill ? 2 : 1);
    return true;
}

// Replaces the object's content with one outline stone at its present position.
bool CDV_VrimObjectRhinestone::SetRhinestoneFill(const CDV_VrimRhinestoneSettings* settings, bool /*build*/)
{
    if (!settings)
        return false;
    // Read before the rebuild, since the position is set again from these values at the end.
    double x = 0.0, y = 0.0;
    GetPosition(&x, &y);
    if (settings != &m_settings)
        CopyRhinestoneSettings(m_settings, *settings);
    ClampRhinestoneSettings(m_settings);
    m_sets.SetSettings(m_settings);
    m_sets.ClearAll();
    const double r = StoneMmToUnits(m_settings.m_dStoneSize) / 2.0;
    // The centre lies one radius in from the position: x = 1 with a radius of 8 units gives 104,
    // so the stone's edge is at 96.
    m_sets.AddStone(CDV_VrimStoneSets::kOutline, nullptr, x * 96.0 + r, y * 96.0 + r);
    // The stone lies where the object was: the circles need no further transform.
    BuildStoneOutlines(3);
    m_mtxTransform.SetIdentity();
    RecomputeBoundsFromPaths();
    SetPosition(x, y);
    return true;
}

// Moves all stones into one set and switches the other off. Only the centres are carried over.
void CDV_VrimObjectRhinestone::MoveStonesToSet(bool fill)
{
    // The centres are copied out first, because ClearAll empties the lists they come from.
    std::vector<CDV_Point> centres;
    for (const std::vector<CDV_VrimStoneBox>* set : {&m_sets.Outline().Stones(), &m_sets.Fill().Stones()})
        for (const CDV_VrimStoneBox& box : *set)
            centres.push_back(StoneCentre(box));
    m_settings.m_bOutline = !fill;
    m_settings.m_bFill = fill;
    m_sets.SetSettings(m_settings);
    m_sets.ClearAll();
    const int set = fill ? CDV_VrimStoneSets::kFill : CDV_VrimStoneSets::kOutline;
    for (const CDV_Point& centre : centres)
        m_sets.AddStone(set, nullptr, centre.x, centre.y);
    BuildStoneOutlines(fill ? 2 : 1);
}

void CDV_VrimObjectRhinestone::Scale(int flags, double sx, double sy)
{
    // Both axes get one common factor, so that unequal scaling does not turn the stones into
    // ellipses.
    const double k = RoundStoneScale(sx, sy);
    CDV_VrimObjectShape::Scale(flags, k, k);
    // A single stone's pictures follow its new size.
    if (m_bSingleStone)
    {
        double w = 0.0, h = 0.0;
        GetSize(&w, &h);
        for (int set = 0; set < 2; ++set)
            FitStoneTemplateClone(set, w, h);
    }
}

void CDV_VrimObjectRhinestone::RebuildRhinestone()
{
    if (m_pSource)
        SetSourceObject(m_pSource, &m_settings);
}

// Rebuilds m_pathList from the sets, with bit 1 of flags for the outline and bit 2 for the fill. A
// set left out disappears from the path list. Outline circles must come before fill circles,
// because DrawStonePictures tells the sets apart by index.
void CDV_VrimObjectRhinestone::BuildStoneOutlines(int flags)
{
    m_pathList.Clear();
    // Without a stone picture nothing is drawn or cut.
    if (!m_settings.m_pStoneTemplate)
        return;
    if (flags & 1)
        MakeStoneTemplateClone(0);
    if (flags & 2)
        MakeStoneTemplateClone(1);
    if (flags & 1)
        for (const CDV_VrimStoneBox& stone : m_sets.Outline().Stones())
            AddStoneCircle(m_pathList, stone);
    if (flags & 2)
        for (const CDV_VrimStoneBox& stone : m_sets.Fill().Stones())
            AddStoneCircle(m_pathList, stone);
}

// Makes the one picture that is drawn for all stones of a set, tinted with the stroke colour for
// the outline and the fill colour for the fill.
void CDV_VrimObjectRhinestone::MakeStoneTemplateClone(int set)
{
    TemplateClone(set).reset();
    m_dTemplateOffset[set][0] = m_dTemplateOffset[set][1] = 0.0;
    CDV_VrimObject* drawing = m_settings.m_pStoneTemplate ? m_settings.m_pStoneTemplate->m_pDrawing : nullptr;
    if (!drawing)
        return;
    TemplateClone(set).reset(drawing->Clone(1, 0xFFFF));
    CDV_VrimObject* clone = TemplateClone(set).get();
    if (!clone)
        return;
    CDV_Color colour;
    if (set == 0)
        GetStrokeColor(colour);
    else
        GetFillColor(colour);
    TintStoneTemplate(clone, colour);
    const std::vector<CDV_VrimStoneBox>& stones = set == 0 ? m_sets.Outline().Stones() : m_sets.Fill().Stones();
    // With no stone to measure, the picture keeps the drawing's size and a zero offset.
    if (stones.empty())
        return;
    // The picture is fitted to the first stone of the set (all stones of a set are alike).
    FitStoneTemplateClone(set, (stones.front().x1 - stones.front().x0) / 96.0,
                          (stones.front().y1 - stones.front().y0) / 96.0);
}

void CDV_VrimObjectRhinestone::FitStoneTemplateClone(int set, double w, double h)
{
    CDV_VrimObject* clone = TemplateClone(set).get();
    if (!clone || !m_settings.m_pStoneTemplate)
        return;
    double tw = 0.0, th = 0.0;
    clone->GetSize(&tw, &th);
    // Both sizes are used as divisors below, so an empty picture is left unfitted.
    if (tw <= 0.0 || th <= 0.0)
        return;
    double nw = 0.0, nh = 0.0;
    if (IsSquareStoneName(m_settings.m_pStoneTemplate->GetName()))
    {
        // A square stone: its diagonal is the stone diameter.
        const double k = w / std::sqrt(tw * tw + th * th);
        // With a picture of 1 by 1 and a stone diameter of 0.5, k is 0.5 / 1.414, so each side
        // becomes about 0.354.
        nw = tw * k;
        nh = th * k;
    }
    else
    {
        // The width is fitted first, then the height if it is too large. A 2 by 4 picture for a 1
        // by 1 stone gives a height of 2, so it is reduced to 0.5 by 1 and keeps its proportions.
        nw = w;
        nh = th * w / tw;
        if (nh > h)
        {
            nh = h;
            nw = tw * h / th;
        }
    }
    clone->SetSize(nw, nh);
    clone->SetPosition((w - nw) / 2.0, h / 2.0 - nh / 2.0);
    // The offset leads from the circle's left point, at half height, to the corner of the picture.
    // In the 0.5 by 1 case it is 0.25 across and -0.5 down the y axis.
    m_dTemplateOffset[set][0] = (w - nw) / 2.0;
    m_dTemplateOffset[set][1] = -nh / 2.0;
}

void CDV_VrimObjectRhinestone::GiveStoneTemplateTo(CDV_VrimObjectRhinestone& part, int set)
{
    CDV_VrimObject* clone = TemplateClone(set).get();
    part.TemplateClone(set).reset(clone ? clone->Clone(1, 0xFFFF) : nullptr);  // the part's own copy
    part.m_dTemplateOffset[set][0] = m_dTemplateOffset[set][0];
    part.m_dTemplateOffset[set][1] = m_dTemplateOffset[set][1];
    // Stored as set + 1, so that 0 can stand for an object that is not a part.
    part.m_nPartSet = set + 1;
}

// One picture per set is moved from circle to circle and drawn each time, so its position after
// the call is that of the last stone.
void CDV_VrimObjectRhinestone::DrawStonePictures(CDV_DrawContext* ctx)
{
    CDV_VrimPathList* paths = GetPathList(4);
    if (!paths)
        return;
    const int64_t outlineCount = GetOutlineStoneCount();
    for (int64_t i = 0; i < paths->GetSubpathCount(); ++i)
    {
        const CDV_VrimSubpath* circle = paths->GetSubpath(i);
        if (!circle || circle->GetPointCount() == 0)
            continue;
        // A part knows its set. Otherwise the index decides: with 40 outline stones, circles 0 to
        // 39 are outline and 40 onwards fill.
        int set = m_nPartSet == 1 ? 0 : m_nPartSet == 2 ? 1 : (i < outlineCount ? 0 : 1);
        CDV_VrimObject* clone = TemplateClone(set).get();
        if (!clone)
            continue;
        // The circle's first point is the stone's left point, on its vertical centre.
        const CDV_VrimPathPoint* left = circle->GetPoint(0);
        clone->SetPosition(left->m_dX / 96.0 + m_dTemplateOffset[set][0], left->m_dY / 96.0 + m_dTemplateOffset[set][1]);
        clone->Draw(ctx, kVrimDrawChildren | kVrimDrawFill, nullptr, nullptr);
    }
}

// Adds one closed circle made of four curves. It must start at the left point at half height, as
// DrawStonePictures places the picture from the first point.
void AddStoneCircle(CDV_VrimPathList& paths, const CDV_VrimStoneBox& s)
{
    const double rx = (s.x1 - s.x0) / 2.0;
    const double ry = (s.y1 - s.y0) / 2.0;
    // This is the usual control distance for a quarter circle, about 0.5523 times the radius: a
    // radius of 10 gives 5.523.
    const double c = 4.0 * rx * kCircleConstant / 3.0;
    paths.MoveTo(0, s.x0, s.y0 + ry);
    paths.CurveTo(s.x0, s.y0 + ry - c, s.x0 + rx - c, s.y0, s.x0 + rx, s.y0);
    paths.CurveTo(s.x1 - rx + c, s.y0, s.x1, s.y0 + ry - c, s.x1, s.y0 + ry);
    paths.CurveTo(s.x1, s.y1 - ry + c, s.x1 - rx + c, s.y1, s.x1 - rx, s.y1);
    paths.CurveTo(s.x0 + rx - c, s.y1, s.x0, s.y1 - ry + c, s.x0, s.y1 - ry);
    paths.EndSubpath(1);
}

// Mixes the colour into the picture's direct children and leaves their shading visible, since each
// keeps half of its own value.
void TintStoneTemplate(CDV_VrimObject* clone, const CDV_Color& colour)
{
    if (!clone)
        return;
    CDV_Color tint(colour);
    const uint32_t key = tint.ToARGB();
    for (int64_t i = 0; i < clone->GetChildCount(); ++i)
    {
        CDV_VrimObject* child = clone->GetChild(i);
        if (!child)
            continue;
        CDV_Color fill;
        child->GetFillColor(fill);
        const uint32_t own = fill.ToARGB();
        // Pure white children stay white whatever the stone colour; the mask leaves alpha out of
        // the test.
        if ((own & 0xFFFFFFu) == 0xFFFFFFu)
            continue;
        uint32_t channels[3];
        // Each channel is the mean of both colours: 200 and 100 give 150.
        for (int c = 0; c < 3; ++c)
            channels[c] = (((key >> (8 * c)) & 0xFFu) + ((own >> (8 * c)) & 0xFFu)) / 2u;
        child->SetFillColor(CDV_Color(channels[0] / 255.0, channels[1] / 255.0, channels[2] / 255.0));
    }
}

namespace {

void AddStoneCounts(CDV_VrimObject* object, CDV_VrimStoneCountTable& table)
{
    if (!object)
        return;
    // Anything with children is treated as a container, and only the children are counted.
    // AddStoneTotals decides by object kind instead.
    if (object->GetChildCount() > 0)
    {
        for (int64_t i = 0; i < object->GetChildCount(); ++i)
            AddStoneCounts(object->GetChild(i), table);
        return;
    }
    auto* stones = dynamic_cast<CDV_VrimObjectRhinestone*>(object->Rare().m_pRhinestoneObject);
    if (!stones)
        return;
    const CDV_VrimRhinestoneSettings& settings = stones->GetRhinestoneSettings();
    CDV_Color stroke, fill;
    // The colours are read from the object that carries the stones, not from the stone object.
    // Each set is entered with its own colour and size.
    object->GetStrokeColor(stroke);
    object->GetFillColor(fill);
    AddStoneCount(table, stroke, settings.m_dStoneSize, stones->GetOutlineStoneCount());
    AddStoneCount(table, fill, settings.m_dFillStoneSize, stones->GetFillStoneCount());
}

}  // namespace

// Starts at the children, so stones attached to the root itself are not counted. Entries are added
// to whatever the table already holds, and finding no stones still returns true.
bool CountRhinestones(CDV_VrimObject* root, CDV_VrimStoneCountTable* table)
{
    if (!root || !table)
        return false;
    for (int64_t i = 0; i < root->GetChildCount(); ++i)
        AddStoneCounts(root->GetChild(i), *table);
    return true;
}

void TotalRhinestones(const std::vector<CDV_VrimObject*>& objects, int64_t& outline, int64_t& fill)
{
    outline = 0;
    fill = 0;
    for (CDV_VrimObject* object : objects)
        AddStoneTotals(object, outline, fill);
}

void InstallRhinestoneObjectHooks()
{
    GetObjectHooks().newRhinestoneObject = [](CDV_VrimObject* owner,
                                              const CDV_VrimRhinestoneSettings* settings) -> CDV_VrimObject* {
        // A record read from a project file is attached before its object is made.
        if (!settings && owner)
            settings = owner->GetRhinestoneFill();
        if (!owner || !settings)
            return nullptr;
        auto* stones = new CDV_VrimObjectRhinestone();
        // Outline stones take the owner's stroke colour, fill stones its fill colour.
        stones->m_clrFill = owner->m_clrFill;
        stones->m_clrStroke = owner->m_clrStroke;
        // The colours must be in place before this call, as the stone pictures and the parts are
        // coloured while it runs. If nothing can be built, the new object is deleted and the owner
        // gets none.
        if (!stones->SetSourceObject(owner, settings))
        {
            delete stones;
            return nullptr;
        }
        return stones;
    };
    GetSelectionServices().countRhinestones = &TotalRhinestones;
    // A project file keeps a single stone's mark and whether it is a fill stone.
    CDV_VrimJurnObjectHooks& file = GetJurnObjectHooks();
    // The earlier hook is kept and asked for the other elements, so it has to be copied before it
    // is replaced.
    auto elementBefore = file.newObjectForElement;
    file.newObjectForElement = [elementBefore](const char* element) -> CDV_VrimObject* {
        if (element && std::strcmp(element, "shape_rhinestone") == 0)
            return new CDV_VrimObjectRhinestone();
        return elementBefore ? elementBefore(element) : nullptr;
    };
    // These hooks accept any object; one that is not a stone object, or is null, answers false or
    // is left unchanged.
    file.getSingleStone = [](CDV_VrimObject* object) {
        auto* stones = dynamic_cast<CDV_VrimObjectRhinestone*>(object);
        return stones != nullptr && stones->IsSingleStone();
    };
    file.setSingleStone = [](CDV_VrimObject* object, bool single) {
        if (auto* stones = dynamic_cast<CDV_VrimObjectRhinestone*>(object))
            stones->SetSingleStone(single);
    };
    file.getStonePathFill = [](CDV_VrimObject* object) {
        auto* stones = dynamic_cast<CDV_VrimObjectRhinestone*>(object);
        return stones != nullptr && stones->HoldsFillStonesOnly();
    };
    // Moves the stones that are already in the object into the fill set, so it has an effect only
    // once they have been added.
    file.setStonePathFill = [](CDV_VrimObject* object) {
        if (auto* stones = dynamic_cast<CDV_VrimObjectRhinestone*>(object))
            stones->MoveStonesToSet(true);
    };
    GetConvertHooks().getRhinestonePart = &GetRhinestonePart;
}
