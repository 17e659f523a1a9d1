// The SkyCut mark sets: the auto-scan L marks or circles with an optional job code beside them
// (a QR code and the job number as text). Job numbers are seconds since 2001-01-01 from a clock
// that tests can replace; two jobs in the same second still get different numbers.
#pragma once

#include <cstdint>
#include <functional>

#include "printcut/regmarks/CDV_VrimRegMarks.h"
#include "printcut/regmarks/CDV_VrimSensorMarkSet.h"

// The clock of the SkyCut job numbers (whole seconds since 2001-01-01); an empty function
// restores the system clock.
void SetSkyCutJobClock(std::function<uint64_t()> clock);
// Forgets the last job number handed out (tests).
void ResetSkyCutJobNumbers();

class CDV_VrimRegMarksSkyCut : public TDV_VrimSensorMarkSet<CDV_VrimRegMarks_AutoScan>
{
public:
  explicit CDV_VrimRegMarksSkyCut(CDV_VrimCutter* cutter = nullptr);

  // Accepts 1.0 to 2.0 mm; refuses (keeping the value) outside.
  bool SetThick(double mm) override;
  // The job code while the bar-code flag is set.
  void AdjustSegmentArea(const double area[4], CDV_VrimDocument* document) override;
  // The base drawing and the number text.
  void DrawOnMat(CDV_DrawContext* ctx) override;
  void DrawForPrint(CDV_DrawContext* ctx) override;
};

class CDV_VrimRegMarksSkyCutCircle : public TDV_VrimSensorMarkSet<CDV_VrimRegMarks_AutoScan>
{
public:
  explicit CDV_VrimRegMarksSkyCutCircle(CDV_VrimCutter* cutter = nullptr);

  bool SetThick(double mm) override;
  void AdjustSegmentArea(const double area[4], CDV_VrimDocument* document) override;
  // The base drawing and the number text.
  void DrawOnMat(CDV_DrawContext* ctx) override;
  void DrawForPrint(CDV_DrawContext* ctx) override;
};

// The A3 sets always place the marks at the page edges.
class CDV_VrimRegMarksSkyCutA3 : public CDV_VrimRegMarksSkyCut
{
public:
  explicit CDV_VrimRegMarksSkyCutA3(CDV_VrimCutter* cutter = nullptr);
  void SetDefaults() override;
};

class CDV_VrimRegMarksSkyCutA3Circle : public CDV_VrimRegMarksSkyCutCircle
{
public:
  explicit CDV_VrimRegMarksSkyCutA3Circle(CDV_VrimCutter* cutter = nullptr);
  void SetDefaults() override;
};
