// The registration-mark set of a cutter sub-model.
//
// A set keeps the user's mark settings (layout, size, line thickness, distance from the design,
// where the marks go, segment marks, job code, sensor sensitivity), builds the printable mark
// objects of a page, draws them on the mat, on paper and into exported files, and keeps the
// mark positions the program expects and the cutter measured. The cutter-settings record owns
// its set; the record gets it from the registry of the mark-set classes
// (CDV_VrimRegMarksClasses.h), which the print-and-cut library fills at start-up.
//
// Units: mark objects are in the document's internal units (GetUnitsPerInch() per inch); the
// marked area, offset and margins are inches; mark size, line thickness and segment steps are
// millimetres; expected and measured positions are cutter device units.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"
#include "foundation/CDV_String.h"

class CDV_DrawContext;
class CDV_PrefsManager;
class CDV_VrimCutter;
class CDV_VrimDocument;
class CDV_VrimObject;
class CDV_VrimPage;
class CDV_XmlNode;
class CDV_XmlWriter;

// Mark layouts (m_nMarkType).
enum : int32_t
{
  kVrimMarks2 = 0,
  kVrimMarks3t = 1,
  kVrimMarks3b = 2,
  kVrimMarks4 = 3,
  kVrimMarks1tl = 4,
  kVrimMarks1tr = 5,
  kVrimMarks1bl = 6,
  kVrimMarks1br = 7,
  kVrimMarksPaper = 8,
  kVrimMarks2tl = 9,
  kVrimMarks2bl = 10,
  kVrimMarks3ta = 11,
  kVrimMarksOpos = 12,
  kVrimMarks3tbr = 13,
  kVrimMarks3bbr = 14,
  kVrimMarks4c = 15,
};

// Where the marks go (m_nOffsetType).
enum : int32_t
{
  kVrimMarksAroundDesign = 0,
  kVrimMarksInPrintableArea = 1,
  kVrimMarksInPageEdges = 2,
};

// The stored text of a mark layout ("2", "3t", … "4c"); every layout 0 to 15 has one. Null
// outside that range.
const char* GetRegMarkTypeName(int32_t type);
// The layout of a stored text; false for an unknown text. A plain number 0 to 15 is accepted
// too, so that files written with a numeric fallback read back.
bool RegMarkTypeFromName(const char* text, int32_t& type);

// How a set decides its marked area (the standard rule when default-constructed).
struct CDV_VrimMarkedAreaRule
{
  // Printable area of offset type 1: 0 the paper less its margins, turned on horizontal
  // documents; 1 the same with the margins taken as the auto-scan set takes them; 2 the
  // whole paper.
  int m_nPrintable = 0;
  // Added to the offset (inches) for pads that point outwards, or for every pad.
  double m_dExtraPad = 0.0;
  bool m_bExtraPadAlways = false;
};

// The marked area before and after the pads (inches; left, top, right, bottom).
struct CDV_VrimMarkedArea
{
  double m_rcDesign[4] = {0, 0, 0, 0};
  double m_dPad[4] = {0, 0, 0, 0};
  bool m_bInward = false;
  bool m_bFromPage = false;  // the page's stored positions
  bool m_bVertical = true;
};

