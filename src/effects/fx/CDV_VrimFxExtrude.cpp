#include "effects/fx/CDV_VrimFxExtrude.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "effects/CDV_ClipperShapes.h"
#include "effects/CDV_VrimBitmapTraceHook.h"
#include "effects/internal/fx/CDV_VrimFxGuides.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "image/CDV_Image.h"
#include "ui/CDV_DrawContext.h"

namespace {

// Packed colours of the picture (0xAABBGGRR): white ground, black faces, red front.
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kRed = 0xFF0000FF;
// Corner smoothness of the trace (percent).
constexpr int64_t kExtrudeCornerPercent = 60;

void AddSubpathToContext(CDV_DrawContext& ctx, const CDV_VrimSubpath* s)
{
    const std::vector<CDV_VrimPathPoint*>& p = s->m_vecPoints;
    for (size_t i = 0; i < p.size(); ++i) {
        if (i == 0) {
            ctx.MoveTo(p[i]->m_dX, p[i]->m_dY);
        } else if (p[i]->IsControlPoint() && i + 2 < p.size()) {
            ctx.CurveTo(p[i]->m_dX, p[i]->m_dY, p[i + 1]->m_dX, p[i + 1]->m_dY, p[i + 2]->m_dX, p[i + 2]->m_dY);
            i += 2;
        } else {
            ctx.LineTo(p[i]->m_dX, p[i]->m_dY);
        }
    }
    if (s->m_bClosed)
        ctx.ClosePath();
}

// The foreground cut from the result: the union of the selected objects, or a copy of the first
// one when the union yields nothing.
CDV_VrimObject* Foreground(const std::vector<CDV_VrimObject*>& objects)
{
    if (CDV_VrimObject* united = ClipperUnionObjects(objects, false))
        return united;
    return objects.empty() ? nullptr : NewFxShapeWithCopy(objects.front()->GetPathList(kVrimFxAnyAttachment));
}

}  // namespace

// ---- Mapper ----

CDV_VrimTranslateCurve_Extrude::CDV_VrimTranslateCurve_Extrude() = default;

CDV_VrimTranslateCurve_Extrude::~CDV_VrimTranslateCurve_Extrude()
{
    delete m_pOutlineSubpath;
    delete m_pOutput;
}

void CDV_VrimTranslateCurve_Extrude::ProjectPoint(double& x, double& y) const
{
    const double s = g_dUnitsPerInch;
    const double d = m_dDepth / s;
    if (d == 0.0)
        return;
    if (m_bPerspective) {
        // The viewer stands one document unit away: the denominator is (depth + s) / s.
        const double k = (m_dDepth + s) / s;
        x = (x + m_dDirectionX * d) / k;
        y = (y + m_dDirectionY * d) / k;
    } else {
        x += m_dDirectionX * d;
        y += m_dDirectionY * d;
    }
}

bool CDV_VrimTranslateCurve_Extrude::AcceptObject(CDV_VrimObject* object)
{
    if (!object)
        return false;
    const CDV_VrimPathList* paths = object->GetPathList(kVrimFxAnyAttachment);
    BeginTranslate();
    ResetInputBounds();
    delete m_pOutput;
    m_pOutput = new CDV_VrimPathList();
    if (paths)
        for (const CDV_VrimSubpath* subpath : paths->m_vecSubpaths)
            TranslateSubpath(subpath);
    EndTranslate();
    return true;
}

bool CDV_VrimTranslateCurve_Extrude::MapPoint(double& outX, double& outY, double x, double y)
{
    outX = x;
    outY = y;
    return true;
}

void CDV_VrimTranslateCurve_Extrude::FinishOutlineSubpath()
{
    if (!m_pOutlineSubpath)
        return;
    m_pOutlineSubpath->CloseIfEndsMeet();
    m_outline.AddSubpath(m_pOutlineSubpath);
    m_pOutlineSubpath = nullptr;
}

void CDV_VrimTranslateCurve_Extrude::MoveTo(double x, double y)
{
    FinishOutlineSubpath();
    m_pOutlineSubpath = new CDV_VrimSubpath();
    m_pOutlineSubpath->AppendPoint(new CDV_VrimPathPoint(x, y, CDV_VrimPathPoint::kAnchor));
    CDV_VrimTranslateCurve::MoveTo(x, y);
}

