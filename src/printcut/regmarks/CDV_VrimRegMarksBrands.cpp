#include "printcut/regmarks/internal/CDV_VrimRegMarksBrands.h"

#include <cmath>

#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "cutters/regmarks/CDV_VrimRegMarksHooks.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/objects/CDV_VrimObjectDraw.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "foundation/CDV_XmlWriter.h"
#include "printcut/regmarks/CDV_VrimRegMarkBuildHelpers.h"
#include "printcut/regmarks/CDV_VrimRegMarkShapes.h"
#include "printcut/regmarks/internal/CDV_VrimRegMarksSettingsXml.h"
#include "ui/CDV_DrawContext.h"

namespace {

constexpr double kSilhouetteSquareInches = 0.19685;   // 5 mm
constexpr double kRolandMarkSize = 10.0;              // mm

// The rectangle before the pads and the pads, signed (an inward pad is negative), in internal
// units.
struct Frame
{
    double L, T, R, B;
    double pL, pT, pR, pB;
};

Frame MakeFrame(const CDV_VrimMarkedArea& area)
{
    const double u = GetUnitsPerInch();
    const double s = area.m_bInward ? -1.0 : 1.0;
    const double* r = area.m_rcDesign;
    const double* p = area.m_dPad;
    return {r[0] * u, r[1] * u, r[2] * u, r[3] * u, s * p[0] * u, s * p[1] * u, s * p[2] * u, s * p[3] * u};
}

}  // namespace

// ---------------------------------------------------------------- sets with page margins

CDV_VrimRegMarksWithMargins::CDV_VrimRegMarksWithMargins(CDV_VrimCutter* cutter) : CDV_VrimRegMarksBase(cutter)
{
    m_dSizeMin = 2.0;
    m_dSizeMax = 100.0;
    m_dThickMin = 0.2;
    m_dThickMax = 4.0;
}

bool CDV_VrimRegMarksWithMargins::SetSize(double mm) { return StoreInRange(m_dSize, mm, 2.0, 100.0); }
bool CDV_VrimRegMarksWithMargins::SetThick(double mm) { return StoreInRange(m_dThick, mm, 0.2, 4.0); }
bool CDV_VrimRegMarksWithMargins::SetMarginLeft(double v) { return StoreInRange(m_dMarginLeft, v, m_dMarginLow, 4.0); }
bool CDV_VrimRegMarksWithMargins::SetMarginRight(double v) { return StoreInRange(m_dMarginRight, v, m_dMarginLow, 4.0); }
bool CDV_VrimRegMarksWithMargins::SetMarginTop(double v) { return StoreInRange(m_dMarginTop, v, m_dMarginLow, 4.0); }
bool CDV_VrimRegMarksWithMargins::SetMarginBottom(double v) { return StoreInRange(m_dMarginBottom, v, m_dMarginLow, 4.0); }

void CDV_VrimRegMarksWithMargins::DrawOnMat(CDV_DrawContext* ctx)
{
    if (!ctx)
        return;
    for (CDV_VrimObject* mark : {m_pMarkTL, m_pMarkTR, m_pMarkBR, m_pMarkBL})
        if (mark)
            mark->Draw(ctx, kVrimDrawStroke | kVrimDrawFill, nullptr, nullptr);
}

void CDV_VrimRegMarksWithMargins::DrawForExport(CDV_DrawContext* ctx)
{
    CDV_VrimRegMarksBase::DrawForExport(ctx);
}

bool CDV_VrimRegMarksWithMargins::ReadSettingsElement(const CDV_XmlNode& element)
{
    MarkAttributeBool(element, "show", m_bShow);
    MarkAttributeReal(element, "margin_l", m_dMarginLeft);
    MarkAttributeReal(element, "margin_r", m_dMarginRight);
    MarkAttributeReal(element, "margin_t", m_dMarginTop);
    MarkAttributeReal(element, "margin_b", m_dMarginBottom);
    MarkAttributeReal(element, "size", m_dSize);
    MarkAttributeReal(element, "thick", m_dThick);
    return true;
}

bool CDV_VrimRegMarksWithMargins::WriteSettingsElement(CDV_XmlWriter& writer)
{
    writer.WriteString("<regmarks_silhouette");
    WriteMarkAttribute(writer, "show", m_bShow);
    WriteMarkAttribute(writer, "margin_l", m_dMarginLeft);
    WriteMarkAttribute(writer, "margin_r", m_dMarginRight);
    WriteMarkAttribute(writer, "margin_t", m_dMarginTop);
    WriteMarkAttribute(writer, "margin_b", m_dMarginBottom);
    WriteMarkAttribute(writer, "size", m_dSize);
    WriteMarkAttribute(writer, "thick", m_dThick);
    writer.WriteString(" />\n");
    return true;
}

