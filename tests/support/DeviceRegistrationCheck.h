// The check a brand's test makes of its device registration: the class constant makes no device
// until the brand registered it, then the brand's device class.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "cutters/CDV_VrimDeviceClasses.h"
#include "devices/core/CDV_VrimDevice.h"

namespace vrimtest {

// With the device classes cleared the class constant makes no device for the cutter; once the
// brand registered, it makes a device of the class Device. The brand's classes stay registered
// for the rest of the test.
template <class Device>
void ExpectRegistersDevice(EDV_VrimDeviceClass deviceClass, bool (*registerBrand)(), CDV_VrimCutter* cutter)
{
  ClearDeviceClasses();
  EXPECT_EQ(std::unique_ptr<CDV_VrimDevice>(CreateDeviceOfClass(deviceClass, cutter)), nullptr)
      << "the class made a device before the brand registered it";
  ASSERT_TRUE(registerBrand());
  std::unique_ptr<CDV_VrimDevice> device(CreateDeviceOfClass(deviceClass, cutter));
  EXPECT_NE(dynamic_cast<Device*>(device.get()), nullptr) << "the brand registered no device of its class";
}

}  // namespace vrimtest
