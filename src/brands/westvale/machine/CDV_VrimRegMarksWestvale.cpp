/*
 * Builds the printed registration marks of three mark sets and keeps the job counter of the first.
 * BuildMarks runs in a fixed order: load the counter if needed, settle the marked area, take a job
 * number, lay out corners and codes for the page's orientation, then add segment marks. Two
 * numbers go on each page, and the KW device works out the second again for its second sheet. The
 * counter is one value shared by the whole program and is saved as soon as a number is taken. The
 * other two sets differ from each other only in scan mode and correction.
 */
#include "brands/westvale/internal/CDV_VrimRegMarksWestvale.h"

#include <cmath>
#include <cstdio>

#include "cutters/CDV_VrimCutter.h"
#include "document/CDV_VrimDocument.h"
#include "cutters/regmarks/CDV_VrimRegMarksHooks.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectDraw.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_LogFile.h"
#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_PrefsManager.h"
#include "foundation/CDV_VrimAppFolders.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "printcut/regmarks/CDV_VrimRegMarkBuildHelpers.h"
#include "printcut/regmarks/CDV_VrimRegMarkShapes.h"

namespace {

constexpr const char* kCounterFileName = "ArmsKWCutter.dat";
constexpr double kKWThickLow = 0.2, kKWThickHigh = 4.0;
constexpr double kBarHeightMm = 10.0;
constexpr double kNarrowMm = 2.0, kWideMm = 4.0;
// Two wide and four narrow elements, 2 * 4 + 4 * 2 = 16, the same for each digit, so AddNumberBars
// can place a group by its index alone.
constexpr double kDigitGroupMm = 16.0;
constexpr double kJobTextSize = 0.08;  // inches
constexpr double kSegmentBarMm = 20.0, kSegmentStemMm = 15.0, kCrossMm = 20.0;

// Wide elements of each digit's group (space, bar, space, bar, space, bar), one bit per element
// from the first.
constexpr unsigned kDigitWide[10] = {
    0b001100,  // 0: n n w w n n
    0b011000,  // 1: n w w n n n
    0b010100,  // 2: n w n w n n
    0b010010,  // 3: n w n n w n
    0b001010,  // 4: n n w n w n
    0b000110,  // 5: n n n w w n
    0b010001,  // 6: n w n n n w
    0b001001,  // 7: n n w n n w
    0b000101,  // 8: n n n w n w
    0b000011,  // 9: n n n n w w
};

uint64_t g_nJobCounter = 0;
bool g_bJobCounterLoaded = false;

void AddBar(CDV_VrimObject* shape, double left, double top, double right, double bottom)
{
  // Another kind of object is passed over silently. The bounds are renewed after each bar, since
  // the layouts measure the finished codes by their box.
  if (auto* s = dynamic_cast<CDV_VrimObjectShape*>(shape))
  {
    s->GetOwnPathList().AddRectangle(CDV_Box2d{left, top, right, bottom});
    s->RecomputeBoundsFromPaths();
  }
}

// Digits only, no overflow; false otherwise.
bool ParseCounter(const std::string& text, uint64_t& out)
{
  // 20 digits is the length of the largest 64-bit value, 18446744073709551615.
  if (text.empty() || text.size() > 20)
    return false;
  uint64_t value = 0;
  for (char c : text)
  {
    if (c < '0' || c > '9')
      return false;
    const uint64_t digit = static_cast<uint64_t>(c - '0');
    // Tested before multiplying, as unsigned overflow would wrap unseen: after 1844674407370955161
    // a 5 still fits, a 6 does not.
    if (value > (UINT64_MAX - digit) / 10)
      return false;
    value = value * 10 + digit;
  }
  out = value;
  return true;
}

void ReportCounterProblem(const std::string& message)
{
  WriteProgramLog(GetProgramLog(), "Job counter: %s\n", message.c_str());
}

// The page's objects to cut (the selected ones when the cutter cuts the selection only).
bool PageHasObjects(CDV_VrimPage* page, CDV_VrimCutter* cutter)
{
  std::vector<CDV_VrimObject*> objects;
  if (page && page->GetRoot())
    page->GetRoot()->CollectLeaves(objects, 1);
  if (RegMarksCutSelectionOnly(cutter))
    CDV_VrimRegMarksBase::DropUnselected(objects);
  return !objects.empty();
}

// Default, lowest, highest and current thickness all become 1.0 mm. The scan mode is 2 for the KW
// and LumaTip3 sets and 0 for Orvex3.
void SetFixedSensorValues(CDV_VrimRegMarksBase& marks, int64_t scanMode)
{
  marks.m_nMarkType = kVrimMarks4;
  marks.m_nScanMode = scanMode;
  marks.m_bProgramStartsScan = false;
  marks.m_dThickDefault = marks.m_dThickMin = marks.m_dThickMax = marks.m_dThick = 1.0;
}

}  // namespace

