// The standard registration-mark set (four L marks with a dot in the corner, of which the
// three-mark layouts keep three) and the auto-scan set of the cutters whose sensor finds the
// marks by itself (L or circle marks, segment marks along the edges, a direction arrow).
#pragma once

#include "cutters/regmarks/CDV_VrimRegMarksBase.h"

class CDV_XmlNode;
class CDV_XmlWriter;

class CDV_VrimRegMarks : public CDV_VrimRegMarksBase
{
public:
    explicit CDV_VrimRegMarks(CDV_VrimCutter* cutter = nullptr);

    void SetDefaults() override;
    bool BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page) override;
    // Four marks from a page with stored positions; else three or four marks of the layout, as
    // the build left them; the store is reset to the identity when the marks cannot be used.
    void ComputeCorrection(CDV_VrimDocument* document) override;
    // The three-mark correction from the corners the build left (the layout's when none were),
    // and the four-mark correction from all four; false when the marks cannot be used.
    bool ComputeCorrection3(CDV_VrimDocument* document);
    bool ComputeCorrection4();

    virtual bool ReadSettingsElement(const CDV_XmlNode& element);
    // <name show="…" margin="…" size="…" thick="…" /> on one line.
    virtual bool WriteSettingsElement(const char* name, CDV_XmlWriter& writer);
    // A cross-hair of arms m_dSize / 2 with a gap of 0.07 inch and a black dot (x, y in inches).
    virtual void DrawCrossHair(CDV_DrawContext* ctx, double x, double y);

protected:
    // The corners (kVrimCorner… bits) the layout keeps on a document of the orientation.
    unsigned GetLayoutCorners(bool vertical) const;
    // The corners whose marks were built, or the layout's when none were.
    unsigned GetBuiltCorners(CDV_VrimDocument* document) const;
    // An open L of arm `arm` whose corner is the point, arms running inward (auto-scan form).
    CDV_VrimObject* NewInwardL(int corner, double x, double y, double arm, double width) const;
    CDV_VrimObject*& CornerSlot(int corner);
};

class CDV_VrimRegMarks_AutoScan : public CDV_VrimRegMarks
{
public:
    explicit CDV_VrimRegMarks_AutoScan(CDV_VrimCutter* cutter = nullptr);

    void SetDefaults() override;
    bool BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page) override;
    // Three marks TL, TR, BR (or the ones the layout keeps).
    void ComputeCorrection(CDV_VrimDocument* document) override;
    // Clamp into the range: out of range stores the nearer limit and answers false.
    bool SetOffset(double inches) override;
    bool SetSize(double mm) override;
    bool SetThick(double mm) override;

    // area: left, top, right, bottom in internal units.
    virtual void AddSegmentMarks(const double area[4], CDV_VrimDocument* document, CDV_VrimPage* page);
    virtual void PrepareSegmentMarks(const double area[4], CDV_VrimDocument* document, CDV_VrimPage* page);
    virtual void BuildSegmentMarks(const double area[4], CDV_VrimDocument* document, CDV_VrimPage* page);
    virtual void AdjustSegmentArea(const double area[4], CDV_VrimDocument* document);

protected:
    static bool Clamp(double& field, double value, double low, double high);

    // ---- Common frame of the brand sets that build their own layouts
    // Writes 0 to the build result, clears the marks and finds the marked area by the rule
    // (`printable` as in CDV_VrimMarkedAreaRule), widened by `grow` inches on every side unless
    // the page's stored positions were used; false with nothing to mark.
    bool BeginOwnBuild(CDV_VrimDocument* document, CDV_VrimPage* page, int printable, double grow,
                       CDV_VrimMarkedArea* area = nullptr);
    // BeginOwnBuild, then the expected positions of the area's corners and the area in internal
    // units (left, top, right, bottom).
    bool BeginCornerBuild(CDV_VrimDocument* document, CDV_VrimPage* page, int printable, double grow,
                          double units[4]);
    // The page's segment flags and steps (page mark types 1 and 2).
    void TakePageSegments(CDV_VrimPage* page);
    // The job code of a page of stored positions (type 2): flag, number and text.
    void TakePageJobCode(CDV_VrimPage* page);
    // Expected positions of the four corners of the marked area.
    void StoreAreaCornersExpected();
    // Mark type 10 keeps two marks: the top-left one goes, with the top-right (vertical) or the
    // bottom-left (horizontal) one and the arrow.
    void ApplyTwoMarkLayout(bool vertical);
    // The marked area in internal units (left, top, right, bottom).
    void GetMarkedAreaUnits(double area[4]) const;
};

// The layout kept by the standard set for a mark type and orientation (kVrimCorner… bits).
unsigned StandardLayoutCorners(int32_t markType, bool vertical);
