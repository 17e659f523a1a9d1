// Marked area, expected positions, correction from the marks, drawing and the job QR code of
// the mark set base.
#include <cmath>
#include <functional>
#include <initializer_list>
#include <cstdio>
#include <vector>

#include <clipper.hpp>
#include <qrcodegen.hpp>

#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "cutters/regmarks/CDV_VrimRegMarksHooks.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectDraw.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "document/CDV_QRCode.h"
#include "foundation/CDV_NumberText.h"
#include "geometry/CDV_VrimSubpath.h"
#include "ui/CDV_DrawContext.h"

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr uint32_t kPrintedOutput = 0x80000;
constexpr uint32_t kGreyLabel = 0x999999;
constexpr double kJobCodeSide = 0.3937;   // inches (1 cm)

bool FirstSubpathClosed(CDV_VrimObject* object)
{
    CDV_VrimPathList* list = object->GetPathList(4);
    CDV_VrimSubpath* first = (list && list->GetSubpathCount() > 0) ? list->GetSubpath(0) : nullptr;
    return first && first->m_bClosed;
}

void ForEachPresent(std::initializer_list<CDV_VrimObject*> objects, const std::function<void(CDV_VrimObject*)>& f)
{
    for (CDV_VrimObject* object : objects)
        if (object)
            f(object);
}

}  // namespace

// ---------------------------------------------------------------- marked area

bool CDV_VrimRegMarksBase::ComputeMarkedArea(CDV_VrimDocument* document, CDV_VrimPage* page,
                                             CDV_VrimCutPoint corners[4], bool* fromPage)
{
    CDV_VrimMarkedArea area;
    const bool ok = ComputeMarkedArea(document, page, CDV_VrimMarkedAreaRule(), area, corners);
    if (fromPage)
        *fromPage = ok && area.m_bFromPage;
    return ok;
}

bool CDV_VrimRegMarksBase::ComputeMarkedArea(CDV_VrimDocument* document, CDV_VrimPage* page,
                                             const CDV_VrimMarkedAreaRule& rule, CDV_VrimMarkedArea& area,
                                             CDV_VrimCutPoint corners[4])
{
    area = CDV_VrimMarkedArea();
    double* rect = area.m_rcDesign;   // left, top, right, bottom
    double* pad = area.m_dPad;
    const bool vertical = !document || document->m_nOrientation == kVrimOrientationVertical;
    area.m_bVertical = vertical;
    const bool inward = m_nOffsetType == kVrimMarksInPrintableArea || m_nOffsetType == kVrimMarksInPageEdges;
    const double padValue = m_dOffset + ((rule.m_bExtraPadAlways || !inward) ? rule.m_dExtraPad : 0.0);
    for (int i = 0; i < 4; ++i)
        pad[i] = padValue;
    if (page && page->m_nRegMarkType == 2) {
        rect[0] = page->m_ptRegTL.x;
        rect[1] = page->m_ptRegTL.y;
        rect[2] = page->m_ptRegTR.x;
        rect[3] = page->m_ptRegBL.y;
        area.m_bFromPage = true;
        for (int i = 0; i < 4; ++i)
            pad[i] = 0.0;
    } else {
        if (page && page->m_nRegMarkType == 1) {
            // Slots of the page's rectangle: left, top, right, bottom.
            for (int i = 0; i < 4; ++i)
                pad[i] = page->m_rcReg[i];
        }
        double matW = 0.0, matH = 0.0;
        if (document)
            document->GetOrientedMatSize(&matW, &matH);
        switch (m_nOffsetType) {
        case kVrimMarksAroundDesign: {
            std::vector<CDV_VrimObject*> objects;
            if (page && page->GetRoot())
                page->GetRoot()->CollectLeaves(objects, 1);
            if (RegMarksCutSelectionOnly(m_pCutter))
                DropUnselected(objects);
            if (objects.empty())
                return false;
            CDV_Box2d box{0, 0, 0, 0};
            CDV_VrimObject::GetObjectsBounds(objects, box);
            if (!(box.maxX >= box.minX && box.maxY >= box.minY) || (box.maxX == box.minX && box.maxY == box.minY))
                return false;
            rect[0] = box.minX;
            rect[1] = box.minY;
            rect[2] = box.maxX;
            rect[3] = box.maxY;
            break;
        }
        case kVrimMarksInPrintableArea: {
            const CDV_VrimPrinterPageFormat f = GetRegMarksPrinterPageFormat();
            const double W = f.m_dWidth, H = f.m_dHeight;
            if (rule.m_nPrintable == 2) {
                const double r[4] = {0.0, matH - W, H, matH};
                const double v[4] = {0.0, 0.0, W, H};
                for (int i = 0; i < 4; ++i)
                    rect[i] = vertical ? v[i] : r[i];
            } else if (vertical) {
                rect[0] = f.m_dMarginLeft;
                rect[1] = f.m_dMarginTop;
                rect[2] = W - f.m_dMarginRight;
                rect[3] = H - f.m_dMarginBottom;
            } else if (rule.m_nPrintable == 1) {
                rect[0] = f.m_dMarginTop;
                rect[1] = f.m_dMarginRight;
                rect[2] = H - f.m_dMarginBottom;
                rect[3] = W - f.m_dMarginLeft;
            } else {
                rect[0] = f.m_dMarginTop;
                rect[1] = matH - (W - f.m_dMarginRight);
                rect[2] = H - f.m_dMarginBottom;
                rect[3] = matH - f.m_dMarginLeft;
            }
            area.m_bInward = true;
            break;
        }
        case kVrimMarksInPageEdges:
            rect[2] = matW;
            rect[3] = matH;
            area.m_bInward = true;
            break;
        default:
            break;
        }
    }
    if (area.m_bFromPage) {
        for (int i = 0; i < 4; ++i)
            m_rcMarkedArea[i] = rect[i];
    } else {
        const double sign = area.m_bInward ? -1.0 : 1.0;
        m_rcMarkedArea[0] = rect[0] - sign * pad[0];
        m_rcMarkedArea[1] = rect[1] - sign * pad[1];
        m_rcMarkedArea[2] = rect[2] + sign * pad[2];
        m_rcMarkedArea[3] = rect[3] + sign * pad[3];
    }
    const double u = GetUnitsPerInch();
    if (area.m_bFromPage) {
        corners[kTL] = {page->m_ptRegTL.x * u, page->m_ptRegTL.y * u};
        corners[kTR] = {page->m_ptRegTR.x * u, page->m_ptRegTR.y * u};
        corners[kBL] = {page->m_ptRegBL.x * u, page->m_ptRegBL.y * u};
        corners[kBR] = {page->m_ptRegBR.x * u, page->m_ptRegBR.y * u};
    } else {
        GetMarkedAreaCorners(corners);
    }
    return true;
}