// ---------------------------------------------------------------- Silhouette

CDV_VrimRegMarksSilhouette::CDV_VrimRegMarksSilhouette(CDV_VrimCutter* cutter) : CDV_VrimRegMarksWithMargins(cutter)
{
    m_nMarkType = kVrimMarks4;
    m_dOffsetMin = -1.0;
    CDV_VrimRegMarksSilhouette::SetDefaults();
}

void CDV_VrimRegMarksSilhouette::SetDefaults()
{
    m_dOffsetDefault = m_dOffset = 0.25;
    m_dThick = 0.5;
    m_dSize = 20.0;
    m_dMarginLeft = m_dMarginRight = m_dMarginTop = m_dMarginBottom = 0.625;
    m_bShow = false;
}

char CDV_VrimRegMarksSilhouette::ChooseLayout(CDV_VrimCutter* cutter)
{
    const int64_t family = GetRegMarksCutterFamilyCode(cutter);
    if (VrimFamilyPrintsSilhouetteMarkLayoutA(family))
      return 'A';
    const int64_t generation = GetRegMarksCutterGeneration(cutter);
    if (generation == 1 || generation == 2)
        return 'A';
    if (generation == 0)
        return 'B';
    return 0;
}

bool CDV_VrimRegMarksSilhouette::BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page)
{
    ClearMarks(0);
    if (!m_pCutter)
        return false;
    const char layout = ChooseLayout(m_pCutter);
    if (!layout)
        return false;
    CDV_VrimMarkedAreaRule rule;
    rule.m_nPrintable = layout == 'A' ? 2 : 0;
    rule.m_dExtraPad = m_dSize / kVrimMillimetresPerInch;
    rule.m_bExtraPadAlways = layout == 'B';
    CDV_VrimMarkedArea area;
    CDV_VrimCutPoint corners[4];
    if (!ComputeMarkedArea(document, page, rule, area, corners))
        return false;
    const Frame f = MakeFrame(area);
    const double S = MarkMillimetresToUnits(m_dSize);
    const double Q = kSilhouetteSquareInches * GetUnitsPerInch();
    const double width = MarkMillimetresToUnits(m_dThick);
    if (area.m_bVertical) {
        const double l = f.L - f.pL, t = f.T - f.pT, r = f.R + f.pR, b = f.B + f.pB;
        m_pMarkTL = layout == 'A' ? NewMarkSquare(l, t, l + Q, t + Q) : NewMarkL({l, t + S}, {l, t}, {l + S, t}, width);
        m_pMarkTR = NewMarkL({r - S, t}, {r, t}, {r, t + S}, width);
        m_pMarkBL = NewMarkL({l + S, b}, {l, b}, {l, b - S}, width);
    } else {
        // The paper lies turned: the top pad at the left edge, the right pad at the top, the
        // left pad at the bottom and the bottom pad at the right. The marked area the devices
        // read takes the same turned pads.
        const double l = f.L - f.pT, t = f.T - f.pR, r = f.R + f.pB, b = f.B + f.pL;
        if (!area.m_bFromPage) {
            const double u = GetUnitsPerInch();
            m_rcMarkedArea[0] = l / u;
            m_rcMarkedArea[1] = t / u;
            m_rcMarkedArea[2] = r / u;
            m_rcMarkedArea[3] = b / u;
        }
        m_pMarkTL = NewMarkL({l, t + S}, {l, t}, {l + S, t}, width);
        m_pMarkBL = layout == 'A' ? NewMarkSquare(l, b - Q, l + Q, b) : NewMarkL({l + S, b}, {l, b}, {l, b - S}, width);
        m_pMarkBR = NewMarkL({r - S, b}, {r, b}, {r, b - S}, width);
    }
    return true;
}

// ---------------------------------------------------------------- Roland

CDV_VrimRegMarksRoland::CDV_VrimRegMarksRoland(CDV_VrimCutter* cutter) : CDV_VrimRegMarksWithMargins(cutter)
{
    m_nMarkType = kVrimMarks3b;
    m_dMarginLow = 0.3;
    m_dThickDefault = 0.5;
    m_dSizeDefault = kRolandMarkSize;
    m_dOffsetDefault = 0.25;
    m_nScanMode = 2;
    m_bProgramStartsScan = false;
    CDV_VrimRegMarksRoland::SetDefaults();
}