// The values of a mark set that are copied with it (settings snapshots copy these, never the
// built mark objects).
struct CDV_VrimRegMarkValues
{
  int32_t m_nMarkType = 0;
  int32_t m_nReserved = 0;
  CDV_VrimCutter* m_pCutter = nullptr;  // not owned
  CDV_VrimCutPoint m_ptExpected[4];     // TL, TR, BL, BR; device units
  CDV_VrimCutPoint m_ptMeasured[4];     // TL, TR, BL, BR; device units
  // Units per inch (x, y) the expected positions were recorded in; 0 until a build stores them.
  double m_dExpectedUnitsX = 0.0;
  double m_dExpectedUnitsY = 0.0;
  double m_dThick = 0.25;
  double m_dSize = 20.0;
  double m_dOffset = 0.25;
  double m_dThickMin = 0.1, m_dThickMax = 5.0;
  double m_dSizeMin = 2.0, m_dSizeMax = 100.0;
  double m_dOffsetMin = 0.01, m_dOffsetMax = 10.0;
  double m_dThickDefault = 0.25, m_dSizeDefault = 20.0, m_dOffsetDefault = 0.25;
  double m_dSegmentXDefault = 500.0, m_dSegmentYDefault = 500.0;
  double m_dMarginLeft = 0.625, m_dMarginRight = 0.625, m_dMarginTop = 0.625, m_dMarginBottom = 0.625;
  // Spare values of the subclasses; [1] and [2] are a label offset of the top-right mark on the mat.
  double m_dSpare[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  bool m_bSegmentSections = false;
  bool m_bUseSegmentsX = false;
  bool m_bUseSegmentsY = false;
  double m_dSegmentX = 500.0;
  double m_dSegmentY = 500.0;
  double m_dSegmentStepX = 0.0;
  double m_dSegmentStep = 0.0;
  uint8_t m_nDefaultsByte = 0;
  int64_t m_nDefaultsValue1 = 1;
  int64_t m_nDefaultsValue2 = 1;
  bool m_bMarksFromPage = false;
  bool m_bPageUseSegmentsX = false;
  bool m_bPageUseSegmentsY = false;
  double m_dPageSegmentX = 0.0;
  double m_dPageSegmentY = 0.0;
  int64_t m_nBarcodeNumber = 0;
  CDV_String m_strBarcodeText;
  bool m_bUseBarcode = false;
  bool m_bRebuildMarks = true;
  double m_dBarcodeAreaX = 0.0;
  double m_dBarcodeAreaY = 0.0;
  int64_t m_nSensitivity = 19;
  double m_rcMarkedArea[4] = {0, 0, 0, 0};  // left, top, right, bottom (inches)
  int32_t m_nOffsetType = 0;
  int32_t m_nBarcodeKind = 0;
  bool m_bShow = false;
  int64_t m_nScanMode = 0;
  bool m_bProgramStartsScan = true;
  bool m_bNameMarks = true;
  bool m_bDirectionArrow = true;
  int64_t m_nBuildResult = 0;
  int64_t m_nFieldVisibility = 31;
  uint8_t m_nChanged = 0;
};

class CDV_VrimRegMarksBase : public CDV_VrimRegMarkValues
{
public:
  explicit CDV_VrimRegMarksBase(CDV_VrimCutter* cutter = nullptr);
  // A copy takes the values, not the built marks (it starts without marks).
  CDV_VrimRegMarksBase(const CDV_VrimRegMarksBase& other);
  // Takes the other's values and keeps the own marks.
  CDV_VrimRegMarksBase& operator=(const CDV_VrimRegMarksBase& other);
  virtual ~CDV_VrimRegMarksBase();

