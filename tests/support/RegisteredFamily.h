// A family of the supported list as start-up makes it: every brand registers its catalogue, the
// list is built from the registered families, and the family asked for by its key is taken out of
// the list for the caller to own.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "brands/CDV_VrimBrands.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/families/CDV_VrimCutterFamilies.h"

namespace vrimtest {

// The list the family is built in, an id no window uses.
inline constexpr int64_t kRegisteredFamilyList = 4790;

// The family of the key as the brands register it, or null when no registered family has the key.
inline std::unique_ptr<CDV_VrimCutter> RegisteredFamily(const char* key)
{
  EXPECT_TRUE(RegisterVrimBrands());
  CDV_VrimCutterList* list = GetCutterSelection(kRegisteredFamilyList);
  if (list == nullptr)
    list = NewCutterList(kRegisteredFamilyList);
  ClearCutterList(list, true);
  BuildCutterList(list);
  CDV_VrimCutter* family = FindCutterByKey(list, key);
  if (family != nullptr)
    RemoveCutter(list, family, false);
  ClearCutterList(list, true);
  return std::unique_ptr<CDV_VrimCutter>(family);
}

}  // namespace vrimtest