void CDV_VrimRegMarksBase::GetMarkedAreaCorners(CDV_VrimCutPoint corners[4]) const
{
    const double u = GetUnitsPerInch();
    const double* a = m_rcMarkedArea;
    corners[kTL] = {a[0] * u, a[1] * u};
    corners[kTR] = {a[2] * u, a[1] * u};
    corners[kBL] = {a[0] * u, a[3] * u};
    corners[kBR] = {a[2] * u, a[3] * u};
}

void CDV_VrimRegMarksBase::SetThickAndSizeLimits(double thickDefault, double thickMin, double thickMax,
                                                 double sizeDefault, double sizeMin, double sizeMax)
{
    m_dThickDefault = m_dThick = thickDefault;
    m_dThickMin = thickMin;
    m_dThickMax = thickMax;
    m_dSizeDefault = m_dSize = sizeDefault;
    m_dSizeMin = sizeMin;
    m_dSizeMax = sizeMax;
}

void CDV_VrimRegMarksBase::StoreExpected(int corner, double x, double y)
{
    double ux = 1016.0, uy = 1016.0;
    GetRegMarksCutterUnits(m_pCutter, &ux, &uy);
    const double u = GetUnitsPerInch();
    m_ptExpected[corner] = {x / u * ux, y / u * uy};
    m_dExpectedUnitsX = ux;
    m_dExpectedUnitsY = uy;
}

void CDV_VrimRegMarksBase::GetMarkPositionsInInches(CDV_VrimCutPoint expected[4], CDV_VrimCutPoint measured[4]) const
{
    double ex = 1016.0, ey = 1016.0, mx = 1016.0, my = 1016.0;
    GetExpectedUnits(&ex, &ey);
    GetRegMarksCutterUnits(m_pCutter, &mx, &my);
    for (int i = 0; i < 4; ++i) {
        expected[i] = {m_ptExpected[i].x / ex, m_ptExpected[i].y / ey};
        measured[i] = {m_ptMeasured[i].x / mx, m_ptMeasured[i].y / my};
    }
}

