// The Silhouette families. The SD, CAMEO (1/2) and Portrait families share one record and tell
// their machine by the model index (0, 1 or 2), which they also answer as the model name; the
// CAMEO 3, Curio and Portrait 2 to 4 families have one fixed model; the CAMEO 4 and CAMEO 5
// families list their variants. Every Silhouette machine has its origin at the far side of the
// mat with the axes exchanged.
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"
#include "cutters/models/CDV_VrimCutterSettings_Silhouette.h"
#include "ui/CDV_ControlDropList.h"

// What every Silhouette family shares: the origin flip.
class CDV_VrimSilhouetteFamily : public CDV_VrimTableCutter
{
public:
    // With the mat not rotated a point (x, y) becomes (uiy x mat height - y, x); with the mat
    // rotated it stays.
    void FlipOrigin(double& x, double& y) override;
};

class CDV_VrimCutter_Silhouette : public CDV_VrimSilhouetteFamily
{
public:
    CDV_VrimCutter_Silhouette();
    ~CDV_VrimCutter_Silhouette() override;

    // "SD", "CAMEO" or "Portrait" for the index 0, 1 or 2; any other index leaves `out` alone.
    void GetModelName(CDV_String& out) override;
    // The one entry of the family's own machine.
    void FillModelDropList(CDV_ControlDropList* list) override;
    void SetSubModelIndex(int64_t index) override;
    // "SD", "CAMEO" or "Portrait" (letter case counts) make index 0, 1 or 2 current; any other
    // name is refused.
    bool SelectSubModelByName(const char* name) override;

protected:
    // The family of `row` whose index starts (and replaces 0) with `startIndex`.
    CDV_VrimCutter_Silhouette(const TDV_VrimFamilyRow& row, int64_t startIndex);

    CDV_VrimCutterSettings_Silhouette m_Settings;
    int64_t m_nStartIndex = 0;
};

class CDV_VrimCutter_SilhouetteCameo : public CDV_VrimCutter_Silhouette
{
public:
    CDV_VrimCutter_SilhouetteCameo();
};

class CDV_VrimCutter_SilhouettePortrait : public CDV_VrimCutter_Silhouette
{
public:
    CDV_VrimCutter_SilhouettePortrait();
};

// A family of one machine with a fixed model name; the model index does not change.
template <class Settings>
class TDV_VrimSilhouetteSingleFamily : public CDV_VrimSilhouetteFamily
{
public:
    void GetModelName(CDV_String& out) override { out.Assign(m_pszModelName); }
    void FillModelDropList(CDV_ControlDropList* list) override
    {
        if (!list)
            return;
        list->ResetContent();
        list->AddString(m_pszModelName);
    }
    void SetSubModelIndex(int64_t) override {}
    bool SelectSubModelByName(const char*) override { return false; }

protected:
    TDV_VrimSilhouetteSingleFamily(const TDV_VrimFamilyRow& row, const char* recordName, const char* modelName)
        : m_Settings(this, recordName), m_pszModelName(modelName)
    {
        SetRow(row);
        AddSettings(&m_Settings);
        m_pFallback = &m_Settings;
    }

    Settings m_Settings;
    const char* m_pszModelName;
};

class CDV_VrimCutter_SilhouetteCameo3 : public TDV_VrimSilhouetteSingleFamily<CDV_VrimCutterSettings_SilhouetteCameo3>
{
public:
    CDV_VrimCutter_SilhouetteCameo3();
};

class CDV_VrimCutter_SilhouetteCurio : public TDV_VrimSilhouetteSingleFamily<CDV_VrimCutterSettings_SilhouetteCurio>
{
public:
    CDV_VrimCutter_SilhouetteCurio();
};

class CDV_VrimCutter_SilhouettePortrait2
    : public TDV_VrimSilhouetteSingleFamily<CDV_VrimCutterSettings_SilhouettePortrait2>
{
public:
    CDV_VrimCutter_SilhouettePortrait2();
};

class CDV_VrimCutter_SilhouettePortrait3
    : public TDV_VrimSilhouetteSingleFamily<CDV_VrimCutterSettings_SilhouettePortrait3>
{
public:
    CDV_VrimCutter_SilhouettePortrait3();
};

class CDV_VrimCutter_SilhouettePortrait4
    : public TDV_VrimSilhouetteSingleFamily<CDV_VrimCutterSettings_SilhouettePortrait4>
{
public:
    CDV_VrimCutter_SilhouettePortrait4();
};

class CDV_VrimCutter_SilhouetteCameo4 : public CDV_VrimSilhouetteFamily
{
public:
    CDV_VrimCutter_SilhouetteCameo4();
    ~CDV_VrimCutter_SilhouetteCameo4() override;

private:
    CDV_VrimCutterSettings_SilhouetteCameo4 m_Cameo4;
    CDV_VrimCutterSettings_SilhouetteCameo4 m_Plus;
    CDV_VrimCutterSettings_SilhouetteCameo4 m_Pro;
};

// Its records are built "CAMEO 5", "Plus", "Pro", "Alpha" and listed with "Alpha" second.
class CDV_VrimCutter_SilhouetteCameo5 : public CDV_VrimSilhouetteFamily
{
public:
    CDV_VrimCutter_SilhouetteCameo5();
    ~CDV_VrimCutter_SilhouetteCameo5() override;

private:
    CDV_VrimCutterSettings_SilhouetteCameo5 m_Cameo5;
    CDV_VrimCutterSettings_SilhouetteCameo5 m_Plus;
    CDV_VrimCutterSettings_SilhouetteCameo5 m_Pro;
    CDV_VrimCutterSettings_SilhouetteCameo5 m_Alpha;
};

// The rows of the Silhouette families, in the order of their classes above: SD, CAMEO (1/2),
// Portrait, CAMEO 3, CAMEO 4, CAMEO 5, Curio, Portrait 2, Portrait 3, Portrait 4.
extern const TDV_VrimFamilyRow kVrimSilhouetteFamilyRows[10];
