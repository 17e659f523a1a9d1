// The check that a brand's registration fills the mark-set constants its records ask for.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <typeinfo>

#include "cutters/CDV_VrimDeviceClasses.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"
#include "cutters/regmarks/CDV_VrimRegMarksHooks.h"

namespace brandtest {

struct MarkSetCase
{
  EDV_VrimRegMarksClass marksClass;
  const std::type_info& type;
};

// No constant of the cases makes a set before the brand registers; afterwards each makes a set of
// exactly its class. The registries are left empty.
inline void ExpectBrandRegistersMarkSets(bool (*registerBrand)(), std::initializer_list<MarkSetCase> cases)
{
  ClearRegMarksClasses();
  for (const MarkSetCase& c : cases)
    EXPECT_FALSE(HasRegMarksClass(c.marksClass)) << c.type.name();
  ASSERT_TRUE(registerBrand());
  for (const MarkSetCase& c : cases)
  {
    std::unique_ptr<CDV_VrimRegMarksBase> marks(CreateRegMarks(c.marksClass, nullptr));
    ASSERT_NE(marks, nullptr) << c.type.name();
    EXPECT_EQ(typeid(*marks), c.type);
  }
  ClearRegMarksClasses();
  ClearDeviceClasses();
}

}  // namespace brandtest
