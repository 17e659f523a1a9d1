// The Ecraft brand's models of the driver window (USB Driver... in the application menu): its
// registration adds them, with their driver numbers, installers and kernel drivers.
#include <gtest/gtest.h>

#include "brands/BrandDriverModelsTestSupport.h"
#include "brands/ecraft/CDV_VrimEcraftBrand.h"

namespace ecraft_driver_models_test {

TEST(EcraftDriverModels, TheBrandRegistersItsModels)
{
  brandtest::ExpectBrandRegistersDriverModels(&RegisterEcraftBrand,
                                              {{3, "Craftwell eCraft", "InstallUARTBridgeDriver.app", "cp210x"}});
}

}  // namespace ecraft_driver_models_test
