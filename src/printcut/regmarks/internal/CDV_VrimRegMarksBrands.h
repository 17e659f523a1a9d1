// The mark sets of single cutter families: Silhouette (a square and two L marks, or three L
// marks on the first machine generation), Roland (circles), Graphtec (four numbered L marks),
// and Terrak (the standard set under its own class name).
#pragma once

#include "printcut/regmarks/CDV_VrimRegMarks.h"

// The Silhouette and Roland sets keep four page margins in their settings element
// "regmarks_silhouette" (show, margin_l, margin_r, margin_t, margin_b, size, thick).
class CDV_VrimRegMarksWithMargins : public CDV_VrimRegMarksBase
{
public:
    explicit CDV_VrimRegMarksWithMargins(CDV_VrimCutter* cutter = nullptr);

    bool SetSize(double mm) override;
    bool SetThick(double mm) override;
    bool SetMarginLeft(double inches) override;
    bool SetMarginRight(double inches) override;
    bool SetMarginTop(double inches) override;
    bool SetMarginBottom(double inches) override;
    // The four corner marks that exist (TL, TR, BR, BL), no labels.
    void DrawOnMat(CDV_DrawContext* ctx) override;
    void DrawForExport(CDV_DrawContext* ctx) override;

    // Absent attributes leave their fields; no range check.
    virtual bool ReadSettingsElement(const CDV_XmlNode& element);
    virtual bool WriteSettingsElement(CDV_XmlWriter& writer);

protected:
    double m_dMarginLow = -1.0;
};

class CDV_VrimRegMarksSilhouette : public CDV_VrimRegMarksWithMargins
{
public:
    explicit CDV_VrimRegMarksSilhouette(CDV_VrimCutter* cutter = nullptr);

    void SetDefaults() override;
    bool BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page) override;

    // 'A' (square and two L), 'B' (three L) or 0 (nothing) for the cutter.
    static char ChooseLayout(CDV_VrimCutter* cutter);
};

class CDV_VrimRegMarksRoland : public CDV_VrimRegMarksWithMargins
{
public:
    explicit CDV_VrimRegMarksRoland(CDV_VrimCutter* cutter = nullptr);

    void SetDefaults() override;
    bool BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page) override;
};

class CDV_VrimRegMarks_Graphtec : public CDV_VrimRegMarks
{
public:
    explicit CDV_VrimRegMarks_Graphtec(CDV_VrimCutter* cutter = nullptr);

    void SetDefaults() override;
    bool BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page) override;
    // Three marks TL, TR, BR.
    void ComputeCorrection(CDV_VrimDocument* document) override;
    // The offset always follows the mark size (size / 25.4 inch); the argument is not read.
    bool SetOffset(double inches) override;
};

class CDV_VrimRegMarksTerrak : public CDV_VrimRegMarks
{
public:
    explicit CDV_VrimRegMarksTerrak(CDV_VrimCutter* cutter = nullptr);
};
