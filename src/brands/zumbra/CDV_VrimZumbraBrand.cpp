#include "brands/zumbra/CDV_VrimZumbraBrand.h"

#include "brands/zumbra/internal/CDV_VrimCutter_Zumbra.h"
#include "brands/zumbra/machine/CDV_VrimDeviceZumbra.h"
#include "brands/zumbra/internal/CDV_VrimRegMarksZumbra.h"
#include "brands/zumbra/internal/CDV_VrimZumbraMats.h"
#include "brands/zumbra/internal/CDV_VrimZumbraPreviewFrame.h"
#include "cutters/CDV_VrimEditions.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"

bool RegisterZumbraBrand()
{
  // The catalogue: the ZUMBrA family with its traits record.
  const bool catalogue = RegisterZumbraCatalogue();
  // The machine: the device, the sensor's mark sets, the preview's frame.
  RegisterDeviceClassOf<CDV_VrimDeviceZumbra>(EDV_VrimDeviceClass::Zumbra);
  RegisterRegMarksClassOf<CDV_VrimRegMarks_AutoScanZumbra>(EDV_VrimRegMarksClass::AutoScanZumbra);
  RegisterRegMarksClassOf<CDV_VrimRegMarks_AutoScanZumbra4>(EDV_VrimRegMarksClass::AutoScanZumbra4);
  RegisterRegMarksClassOf<CDV_VrimRegMarks_AutoScanZumbraiDrell>(EDV_VrimRegMarksClass::AutoScanZumbraiDrell);
  RegisterZumbraPreviewFrame();
  // The edition made for the brand (install descriptor "zumbra", brand number 9): the Zumbra
  // family alone.
  const bool edition =
      RegisterEdition({"zumbra", 9, std::vector<int32_t>{kVrimFamilyZumbra}, std::vector<std::string>{"zumbra"}});
  const bool mats = RegisterZumbraMats();
  return catalogue && edition && mats;
}
