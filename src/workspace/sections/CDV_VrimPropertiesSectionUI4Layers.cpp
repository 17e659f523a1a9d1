/*
 * Joins the layer logic of CDV_VrimLayersUI to the controls of a side-bar section. Commands go
 * straight to that logic, which calls back through RefreshList, UpdateScrollRange and
 * InvalidateRows to have the list redrawn. OnInitDialog must run first: it binds the controls and
 * records the size from which OnSize later measures growth.
 */
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Layers.h"

#include <algorithm>

#include "foundation/CDV_String.h"
#include "workspace/sections/CDV_VrimPropertiesUI4.h"
#include "workspace/sections/CDV_VrimSectionsHost.h"

namespace {

constexpr int64_t kLayersTagMenu = DV_FourCC("bMnu");
constexpr int64_t kLayersTagHeader = DV_FourCC("uLhr");
constexpr int64_t kLayersTagScroll = DV_FourCC("uLys");
constexpr int64_t kLayersTagList = DV_FourCC("uLyv");

// Runs inside the constructor's initialiser list, where the owner may still be null; the layer
// logic and the list then both get a null workspace.
CDV_VrimSectionsHost* WorkspaceOf(CDV_VrimPropertiesUI4* owner)
{
  return owner ? owner->GetWorkspace() : nullptr;
}

}  // namespace

CDV_VrimPropertiesSectionUI4Layers::CDV_VrimPropertiesSectionUI4Layers(CDV_VrimPropertiesUI4* owner)
    : CDV_VrimPropertiesSectionUI4(owner, kVrimPropLayers),
      CDV_VrimLayersUI(WorkspaceOf(owner)),
      m_header(this),
      m_list(WorkspaceOf(owner))
{
  m_list.SetLayers(this);
}

CDV_VrimPropertiesSectionUI4Layers::~CDV_VrimPropertiesSectionUI4Layers()
{
  DestroyLayoutItems(m_layout);
}

bool CDV_VrimPropertiesSectionUI4Layers::AttachSectionControls()
{
  AttachControl(kLayersTagScroll, &m_scrollView);
  AttachControl(kLayersTagList, &m_list);
  // Joins two controls bound just above.
  m_list.AttachScrollView(&m_scrollView);
  AttachControl(kLayersTagHeader, &m_header);
  AttachControl(kVrimLayersButtonDelete, &m_buttonDelete);
  AttachControl(kVrimLayersButtonAddFolder, &m_buttonAddFolder);
  // The handler is a plain function pointer, so the section travels along as the context that
  // OnMenuAboutToShow casts back.
  m_menuButton.SetUpdateHandler(&CDV_VrimPropertiesSectionUI4Layers::OnMenuAboutToShow, this);
  AttachControl(kLayersTagMenu, &m_menuButton);
  m_buttonDelete.SetToolTip(CDV_String(kVrimLayersDeleteTip).GetBuffer());
  m_buttonAddFolder.SetToolTip(CDV_String(kVrimLayersAddFolderTip).GetBuffer());
  return true;
}

bool CDV_VrimPropertiesSectionUI4Layers::InitSectionControls()
{
  m_bMenuAttached = m_menuLayers.AttachToDialog(GetAppInstance(), kVrimLayersMenuResource, this);
  // Without the menu resource the button gets no pop-up, but the section still loads.
  if (m_bMenuAttached)
  {
    m_menuButton.SetPopupMenu(&m_menuLayers, true);
    m_menuButton.SetMode(1);
  }
  UpdateMenu(nullptr);
  return true;
}

bool CDV_VrimPropertiesSectionUI4Layers::OnInitDialog()
{
  AttachSectionControls();
  InitSectionControls();
  m_bViewLoaded = true;
  // Must precede any arranging, since OnSize subtracts this size.
  GetClientRect(m_rcClient);
  // The list keeps its place and grows with the section; the header grows in width.
  AddLayoutItem(m_layout, &m_scrollView, 0, 0, 1, 1);
  AddLayoutItem(m_layout, &m_header, 0, 0, 1, 0);
  UpdateScrollRange();
  return true;
}

int64_t CDV_VrimPropertiesSectionUI4Layers::OnCommand(int64_t id, int64_t* /*result*/)
{
  return OnLayersCommand(id) ? 1 : 0;
}

int64_t CDV_VrimPropertiesSectionUI4Layers::OnSize(int64_t width, int64_t height)
{
  // Before loading there is no recorded size to compare with.
  if (!m_bViewLoaded)
    return 0;
  // Shrinking counts as no growth: recorded 240 x 300 and now 260 x 280 gives 20 and 0.
  m_nArrangedDx = std::max<int64_t>(width - GetRecordedWidth(), 0);
  m_nArrangedDy = std::max<int64_t>(height - GetRecordedHeight(), 0);
  ArrangeLayoutItems(m_layout, m_nArrangedDx, m_nArrangedDy);
  UpdateScrollRange();
  m_header.Redraw();
  return 0;
}

void CDV_VrimPropertiesSectionUI4Layers::UpdateLayerList()
{
  RefreshList();
}

void CDV_VrimPropertiesSectionUI4Layers::RefreshList()
{
  // The range comes first, so the list is redrawn over rows that are already rebuilt.
  UpdateScrollRange();
  m_list.Refresh(true);
}

void CDV_VrimPropertiesSectionUI4Layers::UpdateScrollRange()
{
  // The rows are rebuilt from the page once, and the view fits them.
  m_list.FitDocumentView();
}

void CDV_VrimPropertiesSectionUI4Layers::OnMenuAboutToShow(CDV_VrimMenuButton* button, void* context)
{
  static_cast<CDV_VrimPropertiesSectionUI4Layers*>(context)->UpdateMenu(button);
}
