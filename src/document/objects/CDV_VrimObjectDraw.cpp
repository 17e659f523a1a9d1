// Object drawing: Draw with its view modes (cut-action preview, layer colours, outlines, masks),
// point marks, handles and end marks of node editing, fitted drawing, the cached preview bitmap,
// and the drawing of path command records.
//
// The drawing context's m_fUserFactor is its scale record: device units per internal unit of the
// current transformation. A device pixel is a line width of 1 / that scale.
#include "document/objects/CDV_VrimObjectDraw.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "document/fills/CDV_VrimGradient.h"
#include "document/CDV_VrimLineStyle.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectDash.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/fills/CDV_VrimObjectPattern.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPen.h"
#include "geometry/CDV_VrimPathCommand.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "ui/CDV_DrawContext.h"

// Nonzero keeps open subpaths out of the fill; Draw outlines them separately afterwards if an
// outline is wanted. DrawAddPath and DrawsPlainPath both read it and have to agree on its meaning.
uint8_t g_bOpenPathsUnfilled = 1;
double g_dDimAlpha = 0.8;
// Size of the preview bitmap when RenderPreview is given a zero width or height; each side is
// replaced on its own.
int64_t g_nPreviewWidth = 64;
int64_t g_nPreviewHeight = 64;

void SetDimAlpha(double alpha)
{
    // Written as a negation so that NaN becomes 0 as well; -0.2 gives 0 and 1.5 gives 1.
    if (!(alpha >= 0.0))
        alpha = 0.0;
    g_dDimAlpha = std::min(alpha, 1.0);
}

