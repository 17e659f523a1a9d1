// The four-point perspective correction of a cut point.
//
// After a scan of four marks the correction store holds where the marks were expected (the
// reference points of the design) and where the scan found them (the measured points), in
// inches. Families whose machines scan four marks map each device point through the projective
// transform that takes the reference quadrilateral onto the measured one. The transform is
// solved with OpenCV from the four point pairs, in the units of the current record (inches times
// its units per inch, x and y each with their own), and kept until the store or the units change,
// so a cut of many points solves it once.
#pragma once

#include "cutters/regmarks/CDV_VrimCutCorrection.h"

class CDV_VrimCutter;

class CDV_VrimFourPointTransform
{
public:
    enum class Outcome
    {
        Empty,    // no reference point set: the point stays as it is
        Mapped,   // the point went through the transform
        NoPoint,  // the four pairs give no usable transform, or the point falls on its horizon
    };

    // Maps the device point (x, y) through the transform of `store`, whose inch points are
    // scaled by unitsX and unitsY. The result is left alone unless the outcome is Mapped.
    Outcome Map(const CDV_VrimPerspectiveCorrection& store, double unitsX, double unitsY, double x, double y,
                double& outX, double& outY);

    // Forgets the solved transform (the next Map solves again).
    void Forget() { m_bSolved = false; }

private:
    bool SameInputs(const CDV_VrimPerspectiveCorrection& store, double unitsX, double unitsY) const;
    void Solve(const CDV_VrimPerspectiveCorrection& store, double unitsX, double unitsY);

    bool m_bSolved = false;
    bool m_bUsable = false;
    bool m_bEmpty = true;
    CDV_VrimPerspectiveCorrection m_Store;
    double m_dUnitsX = 0.0;
    double m_dUnitsY = 0.0;
    double m_dMatrix[9] = {};
};

// The four-point variant of a family's TransformToDevice: the design point converted to device
// units; while the store holds reference points, mapped by the perspective transform (the cut
// placement correction is not applied then); when the transform gives no point, the base
// TransformToDevice of the design point.
void VrimFourPointTransformToDevice(CDV_VrimCutter& cutter, CDV_VrimFourPointTransform& transform, double x,
                                    double y, double& dx, double& dy);
