#include "workspace/CDV_VrimPropSideBarUI.h"

CDV_VrimPropSideBarUI::CDV_VrimPropSideBarUI(CDV_VrimWorkspaceUI* workspace) : m_pWorkspace(workspace) {}

CDV_VrimPropSideBarUI::~CDV_VrimPropSideBarUI() = default;

void CDV_VrimPropSideBarUI::BindSection(int32_t kind, CDV_VrimPropertiesSectionUI4* section)
{
  if (GetPropSectionInfo(kind) != nullptr)
    m_pSections[kind - kVrimPropFirstKind] = section;
}

CDV_VrimPropertiesSectionUI4* CDV_VrimPropSideBarUI::GetBoundSection(int32_t kind) const
{
  return GetPropSectionInfo(kind) != nullptr ? m_pSections[kind - kVrimPropFirstKind] : nullptr;
}

void CDV_VrimPropSideBarUI::ShowTextEntry(bool show)
{
  (void)show;
}
