/*
 * Passes the window's events on to the host view it owns: initialisation attaches the host, sizing
 * frames it, closing hides the window and tells it.
 */
#include "workspace/sections/CDV_VrimPropertiesSectionWindow4.h"

#include "ui/CDV_UiPeerRegistry.h"

bool DeclarePropSectionWindow()
{
  return DeclareNativeControllerClass(kVrimPropSectionLayout, CDV_ControllerKind::Window);
}

CDV_VrimPropertiesSectionWindow4::CDV_VrimPropertiesSectionWindow4(std::unique_ptr<CDV_VrimPropertiesSectionHost> host)
    : m_pHost(std::move(host))
{
  // A tool window of the main window once the main window adopts it.
  m_bChildWindow = 1;
}

CDV_VrimPropertiesSectionWindow4::~CDV_VrimPropertiesSectionWindow4() = default;

bool CDV_VrimPropertiesSectionWindow4::OnInitDialog()
{
  if (m_pHost)
    m_pHost->AttachToWindow(this, DV_FourCC("vhPr"));
  return true;
}

int64_t CDV_VrimPropertiesSectionWindow4::OnSize(int64_t width, int64_t height)
{
  if (!m_pHost)
    return 0;
  m_pHost->SetFrame(width, height);
  // Read after SetFrame, so the top belongs to the new layout: at height 600 and top 450 the last
  // pane is asked for 150.
  int64_t top = 0;
  if (m_pHost->GetLastPaneTop(top))
    m_pHost->ResizeLastPane(height - top);
  return 1;
}

bool CDV_VrimPropertiesSectionWindow4::OnClose()
{
  ShowWindow(false);
  if (m_pHost)
    m_pHost->OnWindowClosed();
  return true;
}

void CDV_VrimPropertiesSectionWindow4::SetShownObject(CDV_VrimObject* object)
{
  if (object == m_pShown)
    return;
  // GetShownObject still returns the previous object inside the hook.
  OnShownObjectChanged(object, m_pShown);
  m_pShown = object;
}
