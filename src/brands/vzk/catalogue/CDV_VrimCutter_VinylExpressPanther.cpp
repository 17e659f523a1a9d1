#include "brands/vzk/internal/CDV_VrimCutter_VinylExpressPanther.h"

#include "brands/vzk/internal/CDV_VrimCutterSettings_VzkKarvexII.h"

namespace {

constexpr int64_t kPantherIndex = 11;

}  // namespace

CDV_VrimCutter_VinylExpressPanther::CDV_VrimCutter_VinylExpressPanther()
    : m_pPanther(new CDV_VrimCutterSettings_VzkKarvexII(this, "Panther"))
{
  m_nSubModelIndex = kPantherIndex;
  m_strDisplayName = "VinylExpress Panther";
  m_strKey = "vinylexpresspanther";
  ListOnly(m_pPanther.get());
}

CDV_VrimCutter_VinylExpressPanther::~CDV_VrimCutter_VinylExpressPanther()
{
  // The record goes first; the model list must not point at it afterwards.
  m_vecSettings.clear();
}

CDV_VrimCutterSettings* CDV_VrimCutter_VinylExpressPanther::GetCurrentSettings()
{
  return m_pPanther.get();
}

bool CDV_VrimCutter_VinylExpressPanther::SelectSubModelByName(const char*)
{
  m_nSubModelIndex = kPantherIndex;
  return true;
}
