// The mark sets of single cutter families: Graphtec (four numbered L marks) and Terrak (the
// standard set under its own class name).
#pragma once

#include "printcut/regmarks/CDV_VrimRegMarks.h"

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
