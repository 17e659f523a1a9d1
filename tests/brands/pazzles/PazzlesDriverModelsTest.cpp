// The Pazzles brand's models of the driver window (USB Driver... in the application menu): its
// registration adds them, with their driver numbers, installers and kernel drivers.
#include <gtest/gtest.h>

#include "brands/BrandDriverModelsTestSupport.h"
#include "brands/pazzles/CDV_VrimPazzlesBrand.h"

namespace pazzles_driver_models_test {

TEST(PazzlesDriverModels, TheBrandRegistersItsModels)
{
  brandtest::ExpectBrandRegistersDriverModels(&RegisterPazzlesBrand,
                                              {{6, "Pazzles Inspiration", "InstallFtdiDriver.app", "ftdi_sio"}});
}

}  // namespace pazzles_driver_models_test