// ---------------------------------------------------------------- KW set

CDV_VrimRegMarks_AutoScanWestvaleKWCutter::CDV_VrimRegMarks_AutoScanWestvaleKWCutter(CDV_VrimCutter* cutter)
    : TDV_VrimSensorMarkSet<CDV_VrimRegMarks_AutoScan>(cutter)
{
  SetFixedSensorValues(*this, 2);
  m_dSizeDefault = 20.0;
  m_dOffsetDefault = 0.7874;
  m_dOffsetMin = 0.01;
  m_dOffsetMax = 10.0;
  m_bUseBarcode = true;
  m_nOffsetType = kVrimMarksInPageEdges;
}

void CDV_VrimRegMarks_AutoScanWestvaleKWCutter::SetDefaults()
{
  m_dThick = m_dThickDefault;
  m_dSize = m_dSizeDefault;
  // Worked out from the size in millimetres: 20 / 25.4 = 0.7874 inch, the same as
  // m_dOffsetDefault. The top margin is twice the others, 1.5748 inches or 40 mm.
  m_dOffset = m_dSizeDefault / kVrimMillimetresPerInch;
  m_dMarginLeft = 0.7874;
  m_dMarginRight = 0.7874;
  m_dMarginTop = 1.5748;
  m_dMarginBottom = 0.7874;
  m_nOffsetType = kVrimMarksInPageEdges;
}

bool CDV_VrimRegMarks_AutoScanWestvaleKWCutter::SetThick(double mm)
{
  // Uses limits of its own, because m_dThickMin and m_dThickMax are both held at 1.0 and would
  // admit nothing else.
  return StoreInRange(m_dThick, mm, kKWThickLow, kKWThickHigh);
}

void CDV_VrimRegMarks_AutoScanWestvaleKWCutter::ReadProjectAttributes(const CDV_XmlNode& element)
{
  CDV_XmlAttributeList attributes;
  CDV_XmlNode value;
  if (element.GetAttributes(attributes) && attributes.GetAttribute("ubc", value))
    m_bUseBarcode = value.GetBoolValue(m_bUseBarcode);
}

void CDV_VrimRegMarks_AutoScanWestvaleKWCutter::DrawOnMat(CDV_DrawContext* ctx)
{
  CDV_VrimRegMarksBase::DrawOnMat(ctx);
  DrawMarkContainers(ctx, {m_pLabelObject}, kVrimDrawFill);
}

void CDV_VrimRegMarks_AutoScanWestvaleKWCutter::DrawForPrint(CDV_DrawContext* ctx)
{
  CDV_VrimRegMarksBase::DrawForPrint(ctx);
  DrawMarkContainers(ctx, {m_pLabelObject}, kVrimPrintedMarkFlags | kVrimDrawStroke | kVrimDrawFill);
}

// ---------------------------------------------------------------- job counter

