// The supported cutter list built afresh from the families' constructors (the built-in ones and
// those the brand folders register), for the tests that ask every family of it; the list, every
// other cutter list and the constructors go with it. A program that uses it links vrim_brands.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterList.h"
#include "brands/CDV_VrimBrands.h"
#include "cutters/families/CDV_VrimCutterFamilies.h"

namespace vrimtest {

class SupportedCutterList
{
public:
  // `beforeBuilding` runs once every family is registered and before the families are made: a
  // test's fakes registered there stand in for what the brands registered.
  explicit SupportedCutterList(const std::function<void()>& beforeBuilding = {})
  {
    DeleteAllCutterListsForTesting();
    ClearCutterFamilies();
    InstallCutterFamilies();
    RegisterVrimBrands();
    if (beforeBuilding)
      beforeBuilding();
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
