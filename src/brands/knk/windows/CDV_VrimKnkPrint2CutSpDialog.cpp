/*
 * Builds the KNK form of the Terrak print-and-cut dialog, which sets its own wizard options.
 */
#include "brands/knk/internal/CDV_VrimKnkPrint2CutSpDialog.h"

#include "cutters/CDV_VrimCutterSettings.h"

CDV_VrimKnkPrint2CutSpDialog::CDV_VrimKnkPrint2CutSpDialog(CDV_VrimCutWorkspace* owner, CDV_VrimDocument* document,
                                                           CDV_VrimCutJobList* jobs, CDV_VrimDevice* device,
                                                           CDV_VrimPrint2CutMarks* marks)
    : CDV_VrimTerrakPrint2CutSpDialog(owner, document, jobs, device, marks)
{
  // The keep-alive bit stays as the settings' keep-alive flag set it.
  CDV_VrimCutterSettings* settings = GetCurrentSettings();
  // Only a flag of exactly 1 adds the keep-alive bit; without settings the plain options stand
  // alone.
  m_nCapA = kVrimWizardOptionsPlain | (settings != nullptr && settings->m_nKeepAlive == 1 ? kVrimWizardKeepAlive : 0);
}