std::string CDV_VrimRegMarks_AutoScanWestvaleKWCutter::GetJobCounterPath()
{
  CDV_VrimAppFolders* folders = FindFolderPathsRecord(nullptr);
  if (!folders || folders->GetFolder(kDV_AppFolderData).IsEmpty())
    return std::string();
  CDV_Path file;
  if (!file.SetChildPath(kCounterFileName, folders->GetFolder(kDV_AppFolderData)))
    return std::string();
  return file.GetPathString();
}

uint64_t CDV_VrimRegMarks_AutoScanWestvaleKWCutter::GetJobCounter()
{
  return g_nJobCounter;
}
// Leaves the loaded flag alone: if it is still false, the next BuildMarks reads the file and a
// valid counter there replaces this value.
void CDV_VrimRegMarks_AutoScanWestvaleKWCutter::SetJobCounter(uint64_t value)
{
  g_nJobCounter = value;
}
bool CDV_VrimRegMarks_AutoScanWestvaleKWCutter::IsJobCounterLoaded()
{
  return g_bJobCounterLoaded;
}

void CDV_VrimRegMarks_AutoScanWestvaleKWCutter::ResetJobCounter()
{
  g_nJobCounter = 0;
  g_bJobCounterLoaded = false;
}

bool CDV_VrimRegMarks_AutoScanWestvaleKWCutter::LoadJobCounter()
{
  // Tells a missing file from an unreadable one. BuildMarks counts on from the value in memory in
  // the first case and refuses to build in the second.
  m_bCounterFileExisted = false;
  const std::string path = GetJobCounterPath();
  if (path.empty())
    return false;
  if (!CDV_Path(path).FileExists())
    return false;
  m_bCounterFileExisted = true;
  CDV_XmlReader reader;
  CDV_XmlNode root;
  if (!reader.OpenFile(path.c_str()) || !reader.GetRootElement(root))
  {
    m_strJobCounterError = "The job counter file \"" + path + "\" cannot be read.";
    return false;
  }
  CDV_XmlNodeList children;
  bool found = false, bad = false;
  uint64_t value = 0;
  if (root.GetChildren(children))
  {
    for (int i = 0; i < children.GetCount(); ++i)
    {
      CDV_XmlNode child, bc;
      CDV_XmlAttributeList attributes;
      std::string name;
      if (!children.GetItem(i, child) || !child.GetName(name) || name != "arms_prefs")
        continue;
      if (!child.GetAttributes(attributes) || !attributes.GetAttribute("bc", bc))
        continue;
      uint64_t parsed = 0;
      if (ParseCounter(bc.GetStdStringValue(), parsed))
      {
        value = parsed;
        found = true;
      }
      else
      {
        bad = true;
      }
    }
  }
  // One malformed entry spoils the whole file even beside a good one; with several good ones the
  // last counts.
  if (!found || bad)
  {
    m_strJobCounterError = "The job counter file \"" + path + "\" holds no valid counter.";
    return false;
  }
  // Stored only after the checks, so a failed load leaves the counter in memory untouched.
  g_nJobCounter = value;
  return true;
}

bool CDV_VrimRegMarks_AutoScanWestvaleKWCutter::SaveJobCounter()
{
  const std::string path = GetJobCounterPath();
  if (path.empty())
  {
    m_strJobCounterError = "The job counter cannot be saved: no data folder.";
    return false;
  }
  CDV_FileTypeInfo options;
  InitFileTypeInfo(options);
  CDV_XmlWriter writer;
  if (writer.Open(path.c_str(), options, true))
  {
    writer.WriteString("<arms_prefs bc=\"").WriteUInt64(g_nJobCounter).WriteString("\">\n</arms_prefs>");
    if (writer.Close())
      return true;
  }
  m_strJobCounterError = "The job counter file \"" + path + "\" cannot be saved.";
  return false;
}

// ---------------------------------------------------------------- bar code

