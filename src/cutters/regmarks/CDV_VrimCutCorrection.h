// The process-wide print-and-cut correction store and the page rotation of a cut run.
//
// The correction (offset, scale, rotation about a centre, and the four-mark data) is reset before
// marks are searched, set by the mark sets from expected and measured marks, and read by the
// cutter families for every point of a cut. The page rotation record holds the mat rotation and
// the mat size that the cut runner stores for a run; the families' origin flips read it. Both are
// plain global data without a lock: one cut runs at a time and nothing writes them while a run
// reads them.
#pragma once

#include <cstdint>

struct CDV_VrimCutPoint
{
    double x = 0.0;
    double y = 0.0;
};

struct CDV_VrimCutPlacementTransform
{
    double m_dOffsetX = 0.0;   // inches
    double m_dOffsetY = 0.0;   // inches
    double m_dScaleX = 1.0;
    double m_dScaleY = 1.0;
    double m_dRotation = 0.0;  // degrees
    double m_dCenterX = 0.0;   // inches
    double m_dCenterY = 0.0;   // inches
    // cos and sin of the rotation, kept with it by the setters (read for every cut point).
    double m_dCosRotation = 1.0;
    double m_dSinRotation = 0.0;
};

// The four-mark correction: four expected and four measured points in inches, in the order of
// the marks 0 to 3; all zero when no correction is set.
struct CDV_VrimPerspectiveCorrection
{
    CDV_VrimCutPoint m_ptExpected[4];
    CDV_VrimCutPoint m_ptMeasured[4];

    // True while every expected coordinate is 0 (the reset state).
    bool IsEmpty() const;
};

// The mat rotation and size of a run.
struct CDV_VrimPageRotation
{
    int64_t m_nRotation = 0;    // degrees: 0, 90, -90 or 180
    double m_dWidth = 6.0;      // inches
    double m_dHeight = 6.0;     // inches
};

// The stores themselves; write them only through the functions below.
extern CDV_VrimCutPlacementTransform g_VrimCutPlacement;
extern CDV_VrimPerspectiveCorrection g_VrimPerspective;
extern CDV_VrimPageRotation g_VrimPageRotation;

// The stores (read access for every point of a cut).
inline const CDV_VrimCutPlacementTransform& CutPlacementTransform() { return g_VrimCutPlacement; }
inline const CDV_VrimPerspectiveCorrection& PerspectiveCorrection() { return g_VrimPerspective; }
inline const CDV_VrimPageRotation& GetPageRotation() { return g_VrimPageRotation; }

// Offsets 0, scales 1, rotation and centre 0, the four-mark points 0. The page rotation stays.
void ResetCutCalibrationTransform();
// Stores offset, scale, rotation and centre.
void SetCutCalibrationTransform(double offsetX, double offsetY, double scaleX, double scaleY, double rotation,
                                double centerX, double centerY);
// Stores the four expected and the four measured points (inches, marks 0 to 3).
void SetCutCalibrationQuad(const CDV_VrimCutPoint expected[4], const CDV_VrimCutPoint measured[4]);
inline void SetCutPerspectiveCorrection(const CDV_VrimCutPoint expected[4], const CDV_VrimCutPoint measured[4])
{
    SetCutCalibrationQuad(expected, measured);
}
// Stores the page (mat) rotation and size of a run.
void SetPageRotation(int64_t rotation, double width, double height);
inline void SetCutMatTransform(int64_t rotation, double width, double height)
{
    SetPageRotation(rotation, width, height);
}
// Turns a point in internal units (GetUnitsPerInch() per inch) by the stored page rotation.
void RotatePointForPage(double& x, double& y);
// The page rotation record back to its start values (rotation 0, 6 by 6 inches); for tests.
void ResetPageRotation();

// ---------------------------------------------------------------------------------------------
// Corrections from expected and measured marks (points in inches, corners in the order TL, TR,
// BL, BR). Each answers false, and leaves `out` alone, when the marks cannot give a usable
// correction: coincident expected or measured marks, results that are not finite, a scale
// outside 0.9 to 1.1 or a turn of more than 10 degrees.
// ---------------------------------------------------------------------------------------------

constexpr unsigned kVrimCornerTL = 1, kVrimCornerTR = 2, kVrimCornerBL = 4, kVrimCornerBR = 8;
constexpr double kVrimDegreesPerRadian = 57.29577951308232;

// Three corners of the `present` set (TL, TR, BR when all of them are there, else the three
// that are): offset of the centres, scales of the two edges, rotation as the plain difference of
// the two edge angles in degrees (a -2 degree turn can come out as 358).
bool CalculateThreeMarkCorrection(const CDV_VrimCutPoint expected[4], const CDV_VrimCutPoint measured[4],
                                  unsigned present, CDV_VrimCutPlacementTransform& out);
// All four corners: offset and rotation as above, the scales from the extents of the measured
// marks turned back by the rotation. Writes the "SCALE old" and "SCALE new" lines to standard
// output.
bool CalculateFourMarkCorrection(const CDV_VrimCutPoint expected[4], const CDV_VrimCutPoint measured[4],
                                 CDV_VrimCutPlacementTransform& out);
// The checks named above.
bool IsUsableCorrection(const CDV_VrimCutPlacementTransform& t);
// Stores a transform made by the functions above.
void StoreCutCalibrationTransform(const CDV_VrimCutPlacementTransform& t);
