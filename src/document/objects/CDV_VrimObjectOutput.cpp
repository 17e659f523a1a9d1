// Object output hooks: print command lists for print-and-cut printing, SVG path elements, the
// cut-command hooks and the scaled preview drawing.
#include "document/objects/CDV_VrimObjectOutput.h"

#include <algorithm>
#include <cmath>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "ui/CDV_DrawContext.h"

// MapPrintPoint reads these globals afresh for every point, so they must be set before
// BuildPrintCommands runs; points already in a list are not converted again.
double g_dPrintResolutionX = 96.0;
double g_dPrintResolutionY = 96.0;
double g_dPrintOriginX = 0.0;
double g_dPrintOriginY = 0.0;
int32_t g_nPrintRotation = 0;
double g_dPrintPageWidth = 0.0;
double g_dPrintPageHeight = 0.0;

namespace {

// Converts a device coordinate towards zero, so 12.9 gives 12 and -12.9 gives -12. Casting a
// double that int64_t cannot hold is undefined in C++, so such values are caught before the cast.
int64_t OutputTruncate(double v)
{
    if (!std::isfinite(v))
        return 0;
    // The bound lies a little below 2^63 (about 9.223e18), so whatever passes both tests fits the
    // cast.
    if (v >= 9.2e18)
        return INT64_MAX;
    if (v <= -9.2e18)
        return INT64_MIN;
    return static_cast<int64_t>(v);
}

// Styles 2 and 3 leave out the inner subpaths, so their holes do not reach the print lists.
// BuildPrintCommands asks this both when it counts points and when it emits them, which keeps the
// two in agreement.
bool OutputSkips(int style, const CDV_VrimSubpath* s)
{
    return (style == 2 || style == 3) && s->m_nContainment == CDV_VrimSubpath::kInner;
}

// Emits the subpath as move, line and curve commands from its first anchor; a curve needs three
// remaining points, otherwise the subpath ends.
void OutputEmitPrintSubpath(CDV_VrimPrintCommands& list, const CDV_VrimSubpath* s)
{
    const std::vector<CDV_VrimPathPoint*>& pts = s->m_vecPoints;
    size_t i = 0;
    // Control points before the first anchor have no start to curve from and are passed over. A
    // subpath without an anchor emits nothing.
    while (i < pts.size() && pts[i]->IsControlPoint())
        ++i;
    if (i >= pts.size())
        return;
    int64_t X = 0, Y = 0;
    MapPrintPoint(pts[i]->m_dX, pts[i]->m_dY, X, Y);
    list.MoveTo(X, Y);
    const CDV_VrimPathPoint* previous = pts[i];
    ++i;
    while (i < pts.size()) {
        const CDV_VrimPathPoint* p = pts[i];
        if (p->IsControlPoint()) {
            // The control point at i needs i + 1 and i + 2 as well. With 5 points and i at 3,
            // index 5 is past the end, so the last two points are dropped.
            if (i + 2 >= pts.size())
                break;
            int64_t x[4], y[4];
            // The curve command carries its own start point, so the last point reached goes in
            // front of the three new ones.
            const CDV_VrimPathPoint* q[4] = {previous, p, pts[i + 1], pts[i + 2]};
            for (int j = 0; j < 4; ++j)
                MapPrintPoint(q[j]->m_dX, q[j]->m_dY, x[j], y[j]);
            list.CurveTo(x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]);
            previous = pts[i + 2];
            i += 3;
        } else {
            MapPrintPoint(p->m_dX, p->m_dY, X, Y);
            list.LineTo(X, Y);
            previous = p;
            ++i;
        }
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Print coordinates and command lists

void MapPrintPoint(double x, double y, int64_t& X, int64_t& Y)
{
    const double u = g_dUnitsPerInch;
    double px = x, py = y;
    // The turn is done in internal units, before the conversion to device units. 180 has to be
    // tested first, since the last branch takes every other positive value. The page size is
    // multiplied by the units per inch to bring it into the same units as the point.
    if (g_nPrintRotation == 180) {
        px = g_dPrintPageWidth * u - x;
        py = g_dPrintPageHeight * u - y;
    } else if (g_nPrintRotation < 0) {
        px = g_dPrintPageWidth * u - y;
        py = x;
    } else if (g_nPrintRotation > 0) {
        px = y;
        py = g_dPrintPageHeight * u - x;
    }
    // Internal units become inches, then device units, and then the device origin is taken off. On
    // a page 8 wide turned by 180, a point 2 inches from the left becomes 6 inches, which is 576
    // at a resolution of 96 with origin 0.
    X = OutputTruncate(px / u * g_dPrintResolutionX - g_dPrintOriginX);
    Y = OutputTruncate(py / u * g_dPrintResolutionY - g_dPrintOriginY);
}

void CDV_VrimPrintCommands::Begin(int64_t pointCount, const CDV_Color& color)
{
    m_nPointCount = pointCount;
    m_clrColor = color;
    m_vecCommands.clear();
    // The count is only a hint for the reservation. It is held between 0 and 1,048,576, so a
    // negative or huge count cannot ask for absurd memory; the vector still grows past that when
    // needed.
    m_vecCommands.reserve(static_cast<size_t>(std::max<int64_t>(0, std::min<int64_t>(pointCount, 1 << 20))));
}

void CDV_VrimPrintCommands::MoveTo(int64_t x, int64_t y)
{
    Command c;
    c.kind = kMove;
    c.x[0] = x;
    c.y[0] = y;
    m_vecCommands.push_back(c);
}

void CDV_VrimPrintCommands::LineTo(int64_t x, int64_t y)
{
    Command c;
    c.kind = kLine;
    c.x[0] = x;
    c.y[0] = y;
    m_vecCommands.push_back(c);
}

void CDV_VrimPrintCommands::CurveTo(int64_t x0, int64_t y0, int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t x3,
                                    int64_t y3)
{
    // Unlike a move or a line, which fill slot 0 alone, a curve fills all four slots, with its
    // start in slot 0.
    Command c;
    c.kind = kCurve;
    const int64_t xs[4] = {x0, x1, x2, x3}, ys[4] = {y0, y1, y2, y3};
    for (int i = 0; i < 4; ++i) {
        c.x[i] = xs[i];
        c.y[i] = ys[i];
    }
    m_vecCommands.push_back(c);
}

// Appends one list with the closed subpaths and, if there are open ones, a second list with those.
// The lists are made with new and handed over through `out`; nothing here deletes them. An object
// that cannot be cut or has no path list adds nothing and still answers true.
bool CDV_VrimObject::BuildPrintCommands(std::vector<CDV_VrimPrintCommands*>& out)
{
    if (!CanBeCut())
        return true;
    const CDV_VrimPathList* list = GetPathList(0xFFFF);
    if (!list)
        return true;
    // The total covers closed and open subpaths together, and both lists are begun with it.
    int64_t total = 0;
    for (const CDV_VrimSubpath* s : list->m_vecSubpaths)
        if (!OutputSkips(m_nStyle, s))
            total += s->GetPointCount();
    CDV_VrimPrintCommands* closed = new CDV_VrimPrintCommands();
    closed->Begin(total, m_clrFill);
    closed->SetClosed(1);
    std::vector<CDV_VrimSubpath*> open;
    for (CDV_VrimSubpath* s : list->m_vecSubpaths) {
        if (OutputSkips(m_nStyle, s))
            continue;
        if (s->m_bClosed)
            OutputEmitPrintSubpath(*closed, s);
        else
            open.push_back(s);
    }
    // The closed list is handed over even when it holds no commands, so an object with only open
    // subpaths yields an empty closed list followed by the open one.
    out.push_back(closed);
    if (!open.empty()) {
        CDV_VrimPrintCommands* lines = new CDV_VrimPrintCommands();
        lines->Begin(total, m_clrFill);
        lines->SetClosed(0);
        for (CDV_VrimSubpath* s : open)
            AddPrintSubpath(*lines, s);
        out.push_back(lines);
    }
    return true;
}

void CDV_VrimObject::AddPrintSubpath(CDV_VrimPrintCommands& list, CDV_VrimSubpath* subpath)
{
    if (subpath)
        OutputEmitPrintSubpath(list, subpath);
}

// ---------------------------------------------------------------------------------------------
// SVG

int CDV_VrimObject::CollectSvgObjects(std::vector<CDV_SvgObject*>& /*out*/, const CDV_SvgWriteOptions* /*options*/)
{
    return 0;
}

// Turns one subpath into SVG steps and has the hook build the path element, filled with the
// object's fill colour. Without a subpath or the hook `out` stays as it is.
void CDV_VrimObject::ExportSvgPath(CDV_VrimSubpath* subpath, int /*ignored*/, std::vector<CDV_SvgObject*>& out,
                                   const double* scale)
{
    if (!subpath)
        return;
    CDV_VrimObjectHooks& hooks = GetObjectHooks();
    if (!hooks.newSvgPath)
        return;
    // Without a scale the factor is 1 and the coordinates stay in internal units. A scale of half
    // the units per inch gives 0.5, so x = 100 is written as 50.
    const double k = (scale ? *scale : g_dUnitsPerInch) / g_dUnitsPerInch;
    std::vector<CDV_VrimSvgPathStep> steps;
    const std::vector<CDV_VrimPathPoint*>& pts = subpath->m_vecPoints;
    size_t i = 0;
    while (i < pts.size() && pts[i]->IsControlPoint())
        ++i;
    if (i < pts.size()) {
        CDV_VrimSvgPathStep move;
        move.op = 'M';
        move.x[0] = k * pts[i]->m_dX;
        move.y[0] = k * pts[i]->m_dY;
        steps.push_back(move);
        ++i;
    }
    while (i < pts.size()) {
        CDV_VrimSvgPathStep step;
        if (pts[i]->IsControlPoint()) {
            if (i + 2 >= pts.size())
                break;
            // An SVG curve starts at the current point, so just the two control points and the end
            // are stored, not the start as in the print command.
            step.op = 'C';
            for (int j = 0; j < 3; ++j) {
                step.x[j] = k * pts[i + j]->m_dX;
                step.y[j] = k * pts[i + j]->m_dY;
            }
            i += 3;
        } else {
            step.op = 'L';
            step.x[0] = k * pts[i]->m_dX;
            step.y[0] = k * pts[i]->m_dY;
            ++i;
        }
        steps.push_back(step);
    }
    CDV_Color fill;
    GetFillColor(fill);
    // The hook may answer null, and a null element is not added.
    if (CDV_SvgObject* path = hooks.newSvgPath(fill.ToARGB(), steps))
        out.push_back(path);
}

bool CDV_VrimObject::WriteSvg(CDV_SvgWriter* writer, CDV_SvgSink* sink, const CDV_SvgWriteOptions* options)
{
    CDV_VrimObjectHooks& hooks = GetObjectHooks();
    const int mode = hooks.getSvgWriteMode ? hooks.getSvgWriteMode(options) : 0;
    uint8_t weld = 0;
    GetWeld(weld);
    // The weld test comes before the lattice test, so in mode 1 a welded object writes nothing,
    // not even through its lattice object.
    if (mode == 1 && weld)
        return true;
    // The lattice object is written in place of this object, whose own elements are then not
    // collected.
    if (Rare().m_pLatticeObject)
        return Rare().m_pLatticeObject->WriteSvg(writer, sink, options);
    std::vector<CDV_SvgObject*> objects;
    CollectSvgObjects(objects, options);
    for (CDV_SvgObject* o : objects) {
        // A given sink takes precedence over the writer. If the sink hook is not set the elements
        // do not fall back to the writer.
        if (sink) {
            if (hooks.sinkSvgObject)
                hooks.sinkSvgObject(sink, o);
        } else if (hooks.emitSvgObject) {
            hooks.emitSvgObject(writer, o);
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Cut-command hooks and extras

int CDV_VrimObject::BuildCutCommands(std::vector<CDV_VrimPathCommand*>& /*out*/)
{
    return 0;
}

int CDV_VrimObject::EmitCutCommands(CDV_VrimCutCommandBuilder* /*builder*/)
{
    return 0;
}

void CDV_VrimObject::DrawDecoration(CDV_DrawContext* /*ctx*/) {}

void CDV_VrimObject::GetAuxExtent(double* minX, double* maxX, double* minY, double* maxY)
{
    // The stored order is minX, maxX, minY, maxY, not corner by corner. A caller passes null for a
    // value it does not want.
    if (minX)
        *minX = Rare().m_rcAuxExtent[0];
    if (maxX)
        *maxX = Rare().m_rcAuxExtent[1];
    if (minY)
        *minY = Rare().m_rcAuxExtent[2];
    if (maxY)
        *maxY = Rare().m_rcAuxExtent[3];
}

// ---------------------------------------------------------------------------------------------
// Preview drawing

void CDV_VrimObject::DrawPreview(CDV_DrawContext* ctx, const DV_RECT& rect, const CDV_Color* fillColor,
                                 const CDV_Color* strokeColor, uint32_t flags)
{
    if (!ctx)
        return;
    double w = 0.0, h = 0.0, x = 0.0, y = 0.0;
    GetSize(&w, &h);
    // A line may have no width or no height; 1 stands in for it so that the ratios below do not
    // divide by zero.
    if (w == 0.0)
        w = 1.0;
    if (h == 0.0)
        h = 1.0;
    GetPosition(&x, &y);
    const double u = g_dUnitsPerInch;
    const double RW = static_cast<double>(rect.right - rect.left), RH = static_cast<double>(rect.bottom - rect.top);
    // Fits the width first and falls back to the height if that comes out too tall. With 100 units
    // an inch, a 200 by 100 rectangle and an object 4 by 4, the height would be 2 against 1
    // available, so both sides become 1 and the scale 0.25.
    double fw = RW / u, fh = RW / u * h / w;
    if (fh > RH / u) {
        fw = RH / u * w / h;
        fh = RH / u;
    }
    const double sx = fw / w, sy = fh / h, s = std::min(sx, sy);
    // An empty rectangle gives a scale of 0, which the translations below would divide by. Leaving
    // here, before Save, keeps Save and Restore paired.
    if (!std::isfinite(sx) || !std::isfinite(sy) || sx == 0.0 || sy == 0.0)
        return;
    const double saved = ctx->m_fUserFactor;
    ctx->Save();
    ctx->Scale(sx, sy);
    // Moves the object's position to the origin and centres it in the space left over. The shifts
    // follow the scaling, so they are divided by it: in the example above 100 units of width are
    // left, and half of them, 50, is 200 before scaling.
    ctx->Translate(-(u * x - u * (RW / u - fw) / 2.0 / sx), -(u * y - u * (RH / u - fh) / 2.0 / sy));
    ctx->Translate(rect.left / sx, rect.top / sy);
    ctx->m_fUserFactor = s;
    Draw(ctx, flags | 0x21007u, fillColor, strokeColor);
    ctx->Restore();
    // The user factor is put back by hand, so the context leaves with the value it came with
    // whatever Restore covers.
    ctx->m_fUserFactor = saved;
}