void CDV_VrimRegMarks_AutoScanWestvaleKWCutter::AddNumberBars(int64_t number, CDV_VrimObject* shape, double x, double y)
{
  if (!shape)
    return;
  const double bottom = y + Mm(kBarHeightMm);
  // The start bars take 0 to 2 mm and 4 to 6 mm; six groups of 16 mm follow, so the code is 6 + 96
  // = 102 mm long.
  AddBar(shape, x, y, x + Mm(2), bottom);
  AddBar(shape, x + Mm(4), y, x + Mm(6), bottom);
  const uint64_t n = static_cast<uint64_t>(number);
  // Division and remainder pick the digits from the left: 1234567 gives 2, 3, 4, 5, 6, 7, and 195
  // gives 0, 0, 0, 1, 9, 5.
  const uint64_t divisors[6] = {100000, 10000, 1000, 100, 10, 1};
  for (int i = 0; i < 6; ++i)
    AddDigitBars(shape, static_cast<int>((n / divisors[i]) % 10), x + Mm(6 + kDigitGroupMm * i), y);
  CDV_Color black;
  black.SetFromRgbValue(0);
  shape->SetFillColor(black);
  shape->SetFillType(1);
  shape->SetStrokeType(0);
}

void CDV_VrimRegMarks_AutoScanWestvaleKWCutter::AddDigitBars(CDV_VrimObject* shape, int digit, double x, double y)
{
  // The cast turns a negative digit into a large number, so one comparison covers both ends of the
  // range.
  if (!shape || static_cast<unsigned>(digit) > 9)
    return;
  double position = x;
  // Even elements are spaces, odd ones bars, and both move the position on. Digit 1 (n w w n n n)
  // gives bars at 2 to 6, 10 to 12 and 14 to 16 mm, so a group ends with a bar.
  for (int element = 0; element < 6; ++element)
  {
    const bool wide = (kDigitWide[digit] >> (5 - element)) & 1u;
    const double width = Mm(wide ? kWideMm : kNarrowMm);
    if (element % 2 == 1)
      AddBar(shape, position, y, position + width, y + Mm(kBarHeightMm));
    position += width;
  }
}

CDV_VrimObject* CDV_VrimRegMarks_AutoScanWestvaleKWCutter::NewBarCode(int64_t number, double x, double y)
{
  CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
  AddNumberBars(number, shape, x, y);
  return shape;
}

// ---------------------------------------------------------------- layout

bool CDV_VrimRegMarks_AutoScanWestvaleKWCutter::BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page)
{
  m_strJobCounterError.clear();
  // Loading is tried on each build until it succeeds or no file is found. A refused build leaves
  // the loaded flag false, so a file that has become readable is picked up by the next one.
  if (!g_bJobCounterLoaded)
  {
    if (!LoadJobCounter() && m_bCounterFileExisted)
    {
      // Numbering again from the start would hand out numbers already printed.
      ReportCounterProblem(m_strJobCounterError);
      m_nBuildResult = 0;
      ClearMarks(0);
      return false;
    }
    g_bJobCounterLoaded = true;
  }
  TakePageSegments(page);
  CDV_VrimMarkedArea area;
  if (!BeginOwnBuild(document, page, 1, 0.0, &area))
    return false;
  const bool vertical = IsVerticalMarkDocument(document);
  if (!area.m_bFromPage && !(page && page->m_nRegMarkType == 1))
  {
    // Four margins instead of the one offset.
    const double m[4] = {vertical ? m_dMarginLeft : m_dMarginTop, vertical ? m_dMarginTop : m_dMarginRight,
                         vertical ? m_dMarginRight : m_dMarginBottom, vertical ? m_dMarginBottom : m_dMarginLeft};
    // The four values follow the rectangle's left, top, right and bottom sides, so on a page that
    // is not vertical the top margin lands on the left side. With a left edge at 5.0 and a margin
    // of 0.7874, the marks lie at 4.2126 outward and 5.7874 inward.
    const double sign = area.m_bInward ? -1.0 : 1.0;
    m_rcMarkedArea[0] = area.m_rcDesign[0] - sign * m[0];
    m_rcMarkedArea[1] = area.m_rcDesign[1] - sign * m[1];
    m_rcMarkedArea[2] = area.m_rcDesign[2] + sign * m[2];
    m_rcMarkedArea[3] = area.m_rcDesign[3] + sign * m[3];
  }
  StoreAreaCornersExpected();
  // A number is taken only while the set has none and there is something to cut; a rebuild keeps
  // the one it has.
  if (m_nBarcodeNumber == 0 && PageHasObjects(page, m_pCutter))
  {
    // Goes to one past the next multiple of 97: 0 gives 98, 98 gives 195, and 150 also gives 195.
    // Each number taken thus leaves 1 when divided by 97.
    g_nJobCounter = g_nJobCounter - (g_nJobCounter % 97) + 98;
    m_nBarcodeNumber = static_cast<int64_t>(g_nJobCounter);
    // A failed save is logged and kept in the error text, but the marks are still built.
    if (!SaveJobCounter())
      ReportCounterProblem(m_strJobCounterError);
  }
  const int64_t n1 = m_nBarcodeNumber;
  // The partner of a number taken above is the next one up, 196 for 195. With no number taken, n1
  // is 0 and n2 is 2.
  const int64_t n2 = n1 - (n1 % 97) + 2;
  double a[4];
  GetMarkedAreaUnits(a);
  if (vertical)
    BuildVerticalLayout(a, n1, n2);
  else
    BuildHorizontalLayout(a, n1, n2);
  AddSegmentMarks(a, document, page);
  return true;
}

