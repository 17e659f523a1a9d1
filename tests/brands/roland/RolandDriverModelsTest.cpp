// The Roland brand's models of the driver window (USB Driver... in the application menu): its
// registration adds them, with their driver numbers, installers and kernel drivers.
#include <gtest/gtest.h>

#include "brands/BrandDriverModelsTestSupport.h"
#include "brands/roland/CDV_VrimRolandBrand.h"

namespace roland_driver_models_test {

TEST(RolandDriverModels, TheBrandRegistersItsModels)
{
  brandtest::ExpectBrandRegistersDriverModels(&RegisterRolandBrand, {{8, "Roland", "RolandDriver_Install.app", "usb"}});
}

}  // namespace roland_driver_models_test
