// The Silhouette families. The SD, CAMEO (1/2) and Portrait families share one record and tell
// their machine by the model index (0, 1 or 2), which they also answer as the model name; the
// CAMEO 3, Curio and Portrait 2 to 4 families have one fixed model; the CAMEO 4 and CAMEO 5
// families list their variants. Every Silhouette machine has its origin at the far side of the
// mat with the axes exchanged.
#pragma once

#include "cutters/families/CDV_VrimExchangedAxesFamily.h"

class CDV_VrimCutter_Silhouette : public CDV_VrimExchangedAxesFamily
{
public:
  CDV_VrimCutter_Silhouette();

  // "SD", "CAMEO" or "Portrait" for the index 0, 1 or 2; any other index leaves `out` alone.
  void GetModelName(CDV_String& out) override;
  // The one entry of the family's own machine.
  void FillModelDropList(CDV_ControlDropList* list) override;
  void SetSubModelIndex(int64_t index) override;
  // "SD", "CAMEO" or "Portrait" (letter case counts) make index 0, 1 or 2 current; any other
  // name is refused.
  bool SelectSubModelByName(const char* name) override;

protected:
  // The family of `row` whose index starts with `startIndex`, which also replaces 0.
  CDV_VrimCutter_Silhouette(const TDV_VrimFamilyRow& row, int64_t startIndex);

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
class CDV_VrimSilhouetteSingleFamily : public CDV_VrimExchangedAxesFamily
{
public:
  CDV_VrimSilhouetteSingleFamily(const TDV_VrimFamilyRow& row, const char* modelName)
      : CDV_VrimExchangedAxesFamily(row), m_pszModelName(modelName)
  {
  }

  void GetModelName(CDV_String& out) override;
  void FillModelDropList(CDV_ControlDropList* list) override;
  void SetSubModelIndex(int64_t) override {}
  bool SelectSubModelByName(const char*) override { return false; }

private:
  const char* m_pszModelName;
};

#define VRIM_SILHOUETTE_FAMILY(Name, Base) \
  class Name : public Base                 \
  {                                        \
  public:                                  \
    Name();                                \
  };

VRIM_SILHOUETTE_FAMILY(CDV_VrimCutter_SilhouetteCameo3, CDV_VrimSilhouetteSingleFamily)
VRIM_SILHOUETTE_FAMILY(CDV_VrimCutter_SilhouetteCurio, CDV_VrimSilhouetteSingleFamily)
VRIM_SILHOUETTE_FAMILY(CDV_VrimCutter_SilhouettePortrait2, CDV_VrimSilhouetteSingleFamily)
VRIM_SILHOUETTE_FAMILY(CDV_VrimCutter_SilhouettePortrait3, CDV_VrimSilhouetteSingleFamily)
VRIM_SILHOUETTE_FAMILY(CDV_VrimCutter_SilhouettePortrait4, CDV_VrimSilhouetteSingleFamily)
VRIM_SILHOUETTE_FAMILY(CDV_VrimCutter_SilhouetteCameo4, CDV_VrimExchangedAxesFamily)
// Its records are built "CAMEO 5", "Plus", "Pro", "Alpha" and listed with "Alpha" second.
VRIM_SILHOUETTE_FAMILY(CDV_VrimCutter_SilhouetteCameo5, CDV_VrimExchangedAxesFamily)

#undef VRIM_SILHOUETTE_FAMILY

// Registers the ten families and their traits records. False when a code holds another record.
bool RegisterSilhouetteCatalogue();