void CDV_VrimRegMarks_AutoScanWestvaleKWCutter::BuildVerticalLayout(const double a[4], int64_t n1, int64_t n2)
{
  // The n2 codes go along the top edge and the n1 codes, turned half round, along the bottom edge.
  // The slots of m_pCodeObjects are the same in both layouts: 0 bars of n2, 1 bars of n1, 2 QR of
  // n2, 3 QR of n1. Coordinates grow to the right and down.
  const double L = a[0], T = a[1], R = a[2], B = a[3];
  const double w = Mm(m_dThick);
  m_pMarkTL = NewMarkLines({{{L, T + Mm(10.5)}, {L, T}, {L + Mm(35), T}, {L + Mm(35), T + Mm(5.5)}}}, w);
  CDV_VrimObject* qr2 = NewBlackJobQrCode(*this, n2, L + Mm(40), T - Mm(5));
  PlaceMarkObject(qr2, L + Mm(40), T - Mm(5));
  m_pCodeObjects[2] = qr2;
  CDV_VrimObject* bar2 = NewBarCode(n2, L + Mm(54.5), T - Mm(5));
  m_pCodeObjects[0] = bar2;
  m_pMarkTR = NewMarkLines({{{R - Mm(15), T}, {R, T}, {R, T + Mm(10.5)}}}, w);
  m_pMarkBR = NewMarkLines({{{R, B - Mm(10.5)}, {R, B}, {R - Mm(35), B}, {R - Mm(35), B - Mm(5.5)}}}, w);
  double qrWidth = 0.0, barWidth = 0.0;
  // The widths of the n2 codes also serve to set the n1 codes back from the right edge. Bar codes
  // are 102 mm wide whatever the number.
  GetMarkObjectBox(qr2, nullptr, nullptr, &qrWidth, nullptr);
  GetMarkObjectBox(bar2, nullptr, nullptr, &barWidth, nullptr);
  CDV_VrimObject* qr1 = NewBlackJobQrCode(*this, n1, L + Mm(40), T - Mm(5));
  TurnMarkObject(qr1, 180.0);
  PlaceMarkObject(qr1, R - Mm(39) - qrWidth, B - Mm(5));
  m_pCodeObjects[3] = qr1;
  CDV_VrimObject* bar1 = NewBarCode(n1, L + Mm(54.5), T - Mm(5));
  // Bars look the same upside down, so mirroring them left to right equals a half turn.
  bar1->FlipHorizontal(0, 0.0, 0.0);
  PlaceMarkObject(bar1, R - Mm(55) - barWidth, B - Mm(5));
  m_pCodeObjects[1] = bar1;
  // A triangle outside the bottom edge, its tip 7 mm out and its base 3.5 mm out, so it points
  // away from the area. It stands 7.5 mm past the end of the bars, which reach R - 157 mm.
  m_pExtraShape =
      NewMarkPolygon({{R - Mm(166.5), B + Mm(7)}, {R - Mm(164.5), B + Mm(3.5)}, {R - Mm(168.5), B + Mm(3.5)}}, 0);
  m_pMarkBL = NewMarkLines({{{L, B - Mm(10.5)}, {L, B}, {L + Mm(15), B}}}, w);
  double bl = 0, bt = 0, bw = 0, bh = 0;
  GetMarkObjectBox(m_pMarkBL, &bl, &bt, &bw, &bh);
  m_pLabelObject = NewJobNumberText(FormatCLocale("%06lld", static_cast<long long>(n1)).substr(0, 6), kJobTextSize);
  PlaceMarkObject(m_pLabelObject, bl + bw + Mm(5), bt + bh + Mm(6));
}

