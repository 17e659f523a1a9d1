// The Galdor mark sets: the auto-scan marks at 1 mm; filled 5 mm circles with one doubled circle
// that shows the sheet's orientation and circle segment marks; T and L marks at fixed distances
// from the sheet edges; and 5 mm circles 10 mm inside the sheet edges.
#pragma once

#include "printcut/regmarks/CDV_VrimRegMarks.h"
#include "printcut/regmarks/CDV_VrimSensorMarkSet.h"

class CDV_VrimRegMarks_AutoScanGaldor : public TDV_VrimSensorMarkSet<CDV_VrimRegMarks_AutoScan>
{
public:
  explicit CDV_VrimRegMarks_AutoScanGaldor(CDV_VrimCutter* cutter = nullptr);
};

class CDV_VrimRegMarks_AutoScanCircleGaldor : public TDV_VrimSensorMarkSet<CDV_VrimRegMarks_AutoScan>
{
public:
  explicit CDV_VrimRegMarks_AutoScanCircleGaldor(CDV_VrimCutter* cutter = nullptr);

  void SetDefaults() override;
  // Accepts 0.2 to 4.0 mm (reading the preferences still gives 1.0).
  bool SetThick(double mm) override;
  // Always 5 mm circles: the size is set back to 5 mm first. False without a current cutter.
  bool BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page) override;
  void DrawOnMat(CDV_DrawContext* ctx) override;
  void PrepareSegmentMarks(const double area[4], CDV_VrimDocument* document, CDV_VrimPage* page) override;
  // Circles along the doubled mark's edge (doubled) and the opposite edge.
  void BuildSegmentMarks(const double area[4], CDV_VrimDocument* document, CDV_VrimPage* page) override;
};

class CDV_VrimRegMarks_AutoScanGaldorSheet : public TDV_VrimSensorMarkSet<CDV_VrimRegMarks_AutoScan>
{
public:
  explicit CDV_VrimRegMarks_AutoScanGaldorSheet(CDV_VrimCutter* cutter = nullptr);

  bool BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page) override;
};

class CDV_VrimRegMarks_AutoScanCircleGaldorSheet : public TDV_VrimSensorMarkSet<CDV_VrimRegMarks_AutoScan>
{
public:
  explicit CDV_VrimRegMarks_AutoScanCircleGaldorSheet(CDV_VrimCutter* cutter = nullptr);

  bool BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page) override;
  void DrawOnMat(CDV_DrawContext* ctx) override;
  // The base printing and the groups of circles.
  void DrawForPrint(CDV_DrawContext* ctx) override;
};
