/*
 * Builds the SkyCut mark sets and the job code that goes with them: a QR code of a job number and
 * the same number as text. The L and circle sets differ in mark type and default size and share
 * the helpers below, while the A3 sets derive from them and change the offset type.
 * AdjustSegmentArea puts the QR code in slot 3 and the text in slot 5 of m_pCodeObjects. The draw
 * methods draw the base marks first and then slot 5.
 */
#include "brands/skycut/internal/CDV_VrimRegMarksSkyCut.h"

#include <algorithm>
#include <string>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectDraw.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_SystemHelpers.h"
#include "printcut/regmarks/CDV_VrimRegMarkBuildHelpers.h"

namespace {

constexpr double kThickLow = 1.0, kThickHigh = 2.0;
constexpr double kNumberTextSize = 0.1181;  // inches (3 mm)

// The clock is a function-local static, so it exists before its first use, and it is returned by
// reference so that it can be replaced. While it is empty, NextJobNumber takes the system time.
std::function<uint64_t()>& JobClock()
{
  static std::function<uint64_t()> clock;
  return clock;
}

uint64_t g_nLastJobNumber = 0;

// Takes the larger of the last number plus one and the current seconds, so numbers keep rising
// when two jobs fall in one second or the clock steps back. After 1000, a clock at 1000 gives 1001
// and a clock at 1005 gives 1005.
uint64_t NextJobNumber()
{
  const uint64_t now = JobClock() ? JobClock()() : GetAbsoluteTimeSeconds();
  g_nLastJobNumber = std::max(g_nLastJobNumber + 1, now);
  return g_nLastJobNumber;
}

void SetSkyCutValues(CDV_VrimRegMarksBase& marks, int32_t markType, double sizeDefault)
{
  marks.m_nMarkType = markType;
  marks.m_nScanMode = 2;
  marks.m_bProgramStartsScan = false;
  marks.m_dThickDefault = marks.m_dThick = 1.0;
  marks.m_dThickMin = kThickLow;
  marks.m_dThickMax = kThickHigh;
  marks.m_dSizeDefault = marks.m_dSize = sizeDefault;
}

// The QR code and the number text beside the marks (area in internal units).
void AddSkyCutJobCode(CDV_VrimRegMarksBase& marks, const double area[4], CDV_VrimDocument* document)
{
  if (!marks.m_bUseBarcode)
    return;
  // Zero stands for "not numbered yet". A number already present is kept, so adjusting the same
  // set again does not give the job a new one.
  if (marks.m_nBarcodeNumber == 0)
    marks.m_nBarcodeNumber = static_cast<int64_t>(NextJobNumber());
  const double L = area[0], T = area[1], R = area[2], B = area[3];
  const double four = MarkMillimetresToUnits(4.0);
  const bool vertical = IsVerticalMarkDocument(document);
  CDV_VrimObject* qr = nullptr;
  if (vertical)
  {
    // Four millimetres are taken off both coordinates: on an area from 0 to 200 mm across and 0 to
    // 300 mm down, the code is placed at (96, 296).
    qr = NewBlackJobQrCode(marks, marks.m_nBarcodeNumber, (L + R) / 2.0 - four, B - four);
    PlaceMarkObject(qr, (L + R) / 2.0 - four, B - four);
  }
  else
  {
    const double x = R - four, y = (T + B) / 2.0 - four;
    qr = NewBlackJobQrCode(marks, marks.m_nBarcodeNumber, x, y);
    TurnMarkObject(qr, 90.0);
    // Placed after the turn, so that the final position is that of the turned code.
    PlaceMarkObject(qr, x, y);
  }
  // The set owns its code objects, so the previous one is deleted before its slot is overwritten.
  delete marks.m_pCodeObjects[3];
  marks.m_pCodeObjects[3] = qr;
  CDV_VrimObject* text =
      NewJobNumberText(FormatCLocale("%lld", static_cast<long long>(marks.m_nBarcodeNumber)), kNumberTextSize);
  delete marks.m_pCodeObjects[5];
  // Stored before the null check, so a failed text leaves null in the slot and not the pointer
  // just deleted.
  marks.m_pCodeObjects[5] = text;
  if (!text)
    return;
  double w = 0.0, h = 0.0;
  GetMarkObjectBox(text, nullptr, nullptr, &w, &h);
  // Keeps the number clear of the corner mark: 36 mm from the corner for 20 mm L marks, 21 mm for
  // 5 mm circles.
  const double gap = MarkMillimetresToUnits(marks.m_dSize + 16.0);
  if (vertical)
  {
    PlaceMarkObject(text, R - gap - w, B - h / 2.0);
  }
  else
  {
    TurnMarkObject(text, 90.0);
    // The box was measured before the turn, so h is now the extent across the right edge and half
    // of it centres the text on that edge.
    PlaceMarkObject(text, R - h / 2.0, T + gap);
  }
}

// The number text after the base drawing (the base does not draw texts).
void DrawSkyCutNumber(CDV_VrimRegMarksBase& marks, CDV_DrawContext* ctx, uint32_t flags)
{
  // Tests the same switch as the build, so a text left in the slot is not drawn once the barcode
  // is turned off.
  if (marks.m_bUseBarcode)
    DrawMarkContainers(ctx, {marks.m_pCodeObjects[5]}, flags);
}

constexpr uint32_t kPrintFlags = kVrimPrintedMarkFlags | kVrimDrawStroke | kVrimDrawFill;

}  // namespace