void CDV_VrimRegMarks_AutoScanWestvaleKWCutter::BuildHorizontalLayout(const double a[4], int64_t n1, int64_t n2)
{
  // Here the n1 codes go along the right edge and the n2 codes along the left. Each is turned
  // before it is placed, because a quarter turn swaps the width and height of its box.
  const double L = a[0], T = a[1], R = a[2], B = a[3];
  const double w = Mm(m_dThick);
  m_pMarkTL = NewMarkLines({{{L + Mm(10), T}, {L, T}, {L, T + Mm(15)}}}, w);
  m_pMarkTR = NewMarkLines({{{R - Mm(10), T}, {R, T}, {R, T + Mm(35)}, {R - Mm(5.5), T + Mm(35)}}}, w);
  CDV_VrimObject* qr1 = NewBlackJobQrCode(*this, n1, R - Mm(5), T + Mm(40));
  TurnMarkObject(qr1, -90.0);
  PlaceMarkObject(qr1, R - Mm(5), T + Mm(40));
  m_pCodeObjects[3] = qr1;
  CDV_VrimObject* bar1 = NewBarCode(n1, R - Mm(5), T + Mm(55.5));
  TurnMarkObject(bar1, -90.0);
  PlaceMarkObject(bar1, R - Mm(5), T + Mm(55.5));
  m_pCodeObjects[1] = bar1;
  m_pExtraShape =
      NewMarkPolygon({{R + Mm(7), T + Mm(166.5)}, {R + Mm(3.5), T + Mm(164.5)}, {R + Mm(3.5), T + Mm(168.5)}}, 0);
  m_pMarkBR = NewMarkLines({{{R, B - Mm(15.5)}, {R, B}, {R - Mm(10.5), B}}}, w);
  m_pLabelObject = NewJobNumberText(FormatCLocale("%06lld", static_cast<long long>(n1)).substr(0, 6), kJobTextSize);
  if (m_pLabelObject)
  {
    TurnMarkObject(m_pLabelObject, 90.0);
    double ml = 0, mt = 0, tw = 0;
    GetMarkObjectBox(m_pMarkBR, &ml, &mt, nullptr, nullptr);
    GetMarkObjectBox(m_pLabelObject, nullptr, nullptr, &tw, nullptr);
    PlaceMarkObject(m_pLabelObject, ml + tw + Mm(12), mt - Mm(12));
  }
  m_pMarkBL = NewMarkLines({{{L + Mm(10.5), B}, {L, B}, {L, B - Mm(35)}, {L + Mm(5.5), B - Mm(35)}}}, w);
  CDV_VrimObject* bar2 = NewBarCode(n2, L - Mm(5), B - Mm(156.5));
  TurnMarkObject(bar2, 90.0);
  PlaceMarkObject(bar2, L - Mm(5), B - Mm(156.5));
  m_pCodeObjects[0] = bar2;
  double barHeight = 0.0;
  // After the quarter turn the box height is the bar code's length, 102 mm. The bars run from B -
  // 156.5 to B - 54.5, and 4.5 mm further the QR code starts at B - 50.
  GetMarkObjectBox(bar2, nullptr, nullptr, nullptr, &barHeight);
  CDV_VrimObject* qr2 = NewBlackJobQrCode(*this, n2, L - Mm(5), B - Mm(156.5));
  TurnMarkObject(qr2, 90.0);
  PlaceMarkObject(qr2, L - Mm(5), B - Mm(156.5) + barHeight + Mm(4.5));
  m_pCodeObjects[2] = qr2;
}

