// The Gazelle brand's models of the driver window (USB Driver... in the application menu): its
// registration adds them, with their driver numbers, installers and kernel drivers.
#include <gtest/gtest.h>

#include "brands/BrandDriverModelsTestSupport.h"
#include "brands/gazelle/CDV_VrimGazelleBrand.h"

namespace gazelle_driver_models_test {

TEST(GazelleDriverModels, TheBrandRegistersItsModels)
{
  brandtest::ExpectBrandRegistersDriverModels(&RegisterGazelleBrand,
                                              {{2, "Bosskut Gazelle", "GazelleDriver_Install.app", "usb"}});
}

}  // namespace gazelle_driver_models_test