void CDV_VrimTranslateCurve_Extrude::LineTo(double x, double y)
{
    if (m_pOutlineSubpath)
        m_pOutlineSubpath->AppendPoint(new CDV_VrimPathPoint(x, y, CDV_VrimPathPoint::kAnchor));
    CDV_VrimTranslateCurve::LineTo(x, y);
}

void CDV_VrimTranslateCurve_Extrude::CurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y)
{
    if (m_pOutlineSubpath) {
        m_pOutlineSubpath->AppendPoint(new CDV_VrimPathPoint(c1x, c1y, CDV_VrimPathPoint::kControl));
        m_pOutlineSubpath->AppendPoint(new CDV_VrimPathPoint(c2x, c2y, CDV_VrimPathPoint::kControl));
        m_pOutlineSubpath->AppendPoint(new CDV_VrimPathPoint(x, y, CDV_VrimPathPoint::kAnchor));
    }
    CDV_VrimTranslateCurve::CurveTo(c1x, c1y, c2x, c2y, x, y);
}

bool CDV_VrimTranslateCurve_Extrude::BeginTranslate()
{
    return true;
}

bool CDV_VrimTranslateCurve_Extrude::EndTranslate()
{
    FinishOutlineSubpath();
    return true;
}

void CDV_VrimTranslateCurve_Extrude::EmitMoveTo(double x, double y)
{
    m_previous = CDV_Point(x, y);
}

void CDV_VrimTranslateCurve_Extrude::EmitLineTo(double x, double y)
{
    if (!m_pOutput)
        return;
    double qx = x, qy = y, px = m_previous.x, py = m_previous.y;
    ProjectPoint(qx, qy);
    ProjectPoint(px, py);
    auto* face = new CDV_VrimSubpath();
    const double pts[5][2] = {{m_previous.x, m_previous.y}, {x, y}, {qx, qy}, {px, py}, {m_previous.x, m_previous.y}};
    for (const auto& p : pts) {
        face->AppendPoint(new CDV_VrimPathPoint(p[0], p[1], CDV_VrimPathPoint::kAnchor));
        ExtendBounds(p[0], p[1]);
    }
    face->CloseIfEndsMeet();
    m_pOutput->AddSubpath(face);
    m_previous = CDV_Point(x, y);
}

void CDV_VrimTranslateCurve_Extrude::EmitCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y)
{
    EmitLineTo(c1x, c1y);
    EmitLineTo(c2x, c2y);
    EmitLineTo(x, y);
}

CDV_Image* CDV_VrimTranslateCurve_Extrude::RenderPicture()
{
    if (!m_pOutput)
        return nullptr;
    const double minX = m_inputBounds[0], maxX = m_inputBounds[1];
    const double minY = m_inputBounds[2], maxY = m_inputBounds[3];
    if (!(maxX >= minX && maxY >= minY))
        return nullptr;
    const double fullWidth = std::trunc(maxX - minX + 2.0 * kVrimExtrudeMargin);
    const double fullHeight = std::trunc(maxY - minY + 2.0 * kVrimExtrudeMargin);
    if (!std::isfinite(fullWidth) || !std::isfinite(fullHeight) || fullWidth < 1.0 || fullHeight < 1.0)
        return nullptr;
    const double pixels = fullWidth * fullHeight;
    m_dPictureScale = pixels > kVrimExtrudeMaxPixels ? std::sqrt(kVrimExtrudeMaxPixels / pixels) : 1.0;
    m_nOriginX = static_cast<int64_t>(std::trunc(minX - kVrimExtrudeMargin));
    m_nOriginY = static_cast<int64_t>(std::trunc(minY - kVrimExtrudeMargin));
    CDV_DrawContext ctx;
    const int64_t width = std::max<int64_t>(1, static_cast<int64_t>(fullWidth * m_dPictureScale));
    const int64_t height = std::max<int64_t>(1, static_cast<int64_t>(fullHeight * m_dPictureScale));
    if (!ctx.Create(width, height, 1))
        return nullptr;
    ctx.Save();
    ctx.PaintColor(kWhite, 1.0);
    ctx.Scale(m_dPictureScale, m_dPictureScale);
    ctx.Translate(-static_cast<double>(m_nOriginX), -static_cast<double>(m_nOriginY));
    ctx.SetColor(kBlack);
    for (const CDV_VrimSubpath* face : m_pOutput->m_vecSubpaths) {
        AddSubpathToContext(ctx, face);
        ctx.Fill(0);
    }
    ctx.SetColor(kRed);
    for (const CDV_VrimSubpath* s : m_outline.m_vecSubpaths)
        AddSubpathToContext(ctx, s);
    ctx.Fill(0);
    ctx.Restore();
    return ctx.CreateImage();
}

