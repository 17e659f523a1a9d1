// The Westvale families. The Westvale line lists fifteen models (an unlisted Westvale record
// with its model defaults answers every other index); "ORVEX3" and "ORVEX3 SE" scan four marks
// and map cut points through the four-point perspective correction. The KW Cutter line reads the
// axis-swap flag of its current record, which its device sets from the machine's answer: while
// it is set the origin marker sits at corner 0 and points are turned. VexelCut cuts with the
// SkyCut device.
#pragma once

#include "cutters/CDV_VrimFourPointTransform.h"
#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_Westvale : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_Westvale();

    // The four-point variant for "ORVEX3" and "ORVEX3 SE" (index 12 and 13), else the base.
    void TransformToDevice(double x, double y, double& dx, double& dy) override;

private:
    CDV_VrimFourPointTransform m_FourPoint;
};

class CDV_VrimCutter_WestvaleKWCutter : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_WestvaleKWCutter();

    // 0 while the current record's axis-swap flag is set, else 3.
    int GetOriginCorner() override;
    // The base while the flag is not set. While it is set: with the mat not rotated (x, y)
    // becomes (uiy x mat height - y, x); rotated, x and y are exchanged.
    void FlipOrigin(double& x, double& y) override;

private:
    bool IsAxisSwapped();
};

class CDV_VrimCutter_WestvaleVexelCut : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_WestvaleVexelCut();
};

// Registers the three families with the catalogue (their constructors) and their traits records
// under codes 131 (Westvale), 132 (KW Cutter) and 133 (VexelCut); false when a code already holds
// another record.
bool RegisterWestvaleCatalogue();
