// The mark sets of the Westvale sensor cutters. The KW set prints its own asymmetric corner
// marks, the job number as bar codes of its own, QR codes and text, an arrow and T-shaped segment
// marks with crosses inside the area; it numbers jobs from a counter kept in "ArmsKWCutter.dat"
// in the data folder. The Orvex3 and LumaTip3 sets print the auto-scan marks at 1 mm; the Orvex3
// set corrects from all four marks.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "printcut/regmarks/CDV_VrimRegMarks.h"
#include "printcut/regmarks/CDV_VrimSensorMarkSet.h"

class CDV_VrimRegMarks_AutoScanWestvaleKWCutter : public TDV_VrimSensorMarkSet<CDV_VrimRegMarks_AutoScan>
{
public:
  explicit CDV_VrimRegMarks_AutoScanWestvaleKWCutter(CDV_VrimCutter* cutter = nullptr);

  void SetDefaults() override;
  // Fails (no marks, GetJobCounterError() says why) when the counter file is there but cannot
  // be read, so that no job number is handed out twice.
  bool BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page) override;
  // Start bars and six digit groups (the last six digits), 10 mm high, 102 mm long; x, y in
  // internal units.
  void AddNumberBars(int64_t number, CDV_VrimObject* shape, double x, double y) override;
  void AddDigitBars(CDV_VrimObject* shape, int digit, double x, double y) override;
  // Accepts 0.2 to 4.0 mm (until the next ReadPrefs).
  bool SetThick(double mm) override;
  // The base drawing and the job number text.
  void DrawOnMat(CDV_DrawContext* ctx) override;
  void DrawForPrint(CDV_DrawContext* ctx) override;
  // Takes the bar-code flag ("ubc"), nothing else.
  void ReadProjectAttributes(const CDV_XmlNode& element) override;

  void AddSegmentMarks(const double area[4], CDV_VrimDocument* document, CDV_VrimPage* page) override;
  void PrepareSegmentMarks(const double area[4], CDV_VrimDocument* document, CDV_VrimPage* page) override;
  void BuildSegmentMarks(const double area[4], CDV_VrimDocument* document, CDV_VrimPage* page) override;

  // Reads the counter from the file; false when the file is missing or cannot be read (the
  // counter then keeps its value; GetJobCounterError() is set for a file that is there but
  // unreadable or holds no counter).
  virtual bool LoadJobCounter();
  // Writes the counter to the file (a temporary file renamed into place); false, with
  // GetJobCounterError() set, when it cannot be written.
  virtual bool SaveJobCounter();

  // The counter file's path in the data folder (empty when no data folder is known).
  static std::string GetJobCounterPath();
  // The program-wide counter and its loaded flag (tests reset them).
  static uint64_t GetJobCounter();
  static void SetJobCounter(uint64_t value);
  static bool IsJobCounterLoaded();
  static void ResetJobCounter();

  // Why the last build could not read or save the counter; empty when it could.
  const std::string& GetJobCounterError() const { return m_strJobCounterError; }

private:
  // One T mark on an edge: a 20 mm bar along the edge centred on the point and a 15 mm stem
  // into the area (`inward` is the stem's direction).
  CDV_VrimObject* NewSegmentT(double x, double y, bool alongX, double inward) const;
  void BuildVerticalLayout(const double a[4], int64_t n1, int64_t n2);
  void BuildHorizontalLayout(const double a[4], int64_t n1, int64_t n2);
  CDV_VrimObject* NewBarCode(int64_t number, double x, double y);

  std::string m_strJobCounterError;
  bool m_bCounterFileExisted = false;
};

class CDV_VrimRegMarks_AutoScanOrvex3 : public TDV_VrimSensorMarkSet<CDV_VrimRegMarks_AutoScan>
{
public:
  explicit CDV_VrimRegMarks_AutoScanOrvex3(CDV_VrimCutter* cutter = nullptr);

  // All four marks: scales of the top and right edges, offset of the diagonals' crossings,
  // mean turn of the top and bottom edges, and the four-mark points.
  void ComputeCorrection(CDV_VrimDocument* document) override;
};

class CDV_VrimRegMarks_AutoScanLumaTip3 : public TDV_VrimSensorMarkSet<CDV_VrimRegMarks_AutoScan>
{
public:
  explicit CDV_VrimRegMarks_AutoScanLumaTip3(CDV_VrimCutter* cutter = nullptr);
};