// ---- Maker ----

void CDV_VrimFxExtrudeMaker::CollectLeafShapes(CDV_VrimObject* object, std::vector<CDV_VrimObject*>& out)
{
    if (!object)
        return;
    for (int64_t i = 0; i < object->GetChildCount(); ++i)
        CollectLeafShapes(object->GetChild(i), out);
    const CDV_VrimPathList* paths = object->GetPathList(kVrimFxAnyAttachment);
    if (paths && paths->GetSubpathCount() > 0)
        out.push_back(object);
}

bool CDV_VrimFxExtrudeMaker::ExtrudeObject(CDV_VrimObject* object, const CDV_VrimFxExtrudeParams& params,
                                           std::vector<CDV_VrimObject*>& results)
{
    if (!object)
        return false;
    if (object->GetChildCount() > 0) {
        for (int64_t i = 0; i < object->GetChildCount(); ++i)
            ExtrudeObject(object->GetChild(i), params, results);
        return true;
    }
    const double s = g_dUnitsPerInch;
    CDV_VrimTranslateCurve_Extrude mapper;
    if (params.m_bPerspective) {
        mapper.SetDirectionX(s * ((params.m_dBounds[0] + params.m_dBounds[2]) / 2.0 + params.m_dOffsetX));
        mapper.SetDirectionY(s * ((params.m_dBounds[1] + params.m_dBounds[3]) / 2.0 + params.m_dOffsetY));
    } else {
        mapper.SetDirectionX(s * params.m_dOffsetX);
        mapper.SetDirectionY(s * params.m_dOffsetY);
    }
    mapper.SetViewerDistance(s * params.m_dOffsetZ);
    mapper.SetDepth(s * params.m_dDepth);
    mapper.SetPerspective(params.m_bPerspective);
    if (!mapper.AcceptObject(object))
        return true;
    const CDV_VrimBitmapTraceHook& trace = GetBitmapTraceHook();
    if (!trace)
        return true;
    std::unique_ptr<CDV_Image> picture(mapper.RenderPicture());
    if (!picture || picture->IsEmpty())
        return true;
    CDV_VrimBitmapTraceParams traceParams;
    traceParams.m_nCornerPercent = kExtrudeCornerPercent;
    CDV_VrimObject* traced = trace(*picture, traceParams);
    if (!traced)
        return true;
    if (mapper.m_dPictureScale != 1.0)
        traced->Scale(4, 1.0 / mapper.m_dPictureScale, 1.0 / mapper.m_dPictureScale);
    traced->Translate(4, mapper.m_nOriginX / s, mapper.m_nOriginY / s);
    results.push_back(traced);
    return true;
}

CDV_VrimObject* CDV_VrimFxExtrudeMaker::Make(const std::vector<CDV_VrimObject*>& objects,
                                             const CDV_VrimFxExtrudeParams& params)
{
    if (objects.empty())
        return nullptr;
    std::vector<CDV_VrimObject*> traced;
    for (CDV_VrimObject* object : objects)
        ExtrudeObject(object, params, traced);
    std::vector<CDV_VrimObject*> leaves;
    for (CDV_VrimObject* object : traced)
        CollectLeafShapes(object, leaves);
    CDV_VrimObject* result = nullptr;
    if (leaves.size() >= 2) {
        result = ClipperUnionObjects(leaves, false);
        for (CDV_VrimObject* object : traced)
            delete object;
        if (!result)
            return nullptr;
    } else if (traced.size() == 1) {
        result = traced.front();
    } else {
        for (CDV_VrimObject* object : traced)
            delete object;
        return nullptr;
    }
    if (params.m_bRemoveForeground) {
        std::unique_ptr<CDV_VrimObject> foreground(Foreground(objects));
        if (foreground) {
            CDV_VrimObject* difference =
                ClipperCombineOutlines(foreground.get(), result, kClipperCombineBackMinusFront, true);
            if (difference) {
                delete result;
                result = difference;
            }
        }
    }
    result->SetStrokeType(1);
    result->SetFillType(params.m_bOutlineOnly ? 0 : 1);
    result->SetFillColor(params.m_color);
    result->SetStrokeColor(params.m_color);
    return result;
}
