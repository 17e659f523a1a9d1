#include "brands/brother/CDV_VrimBrotherBrand.h"

#include "brands/brother/internal/CDV_VrimCutter_Brother.h"
#include "brands/brother/internal/CDV_VrimDeviceBrother.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "cutters/CDV_VrimMatBrands.h"

bool RegisterBrotherBrand()
{
  // The catalogue: the Brother family with its traits record.
  const bool catalogue = RegisterBrotherCatalogue();
  // The machine: the export device.
  RegisterDeviceClassOf<CDV_VrimDeviceBrother>(EDV_VrimDeviceClass::Brother);
  // The light blue mat with its black grid, inch arrow and right corner.
  static const SDV_BrandMat kBrotherMat{
      "Brother", 0x7AC1F8, 0x000000, 0xE6E6E6, 0xB4B4B4, 0x000000, 0x000000, 0x000000, kMarksInchArrowRightCorner,
      0x000000};
  const bool mat = RegisterMatBrandColours(kVrimBrotherMatLogo, kBrotherMat);
  return catalogue && mat;
}
