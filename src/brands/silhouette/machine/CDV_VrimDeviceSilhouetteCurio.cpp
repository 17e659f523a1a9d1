/*
 * Sets up a Silhouette device with its own port object and a run that keeps no log and takes speed
 * and force from the settings' first tool.
 */
#include "brands/silhouette/internal/CDV_VrimDeviceSilhouetteCurio.h"

namespace {

TDV_SilhouetteRunStyle CurioRun()
{
  TDV_SilhouetteRunStyle run;
  run.m_pLogName = nullptr;
  run.m_bSendChecks = false;
  run.m_bToolFromSettings = true;
  run.m_bSelectsTools = true;
  run.m_bLoggedConnectionTest = false;
  return run;
}

}  // namespace

CDV_VrimDeviceSilhouetteCurio::CDV_VrimDeviceSilhouetteCurio()
{
  UsePortObject(std::make_unique<CDV_VrimUsb_SilhouetteCurio>());
  m_RunStyle = CurioRun();
}

void CDV_VrimDeviceSilhouetteCurio::FinishJob()
{
  EndJob();
  FlushCommands();
}
