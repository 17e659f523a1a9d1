/*
 * Passes page operations to the native tab peer and supplies a fallback answer when there is none.
 * Page labels are looked up before the peer is fetched, so a string id without text gives -1 even
 * when no peer exists. Page indexes go to the peer unchanged.
 */
#include "ui/CDV_ControlTab.h"

#include <string>

#include "foundation/CDV_Resources.h"
#include "ui/internal/CDV_ControlWrapPeer.h"

CDV_ControlTab::CDV_ControlTab() = default;

CDV_ControlTab::~CDV_ControlTab() = default;

void CDV_ControlTab::WrapNative(CDV_NativeView view)
{
  // A null view leaves m_pNative as it was.
  if (view != nullptr)
    WrapNativeView(kDV_PeerClassTab, view);
}

bool CDV_ControlTab::OnInit()
{
  return false;
}

int64_t CDV_ControlTab::AddPageId(CDV_Dialog* child, const char* name, int stringId)
{
  (void)name;
  std::string label;
  if (!LookupLocalizedString(stringId, label))
    return -1;
  CDVNS_ControlTab_Impl* peer = GetTabPeer();
  return peer != nullptr ? peer->AddPage(label.c_str(), child) : 0;
}

int64_t CDV_ControlTab::InsertPageId(CDV_Dialog* child, int64_t index, int stringId)
{
  std::string label;
  if (!LookupLocalizedString(stringId, label))
    return -1;
  CDVNS_ControlTab_Impl* peer = GetTabPeer();
  return peer != nullptr ? peer->InsertPage(index, label.c_str(), child) : 0;
}

bool CDV_ControlTab::SetCurSel(int64_t index)
{
  CDVNS_ControlTab_Impl* peer = GetTabPeer();
  if (peer != nullptr)
    peer->SelectPage(index);
  // Fired after the peer has switched, so a handler calling GetCurSel asks for the selection after
  // the change. It fires without a peer too.
  m_PageChanged.Fire(*this);
  return peer != nullptr;
}

int64_t CDV_ControlTab::GetCurSel()
{
  CDVNS_ControlTab_Impl* peer = GetTabPeer();
  return peer != nullptr ? peer->GetSelectedPage() : -1;
}

bool CDV_ControlTab::RemovePage(int64_t index)
{
  CDVNS_ControlTab_Impl* peer = GetTabPeer();
  return peer != nullptr && peer->RemovePage(index);
}

int64_t CDV_ControlTab::GetPageCount()
{
  CDVNS_ControlTab_Impl* peer = GetTabPeer();
  return peer != nullptr ? peer->GetPageCount() : 0;
}

int64_t CDV_ControlTab::HasTextId(int stringId)
{
  std::string label;
  // Only the success of the lookup counts; the label text is discarded.
  return LookupLocalizedString(stringId, label) ? 0 : -1;
}
