// The Cotek brand's parts: the port its device searches with, and the brand's registration of the
// device and the mat's label.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "brands/cotek/CDV_VrimCotekBrand.h"
#include "brands/cotek/machine/CDV_VrimDeviceCotek.h"
#include "cutters/CDV_VrimDeviceClasses.h"
#include "devices/ports/PortTestSupport.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "cutters/CDV_VrimMatBrands.h"

namespace cotek_brand_test {

using namespace porttest;
using Journal = std::vector<std::string>;

// The device's port looks for the local network on a network connection, for the FTDI adapter as
// a serial port on a serial one, and for it as a serial port and then through the FTDI driver on
// USB.
TEST(CotekBrand, TheDevicesPortSearchesByTheConnection)
{
  struct Case
  {
    int32_t type;
    Journal journal;
  };
  const Case cases[] = {
      {0, {"ComIO 0403:6001", "Ftdi 0403:6001"}},
      {1, {"ComIO 0403:6001"}},
      {5, {"LocalNetwork"}},
  };
  for (const Case& c : cases)
  {
    SearchFixture f;
    f.cutter.Use(c.type);
    CDV_VrimDeviceCotek device;
    EXPECT_FALSE(device.m_Port.FindDevice(&f.cutter)) << c.type;
    EXPECT_EQ(f.provider.m_Journal, c.journal) << c.type;
  }
}

// The brand registers the device under the constant the Cotek row makes, and the label of the
// row's mat.
TEST(CotekBrand, TheBrandRegistersTheDeviceAndTheMat)
{
  ClearDeviceClasses();
  EXPECT_EQ(std::unique_ptr<CDV_VrimDevice>(CreateDeviceOfClass(EDV_VrimDeviceClass::Cotek, nullptr)), nullptr);
  ClearMatBrands();
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(15), "");
  ASSERT_TRUE(RegisterCotekBrand());
  std::unique_ptr<CDV_VrimDevice> cotek(CreateDeviceOfClass(EDV_VrimDeviceClass::Cotek, nullptr));
  EXPECT_NE(dynamic_cast<CDV_VrimDeviceCotek*>(cotek.get()), nullptr);
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(15), "Cotek");
  ClearDeviceClasses();
}

}  // namespace cotek_brand_test
