// The Westvale brand's models of the driver window (USB Driver... in the application menu): its
// registration adds them, with their driver numbers, installers and kernel drivers.
#include <gtest/gtest.h>

#include "brands/BrandDriverModelsTestSupport.h"
#include "brands/westvale/CDV_VrimWestvaleBrand.h"

namespace westvale_driver_models_test {

TEST(WestvaleDriverModels, TheBrandRegistersItsModels)
{
  brandtest::ExpectBrandRegistersDriverModels(&RegisterWestvaleBrand,
                                              {{11, "Westvale Copam", "InstallFtdiDriver.app", "ftdi_sio"},
                                               {12, "Westvale Lumatip", "InstallFtdiDriver.app", "ftdi_sio"},
                                               {13, "Westvale KW", "InstallFtdiDriver.app", "ftdi_sio"},
                                               {14, "Westvale KW MK2", "WestvaleKWMK2Driver_Install.app", "usb"},
                                               {15, "Westvale Pcut", "InstallFtdiDriver.app", "ftdi_sio"},
                                               {16, "Westvale ORVEX", "WestvaleOrvexDriver_Install.app", "usb"}});
}

}  // namespace westvale_driver_models_test