// ---------------------------------------------------------------- segment marks

CDV_VrimObject* CDV_VrimRegMarks_AutoScanWestvaleKWCutter::NewSegmentT(double x, double y, bool alongX,
                                                                       double inward) const
{
  // Callers pass 1.0 from the left and top edges and -1.0 from the right and bottom ones, so the
  // stem leads into the area.
  const double half = Mm(kSegmentBarMm) / 2.0, stem = Mm(kSegmentStemMm) * inward;
  if (alongX)
    return NewMarkLines({{{x - half, y}, {x + half, y}}, {{x, y}, {x, y + stem}}}, Mm(m_dThick));
  return NewMarkLines({{{x, y - half}, {x, y + half}}, {{x, y}, {x + stem, y}}}, Mm(m_dThick));
}

void CDV_VrimRegMarks_AutoScanWestvaleKWCutter::AddSegmentMarks(const double area[4], CDV_VrimDocument* document,
                                                                CDV_VrimPage* page)
{
  // The two calls never fill the same list: on a vertical page the Y steps go to the Y lists and
  // the X steps to the X lists, on another page the other way round.
  BuildSegmentMarks(area, document, page);
  PrepareSegmentMarks(area, document, page);
}

void CDV_VrimRegMarks_AutoScanWestvaleKWCutter::PrepareSegmentMarks(const double area[4], CDV_VrimDocument* document,
                                                                    CDV_VrimPage*)
{
  if (!m_bUseSegmentsX || m_dSegmentX == 0.0)
    return;
  const double L = area[0], T = area[1], R = area[2], B = area[3];
  const bool vertical = IsVerticalMarkDocument(document);
  // Vertical: along the top and bottom edges; else along the left and right edges.
  const double extent = vertical ? R - L : B - T;
  const int64_t n = CountSegmentSteps(extent, Mm(m_dSegmentX));
  if (n <= 1)
    return;
  // The edge is cut into equal parts, so the real spacing may differ from m_dSegmentX. With 900 mm
  // and n of 3 the marks stand at 300 and 600; the ends are left to the corner marks.
  double d = extent / static_cast<double>(n);
  double start = vertical ? L : T;
  // Counting from the bottom gives the same places in reverse order, 600 before 300, and so sets
  // the order of the lists.
  if (!vertical && m_pCutter && m_pCutter->GetOriginKind() == 3)
  {
    start = B;
    d = -d;
  }
  const double otherStart = vertical ? T : L;
  const double otherExtent = vertical ? B - T : R - L;
  // Zero without Y segments, so the inner loop is skipped. With n of 3 and m of 2 the loops add 2
  // crosses, one for each inner crossing.
  const int64_t m = (m_bUseSegmentsY && m_dSegmentY > 0.0) ? CountSegmentSteps(otherExtent, Mm(m_dSegmentY)) : 0;
  const double half = Mm(kCrossMm) / 2.0;
  for (int64_t i = 1; i < n; ++i)
  {
    const double p = start + static_cast<double>(i) * d;
    if (vertical)
    {
      m_vSegmentMarksX1.push_back(NewSegmentT(p, T, true, 1.0));
      m_vSegmentPointsX1.push_back({p, T});
      m_vSegmentMarksX2.push_back(NewSegmentT(p, B, true, -1.0));
      m_vSegmentPointsX2.push_back({p, B});
    }
    else
    {
      m_vSegmentMarksY1.push_back(NewSegmentT(L, p, false, 1.0));
      m_vSegmentPointsY1.push_back({L, p});
      m_vSegmentMarksY2.push_back(NewSegmentT(R, p, false, -1.0));
      m_vSegmentPointsY2.push_back({R, p});
    }
    for (int64_t j = 1; j < m; ++j)
    {
      const double q = otherStart + static_cast<double>(j) * otherExtent / static_cast<double>(m);
      const double cx = vertical ? p : q, cy = vertical ? q : p;
      m_vExtraObjects.push_back(
          NewMarkLines({{{cx - half, cy}, {cx + half, cy}}, {{cx, cy - half}, {cx, cy + half}}}, Mm(m_dThick)));
    }
  }
}