void SetSkyCutJobClock(std::function<uint64_t()> clock)
{
  // An empty function brings the system time back.
  JobClock() = std::move(clock);
}
void ResetSkyCutJobNumbers()
{
  g_nLastJobNumber = 0;
}

// ---------------------------------------------------------------- L marks

CDV_VrimRegMarksSkyCut::CDV_VrimRegMarksSkyCut(CDV_VrimCutter* cutter)
    : TDV_VrimSensorMarkSet<CDV_VrimRegMarks_AutoScan>(cutter)
{
  SetSkyCutValues(*this, kVrimMarks4, 20.0);
}

bool CDV_VrimRegMarksSkyCut::SetThick(double mm)
{
  return StoreInRange(m_dThick, mm, kThickLow, kThickHigh);
}

void CDV_VrimRegMarksSkyCut::AdjustSegmentArea(const double area[4], CDV_VrimDocument* document)
{
  AddSkyCutJobCode(*this, area, document);
}

void CDV_VrimRegMarksSkyCut::DrawOnMat(CDV_DrawContext* ctx)
{
  CDV_VrimRegMarksBase::DrawOnMat(ctx);
  DrawSkyCutNumber(*this, ctx, kVrimDrawFill);
}

void CDV_VrimRegMarksSkyCut::DrawForPrint(CDV_DrawContext* ctx)
{
  CDV_VrimRegMarksBase::DrawForPrint(ctx);
  DrawSkyCutNumber(*this, ctx, kPrintFlags);
}

// ---------------------------------------------------------------- circles

CDV_VrimRegMarksSkyCutCircle::CDV_VrimRegMarksSkyCutCircle(CDV_VrimCutter* cutter)
    : TDV_VrimSensorMarkSet<CDV_VrimRegMarks_AutoScan>(cutter)
{
  SetSkyCutValues(*this, kVrimMarks4c, 5.0);
}

bool CDV_VrimRegMarksSkyCutCircle::SetThick(double mm)
{
  return StoreInRange(m_dThick, mm, kThickLow, kThickHigh);
}

void CDV_VrimRegMarksSkyCutCircle::AdjustSegmentArea(const double area[4], CDV_VrimDocument* document)
{
  AddSkyCutJobCode(*this, area, document);
}

void CDV_VrimRegMarksSkyCutCircle::DrawOnMat(CDV_DrawContext* ctx)
{
  CDV_VrimRegMarksBase::DrawOnMat(ctx);
  DrawSkyCutNumber(*this, ctx, kVrimDrawFill);
}

void CDV_VrimRegMarksSkyCutCircle::DrawForPrint(CDV_DrawContext* ctx)
{
  CDV_VrimRegMarksBase::DrawForPrint(ctx);
  DrawSkyCutNumber(*this, ctx, kPrintFlags);
}

// ---------------------------------------------------------------- A3

CDV_VrimRegMarksSkyCutA3::CDV_VrimRegMarksSkyCutA3(CDV_VrimCutter* cutter) : CDV_VrimRegMarksSkyCut(cutter)
{
  m_nOffsetType = kVrimMarksInPageEdges;
}

void CDV_VrimRegMarksSkyCutA3::SetDefaults()
{
  CDV_VrimRegMarksSkyCut::SetDefaults();
  // Set after the base defaults, so that whatever offset type they store does not replace the
  // page-edge one.
  m_nOffsetType = kVrimMarksInPageEdges;
}

CDV_VrimRegMarksSkyCutA3Circle::CDV_VrimRegMarksSkyCutA3Circle(CDV_VrimCutter* cutter)
    : CDV_VrimRegMarksSkyCutCircle(cutter)
{
  m_nOffsetType = kVrimMarksInPageEdges;
}

void CDV_VrimRegMarksSkyCutA3Circle::SetDefaults()
{
  CDV_VrimRegMarksSkyCutCircle::SetDefaults();
  m_nOffsetType = kVrimMarksInPageEdges;
}