  virtual void SetDefaults();
  // Builds the marks of the page; the base builds nothing and answers false.
  virtual bool BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page);
  virtual void AddNumberBars(int64_t number, CDV_VrimObject* shape, double x, double y);
  virtual void AddDigitBars(CDV_VrimObject* shape, int digit, double x, double y);
  // The job number as a QR code ("%06d") of 0.3937 inch square at (x, y) in internal units;
  // the caller owns it. Null when no code can be made (no hook installed).
  virtual CDV_VrimObject* MakeJobQrCode(int64_t number, double x, double y);
  virtual void DrawOnMat(CDV_DrawContext* ctx);
  virtual void DrawForExport(CDV_DrawContext* ctx);
  virtual void DrawForPrint(CDV_DrawContext* ctx);
  virtual void DrawOutsideTicks(CDV_DrawContext* ctx, CDV_VrimDocument* document);
  virtual bool IsShown() { return m_bShow; }
  virtual void SetShown(bool show) { m_bShow = show; }
  // Turns the measured positions into the print-and-cut correction; the base computes nothing.
  virtual void ComputeCorrection(CDV_VrimDocument* document);
  // True when every built corner mark lies inside the rectangle (inches).
  virtual bool FitsInRect(double left, double top, double right, double bottom);
  virtual bool SetOffset(double inches);
  virtual bool SetSize(double mm);
  virtual bool SetThick(double mm);
  virtual void SetSegmentSections(bool value) { m_bSegmentSections = value; }
  virtual bool GetSegmentSections() { return m_bSegmentSections; }
  virtual bool UsesSegmentsX() const { return m_bUseSegmentsX; }
  virtual void SetUseSegmentsX(bool value) { m_bUseSegmentsX = value; }
  virtual bool UsesSegmentsY() const { return m_bUseSegmentsY; }
  virtual void SetUseSegmentsY(bool value) { m_bUseSegmentsY = value; }
  virtual bool SetSegmentX(double mm);
  virtual bool SetSegmentY(double mm);
  virtual int32_t GetBarcodeKind() { return m_nBarcodeKind; }
  virtual void SetBarcodeKind(int32_t kind) { m_nBarcodeKind = kind; }
  virtual bool UsesBarcode() const { return m_bUseBarcode; }
  virtual void SetUseBarcode(bool value) { m_bUseBarcode = value; }
  virtual void SetBarcodeNumber(int64_t value) { m_nBarcodeNumber = value; }
  virtual int64_t GetBarcodeNumber() const { return m_nBarcodeNumber; }
  virtual bool SetBarcodeText(const CDV_String& text);
  virtual const CDV_String& GetBarcodeText() const { return m_strBarcodeText; }
  virtual double GetMarginLeft() { return m_dMarginLeft; }
  virtual double GetMarginRight() { return m_dMarginRight; }
  virtual double GetMarginTop() { return m_dMarginTop; }
  virtual double GetMarginBottom() { return m_dMarginBottom; }
  virtual bool SetMarginLeft(double inches);
  virtual bool SetMarginRight(double inches);
  virtual bool SetMarginTop(double inches);
  virtual bool SetMarginBottom(double inches);
  virtual void SetMarkType(int32_t type) { m_nMarkType = type; }
  virtual void WritePrefs(const char* prefix, CDV_PrefsManager& prefs);
  // Reads the keys WritePrefs writes; values outside the set's ranges are brought into them.
  virtual void ReadPrefs(const char* prefix, CDV_PrefsManager& prefs);
  // ty="…" mg="…" … bc="<number> with the last quote left to the caller.
  virtual void WriteProjectAttributes(CDV_XmlWriter& writer);
  // The project's copy of the mark settings never changes the cutter's settings: nothing is read.
  virtual void ReadProjectAttributes(const CDV_XmlNode& element);
  virtual void GetMeasuredTL(double* x, double* y) { GetPoint(m_ptMeasured[kTL], x, y); }
  virtual void SetMeasuredTL(double x, double y) { m_ptMeasured[kTL] = {x, y}; }
  virtual void GetMeasuredTR(double* x, double* y) { GetPoint(m_ptMeasured[kTR], x, y); }
  virtual void SetMeasuredTR(double x, double y) { m_ptMeasured[kTR] = {x, y}; }
  virtual void GetMeasuredBR(double* x, double* y) { GetPoint(m_ptMeasured[kBR], x, y); }
  virtual void SetMeasuredBR(double x, double y) { m_ptMeasured[kBR] = {x, y}; }
  virtual void GetMeasuredBL(double* x, double* y) { GetPoint(m_ptMeasured[kBL], x, y); }
  virtual void SetMeasuredBL(double x, double y) { m_ptMeasured[kBL] = {x, y}; }
  virtual void SetOffsetType(int32_t type) { m_nOffsetType = type; }
  virtual bool SetSensitivity(int64_t value);
  virtual void SetScanMode(int64_t mode) { m_nScanMode = mode; }
  // Deletes the built marks; flag bit 0 keeps the first, second, fifth and sixth code objects.
  virtual void ClearMarks(int flags);

