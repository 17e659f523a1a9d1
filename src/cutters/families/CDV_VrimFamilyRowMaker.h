// Short forms for writing family rows: the row's identity and values in one call, and a record
// of a settings class under a model name.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "cutters/families/CDV_VrimTableCutter.h"

template <class T>
TDV_VrimSubModelRow VrimRecord(const char* name)
{
  return {name, VrimMakeSettings<T>};
}

// Makes a record of a machine that speaks one language (m_nDeviceLanguage: 1 HP-GL, 2 DMPL)
// whatever command language is chosen.
template <class T, int32_t Language>
CDV_VrimCutterSettings* VrimMakeSettingsSpeaking(CDV_VrimCutter* cutter, const char* modelName)
{
  T* settings = new T(cutter, modelName);
  settings->m_nDeviceLanguage = Language;
  return settings;
}

// A row with its code, display name, key, device class, mat logo, origin corner and ranges
// (none: the base's); every record registered in the order given, the first one answering an
// index outside them.
inline TDV_VrimFamilyRow VrimFamilyRow(int32_t code, const char* name, const char* key, FDV_VrimDeviceMaker device,
                                       int logo, int corner, std::optional<TDV_VrimValueRange> speed,
                                       std::optional<TDV_VrimValueRange> force,
                                       std::vector<TDV_VrimSubModelRow> records)
{
  TDV_VrimFamilyRow row;
  row.m_nCode = code;
  row.m_pszDisplayName = name;
  row.m_pszKey = key;
  row.m_MakeDevice = device;
  row.m_nMatLogo = logo;
  row.m_nOriginCorner = corner;
  row.m_SpeedRange = speed;
  row.m_ForceRange = force;
  for (size_t i = 0; i < records.size(); ++i)
    row.m_vecRegistration.push_back(i);
  row.m_vecRecords = std::move(records);
  return row;
}

// The same row with one more record built after the registered ones and answering every index
// outside them.
inline TDV_VrimFamilyRow VrimWithUnlistedFallback(TDV_VrimFamilyRow row, TDV_VrimSubModelRow fallback)
{
  row.m_nFallback = row.m_vecRecords.size();
  row.m_vecRecords.push_back(fallback);
  return row;
}
