// The SkyCut brand's models of the driver window (USB Driver... in the application menu): its
// registration adds them, with their driver numbers, installers and kernel drivers.
#include <gtest/gtest.h>

#include "brands/BrandDriverModelsTestSupport.h"
#include "brands/skycut/CDV_VrimSkyCutBrand.h"

namespace skycut_driver_models_test {

TEST(SkyCutDriverModels, TheBrandRegistersItsModels)
{
  brandtest::ExpectBrandRegistersDriverModels(&RegisterSkyCutBrand,
                                              {{10, "SkyCut", "InstallFtdiDriver.app", "ftdi_sio"}});
}

}  // namespace skycut_driver_models_test
