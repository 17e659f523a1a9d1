/*
 * Creates, owns and deletes the property sections and fans the workspace's notices out to them.
 * Construction only makes the section objects; InitSections later loads their views and binds them
 * to the side bar, which is reached through the workspace. Refresh, unit and cutter notices share
 * one walk over five sections, while enabling and binding go by section kind through GetSection.
 */
#include "workspace/sections/CDV_VrimPropertiesUI4.h"

#include "document/selection/CDV_VrimSelection.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "workspace/sections/CDV_VrimPropSideBarUI.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Appearance.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Document.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Hints.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Layers.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4PosSize.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Style.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Text.h"
#include "workspace/sections/CDV_VrimSectionsHost.h"

// The members start from their null defaults, so while one section is constructed the getters
// return null for those made after it. The workspace pointer is already set by then; it is kept
// but not owned.
CDV_VrimPropertiesUI4::CDV_VrimPropertiesUI4(CDV_VrimSectionsHost* workspace) : m_pWorkspace(workspace)
{
  m_pDocument = new CDV_VrimPropertiesSectionUI4Document(this);
  m_pText = new CDV_VrimPropertiesSectionUI4Text(this);
  m_pAppearance = new CDV_VrimPropertiesSectionUI4Appearance(this);
  m_pStyle = new CDV_VrimPropertiesSectionUI4Style(this);
  m_pPosSize = new CDV_VrimPropertiesSectionUI4PosSize(this);
  m_pHints = new CDV_VrimPropertiesSectionUI4Hints(this);
  m_pLayers = new CDV_VrimPropertiesSectionUI4Layers(this);
}

CDV_VrimPropertiesUI4::~CDV_VrimPropertiesUI4()
{
  delete m_pDocument;
  delete m_pText;
  delete m_pAppearance;
  delete m_pStyle;
  delete m_pPosSize;
  delete m_pHints;
  delete m_pLayers;
}

CDV_VrimPropertiesSectionUI4* CDV_VrimPropertiesUI4::GetSection(int32_t kind) const
{
  switch (kind)
  {
    case kVrimPropDocument: return m_pDocument;
    case kVrimPropPosSize: return m_pPosSize;
    case kVrimPropAppearance: return m_pAppearance;
    case kVrimPropStyle: return m_pStyle;
    case kVrimPropText: return m_pText;
    case kVrimPropLayers: return m_pLayers;
    case kVrimPropHints: return m_pHints;
    // InitSections and EnableSections skip a null section. The panel keeps ownership of what is
    // returned here.
    default: return nullptr;
  }
}

template <class Call>
void CDV_VrimPropertiesUI4::ForRefreshedSections(Call call)
{
  // The casts give the braced list a single element type; with the differing section pointer types
  // the loop would not compile.
  for (CDV_VrimPropertiesSectionUI4* section :
       {static_cast<CDV_VrimPropertiesSectionUI4*>(m_pDocument), static_cast<CDV_VrimPropertiesSectionUI4*>(m_pText),
        static_cast<CDV_VrimPropertiesSectionUI4*>(m_pAppearance), static_cast<CDV_VrimPropertiesSectionUI4*>(m_pStyle),
        static_cast<CDV_VrimPropertiesSectionUI4*>(m_pPosSize)})
    if (section != nullptr)
      call(*section);
}

void CDV_VrimPropertiesUI4::Refresh()
{
  // The sections only read the selection here: its common values come from one walk of it.
  const CDV_VrimSelection::SharedScan scan(m_pPosSize != nullptr ? m_pPosSize->GetSelection() : nullptr);
  // The scan above is a named local so that it lasts until all five sections have read the
  // selection. Each section's refresh is counted before its controls are filled.
  ForRefreshedSections([](CDV_VrimPropertiesSectionUI4& section) {
    section.CountRefresh();
    section.DataToControls();
  });
}

void CDV_VrimPropertiesUI4::OnUnitsChanged()
{
  ForRefreshedSections([](CDV_VrimPropertiesSectionUI4& section) { section.OnSectionUnitsChanged(); });
}

void CDV_VrimPropertiesUI4::OnCutterChanged()
{
  ForRefreshedSections([](CDV_VrimPropertiesSectionUI4& section) { section.OnSectionCutterChanged(); });
}

void CDV_VrimPropertiesUI4::RefreshStyleTemplates()
{
  if (m_pStyle != nullptr)
    m_pStyle->RefreshTemplates();
}

void CDV_VrimPropertiesUI4::RefreshStyleTemplatesForSource()
{
  // Goes through the virtual call, so an override of RefreshStyleTemplates takes effect here too.
  RefreshStyleTemplates();
}

void CDV_VrimPropertiesUI4::RefreshStyleTemplatesForRecord()
{
  RefreshStyleTemplates();
}

CDV_VrimPropSideBarUI* CDV_VrimPropertiesUI4::GetSideBar() const
{
  // Looked up on each call, so a side bar made after this panel is still found. Callers must test
  // for null, which stands for no workspace as well as no side bar.
  return m_pWorkspace != nullptr ? m_pWorkspace->GetPropSideBar() : nullptr;
}

void CDV_VrimPropertiesUI4::ShowTextSection(bool show)
{
  if (CDV_VrimPropSideBarUI* bar = GetSideBar())
    bar->ShowTextEntry(show);
}

bool CDV_VrimPropertiesUI4::InitSections()
{
  // The side bar has to exist by the first call: without it the binding is skipped, and later
  // calls return here.
  if (m_bInitialised)
    return false;
  // Set before the views load, so a nested call made meanwhile returns false instead of loading
  // them twice.
  m_bInitialised = true;
  // The view controllers, in this order; a section's view loads (and the section binds its
  // controls) when the side bar first puts it into a container.
  for (int32_t kind : {kVrimPropDocument, kVrimPropPosSize, kVrimPropAppearance, kVrimPropStyle, kVrimPropText,
                       kVrimPropHints, kVrimPropLayers})
    if (CDV_VrimPropertiesSectionUI4* section = GetSection(kind))
      section->CreateChildFromNib(GetAppInstance(), section->GetLayoutName(), 0, nullptr, nullptr, 0, false);
  // Each section is bound to its side-bar entry.
  if (CDV_VrimPropSideBarUI* bar = GetSideBar())
    for (int32_t kind : {kVrimPropDocument, kVrimPropText, kVrimPropAppearance, kVrimPropStyle, kVrimPropPosSize,
                         kVrimPropHints, kVrimPropLayers})
      if (CDV_VrimPropertiesSectionUI4* section = GetSection(kind))
        bar->BindSection(kind, section);
  return true;
}

void CDV_VrimPropertiesUI4::EnableSections(bool enable)
{
  // Stored before the loop, so a section that asks AreSectionsEnabled during its Enable call gets
  // the new state.
  m_bEnabled = enable;
  for (int32_t kind : {kVrimPropDocument, kVrimPropText, kVrimPropAppearance, kVrimPropStyle, kVrimPropPosSize,
                       kVrimPropLayers})
    if (CDV_VrimPropertiesSectionUI4* section = GetSection(kind))
      section->Enable(enable);
}

void DeclarePropertySectionControllers()
{
  // Both ends of the range are included, and each kind in it needs an entry from
  // GetPropSectionInfo, because the layout is read straight from the result.
  for (int32_t kind = kVrimPropFirstKind; kind <= kVrimPropLastKind; ++kind)
    DeclareNativeControllerClass(GetPropSectionInfo(kind)->layout, CDV_ControllerKind::Pane);
}