void CDV_VrimRegMarksRoland::SetDefaults()
{
    m_bShow = false;
    m_dMarginLeft = m_dMarginRight = m_dMarginTop = m_dMarginBottom = 0.625;
    m_dThick = 0.5;
    m_dSize = kRolandMarkSize;
    m_dOffset = m_dOffsetDefault;
}

bool CDV_VrimRegMarksRoland::BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page)
{
    m_dSize = kRolandMarkSize;
    ClearMarks(0);
    if (!m_pCutter)
        return false;
    CDV_VrimMarkedAreaRule rule;
    rule.m_dExtraPad = m_dSize / kVrimMillimetresPerInch;
    rule.m_bExtraPadAlways = true;
    CDV_VrimMarkedArea area;
    CDV_VrimCutPoint corners[4];
    if (!ComputeMarkedArea(document, page, rule, area, corners))
        return false;
    const Frame f = MakeFrame(area);
    const double S = MarkMillimetresToUnits(m_dSize);
    const double l = f.L - f.pL, t = f.T - f.pT, r = f.R + f.pR - S, b = f.B + f.pB - S;
    auto circle = [S](double x, double y) { return NewMarkCircle(x, y, x + S, y + S); };
    m_pMarkTL = area.m_bVertical ? circle(l, t) : circle(r, t);
    if (m_nMarkType == kVrimMarks4)
        m_pMarkTR = area.m_bVertical ? circle(r, t) : circle(l, t);
    m_pMarkBR = circle(r, b);
    m_pMarkBL = circle(l, b);
    return true;
}

// ---------------------------------------------------------------- Graphtec

CDV_VrimRegMarks_Graphtec::CDV_VrimRegMarks_Graphtec(CDV_VrimCutter* cutter) : CDV_VrimRegMarks(cutter)
{
    m_nMarkType = kVrimMarks4;
    SetThickAndSizeLimits(1.0, 1.0, 2.0, 20.0, 10.0, 50.0);
    m_dOffsetDefault = m_dOffset = 0.7874015748031497;
}

void CDV_VrimRegMarks_Graphtec::SetDefaults()
{
    m_dThick = m_dThickDefault;
    m_dSize = m_dSizeDefault;
    m_dOffset = m_dSizeDefault / kVrimMillimetresPerInch;
}

bool CDV_VrimRegMarks_Graphtec::SetOffset(double)
{
    m_dOffset = m_dSize / kVrimMillimetresPerInch;
    return true;
}

bool CDV_VrimRegMarks_Graphtec::BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page)
{
    ClearMarks(0);
    CDV_VrimCutPoint corners[4];
    if (!ComputeMarkedArea(document, page, corners))
        return false;
    GetMarkedAreaCorners(corners);
    const double S = MarkMillimetresToUnits(m_dSize);
    const double width = MarkMillimetresToUnits(m_dThick);
    for (int corner : {kTL, kTR, kBR, kBL}) {
        StoreExpected(corner, corners[corner].x, corners[corner].y);
        CornerSlot(corner) = NewInwardL(corner, corners[corner].x, corners[corner].y, S, width);
    }
    const bool vertical = !document || document->m_nOrientation == kVrimOrientationVertical;
    const char* names[4];   // TL, TR, BL, BR
    if (vertical) {
        names[kBR] = "1";
        names[kTR] = "2";
        names[kTL] = "3";
        names[kBL] = "4";
    } else {
        names[kTR] = "1";
        names[kTL] = "2";
        names[kBL] = "3";
        names[kBR] = "4";
    }
    for (int corner : {kTL, kTR, kBL, kBR})
        CornerSlot(corner)->SetName(names[corner]);
    return true;
}

void CDV_VrimRegMarks_Graphtec::ComputeCorrection(CDV_VrimDocument*)
{
    ApplyMarkCorrection(kVrimCornerTL | kVrimCornerTR | kVrimCornerBR, false);
}

// ---------------------------------------------------------------- Terrak

CDV_VrimRegMarksTerrak::CDV_VrimRegMarksTerrak(CDV_VrimCutter* cutter) : CDV_VrimRegMarks(cutter)
{
    m_dThickDefault = 0.7;
}
