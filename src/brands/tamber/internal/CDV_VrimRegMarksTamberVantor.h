// The mark set of the Tamber Vantor cutters: cross-hairs with a centre dot at two, three or
// four corners of the design, checked against the material, and corrections from three marks
// or from two.
#pragma once

#include "cutters/regmarks/CDV_VrimRegMarksBase.h"

// Build result codes (m_nBuildResult).
enum : int64_t
{
    kVrimTamberMarksBuilt = 0,
    kVrimTamberNoObjects = 1,
    kVrimTamberLeftOfMaterial = 2,
    kVrimTamberAboveMaterial = 3,
    kVrimTamberRightOfMaterial = 4,
    kVrimTamberBelowMaterial = 5,
};

class CDV_VrimRegMarksTamberVantor : public CDV_VrimRegMarksBase
{
public:
    explicit CDV_VrimRegMarksTamberVantor(CDV_VrimCutter* cutter = nullptr);

    // Show off, offset 0.25 in, thickness 0.25 mm, size 3 mm; the mark type stays.
    void SetDefaults() override;
    bool SetOffset(double inches) override;
    bool SetSize(double mm) override;
    bool SetThick(double mm) override;
    // True when the marks were built and all lie on the material; m_nBuildResult tells why not.
    bool BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page) override;
    // The present marks and their names only.
    void DrawOnMat(CDV_DrawContext* ctx) override;
    // Three marks (the corners the layout keeps) for types 1 and 2, else the two marks.
    void ComputeCorrection(CDV_VrimDocument* document) override;
    virtual bool PrepareScan() { return true; }
    virtual bool FinishScan() { return true; }

    // The corners (kVrimCorner… bits) the layout keeps.
    static unsigned LayoutCorners(int32_t markType, bool vertical);
};

// The two-mark correction of a pair of corners (inches): one scale for both axes, offset of the
// pair's middles, rotation of the first mark about the middle. False when the marks coincide or
// the result is not usable.
bool CalculateTwoMarkCorrection(const CDV_VrimCutPoint& expected0, const CDV_VrimCutPoint& expected1,
                                const CDV_VrimCutPoint& measured0, const CDV_VrimCutPoint& measured1,
                                CDV_VrimCutPlacementTransform& out);
