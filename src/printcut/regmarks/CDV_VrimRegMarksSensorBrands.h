// Small auto-scan sets of sensor cutters: Mutoh (L and three-sided marks), Mimaki (L marks
// pointing out), Vevor Smart (L marks pointing in, the machine aligns itself), KNK Zing Orbit
// (auto-scan marks, correction by offset only) and the KNK Force auto-scan set.
#pragma once

#include "printcut/regmarks/CDV_VrimRegMarks.h"

// The values and setters Mutoh, Mimaki and Vevor Smart share: one fixed thickness of 1 mm,
// thickness, size and offset reset from their defaults.
class CDV_VrimRegMarks_AutoScanMutoh : public CDV_VrimRegMarks_AutoScan
{
public:
    explicit CDV_VrimRegMarks_AutoScanMutoh(CDV_VrimCutter* cutter = nullptr);

    void SetDefaults() override;
    bool BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page) override;
    // Accepts exactly 1.0 mm.
    bool SetThick(double mm) override;
    void ReadPrefs(const char* prefix, CDV_PrefsManager& prefs) override;
};

class CDV_VrimRegMarks_AutoScanMimaki : public CDV_VrimRegMarks_AutoScan
{
public:
    explicit CDV_VrimRegMarks_AutoScanMimaki(CDV_VrimCutter* cutter = nullptr);

    void SetDefaults() override;
    bool BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page) override;
    bool SetThick(double mm) override;
    void ReadPrefs(const char* prefix, CDV_PrefsManager& prefs) override;
};

class CDV_VrimRegMarks_AutoScanVevorSmart : public CDV_VrimRegMarks_AutoScan
{
public:
    explicit CDV_VrimRegMarks_AutoScanVevorSmart(CDV_VrimCutter* cutter = nullptr);

    void SetDefaults() override;
    bool BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page) override;
    // The machine aligns the cut itself: the correction store is left alone.
    void ComputeCorrection(CDV_VrimDocument* document) override;
    bool SetThick(double mm) override;
    void ReadPrefs(const char* prefix, CDV_PrefsManager& prefs) override;
};

class CDV_VrimRegMarks_KnkOrbit : public CDV_VrimRegMarks_AutoScan
{
public:
    explicit CDV_VrimRegMarks_KnkOrbit(CDV_VrimCutter* cutter = nullptr);

    // An offset from the mat size and the expected positions; scale 1, no turn.
    void ComputeCorrection(CDV_VrimDocument* document) override;
};

class CDV_VrimRegMarks_AutoScanKnkForce : public CDV_VrimRegMarks_AutoScan
{
public:
    explicit CDV_VrimRegMarks_AutoScanKnkForce(CDV_VrimCutter* cutter = nullptr);

    void SetDefaults() override;
    void ReadPrefs(const char* prefix, CDV_PrefsManager& prefs) override;
};
