// The Tamber brand's registration: the devices the Tamber rows ask for by their class constants,
// the Vantor mark set by its constant, and the controller classes of the Vantor windows come from
// `RegisterTamberBrand`, and from nowhere else in the libraries below.
#include <gtest/gtest.h>

#include <memory>

#include "brands/tamber/machine/CDV_VrimDeviceTamberVantor.h"
#include "brands/tamber/internal/CDV_VrimDeviceTamberVantor2.h"
#include "brands/tamber/internal/CDV_VrimDeviceTamberVantor2Brix.h"
#include "brands/tamber/internal/CDV_VrimRegMarksTamberVantor.h"
#include "brands/tamber/CDV_VrimTamberBrand.h"
#include "brands/tamber/internal/CDV_VrimTamberVantor2CalibrateDialog.h"
#include "brands/tamber/internal/CDV_VrimTamberVantorCalibrateDialog.h"
#include "brands/tamber/internal/CDV_VrimTamberVantorControllerDialogs.h"
#include "brands/tamber/internal/CDV_VrimTamberVantorPrint2CutDialog.h"
#include "cutters/CDV_VrimDeviceClasses.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"
#include "devices/hpgl/DeviceTestSupport.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace tamber_brand_test {

namespace {

using namespace devtest;

// Checks that one call of the brand's registration makes its classes reachable by constant or by
// name. The first test empties the device and mark set registries, sees that the constants create
// nothing, registers the brand and then creates an object for each constant and checks its type.
// The second looks up the Vantor windows' controller classes by name after registering again, so
// the call must also succeed when it is repeated in one process.
TEST(TamberBrand, RegistersTheDevicesAndTheMarkSetByTheirConstants)
{
  RunFixture f;
  // Both registries outlive a single test, so entries left by an earlier one would defeat the null
  // checks below.
  ClearDeviceClasses();
  ClearRegMarksClasses();
  // The unique_ptr takes over whatever is created, so an unexpected object fails the check without
  // leaking.
  for (EDV_VrimDeviceClass key :
       {EDV_VrimDeviceClass::TamberVantor, EDV_VrimDeviceClass::TamberVantor2, EDV_VrimDeviceClass::TamberVantor2Brix})
    EXPECT_EQ(std::unique_ptr<CDV_VrimDevice>(CreateDeviceOfClass(key, &f.m_Cutter)), nullptr);
  EXPECT_EQ(std::unique_ptr<CDV_VrimRegMarksBase>(CreateRegMarks(EDV_VrimRegMarksClass::TamberVantor, nullptr)),
            nullptr);

  ASSERT_TRUE(RegisterTamberBrand());
  // The devices are given the fixture's cutter; the fixture is declared first and so is destroyed
  // after them.
  std::unique_ptr<CDV_VrimDevice> vantor(CreateDeviceOfClass(EDV_VrimDeviceClass::TamberVantor, &f.m_Cutter));
  std::unique_ptr<CDV_VrimDevice> vantor2(CreateDeviceOfClass(EDV_VrimDeviceClass::TamberVantor2, &f.m_Cutter));
  std::unique_ptr<CDV_VrimDevice> brix(CreateDeviceOfClass(EDV_VrimDeviceClass::TamberVantor2Brix, &f.m_Cutter));
  EXPECT_NE(dynamic_cast<CDV_VrimDeviceTamberVantor*>(vantor.get()), nullptr);
  EXPECT_NE(dynamic_cast<CDV_VrimDeviceTamberVantor2*>(vantor2.get()), nullptr);
  EXPECT_NE(dynamic_cast<CDV_VrimDeviceTamberVantor2Brix*>(brix.get()), nullptr);
  std::unique_ptr<CDV_VrimRegMarksBase> marks(CreateRegMarks(EDV_VrimRegMarksClass::TamberVantor, nullptr));
  EXPECT_NE(dynamic_cast<CDV_VrimRegMarksTamberVantor*>(marks.get()), nullptr);
}

TEST(TamberBrand, DeclaresTheVantorWindowsControllerClasses)
{
  ASSERT_TRUE(RegisterTamberBrand());
  for (const char* name : {kVrimTamberVantorPrint2CutWindowClass, kVrimTamberVantorCalibrateWindowClass,
                           kVrimTamberVantor2CalibrateWindowClass, kVrimTamberVantor2MatOriginWindowClass,
                           kVrimTamberVantorControllerWindowClass})
  {
    // Starts as the wrong kind, so the Window check passes only if the lookup really writes its
    // answer.
    CDV_ControllerKind kind = CDV_ControllerKind::Pane;
    EXPECT_TRUE(FindDeclaredControllerClass(name, kind)) << name;
    EXPECT_EQ(kind, CDV_ControllerKind::Window) << name;
  }
}

}  // namespace

}  // namespace tamber_brand_test
