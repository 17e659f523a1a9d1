/*
 * Asks for the user's cutter list afresh on each call, keeping no pointer.
 */
#include "workspace/sections/CDV_VrimSectionsHost.h"

#include "cutters/CDV_VrimCutterList.h"

CDV_VrimCutter* GetWorkspaceCutter()
{
  CDV_VrimCutterList* list = GetCutterSelection(kVrimUserCutterList);
  return list ? list->m_pCurrent : nullptr;
}