void CDV_VrimRegMarks_AutoScanWestvaleKWCutter::BuildSegmentMarks(const double area[4], CDV_VrimDocument* document,
                                                                  CDV_VrimPage*)
{
  if (!m_bUseSegmentsY || m_dSegmentY == 0.0)
    return;
  const double L = area[0], T = area[1], R = area[2], B = area[3];
  const bool vertical = IsVerticalMarkDocument(document);
  // Vertical: along the left and right edges; else along the top and bottom edges.
  const double extent = vertical ? B - T : R - L;
  const int64_t n = CountSegmentSteps(extent, Mm(m_dSegmentY));
  // Unlike the X steps, a single part goes on: no mark is drawn, but m_dSegmentStep is still
  // stored, before d can change sign.
  if (n < 1)
    return;
  double d = extent / static_cast<double>(n);
  m_dSegmentStep = MarkUnitsToMillimetres(d);
  double start = vertical ? T : L;
  if (m_pCutter && m_pCutter->GetOriginKind() == 3)
  {
    start = vertical ? B : R;
    d = -d;
  }
  for (int64_t i = 1; i < n; ++i)
  {
    const double p = start + static_cast<double>(i) * d;
    if (vertical)
    {
      m_vSegmentMarksY1.push_back(NewSegmentT(L, p, false, 1.0));
      m_vSegmentPointsY1.push_back({L, p});
      m_vSegmentMarksY2.push_back(NewSegmentT(R, p, false, -1.0));
      m_vSegmentPointsY2.push_back({R, p});
    }
    else
    {
      m_vSegmentMarksX1.push_back(NewSegmentT(p, T, true, 1.0));
      m_vSegmentPointsX1.push_back({p, T});
      m_vSegmentMarksX2.push_back(NewSegmentT(p, B, true, -1.0));
      m_vSegmentPointsX2.push_back({p, B});
    }
  }
}

// ---------------------------------------------------------------- Orvex3 and LumaTip3

CDV_VrimRegMarks_AutoScanOrvex3::CDV_VrimRegMarks_AutoScanOrvex3(CDV_VrimCutter* cutter)
    : TDV_VrimSensorMarkSet<CDV_VrimRegMarks_AutoScan>(cutter)
{
  SetFixedSensorValues(*this, 0);
}

void CDV_VrimRegMarks_AutoScanOrvex3::ComputeCorrection(CDV_VrimDocument*)
{
  // A failure leaves a text behind and a later success clears it, so the error text tells the
  // state of the last try.
  if (StoreDiagonalFourMarkCorrection(m_ptExpected, m_ptMeasured))
    m_strCorrectionError.clear();
  else
    m_strCorrectionError = "marks could not be used";
}

CDV_VrimRegMarks_AutoScanLumaTip3::CDV_VrimRegMarks_AutoScanLumaTip3(CDV_VrimCutter* cutter)
    : TDV_VrimSensorMarkSet<CDV_VrimRegMarks_AutoScan>(cutter)
{
  // Keeps the inherited correction; apart from that and the scan mode it is set up as the Orvex3
  // set.
  SetFixedSensorValues(*this, 2);
}
