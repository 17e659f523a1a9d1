// The property side bar: the strip of section icons at the right edge of the main window, the
// groups the icons are divided into and the docking of sections into floating windows.
#pragma once

#include <cstdint>

#include "ui/CDV_Control.h"
#include "workspace/CDV_VrimPropertiesSectionUI4.h"

class CDV_VrimWorkspaceUI;

class CDV_VrimPropSideBarUI : public CDV_Control
{
public:
  explicit CDV_VrimPropSideBarUI(CDV_VrimWorkspaceUI* workspace);
  ~CDV_VrimPropSideBarUI() override;

  // The section of the kind is bound to its entry.
  void BindSection(int32_t kind, CDV_VrimPropertiesSectionUI4* section);
  CDV_VrimPropertiesSectionUI4* GetBoundSection(int32_t kind) const;
  // With the flag, when Text and Layers are in different groups, the Text entry is brought
  // forward.
  void ShowTextEntry(bool show);

  CDV_VrimWorkspaceUI* GetWorkspace() const { return m_pWorkspace; }

private:
  CDV_VrimWorkspaceUI* m_pWorkspace;
  CDV_VrimPropertiesSectionUI4* m_pSections[kVrimPropSectionCount] = {};
};
