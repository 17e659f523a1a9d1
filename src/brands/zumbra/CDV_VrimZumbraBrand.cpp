#include "brands/zumbra/CDV_VrimZumbraBrand.h"

#include "brands/zumbra/CDV_VrimDeviceZumbra.h"
#include "brands/zumbra/CDV_VrimRegMarksZumbra.h"
#include "brands/zumbra/CDV_VrimZumbraMats.h"
#include "brands/zumbra/CDV_VrimZumbraPreviewFrame.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"

bool RegisterZumbraBrand()
{
  RegisterDeviceClassOf<CDV_VrimDeviceZumbra>(EDV_VrimDeviceClass::Zumbra);
  RegisterRegMarksClassOf<CDV_VrimRegMarks_AutoScanZumbra>(EDV_VrimRegMarksClass::AutoScanZumbra);
  RegisterRegMarksClassOf<CDV_VrimRegMarks_AutoScanZumbra4>(EDV_VrimRegMarksClass::AutoScanZumbra4);
  RegisterRegMarksClassOf<CDV_VrimRegMarks_AutoScanZumbraiDrell>(EDV_VrimRegMarksClass::AutoScanZumbraiDrell);
  RegisterZumbraPreviewFrame();
  return RegisterZumbraMats();
}