namespace {

// Device units per internal unit of the context (1 when none is recorded).
double DrawScaleOf(const CDV_DrawContext* ctx)
{
    const double z = ctx ? ctx->m_fUserFactor : 1.0;
    // The result is finite and above zero, which lets the callers divide by it without a check of
    // their own.
    return (z > 0.0 && std::isfinite(z)) ? z : 1.0;
}

CDV_Color DrawPacked(uint32_t packed)
{
    CDV_Color c;
    c.SetFromRgbValue(packed);
    return c;
}

// Adds the subpath's segments to the context's path: a move to the first anchor (leading control
// points skipped), a line per anchor, a cubic per control, control, anchor triple. `drop` points
// at the end are left out.
void DrawAddSegments(CDV_DrawContext* ctx, const CDV_VrimSubpath* s, size_t drop, bool close)
{
    const std::vector<CDV_VrimPathPoint*>& pts = s->m_vecPoints;
    // Avoids unsigned wrap-around when more points are dropped than exist. With anchor, control,
    // control, anchor and a drop of 3, only the first anchor's move remains.
    const size_t end = pts.size() > drop ? pts.size() - drop : 0;
    size_t i = 0;
    while (i < end && pts[i]->IsControlPoint())
        ++i;
    if (i >= end)
        return;
    ctx->MoveTo(pts[i]->m_dX, pts[i]->m_dY);
    ++i;
    while (i < end) {
        const CDV_VrimPathPoint* p = pts[i];
        if (p->IsControlPoint()) {
            // A triple cut short by the end of the list or by `drop` ends the path at the last
            // complete segment.
            if (i + 2 >= end)
                break;
            const CDV_VrimPathPoint* c2 = pts[i + 1];
            const CDV_VrimPathPoint* a = pts[i + 2];
            ctx->CurveTo(p->m_dX, p->m_dY, c2->m_dX, c2->m_dY, a->m_dX, a->m_dY);
            i += 3;
        } else {
            ctx->LineTo(p->m_dX, p->m_dY);
            ++i;
        }
    }
    if (close)
        ctx->ClosePath();
}

// Whether a subpath is passed over: a hole of a blackout style.
bool DrawSkipsSubpath(int style, const CDV_VrimSubpath* s)
{
    return (style == 2 || style == 3) && s->m_nContainment == CDV_VrimSubpath::kInner;
}

// Where the context asks for dots (m_fDotPathPixels) and the list's box is at most that many
// device pixels both ways: true, with the box.
bool DrawDotBox(const CDV_DrawContext* ctx, const CDV_VrimPathList* list, CDV_Box2d& box)
{
    cairo_t* cr = ctx ? ctx->GetCairo() : nullptr;
    const double limit = ctx ? ctx->m_fDotPathPixels : 0.0;
    if (!(limit > 0.0) || !cr || !list)
        return false;
    // The first point sets all four sides, so the box needs no starting value. Control points
    // count too; a cubic lies within the hull of its points, so the box encloses the curves.
    bool any = false;
    for (const CDV_VrimSubpath* s : list->m_vecSubpaths)
        for (const CDV_VrimPathPoint* p : s->m_vecPoints) {
            box.minX = any ? std::min(box.minX, p->m_dX) : p->m_dX;
            box.maxX = any ? std::max(box.maxX, p->m_dX) : p->m_dX;
            box.minY = any ? std::min(box.minY, p->m_dY) : p->m_dY;
            box.maxY = any ? std::max(box.maxY, p->m_dY) : p->m_dY;
            any = true;
        }
    if (!any)
        return false;
    // The box's two edges are transformed as vectors, and the sums of their absolute parts are its
    // device extents under rotation as well. A 4 by 1 box turned by a quarter at scale 1 measures
    // 1 by 4, so a limit of 3 refuses it.
    double ax = box.maxX - box.minX, ay = 0.0, bx = 0.0, by = box.maxY - box.minY;
    cairo_user_to_device_distance(cr, &ax, &ay);
    cairo_user_to_device_distance(cr, &bx, &by);
    return std::fabs(ax) + std::fabs(bx) <= limit && std::fabs(ay) + std::fabs(by) <= limit;
}

// The path of step 11: every subpath that is drawn, except open ones put aside when filling
// (they are outlined on their own after the fill).
void DrawAddPath(CDV_DrawContext* ctx, const CDV_VrimPathList* list, int style, bool wantFill,
                 std::vector<CDV_VrimSubpath*>* setAside)
{
    CDV_Box2d dot;
    if (DrawDotBox(ctx, list, dot)) {
        // One rectangle stands for the whole list. Nothing is set aside in this case, so open
        // subpaths are filled with the rest.
        ctx->AddRect(dot.minX, dot.minY, dot.maxX - dot.minX, dot.maxY - dot.minY);
        return;
    }
    for (CDV_VrimSubpath* s : list->m_vecSubpaths) {
        if (DrawSkipsSubpath(style, s))
            continue;
        // Open subpaths go into the path when no fill is wanted, since an outline alone treats
        // them like closed ones. An edit mark of 1 leaves out the last three points, which is one
        // cubic segment.
        if (!wantFill || s->m_bClosed || g_bOpenPathsUnfilled == 0)
            DrawAddSegments(ctx, s, s->m_nEditMark == 1 ? 3 : 0, s->m_bClosed);
        else if (setAside)
            setAside->push_back(s);
    }
}

bool SameRgb(const CDV_Color& a, const CDV_Color& b)
{
    // Exact comparison of the three channels. DrawsAlike compares the objects' alpha fields
    // itself.
    return a.fRed == b.fRed && a.fGreen == b.fGreen && a.fBlue == b.fBlue;
}

// The control points' selection marks (set by DrawHandles) are cleared; the anchors keep the
// selection of node editing.
void DrawClearHandleMarks(CDV_VrimPathList* list)
{
    if (!list)
        return;
    for (CDV_VrimSubpath* s : list->m_vecSubpaths)
        for (CDV_VrimPathPoint* p : s->m_vecPoints)
            if (p->IsControlPoint())
                p->m_bSelected = 0;
}

// A dash pattern the context can walk: entries within the count long enough and finite (a
// pattern of tiny dashes is drawn solid).
bool DrawDashUsable(const CDV_VrimLineStyle* style)
{
    if (!style || style->m_nCount <= 0)
        return false;
    // One bad entry refuses the whole pattern, unlike CDV_VrimObjectDash::SetSource, which keeps
    // the entries before it: 5, 0.005 is drawn solid here. The second bound protects the array
    // from a larger count.
    for (int64_t i = 0; i < style->m_nCount && i < kVrimDashLengthCount; ++i)
        if (!std::isfinite(style->m_dLengths[i]) || style->m_dLengths[i] < kVrimDashMinLength)
            return false;
    return true;
}

void DrawSquareMark(CDV_DrawContext* ctx, double x, double y, double r, double side, uint32_t fill, double px)
{
    ctx->AddRect(x - r, y - r, side, side);
    ctx->SetColor(fill);
    // The argument 1 keeps the path, so the stroke below frames the same rectangle without adding
    // it again.
    ctx->Fill(1);
    ctx->SetColor(0x000000u);
    ctx->SetLineWidth(px);
    ctx->Stroke(0);
}

// The cut-action preview colour of a cut draw type. onePixel tells whether its line is drawn a
// device pixel wide; the colour-key cut and unknown types keep the width already set.
uint32_t DrawCutPreviewColor(int32_t type, bool& onePixel)
{
    onePixel = true;
    switch (type) {
    case 0:
    case 3:
        return kVrimPreviewCut;
    case 1:
        return kVrimPreviewDraw;
    case 2:
    case 8:
        return kVrimPreviewScore;
    case 4:
        return kVrimPreviewPrint;
    case 6:
    case 7:
        return kVrimPreviewFlex;
    case 5:
        onePixel = false;
        return kVrimPreviewColorKey;
    default:
        onePixel = false;
        return kVrimPreviewScore;
    }
}

// Starts the end or point marks: the control points' marks are cleared and the context is saved
// and set to one-pixel lines. r and side are the mark square's half size and side.
void DrawBeginMarks(CDV_DrawContext* ctx, CDV_VrimPathList* list, uint32_t work, double px, double& r,
                    double& side)
{
    // Has to come before any DrawHandles call of the new pass, which sets these marks afresh;
    // marks from an earlier pass would otherwise bring up handles of anchors no longer selected.
    DrawClearHandleMarks(list);
    ctx->Save();
    ctx->SetLineWidth(px);
    const bool small = (work & kVrimDrawSmallMarks) != 0;
    // Multiplying by px keeps the mark's size on screen at every zoom. At scale 2, px is 0.5 and a
    // normal mark has r = 1.5 and side = 3, which is 6 device pixels. The caller ends the marks
    // with Restore.
    r = (small ? 2.0 : 3.0) * px;
    side = (small ? 4.0 : 6.0) * px;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Draw

void CDV_VrimObject::DrawBackground(CDV_DrawContext* /*ctx*/) {}

// `flags` stays as the caller gave it, while `work` is the copy the steps adjust; a test has to
// read the right one. The object first may drop out or hand over to a generated object, then
// fills, outlines and marks itself, all between one Save and Restore. Its own paths return 1,
// whether or not something was drawn; a hand-over returns the generated object's result.
int CDV_VrimObject::Draw(CDV_DrawContext* ctx, uint32_t flags, const CDV_Color* fillColor,
                         const CDV_Color* strokeColor)
{
    if (!ctx)
        return 1;
    // 1. Objects that take no part.
    if ((flags & kVrimDrawSelectedOnly) && !IsSelected())
        return 1;
    if ((flags & kVrimDrawUnselectedOnly) && IsSelected())
        return 1;
    if ((flags & kVrimDrawSkipScore) && m_nCutDrawType == 2)
        return 1;
    if ((flags & kVrimDrawCutPreview) && m_nCutDrawType == 9)
        return 1;
    if (!(flags & kVrimDrawHidden) && !IsVisible())
        return 1;

    // 2. A dashed object is outlined only.
    uint32_t work = HasDashPattern() ? ((flags & ~uint32_t(kVrimDrawFill)) | kVrimDrawStroke) : flags;

    // 3. Generated objects drawn in place of the object.
    if (!(flags & kVrimDrawNoGenerated)) {
        // With hidden objects shown, the object's own outline is drawn without a fill instead of
        // the stones. With kVrimDrawNoRhinestone set, drawing falls through to the tests below.
        if (Rare().m_pRhinestoneObject) {
            if (flags & kVrimDrawHidden) {
                work = (work & ~uint32_t(kVrimDrawStroke | kVrimDrawFill | kVrimDrawNoGenerated)) | kVrimDrawStroke;
            } else if (!(work & kVrimDrawNoRhinestone)) {
                // The stones take this object's fill colour for both fill and outline; the
                // caller's colours are not passed on.
                const CDV_Color fill = m_clrFill;
                return Rare().m_pRhinestoneObject->Draw(ctx, work, &fill, &fill);
            }
        }
        // The layer colour view shows the object itself. Otherwise the first one present is drawn:
        // lattice, then line fill, then pierce.
        if (!(flags & kVrimDrawLayerColor)) {
            CDV_VrimObject* instead =
                Rare().m_pLatticeObject ? Rare().m_pLatticeObject : (Rare().m_pLineFillObject ? Rare().m_pLineFillObject : Rare().m_pPierceObject);
            if (instead)
                return instead->Draw(ctx, work, fillColor, strokeColor);
        }
    }

    // 4. Compositing.
    ctx->Save();
    if (Rare().m_nCompositeMode != 1)
        ctx->SetSourceOver(false);

    // 5.
    if (m_nFillType == 0)
        work &= ~uint32_t(kVrimDrawFill);
    // The cut preview ignores the object's own transparency, so a nearly clear object still shows
    // there.
    const double fillAlpha = (flags & kVrimDrawCutPreview) ? 1.0 : m_dFillAlpha;

    // 6. Outline colour.
    CDV_Color outline;
    GetStrokeColor(outline);
    // In outline mode an object without a stroke would have no colour of its own to show, so it
    // gets the grey. The layer colour below replaces either.
    if (!(flags & kVrimDrawCutPreview) && !(flags & kVrimDrawLayerColor) && m_nStrokeType == 0 &&
        (work & kVrimDrawOutlineMode))
        outline = DrawPacked(kVrimOutlineGrey);
    if (flags & kVrimDrawLayerColor)
        outline = m_clrLayer;

    // 7. An object shown through its path object is outlined only.
    if (Rare().m_pPathObject)
        work = (work | kVrimDrawStroke) & ~uint32_t(kVrimDrawFill);

    // 8. Fill source colour.
    const bool mask = (work & kVrimDrawMask) != 0;
    CDV_Color black;
    CDV_Color fillSource = m_clrFill;
    double fillSourceAlpha = fillAlpha;
    // The caller's fill colour goes before the mask. A dimmed mask carries brightness in its alpha
    // instead: a luminance of 0.5 with a factor of 0.8 gives 0.4, whatever the object's fill
    // alpha.
    if (work & kVrimDrawDimmed) {
        if (work & kVrimDrawCallerFill) {
            fillSource = fillColor ? *fillColor : black;
            fillSourceAlpha = fillAlpha * g_dDimAlpha;
        } else if (mask) {
            fillSource = black;
            fillSourceAlpha = g_dDimAlpha * m_clrFill->GetLuminance();
        } else {
            fillSourceAlpha = fillAlpha * g_dDimAlpha;
        }
    } else if (work & kVrimDrawCallerFill) {
        fillSource = fillColor ? *fillColor : black;
    }

    // 9. Whether an outline is drawn.
    const bool wantOutline = (work & kVrimDrawOutlineMode) || (work & kVrimDrawLayerColor) ||
                             (work & kVrimDrawCutPreview) || ((work & kVrimDrawStroke) && m_nStrokeType != 0);
    // The layer colour view wins over path only: with both flags set, the object is drawn and not
    // handed out as a path.
    const bool pathOnly = (work & kVrimDrawPathOnly) && !(work & kVrimDrawLayerColor);
    const bool wantFill = (work & kVrimDrawFill) != 0;
    // DrawsPlainPath, DrawsAsDot and AddDrawPath ask for the list with the same argument, so their
    // answers concern the path used here.
    CDV_VrimPathList* list = GetPathList(4);
    const double z = DrawScaleOf(ctx);
    const double px = 1.0 / z;

    if ((pathOnly || wantOutline || mask || wantFill) && list) {
        // 11. The path.
        std::vector<CDV_VrimSubpath*> setAside;
        DrawAddPath(ctx, list, m_nStyle, wantFill, &setAside);

        // 12. Path only: the caller takes the path, to clip by it with the object's rule.
        if (pathOnly) {
            // Restored before the rule is set: cairo's saved state includes the fill rule but not
            // the current path. The path therefore survives for the caller, and the rule set
            // afterwards stays in force.
            ctx->Restore();
            ctx->SetFillRule(m_nFillRule == 0 ? 1 : 0);
            return 1;
        }

        // 13a. Fill.
        if (wantFill) {
            ctx->SetFillRule(m_nFillRule == 0 ? 1 : 0);
            // A fill that will be followed by an outline must leave the path in place, because the
            // outline strokes that same path.
            const int keep = wantOutline ? 1 : 0;
            // A gradient or pattern type whose object is absent falls through to the plain colour
            // in the last branch.
            if (m_nFillType == 3 && m_pGradient) {
                ctx->FillGradient(*m_pGradient, keep | (mask ? 2 : 0), fillAlpha * g_dDimAlpha);
            } else if (m_nFillType == 2 && Rare().m_pPatternFill) {
                double x = 0.0, y = 0.0;
                GetPosition(&x, &y);
                // The pattern is moved to this object's position before each painting, so the
                // tiles follow the object.
                Rare().m_pPatternFill->SetPosition(x, y);
                ctx->PushClip(keep != 0);
                // The pattern object paints its tiles: printed and exported output from the
                // stored picture at full quality, the screen from the cached thumbnail render.
                if (auto* pattern = dynamic_cast<CDV_VrimObjectPattern*>(Rare().m_pPatternFill)) {
                    if (work & kVrimDrawSkipScore)
                        pattern->DrawTilesFull(*ctx);
                    else
                        pattern->DrawTiles(*ctx);
                }
                // Ends the clip pushed above; the outline would otherwise lose the half of its
                // width that lies outside the shape.
                ctx->Restore();
            } else {
                ctx->SetColorAlpha(fillSource, fillSourceAlpha);
                ctx->Fill(keep);
            }
        }

        // 13b. Outline.
        if (wantOutline) {
            ctx->SetMiterLimit(1.0);
            CDV_Color color = strokeColor ? *strokeColor : outline;
            double alpha = 1.0;
            if (work & kVrimDrawCutPreview) {
                if (work & kVrimDrawCallerStroke) {
                    color = strokeColor ? *strokeColor : outline;
                } else {
                    bool onePixel = false;
                    const uint32_t preview = DrawCutPreviewColor(m_nCutDrawType, onePixel);
                    if (m_nCutDrawType == 1) {
                        // The draw action goes over a wide underlay in the pen's colour.
                        if (!(work & kVrimDrawPlainPenLine)) {
                            // The pen's colour is used if there is one, else the object's stroke
                            // colour.
                            CDV_Color under = Rare().m_pStrokePen ? Rare().m_pStrokePen->m_clrPen : m_clrStroke;
                            ctx->SetLineWidth(10.0 * px);
                            ctx->SetMiterLimit(5.0);
                            ctx->SetColorAlpha(under, 0.6);
                            // Keeps the path so that the one-pixel preview line can be stroked on
                            // top of the ten-pixel underlay.
                            ctx->Stroke(1);
                        }
                        ctx->SetMiterLimit(10.0);
                    }
                    // For the colour-key cut and unknown types the line width is left as the
                    // context has it, since this branch sets no other.
                    if (onePixel)
                        ctx->SetLineWidth(px);
                    color = DrawPacked(preview);
                }
            } else if (work & kVrimDrawLayerColor) {
                if (!(work & kVrimDrawHidden))
                    ctx->SetLineWidth(px);
                color = (strokeColor && (work & kVrimDrawCallerStroke)) ? *strokeColor : m_clrLayer;
            } else {
                ctx->SetLineCap(m_nStrokeCap);
                ctx->SetLineJoin(m_nStrokeJoin);
                ctx->SetMiterLimit(m_dStrokeMiter);
                // The width is in internal units and so grows with the zoom, unlike the one-pixel
                // lines of the two views above.
                ctx->SetLineWidth(m_dStrokeWidth);
                color = (strokeColor && (work & kVrimDrawCallerStroke)) ? *strokeColor : outline;
                alpha = m_dStrokeAlpha;
                // As with the fill, the mask turns brightness into alpha: an outline of luminance
                // 1 is painted fully and one of 0 not at all. It replaces the stroke's own alpha,
                // and a caller's stroke colour turns it off.
                if (mask && !(work & kVrimDrawCallerStroke)) {
                    alpha = outline.GetLuminance();
                    color = black;
                }
            }
            ctx->SetColorAlpha(color, alpha);
            const bool dashed = DrawDashUsable(Rare().m_pCustomStroke);
            if (dashed)
                ctx->SetDash(Rare().m_pCustomStroke->m_dLengths,
                             static_cast<int>(std::min<int64_t>(Rare().m_pCustomStroke->m_nCount, kVrimDashLengthCount)));
            // Comes after the view modes so that it overrides their widths. A screen outline never
            // gets thinner than a device pixel: width 0.3 at scale 2 is 0.6 pixels, so px = 0.5 is
            // used instead.
            if ((work & kVrimDrawHairline) || ((work & kVrimDrawScreenOutline) && !(m_dStrokeWidth * z >= 1.0)))
              ctx->SetLineWidth(px);
            ctx->Stroke(0);
            // The dash pattern is taken off again so that it doesn't carry over into the strokes
            // that follow on this context.
            if (dashed)
                ctx->SetDash(nullptr, 0);
            // These subpaths were left out of the filled path, so each is added and stroked alone,
            // with the colour and width set above.
            for (CDV_VrimSubpath* s : setAside)
                StrokePaths(ctx, s);
        } else if (!wantFill && ctx->GetCairo()) {
            // Mask mode without fill or outline leaves no path behind.
            cairo_new_path(ctx->GetCairo());
        }
    }

    // 14. End marks.
    if ((work & kVrimDrawEndMarks) && list) {
        double r = 0.0, side = 0.0;
        DrawBeginMarks(ctx, list, work, px, r, side);
        for (CDV_VrimSubpath* s : list->m_vecSubpaths) {
            if (DrawSkipsSubpath(m_nStyle, s) || s->m_vecPoints.empty())
                continue;
            CDV_VrimPathPoint* last = s->m_vecPoints.back();
            DrawSquareMark(ctx, last->m_dX, last->m_dY, r, side, 0xFFFFFFu, px);
            // After a curve the last anchor's handles are drawn, in the black that DrawSquareMark
            // left as the colour. After a line the square is filled again, which covers the inner
            // half of its black frame.
            if (last->m_pPrev && last->m_pPrev->IsControlPoint())
                DrawHandles(ctx, last);
            else if (last->m_pPrev) {
                ctx->AddRect(last->m_dX - r, last->m_dY - r, side, side);
                ctx->SetColor(0xFFFFFFu);
                ctx->Fill(0);
            }
        }
        // Pairs with the Save in DrawBeginMarks.
        ctx->Restore();
    }

    // 15. Point marks.
    if ((work & kVrimDrawPointMarks) && ((work & kVrimDrawMarksAlways) || IsRegionSelectable()) && list) {
        double r = 0.0, side = 0.0;
        DrawBeginMarks(ctx, list, work, px, r, side);
        for (CDV_VrimSubpath* s : list->m_vecSubpaths) {
            if (DrawSkipsSubpath(m_nStyle, s))
                continue;
            const size_t n = s->m_vecPoints.size();
            for (size_t i = 0; i < n; ++i) {
                CDV_VrimPathPoint* p = s->m_vecPoints[i];
                // The first point of a closed subpath is handled with the last.
                if (i == 0 && s->m_bClosed && n > 1)
                    continue;
                if (p->IsAnchor())
                    DrawSquareMark(ctx, p->m_dX, p->m_dY, r, side, p->m_bSelected ? kVrimMarkSelected : 0xFFFFFFu, px);
                // DrawHandles marks control points during this loop, so a later turn can meet one
                // and reach its anchor through GetAnchorOfHandle; the handles are then drawn a
                // second time in the same place.
                if (p->m_bSelected) {
                    CDV_VrimPathPoint* anchor = p->IsControlPoint() ? p->GetAnchorOfHandle() : p;
                    if (anchor && anchor->HasHandles()) {
                        ctx->SetColor(0x000000u);
                        DrawHandles(ctx, anchor);
                    }
                }
            }
        }
        ctx->Restore();
    }

    // 16.
    ctx->Restore();
    return 1;
}

bool CDV_VrimObject::DrawsPlainPath(uint32_t flags)
{
    // What Draw leaves out or draws besides the path's fill and outline.
    const uint32_t special = kVrimDrawSelectedOnly | kVrimDrawUnselectedOnly | kVrimDrawPointMarks | kVrimDrawEndMarks |
                             kVrimDrawMask | kVrimDrawPathOnly;
    // The tests mirror the steps of Draw, so a new special case there needs its counterpart here.
    // Where Draw would draw nothing, such as for a hidden object, the result is false too.
    if ((flags & special) || !m_vecChildren.empty())
        return false;
    // Only the classes that draw through this Draw unchanged.
    if (typeid(*this) != typeid(CDV_VrimObject) && typeid(*this) != typeid(CDV_VrimObjectShape))
        return false;
    if ((flags & kVrimDrawSkipScore) && m_nCutDrawType == 2)
        return false;
    if ((flags & kVrimDrawCutPreview) && m_nCutDrawType == 9)
        return false;
    if (!(flags & kVrimDrawHidden) && !IsVisible())
        return false;
    // The pen's wide underlay of the draw action.
    if ((flags & kVrimDrawCutPreview) && !(flags & (kVrimDrawCallerStroke | kVrimDrawPlainPenLine)) &&
        m_nCutDrawType == 1)
        return false;
    const CDV_VrimObjectRareFields& rare = Rare();
    if (rare.m_pRhinestoneObject || rare.m_pLatticeObject || rare.m_pLineFillObject || rare.m_pPierceObject ||
        rare.m_pPathObject || rare.m_pCustomStroke || HasDashPattern())
        return false;
    // Only no fill and the plain colour pass; types 2 and 3 are the pattern and the gradient in
    // Draw.
    if (m_nFillType != 0 && m_nFillType != 1)
        return false;
    const CDV_VrimPathList* list = GetPathList(4);
    if (!list)
        return false;
    // An open subpath is put aside while filling.
    if ((flags & kVrimDrawFill) && m_nFillType != 0 && g_bOpenPathsUnfilled != 0)
        for (const CDV_VrimSubpath* s : list->m_vecSubpaths)
            if (!s->m_bClosed && !DrawSkipsSubpath(m_nStyle, s))
                return false;
    return true;
}

bool CDV_VrimObject::DrawsAlike(CDV_VrimObject& other)
{
    // Compares the attributes Draw paints with, not the path, the position or the style. Numbers
    // must match exactly, so values that differ only by rounding count as different.
    CDV_Color strokeA, strokeB;
    GetStrokeColor(strokeA);
    other.GetStrokeColor(strokeB);
    const CDV_Color fillA = m_clrFill, fillB = other.m_clrFill;
    const CDV_Color layerA = m_clrLayer, layerB = other.m_clrLayer;
    return m_nFillType == other.m_nFillType && m_nStrokeType == other.m_nStrokeType &&
           m_nFillRule == other.m_nFillRule && m_nCutDrawType == other.m_nCutDrawType &&
           m_dFillAlpha == other.m_dFillAlpha && m_dStrokeAlpha == other.m_dStrokeAlpha &&
           m_dStrokeWidth == other.m_dStrokeWidth && m_nStrokeCap == other.m_nStrokeCap &&
           m_nStrokeJoin == other.m_nStrokeJoin && m_dStrokeMiter == other.m_dStrokeMiter &&
           Rare().m_nCompositeMode == other.Rare().m_nCompositeMode && SameRgb(fillA, fillB) &&
           SameRgb(strokeA, strokeB) && SameRgb(layerA, layerB);
}

bool CDV_VrimObject::DrawsAsDot(const CDV_DrawContext* ctx)
{
    // Only the answer is of use here; the box is thrown away. A null context gives false.
    CDV_Box2d box;
    return DrawDotBox(ctx, GetPathList(4), box);
}

void CDV_VrimObject::AddDrawPath(CDV_DrawContext* ctx)
{
    // Passing false for the fill puts open subpaths into the path too, so no list for set-aside
    // ones is needed. Nothing is painted; the path is left on the context.
    if (const CDV_VrimPathList* list = ctx ? GetPathList(4) : nullptr)
        DrawAddPath(ctx, list, m_nStyle, false, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Marks, handles and single subpaths

void CDV_VrimObject::DrawPointMark(CDV_VrimPathPoint* point, CDV_DrawContext* ctx, uint32_t color, uint32_t flags)
{
    if (!point || !ctx || !IsRegionSelectable())
        return;
    const double z = DrawScaleOf(ctx);
    const bool small = (flags & kVrimDrawSmallMarks) != 0;
    // The sizes are cut to whole internal units: at scale 2 a normal mark has r = trunc(2.5) = 2
    // and a side of 4. Control points get a circle, anchors a square.
    const double r = std::trunc((small ? 2.0 : 5.0) / z);
    if (point->IsControlPoint()) {
        ctx->AddCircle(point->m_dX, point->m_dY, r);
    } else {
        const double side = std::trunc((small ? 4.0 : 8.0) / z);
        ctx->AddRect(point->m_dX - r, point->m_dY - r, side, side);
    }
    ctx->SetColor(color);
    ctx->Fill(1);
    ctx->SetColor(0x000000u);
    ctx->SetLineWidth(1.0 / z);
    ctx->Stroke(0);
}

void CDV_VrimObject::StrokePaths(CDV_DrawContext* ctx, CDV_VrimSubpath* subpath)
{
    if (!ctx || !subpath)
        return;
    // The subpath is drawn in full and left unclosed, with whatever colour, width and dash the
    // context has at the moment.
    DrawAddSegments(ctx, subpath, 0, false);
    ctx->Stroke(0);
}

void CDV_VrimObject::DrawHandles(CDV_DrawContext* ctx, CDV_VrimPathPoint* anchor)
{
    if (!ctx || !anchor)
        return;
    // Three device pixels in internal units, so the handle circles keep their size at every zoom.
    const double c = 3.0 / DrawScaleOf(ctx);
    const CDV_VrimSubpath* s = anchor->m_pSubpath;
    const CDV_VrimPathPoint* first = s && !s->m_vecPoints.empty() ? s->m_vecPoints.front() : nullptr;
    const CDV_VrimPathPoint* last = s && !s->m_vecPoints.empty() ? s->m_vecPoints.back() : nullptr;
    const bool closed = s && s->m_bClosed;
    auto handle = [&](CDV_VrimPathPoint* h, const CDV_VrimPathPoint* to) {
        ctx->AddCircle(h->m_dX, h->m_dY, c);
        // Circle and line are stroked one after the other, so the path is empty again for the next
        // handle.
        ctx->Stroke(0);
        ctx->MoveTo(h->m_dX, h->m_dY);
        ctx->LineTo(to->m_dX, to->m_dY);
        ctx->Stroke(0);
    };
    // One side of the anchor, walking by `step`; an anchor at the `end` of a closed subpath goes
    // on from the point at the other end (`wrap`).
    using Step = CDV_VrimPathPoint* CDV_VrimPathPoint::*;
    auto side = [&](Step step, const CDV_VrimPathPoint* end, const CDV_VrimPathPoint* wrap) {
        // The step is a pointer to member, so one body serves both directions. On a closed subpath
        // the last anchor has no next point; it goes on from the first point's next one, which is
        // the control point leaving the shared corner.
        CDV_VrimPathPoint* inner = anchor->*step;
        if (!inner && closed && anchor == end && wrap)
            inner = wrap->*step;
        if (!inner || !inner->IsControlPoint())
            return;
        // This mark stays until DrawClearHandleMarks runs at the start of the next marks pass.
        inner->m_bSelected = 1;
        handle(inner, anchor);
        // The cubic's other control point belongs to the anchor beyond it, so its line goes there.
        // It is left out if that anchor is the subpath's first point.
        CDV_VrimPathPoint* outer = inner->*step;
        if (outer && outer->IsControlPoint() && outer->*step && outer->*step != first)
            handle(outer, outer->*step);
    };
    side(&CDV_VrimPathPoint::m_pPrev, first, last);
    side(&CDV_VrimPathPoint::m_pNext, last, first);
}

// ---------------------------------------------------------------------------------------------
// Fitted drawing and the preview bitmap

void CDV_VrimObject::DrawFittedToRect(CDV_DrawContext* ctx, const DV_RECT& rect, uint32_t flags,
                                      const CDV_Color* fillColor, const CDV_Color* strokeColor)
{
    if (!ctx)
        return;
    double w = 0.0, h = 0.0;
    GetSize(&w, &h);
    // A flat object, such as a horizontal line, has a zero size one way; 1 stands in for it so
    // that the divisions below stay finite.
    if (w == 0.0)
        w = 1.0;
    if (h == 0.0)
        h = 1.0;
    w = std::fabs(w);
    h = std::fabs(h);
    const double rw = static_cast<double>(rect.right - rect.left), rh = static_cast<double>(rect.bottom - rect.top);
    // The smaller ratio fits both ways. A size of 2 by 1 in a 200 by 200 rectangle gives k = 100 /
    // g_dUnitsPerInch, set by the width.
    const double k = std::min(rw / g_dUnitsPerInch / w, rh / g_dUnitsPerInch / h);
    // An empty or inverted rectangle gives a k of zero or less, and nothing is drawn.
    if (!(k > 0.0) || !std::isfinite(k))
        return;
    const CDV_Box2d& b = GetBounds();
    const double saved = ctx->m_fUserFactor;
    ctx->Save();
    ctx->Scale(k, k);
    // Draw takes its pixel sizes from this record, so it has to match the scale just set. It is
    // put back by hand at the end.
    ctx->m_fUserFactor = k;
    const double bw = w * g_dUnitsPerInch, bh = h * g_dUnitsPerInch;
    // The translation follows the scaling, so it is in internal units and the rectangle is divided
    // by k. With rw = 200, k = 0.5 and bw = 300 the margin is (400 - 300) / 2 = 50 on each side.
    ctx->Translate(rect.left / k + (rw / k - bw) / 2.0 - b.minX, rect.top / k + (rh / k - bh) / 2.0 - b.minY);
    ctx->SetLineWidth(1.0 / k);
    Draw(ctx, flags, fillColor, strokeColor);
    ctx->Restore();
    ctx->m_fUserFactor = saved;
}

// The bitmap is kept and drawn again only if the size changes or m_bPreviewDirty is set. The
// pointer returned stays the object's own: ReleasePreviewBitmap deletes it, so callers must
// neither delete nor keep it.
CDV_DrawContext* CDV_VrimObject::RenderPreview(int64_t width, int64_t height)
{
    if (width == 0)
        width = g_nPreviewWidth;
    if (height == 0)
        height = g_nPreviewHeight;
    if (!m_pPreviewBitmap || m_pPreviewBitmap->GetWidth() != width || m_pPreviewBitmap->GetHeight() != height) {
        if (!m_pPreviewBitmap)
            m_pPreviewBitmap = new CDV_DrawContext();
        // After a failed creation the context is dropped, so the next call starts from none;
        // DrawPreviewAt then draws nothing.
        if (!m_pPreviewBitmap->Create(width, height, 1)) {
            ReleasePreviewBitmap();
            return nullptr;
        }
        // A new bitmap has no picture yet, whatever the flag said before.
        m_bPreviewDirty = 1;
    } else if (m_bPreviewDirty == 0) {
        return m_pPreviewBitmap;
    }
    CDV_DrawContext* ctx = m_pPreviewBitmap;
    ctx->SetLineWidth(1.0);
    ctx->FillAll(0xFFFFFFu);
    DV_RECT frame;
    frame.right = ctx->GetWidth();
    frame.bottom = ctx->GetHeight();
    ctx->FrameRect(frame, 0x000000u);
    DV_RECT inner;
    // Two pixels on each side keep the picture off the frame.
    inner.left = 2;
    inner.top = 2;
    inner.right = ctx->GetWidth() - 2;
    inner.bottom = ctx->GetHeight() - 2;
    CDV_VrimObjectHooks& hooks = GetObjectHooks();
    // The hook, if set, takes over the drawing of this one object; otherwise the fitted drawing
    // runs with the same rectangle and flags.
    if (hooks.drawPathPreview)
        hooks.drawPathPreview(ctx, std::vector<CDV_VrimObject*>{this}, inner, 0x10027u);
    else
        DrawFittedToRect(ctx, inner, 0x10027u, nullptr, nullptr);
    // Cleared only after the drawing is done, so from here on calls with the same size return the
    // cached picture.
    m_bPreviewDirty = 0;
    return ctx;
}

void CDV_VrimObject::DrawPreviewAt(CDV_DrawContext* target, double x, double y, int64_t width, int64_t height)
{
    if (!target)
        return;
    if (CDV_DrawContext* bitmap = RenderPreview(width, height))
        bitmap->DrawInto(*target, x, y);
}

void CDV_VrimObject::ReleasePreviewBitmap()
{
    delete m_pPreviewBitmap;
    // Null tells RenderPreview to create a new context; deleting twice is avoided too.
    m_pPreviewBitmap = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Path command records

void DrawPathCommand(const CDV_VrimPathCommand& command, CDV_DrawContext* ctx)
{
    if (!ctx)
        return;
    const double z = DrawScaleOf(ctx);
    // The square starts s before the point and is m wide, both cut to whole units. At scale 1 it
    // runs from x - 6 to x + 4, at scale 2 from x - 3 to x + 2.
    const double s = std::floor(6.0 / z);
    const double m = std::floor(10.0 / z);
    auto square = [&](double x, double y) {
        ctx->AddRect(std::floor(x - s), std::floor(y - s), m, m);
        ctx->Fill(0);
    };
    // The casts below rely on GetKind naming the record's real class. Colour and line width are
    // not set here, so the caller's are used.
    switch (command.GetKind()) {
    case CDV_VrimPathCommand::kMove: {
        const auto& c = static_cast<const CDV_VrimPathCommandMove&>(command);
        square(c.x, c.y);
        break;
    }
    case CDV_VrimPathCommand::kLine: {
        const auto& c = static_cast<const CDV_VrimPathCommandLine&>(command);
        ctx->MoveTo(c.x0, c.y0);
        ctx->LineTo(c.x1, c.y1);
        ctx->Stroke(0);
        square(c.x0, c.y0);
        square(c.x1, c.y1);
        break;
    }
    case CDV_VrimPathCommand::kCubic: {
        const auto& c = static_cast<const CDV_VrimPathCommandCubic&>(command);
        ctx->MoveTo(c.x0, c.y0);
        ctx->CurveTo(c.c1x, c.c1y, c.c2x, c.c2y, c.x1, c.y1);
        ctx->Stroke(0);
        // Only the two ends get squares; the control points shape the curve but are not marked.
        square(c.x0, c.y0);
        square(c.x1, c.y1);
        break;
    }
    // Records of other kinds draw nothing.
    default:
        break;
    }
}
