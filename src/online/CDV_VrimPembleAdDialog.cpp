#include "online/CDV_VrimPembleAdDialog.h"

#include <atomic>

#include "online/CDV_VrimOnlineHost.h"

namespace {

std::atomic<bool> g_showAdvert{true};

int64_t AdvertCloseId()
{
  return (int64_t{'n'} << 24) | (int64_t{'o'} << 16) | (int64_t{'t'} << 8) | int64_t{'!'};
}

}  // namespace

CDV_VrimPembleAdDialog::CDV_VrimPembleAdDialog(CDV_VrimOnlineHost* owner) : m_pOwner(owner) {}

bool CDV_VrimPembleAdDialog::GetShowAdvert()
{
  return g_showAdvert.load();
}

void CDV_VrimPembleAdDialog::SetShowAdvert(bool show)
{
  g_showAdvert = show;
}

bool CDV_VrimPembleAdDialog::OnInitDialog()
{
  if (m_AdvertFolder.IsEmpty())
  {
    CDV_Path hints;
    if (hints.SetToBundleResource("Hints"))
      m_AdvertFolder.SetChildPath("pemblead", hints);
  }
  return LoadPage("index.html");
}

bool CDV_VrimPembleAdDialog::LoadPage(const char* fileName)
{
  CDV_Path page;
  if (fileName == nullptr || m_AdvertFolder.IsEmpty() || !page.SetChildPath(fileName, m_AdvertFolder) ||
      !page.FileExists())
  {
    m_Page = CDV_Path();
    return false;
  }
  m_Page = page;
  return true;
}

bool CDV_VrimPembleAdDialog::SaveShowFlag()
{
  SetShowAdvert(!m_bDontShow);
  return true;
}

bool CDV_VrimPembleAdDialog::OnCommand(int64_t id)
{
  if (id == AdvertCloseId())
  {
    SaveShowFlag();
    m_nEndCode = id;
    return true;
  }
  if (id == kOpenStore)
  {
    SaveShowFlag();
    if (m_pOwner != nullptr)
      m_pOwner->OnStoreAdvert();
    m_nEndCode = id;
    return true;
  }
  return false;
}
