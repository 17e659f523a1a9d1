// The auto-scan mark sets of the Vzk cutters, whose sensor finds the marks by itself: corner
// marks of a different shape per corner and orientation (L, bracket or cross), segment ticks
// along the edges, and on the Vzk2 set two copies of a job bar code. The i-Drell set lays its
// marks out as the fixed calibration sheet when a scanned sheet lies on the page.
#pragma once

#include "printcut/regmarks/CDV_VrimRegMarks.h"

class CDV_VrimObjectShape;

// What the three Vzk sets share.
class CDV_VrimRegMarks_AutoScanVzkFamily : public CDV_VrimRegMarks_AutoScan
{
public:
    enum Kind
    {
        kVzk,
        kVzk2,
        kVzkIDrell,
    };

    CDV_VrimRegMarks_AutoScanVzkFamily(CDV_VrimCutter* cutter, Kind kind, double sizeDefault);

    void SetDefaults() override;
    // Inside the set's range (inclusive); else false and the old value kept.
    bool SetOffset(double inches) override;
    bool SetSize(double mm) override;
    bool SetThick(double mm) override;
    // These sets never report Y segments (the flag still counts when the marks are built).
    bool UsesSegmentsY() const override { return false; }
    // Type 2 (inside the page edges) also sets the offset to 30 mm.
    void SetOffsetType(int32_t type) override;
    // False only when the marks go around the design and the page has nothing to surround.
    bool BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page) override;

    Kind GetKind() const { return m_kind; }

protected:
    // The job code block of the Vzk2 set (the others have none); the rectangle in inches.
    virtual void PlaceJobCode(CDV_VrimDocument*, CDV_VrimPage*, const double[4], bool) {}
    // The fixed calibration sheet of the i-Drell set.
    bool BuildSheetMarks(CDV_VrimDocument* document, CDV_VrimPage* page);
    // The marked rectangle (inches) by the page's mark type and the offset type; false when the
    // design has nothing to surround. `fromPage` tells whether the page's stored rectangle was used.
    bool FindRectangle(CDV_VrimDocument* document, CDV_VrimPage* page, double rect[4], bool& fromPage) const;
    void BuildCornerMarks(bool vertical, double L, double T, double R, double B);
    // Ticks of one step along two opposite edges.
    void AddTickRun(bool useX, bool vertical, double L, double T, double R, double B, double stepMm);
    CDV_VrimObjectShape* NewTick(double x, double y, bool alongX, double inward) const;

    Kind m_kind;
};

class CDV_VrimRegMarks_AutoScanVzk : public CDV_VrimRegMarks_AutoScanVzkFamily
{
public:
    explicit CDV_VrimRegMarks_AutoScanVzk(CDV_VrimCutter* cutter = nullptr);
};

class CDV_VrimRegMarks_AutoScanVzkIDrell : public CDV_VrimRegMarks_AutoScanVzkFamily
{
public:
    explicit CDV_VrimRegMarks_AutoScanVzkIDrell(CDV_VrimCutter* cutter = nullptr);
};

class CDV_VrimRegMarks_AutoScanVzk2 : public CDV_VrimRegMarks_AutoScanVzkFamily
{
public:
    explicit CDV_VrimRegMarks_AutoScanVzk2(CDV_VrimCutter* cutter = nullptr);

    // Kind 2: 3 to 12 digits, kind 1: 1 to 8 digits, other kinds any number of digits; every
    // accepted text asks for the code to be remade. False (nothing changed) otherwise.
    bool SetBarcodeText(const CDV_String& text) override;
    // The five bars of one digit standing on the baseline y (drawing units); nothing for other values.
    void AddDigitBars(CDV_VrimObject* shape, int digit, double x, double y) override;
    // Fills the code shape for the bar-code kind and makes the number text above it; false when
    // no code could be made.
    virtual bool BuildJobCode(const CDV_String& text, CDV_VrimObjectShape* shape, CDV_VrimObject** textObject,
                              CDV_VrimDocument* document, CDV_VrimPage* page);
    virtual bool BuildCode39(const CDV_String& text, CDV_VrimObjectShape* shape, CDV_VrimObject** textObject);
    virtual bool BuildDigitCode(const CDV_String& text, CDV_VrimObjectShape* shape, CDV_VrimObject** textObject);

    // Set when the last build could not make the job code (no marks were built then).
    const std::string& GetJobCodeWarning() const { return m_strJobCodeWarning; }
    // The family's build; fails (no marks, a warning) when the job code could not be made.
    bool BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page) override;

protected:
    void PlaceJobCode(CDV_VrimDocument* document, CDV_VrimPage* page, const double rect[4], bool vertical) override;

private:
    void DeleteCodeObjects();
    std::string m_strJobCodeWarning;
    bool m_bCodeFailed = false;
    // How far the upright and the turned code pair are turned now (degrees).
    double m_dUprightTurn = 0.0;
    double m_dTurnedTurn = 0.0;
};
