/*
 * Ties the Black Cat wizard and calibration classes to the keys that the family's traits name.
 */
#include "brands/blackcat/internal/CDV_VrimBlackCatPrintCutWindows.h"

void RegisterBlackCatPrintCutWindows()
{
  HpglPrint2CutWizards().RegisterOf<CDV_VrimBlackCatPrint2CutSpDialog>(EDV_VrimPrintCutWizard::BlackCat);
  HpglCalibrations().RegisterOf<CDV_VrimBlackCatCalibrateDialog>(EDV_VrimPrintCutCalibration::BlackCat);
}