bool CDV_VrimRegMarksBase::StoreCorrectionIfUsable(bool computed, const CDV_VrimCutPlacementTransform& t)
{
    if (!computed || !IsUsableCorrection(t)) {
        ResetCutCalibrationTransform();
        m_strCorrectionError = "marks could not be used";
        return false;
    }
    m_strCorrectionError.clear();
    StoreCutCalibrationTransform(t);
    return true;
}

bool CDV_VrimRegMarksBase::ApplyMarkCorrection(unsigned present, bool fourMarks)
{
    CDV_VrimCutPoint expected[4], measured[4];
    GetMarkPositionsInInches(expected, measured);
    CDV_VrimCutPlacementTransform t;
    const bool ok = fourMarks ? CalculateFourMarkCorrection(expected, measured, t)
                              : CalculateThreeMarkCorrection(expected, measured, present, t);
    return StoreCorrectionIfUsable(ok, t);
}

// ---------------------------------------------------------------- drawing

void CDV_VrimRegMarksBase::DrawMarkName(CDV_DrawContext* ctx, CDV_VrimObject* mark, int corner, bool withLabelOffset)
{
    double x = 0.0, y = 0.0, w = 0.0, h = 0.0;
    mark->GetPosition(&x, &y);
    mark->GetSize(&w, &h);
    double tx = 0.0, ty = 0.0;
    switch (corner) {
    case kTL:
        tx = x - 0.15;
        ty = y + 0.1;
        break;
    case kTR:
        tx = x + w + 0.1 + (withLabelOffset ? m_dSpare[1] : 0.0);
        ty = y + 0.1 + (withLabelOffset ? m_dSpare[2] : 0.0);
        break;
    case kBR:
        tx = x + w + 0.1;
        ty = y + h;
        break;
    default:
        tx = x - 0.15;
        ty = y + h;
        break;
    }
    const double u = GetUnitsPerInch();
    ctx->DrawText(mark->m_strName, static_cast<int64_t>(std::lround(tx * u)), static_cast<int64_t>(std::lround(ty * u)));
}

void CDV_VrimRegMarksBase::DrawOnMat(CDV_DrawContext* ctx)
{
    if (!ctx)
        return;
    ctx->Save();
    ctx->SetColor(0u);
    const std::pair<CDV_VrimObject*, int> corners[] = {{m_pMarkTL, kTL}, {m_pMarkTR, kTR}, {m_pMarkBR, kBR}, {m_pMarkBL, kBL}};
    for (const auto& [mark, corner] : corners) {
        if (!mark)
            continue;
        mark->Draw(ctx, kVrimDrawStroke | kVrimDrawFill, nullptr, nullptr);
        DrawMarkName(ctx, mark, corner, true);
    }
    for (auto* list : {&m_vSegmentMarksX1, &m_vSegmentMarksX2, &m_vSegmentMarksY1, &m_vSegmentMarksY2, &m_vExtraObjects})
        for (CDV_VrimObject* object : *list)
            if (object)
                object->Draw(ctx, kVrimDrawStroke, nullptr, nullptr);
    if (m_pExtraShape)
        m_pExtraShape->Draw(ctx, kVrimDrawFill, nullptr, nullptr);
    if (m_bUseBarcode)
        ForEachPresent({m_pCodeObjects[0], m_pCodeObjects[2], m_pCodeObjects[1], m_pCodeObjects[3], m_pCodeObjects[4],
                        m_pCodeObjects[5]},
                       [ctx](CDV_VrimObject* o) { o->Draw(ctx, kVrimDrawFill, nullptr, nullptr); });
    if (m_pLabelObject)
        m_pLabelObject->Draw(ctx, kVrimDrawFill, nullptr, nullptr);
    ctx->Restore();
}

