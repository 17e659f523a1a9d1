#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "brands/CDV_VrimBrands.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "cutters/regmarks/CDV_VrimRegMarksHooks.h"
#include "printcut/regmarks/CDV_VrimPrintCutRegMarks.h"
#include "support/RegMarksClassNames.h"

namespace sensor_set_registry_test {

namespace {

// The name of an object's class as the source writes it.
std::string ClassName(const std::type_info& type)
{
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? name.get() : type.name();
}

// A cutter for the sets to keep.
class SomeCutter : public CDV_VrimCutter
{
public:
  int GetOriginCorner() override { return 0; }
  CDV_VrimDevice* CreateDevice() override { return nullptr; }
  CDV_VrimCutterSettings* GetCurrentSettings() override { return nullptr; }
};

}  // namespace

// Start-up fills the registration of every mark-set class the catalogue names (the library's own
// and the brand folders'), each with a set of exactly the class its constant names, made for the
// cutter asked with.
TEST(SensorSetRegistry, EveryConstantMakesASetOfItsClass)
{
  ClearRegMarksClasses();
  InstallPrintCutRegMarks();
  ASSERT_TRUE(RegisterVrimBrands());
  SomeCutter cutter;
  for (const auto& [marksClass, name] : vrimtest::kRegMarksClassNames)
  {
    ASSERT_TRUE(HasRegMarksClass(marksClass)) << name;
    std::unique_ptr<CDV_VrimRegMarksBase> marks(CreateRegMarks(marksClass, &cutter));
    ASSERT_NE(marks, nullptr) << name;
    EXPECT_EQ(ClassName(typeid(*marks)), name);
    EXPECT_EQ(marks->GetCutter(), &cutter) << name;
  }
  ClearRegMarksClasses();
  GetRegMarksHooks() = CDV_VrimRegMarksHooks();
  ClearCutterFamilies();
}

}  // namespace sensor_set_registry_test