  // ---- Plain accessors ----
  int32_t GetMarkType() const { return m_nMarkType; }
  // ---- automatic print-and-cut: set while the automatic print-and-cut dialog runs a job
  bool IsAutoPrintCutActive() const { return m_bAutoPrintCutActive; }
  void SetAutoPrintCutActive(bool active) { m_bAutoPrintCutActive = active; }
  bool m_bAutoPrintCutActive = false;
  int32_t GetOffsetType() const { return m_nOffsetType; }
  double GetOffset() const { return m_dOffset; }
  double GetSize() const { return m_dSize; }
  double GetThick() const { return m_dThick; }
  int64_t GetSensitivity() const { return m_nSensitivity; }
  int64_t GetScanMode() const { return m_nScanMode; }
  double GetSegmentX() const { return m_dSegmentX; }
  double GetSegmentY() const { return m_dSegmentY; }
  int64_t GetSegmentCountX() const { return static_cast<int64_t>(m_vSegmentMarksX1.size()) + 1; }
  int64_t GetSegmentCountY() const { return static_cast<int64_t>(m_vSegmentMarksY1.size()) + 1; }
  void SetRebuildMarks(bool value) { m_bRebuildMarks = value; }
  bool GetRebuildMarks() const { return m_bRebuildMarks; }
  // left, top, right, bottom in inches.
  void GetMarkedArea(double area[4]) const;
  void SetBarcodeArea(double x, double y)
  {
    m_dBarcodeAreaX = x;
    m_dBarcodeAreaY = y;
  }
  // Removes every object that is not selected from the list.
  static void DropUnselected(std::vector<CDV_VrimObject*>& objects);
  CDV_VrimCutter* GetCutter() const { return m_pCutter; }
  void SetChanged(uint8_t changed) { m_nChanged = changed; }
  uint8_t GetChanged() const { return m_nChanged; }
  const CDV_VrimCutPoint& GetExpected(int corner) const { return m_ptExpected[corner]; }
  const CDV_VrimCutPoint& GetMeasured(int corner) const { return m_ptMeasured[corner]; }
  // Units per inch of the expected positions (the cutter's when no build recorded them).
  void GetExpectedUnits(double* x, double* y) const;

  // ---- Names the settings record and older callers use ----
  void SetThickness(double mm) { SetThick(mm); }
  double GetThickness() const { return m_dThick; }
  void SetMargin(double inches) { SetOffset(inches); }
  double GetMargin() const { return m_dOffset; }
  void SetUsesSegmentsX(bool value) { SetUseSegmentsX(value); }
  void SetUsesSegmentsY(bool value) { SetUseSegmentsY(value); }
  void SetSegmentScan(bool value) { SetSegmentSections(value); }
  bool IsSegmentScan() const { return m_bSegmentSections; }
  void SetUsesBarcode(bool value) { SetUseBarcode(value); }
  void SetBarcodeText(const char* text) { SetBarcodeText(CDV_String(text ? text : "")); }
  void SetScanKind(int32_t value) { SetScanMode(value); }
  int32_t GetScanKind() const { return static_cast<int32_t>(m_nScanMode); }
  void SetShow(bool show) { SetShown(show); }
  // Marks numbered 1 to 4 (TL, TR, BL, BR) as the devices address them; device units.
  void SetExpectedMark(int index, double x, double y)
  {
    if (index >= 1 && index <= 4)
      m_ptExpected[index - 1] = {x, y};
  }
  CDV_VrimCutPoint GetExpectedMark(int index) const
  {
    return index >= 1 && index <= 4 ? m_ptExpected[index - 1] : CDV_VrimCutPoint();
  }
  // left, top, right, bottom in inches.
  void SetMarkedArea(double left, double top, double right, double bottom)
  {
    m_rcMarkedArea[0] = left, m_rcMarkedArea[1] = top, m_rcMarkedArea[2] = right, m_rcMarkedArea[3] = bottom;
  }
  void GetMarkedArea(double& left, double& top, double& right, double& bottom) const
  {
    left = m_rcMarkedArea[0], top = m_rcMarkedArea[1], right = m_rcMarkedArea[2], bottom = m_rcMarkedArea[3];
  }