void CDV_VrimRegMarksBase::DrawForPrint(CDV_DrawContext* ctx)
{
    if (!ctx)
        return;
    ctx->Save();
    const double width = m_dThick / kMillimetresPerInch * GetUnitsPerInch();
    const uint32_t closedFlags = kPrintedOutput | kVrimDrawStroke | kVrimDrawFill;
    const uint32_t openFlags = kPrintedOutput | kVrimDrawStroke;
    const std::pair<CDV_VrimObject*, int> corners[] = {{m_pMarkTL, kTL}, {m_pMarkTR, kTR}, {m_pMarkBR, kBR}, {m_pMarkBL, kBL}};
    for (const auto& [mark, corner] : corners) {
        if (!mark)
            continue;
        ctx->SetColor(0u);
        ctx->SetLineWidth(width);
        mark->SetStrokeWidth(width);
        mark->Draw(ctx, FirstSubpathClosed(mark) ? closedFlags : openFlags, nullptr, nullptr);
        ctx->SetColor(kGreyLabel);
        DrawMarkName(ctx, mark, corner, false);
    }
    for (auto* list : {&m_vSegmentMarksX1, &m_vSegmentMarksX2, &m_vSegmentMarksY1, &m_vSegmentMarksY2, &m_vExtraObjects})
        for (CDV_VrimObject* object : *list) {
            if (!object)
                continue;
            ctx->SetColor(0u);
            ctx->SetLineWidth(width);
            if (FirstSubpathClosed(object)) {
                object->Draw(ctx, closedFlags, nullptr, nullptr);
            } else {
                object->SetStrokeWidth(width);
                object->Draw(ctx, openFlags, nullptr, nullptr);
            }
        }
    if (m_bUseBarcode)
        ForEachPresent({m_pCodeObjects[0], m_pCodeObjects[2], m_pCodeObjects[1], m_pCodeObjects[3], m_pCodeObjects[4],
                        m_pCodeObjects[5]},
                       [ctx, closedFlags](CDV_VrimObject* o) { o->Draw(ctx, closedFlags, nullptr, nullptr); });
    if (m_pLabelObject)
        m_pLabelObject->Draw(ctx, closedFlags, nullptr, nullptr);
    if (m_pExtraShape)
        m_pExtraShape->Draw(ctx, kPrintedOutput | kVrimDrawFill, nullptr, nullptr);
    ctx->Restore();
}

void CDV_VrimRegMarksBase::DrawForExport(CDV_DrawContext* ctx)
{
    // Marks are plain shapes and groups, which the exporters write themselves; only the line
    // width of the export is set here.
    if (!ctx)
        return;
    ctx->Save();
    ctx->SetLineWidth(m_dThick / kMillimetresPerInch * ctx->m_fResolutionX);
    ctx->Restore();
}

void CDV_VrimRegMarksBase::DrawOutsideTicks(CDV_DrawContext* ctx, CDV_VrimDocument* document)
{
    if (!ctx)
        return;
    const double u = GetUnitsPerInch();
    const double L = m_rcMarkedArea[0], T = m_rcMarkedArea[1], R = m_rcMarkedArea[2], B = m_rcMarkedArea[3];
    const bool vertical = !document || document->m_nOrientation == kVrimOrientationVertical;
    ctx->Save();
    ctx->SetColor(0u);
    ctx->SetLineWidth(1.0);
    if (vertical) {
        ctx->MoveTo(L * u, (T - 2) * u);
        ctx->LineTo((L + 1) * u, (T - 2) * u);
        ctx->MoveTo(R * u, (B + 2) * u);
        ctx->LineTo((R - 1) * u, (B + 2) * u);
    } else {
        ctx->MoveTo((L - 2) * u, B * u);
        ctx->LineTo((L - 2) * u, (B - 1) * u);
        ctx->MoveTo((R + 2) * u, T * u);
        ctx->LineTo((R + 2) * u, (T + 1) * u);
    }
    ctx->Stroke(0);
    ctx->Restore();
}

// ---------------------------------------------------------------- job code

CDV_VrimObject* CDV_VrimRegMarksBase::MakeJobQrCode(int64_t number, double x, double y)
{
    const std::string text = FormatCLocale("%06lld", static_cast<long long>(number));
    qrcodegen::QrCode code = qrcodegen::QrCode::encodeText(text.c_str(), qrcodegen::QrCode::Ecc::LOW);
    // The dark modules as unit squares (a border of four modules around them), united.
    CDV_VrimObject* shape =
        UniteModuleSquares(code.getSize(), [&](int col, int row) { return code.getModule(col, row); }, 4);
    if (!shape)
        return nullptr;
    const double u = GetUnitsPerInch();
    shape->SetKeepAspectRatio(false, false);
    shape->SetSize(kJobCodeSide, kJobCodeSide);
    shape->SetPosition(x / u, y / u);
    return shape;
}
