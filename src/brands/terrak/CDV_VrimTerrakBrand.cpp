#include "brands/terrak/CDV_VrimTerrakBrand.h"

#include "brands/terrak/internal/CDV_VrimCutter_Terrak.h"
#include "brands/terrak/machine/CDV_VrimDeviceTerrak.h"
#include "brands/terrak/machine/CDV_VrimDeviceTerrakPrinter.h"
#include "brands/terrak/internal/CDV_VrimRegMarksTerrakPrinter.h"
#include "brands/terrak/machine/CDV_VrimTerrakFourMarkExchange.h"
#include "brands/terrak/windows/CDV_VrimTerrakPrintCutWindows.h"
#include "cutters/CDV_VrimEditions.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "cutters/CDV_VrimMatBrands.h"

bool RegisterTerrakBrand()
{
  // The catalogue: the Terrak and TESSUN families with their traits records.
  const bool catalogue = RegisterTerrakCatalogue();
  // The printer-cutters: a sheet per copy, read through the machine's own mark scan.
  RegisterDeviceClassOf<CDV_VrimDeviceTerrakPrinter>(EDV_VrimDeviceClass::TerrakPrinter);
  RegisterDeviceClassOf<CDV_VrimDeviceGotaDeTinta>(EDV_VrimDeviceClass::GotaDeTinta);
  RegisterRegMarksClassOf<CDV_VrimRegMarks_TerrakPrinter>(EDV_VrimRegMarksClass::TerrakPrinter);
  RegisterRegMarksClassOf<CDV_VrimRegMarks_TerrakPrinter2>(EDV_VrimRegMarksClass::TerrakPrinter2);
  // The dialect's device, and its four-mark exchange as the one every four-mark device reads through.
  RegisterDeviceClassOf<CDV_VrimDeviceTerrak>(EDV_VrimDeviceClass::Terrak);
  InstallTerrakFourMarkExchange();
  // The grey-blue mat with its grey grid, inch arrow and origin triangle.
  static const SDV_BrandMat kTerrakMat{
      "Terrak", 0xBFD3DD, 0xB4B4B4, 0xE6E6E6, 0xB4B4B4, 0xE6E6E6, 0xB4B4B4, 0xB4B4B4, kMarksInchArrowOrigin, 0xB4B4B4};
  // The edition made for the brand (install descriptor "terrak", brand number 3) offers every
  // family.
  const bool edition = RegisterEdition({"terrak", 3, std::nullopt, std::nullopt});
  // The protocol's print-and-cut wizard and laser calibration, by the traits keys many families name.
  RegisterTerrakPrintCutWindows();
  return RegisterMatBrandColours(kVrimTerrakMatLogo, kTerrakMat) && edition && catalogue;
}