  // Corner indexes of the expected and measured positions.
  static constexpr int kTL = 0, kTR = 1, kBL = 2, kBR = 3;

  // Vzk i-Drell: the set is laid out as the fixed calibration sheet.
  bool m_bCalibrationSheet = false;

  // ---- Built marks (owned) ----
  CDV_VrimObject* m_pMarkTL = nullptr;
  CDV_VrimObject* m_pMarkTR = nullptr;
  CDV_VrimObject* m_pMarkBL = nullptr;
  CDV_VrimObject* m_pMarkBR = nullptr;
  CDV_VrimObject* m_pCodeObjects[6] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  CDV_VrimObject* m_pLabelObject = nullptr;
  CDV_VrimObject* m_pExtraShape = nullptr;
  std::vector<CDV_VrimObject*> m_vSegmentMarksX1, m_vSegmentMarksX2;
  std::vector<CDV_VrimObject*> m_vSegmentMarksY1, m_vSegmentMarksY2;
  std::vector<CDV_VrimObject*> m_vExtraObjects;
  std::vector<CDV_VrimCutPoint> m_vSegmentPointsX1, m_vSegmentPointsX2;
  std::vector<CDV_VrimCutPoint> m_vSegmentPointsY1, m_vSegmentPointsY2;

  // The message of the last correction that could not be made ("marks could not be used"), or
  // empty.
  const std::string& GetCorrectionError() const { return m_strCorrectionError; }

protected:
  // The first steps of the standard build: fills m_rcMarkedArea and answers the corner points
  // TL, TR, BL, BR in internal units; false when there is nothing to mark (no objects around
  // which to place marks). `fromPage` tells whether the page's stored positions were used.
  bool ComputeMarkedArea(CDV_VrimDocument* document, CDV_VrimPage* page, CDV_VrimCutPoint corners[4],
                         bool* fromPage = nullptr);
  bool ComputeMarkedArea(CDV_VrimDocument* document, CDV_VrimPage* page, const CDV_VrimMarkedAreaRule& rule,
                         CDV_VrimMarkedArea& area, CDV_VrimCutPoint corners[4]);
  // Stores the expected position of a corner from a point in internal units (device units of
  // the cutter, without the print-and-cut correction) and the units it was recorded in.
  void StoreExpected(int corner, double x, double y);
  // Turns expected and measured positions into the stored correction: three marks of the
  // `present` corners (kVrimCorner… bits) or all four. When the marks cannot be used the
  // store is reset to the identity, GetCorrectionError() says so and the answer is false.
  bool ApplyMarkCorrection(unsigned present, bool fourMarks);
  // Draws the name of a corner mark beside it (the mat and print label positions).
  void DrawMarkName(CDV_DrawContext* ctx, CDV_VrimObject* mark, int corner, bool withLabelOffset);

  // The four corners of m_rcMarkedArea in internal units (TL, TR, BL, BR).
  void GetMarkedAreaCorners(CDV_VrimCutPoint corners[4]) const;
  // Defaults and accepted ranges of line thickness and mark size (mm); the current values
  // take the defaults.
  void SetThickAndSizeLimits(double thickDefault, double thickMin, double thickMax, double sizeDefault, double sizeMin,
                             double sizeMax);

  // Brand corrections: the expected and measured positions in inches (each in the units it was
  // recorded in), and the store set from a computed transform, or reset to the identity with
  // GetCorrectionError() set when it was not computed or is not usable; answers which.
  void GetMarkPositionsInInches(CDV_VrimCutPoint expected[4], CDV_VrimCutPoint measured[4]) const;
  bool StoreCorrectionIfUsable(bool computed, const CDV_VrimCutPlacementTransform& t);

  std::string m_strCorrectionError;

  static void GetPoint(const CDV_VrimCutPoint& p, double* x, double* y)
  {
    if (x)
      *x = p.x;
    if (y)
      *y = p.y;
  }
  // Stores a range-checked value; false (value kept) outside [low, high].
  static bool StoreInRange(double& field, double value, double low, double high);
};
