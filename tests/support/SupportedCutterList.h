// The supported cutter list built afresh from the families' constructors (the built-in ones and
// those the brand folders register), for the tests that ask every family of it; the list, every
// other cutter list and the constructors go with it. A program that uses it links vrim_brands.
#pragma once

#include <cstdint>
#include <vector>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterList.h"
#include "brands/CDV_VrimBrands.h"
#include "cutters/families/CDV_VrimCutterFamilies.h"

namespace vrimtest {

class SupportedCutterList
{
public:
  SupportedCutterList()
  {
    DeleteAllCutterListsForTesting();
    ClearCutterFamilies();
    InstallCutterFamilies();
    RegisterVrimBrands();
    BuildCutterList(&m_List);
  }
  ~SupportedCutterList()
  {
    ClearCutterList(&m_List, true);
    DeleteAllCutterListsForTesting();
    ClearCutterFamilies();
  }
  SupportedCutterList(const SupportedCutterList&) = delete;
  SupportedCutterList& operator=(const SupportedCutterList&) = delete;

  // How many families the list holds.
  size_t Size() const { return m_List.m_vecCutters.size(); }

  // The families of the list that carry the code, in list order.
  std::vector<CDV_VrimCutter*> WithCode(int32_t code) const
  {
    std::vector<CDV_VrimCutter*> cutters;
    for (CDV_VrimCutter* cutter : m_List.m_vecCutters)
      if (cutter->GetCompanyId() == code)
        cutters.push_back(cutter);
    return cutters;
  }

private:
  CDV_VrimCutterList m_List{kVrimSupportedCutterList};
};

}  // namespace vrimtest
