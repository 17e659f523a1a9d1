// The Knk brand's models of the driver window (USB Driver... in the application menu): its
// registration adds them, with their driver numbers, installers and kernel drivers.
#include <gtest/gtest.h>

#include "brands/BrandDriverModelsTestSupport.h"
#include "brands/knk/CDV_VrimKnkBrand.h"

namespace knk_driver_models_test {

TEST(KnkDriverModels, TheBrandRegistersItsModels)
{
  brandtest::ExpectBrandRegistersDriverModels(&RegisterKnkBrand, {{5, "KNK", "InstallFtdiDriver.app", "ftdi_sio"}});
}

}  // namespace knk_driver_models_test
