#include "brands/ecraft/internal/CDV_VrimCutterSettings_Craftwell.h"

#include <string>

#include "foundation/CDV_PrefsManager.h"

namespace {

// SetDefaults of the record: laser 0, 96 units per inch, cut mode 0, five port records.
TDV_VrimHpglDefaults PlainDefaults(int64_t cma, int64_t kinds, int64_t flow)
{
  TDV_VrimHpglDefaults d;
  d.units = 96, d.cbw = 0, d.cma = cma;
  d.kinds = kinds;
  d.flow = flow;
  return d;
}

const CDV_VrimModelTable& CraftwellTable()
{
  static const CDV_VrimModelTable table = [] {
    TDV_VrimModelConstants c;
    c.bladeOffset = c.overcut = 0, c.word1 = 0x80923;
    return VrimMakeTable(c, VrimHpglDefaultRows(PlainDefaults(0, kVrimConnUsb, 0)), std::nullopt, 0);
  }();
  return table;
}

const TDV_VrimModelExtras& CraftwellExtras()
{
  static const TDV_VrimModelExtras extras = [] {
    TDV_VrimModelExtras e;
    e.readTimeout = e.writeTimeout = e.further3 = 200;
    return e;
  }();
  return extras;
}

// The texts of a Craftwell field, indexed by its value.
struct OldKey
{
  const char* suffix;
  int32_t CDV_VrimCutterSettings_Craftwell::*field;
  const char* texts[3];
};

const OldKey kOldKeys[] = {
    {"_ecraft_papermode", &CDV_VrimCutterSettings_Craftwell::m_nPaperMode, {"tray", "roll", nullptr}},
    {"_ecraft_cutdraw", &CDV_VrimCutterSettings_Craftwell::m_nCutDrawMode, {"normal", "cutall", "drawall"}},
    {"_ecraft_firmware", &CDV_VrimCutterSettings_Craftwell::m_nFirmwareGeneration, {"1", "2", nullptr}},
};

std::string KeyOf(const char* prefix, const char* suffix)
{
  return std::string(prefix ? prefix : "") + suffix;
}

}  // namespace

CDV_VrimCutterSettings_Craftwell::CDV_VrimCutterSettings_Craftwell(CDV_VrimCutter* cutter, const char* modelName)
    : TDV_VrimListedModel<CDV_VrimCutterSettings>(cutter, modelName, CraftwellTable(), CraftwellExtras())
{
}

void CDV_VrimCutterSettings_Craftwell::SetDefaults(uint64_t flags)
{
  TDV_VrimListedModel<CDV_VrimCutterSettings>::SetDefaults(flags);
  if (flags & kVrimDefaultsJob)
  {
    m_nPaperMode = 0;
    m_nFirmwareGeneration = 1;
  }
  if (flags & 0x400)
    m_nCutDrawMode = 0;
}

bool CDV_VrimCutterSettings_Craftwell::LoadPrefs(CDV_PrefsManager& prefs, const char* prefix)
{
  LoadModelPrefs(prefs, prefix);
  return TDV_VrimListedModel<CDV_VrimCutterSettings>::LoadPrefs(prefs, prefix);
}

void CDV_VrimCutterSettings_Craftwell::LoadModelPrefs(CDV_PrefsManager& prefs, const char* prefix)
{
  for (const OldKey& key : kOldKeys)
  {
    std::string text;
    if (!prefs.GetString(KeyOf(prefix, key.suffix).c_str(), text))
      continue;
    // Exactly one of the texts; anything else leaves the field.
    for (int32_t value = 0; value < 3; ++value)
      if (key.texts[value] && text == key.texts[value])
        this->*key.field = value;
  }
}

void CDV_VrimCutterSettings_Craftwell::SaveModelPrefs(CDV_PrefsManager& prefs, const char* prefix)
{
  for (const OldKey& key : kOldKeys)
  {
    const int32_t value = this->*key.field;
    if (value >= 0 && value < 3 && key.texts[value])
      prefs.SetString(KeyOf(prefix, key.suffix).c_str(), key.texts[value]);
  }
}
