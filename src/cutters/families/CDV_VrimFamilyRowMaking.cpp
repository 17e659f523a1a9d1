#include "cutters/internal/families/CDV_VrimFamilyRowMaking.h"

#include <utility>

TDV_VrimFamilyRow VrimListedFamilyRow(int32_t code, const char* name, const char* key, FDV_VrimDeviceMaker device,
                                      int corner, int matLogo, std::vector<TDV_VrimSubModelRow> records)
{
  TDV_VrimFamilyRow row;
  row.m_nCode = code;
  row.m_pszDisplayName = name;
  row.m_pszKey = key;
  row.m_MakeDevice = device;
  row.m_nOriginCorner = corner;
  row.m_nMatLogo = matLogo;
  for (size_t i = 0; i < records.size(); ++i)
    row.m_vecRegistration.push_back(i);
  row.m_vecRecords = std::move(records);
  row.m_nFallback = 0;
  return row;
}
