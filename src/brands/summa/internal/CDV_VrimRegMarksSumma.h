// The Summa mark sets: four filled 3 mm squares inside the corners of the marked area; the OPOS
// XY set adds a 3 mm bar along one edge.
#pragma once

#include "printcut/regmarks/CDV_VrimRegMarks.h"
#include "printcut/regmarks/CDV_VrimSensorMarkSet.h"

class CDV_VrimRegMarks_AutoScanSumma : public TDV_VrimSensorMarkSet<CDV_VrimRegMarks_AutoScan>
{
public:
    explicit CDV_VrimRegMarks_AutoScanSumma(CDV_VrimCutter* cutter = nullptr);

    bool BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page) override;
    // The four squares (TL, TR, BR, BL), fill only.
    void DrawOnMat(CDV_DrawContext* ctx) override;
};

class CDV_VrimRegMarks_AutoScanSummaOposXY : public CDV_VrimRegMarks_AutoScanSumma
{
public:
    explicit CDV_VrimRegMarks_AutoScanSummaOposXY(CDV_VrimCutter* cutter = nullptr);
    // Copies take the values, never the built bar.
    CDV_VrimRegMarks_AutoScanSummaOposXY(const CDV_VrimRegMarks_AutoScanSummaOposXY& other);
    CDV_VrimRegMarks_AutoScanSummaOposXY& operator=(const CDV_VrimRegMarks_AutoScanSummaOposXY& other);
    ~CDV_VrimRegMarks_AutoScanSummaOposXY() override;

    bool BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page) override;
    void DrawOnMat(CDV_DrawContext* ctx) override;
    void ClearMarks(int flags) override;

    double m_dBarInset = 10.0;      // mm from the area's corners
    double m_dBarDistance = 5.0;    // mm from the edge to the bar's centre line
    CDV_VrimObject* m_pBar = nullptr;
};
