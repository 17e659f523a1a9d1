/*
 * Shows a local HTML page with a button that opens the store, and remembers for the rest of the
 * run whether to show it again. OnInitDialog settles the page folder, attaches the controls and
 * loads the page. A click comes in through OnCommand, which stores the check box in g_showAdvert,
 * tells the owner if the store was asked for, and ends the dialog. That flag is shared by all
 * instances and is not written to disk here.
 */
#include "online/CDV_VrimPembleAdDialog.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "online/CDV_VrimOnlineHost.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

std::atomic<bool> g_showAdvert{true};

int64_t AdvertCloseId()
{
  // Packs the four characters high byte first: 'n' 0x6E, 'o' 0x6F, 't' 0x74 and '!' 0x21 give
  // 0x6E6F7421.
  return (int64_t{'n'} << 24) | (int64_t{'o'} << 16) | (int64_t{'t'} << 8) | int64_t{'!'};
}

// The advert page's text; empty when it cannot be read or is implausibly large.
std::string ReadAdvertPage(const CDV_Path& page)
{
  constexpr std::uintmax_t kMaxPageBytes = 1 << 20;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(page.GetPathString(), error);
  // A page of exactly 1048576 bytes still passes. file_size reports through the error code, so a
  // missing file does not throw.
  if (error || size > kMaxPageBytes)
    return std::string();
  std::ifstream in(page.GetPathString(), std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

void DeclarePembleStoreWindowControllers()
{
  DeclareNativeControllerClass(kVrimPembleAdLayoutName, CDV_ControllerKind::Window);
  DeclareNativeControllerClass(kVrimPembleStoreClosedLayoutName, CDV_ControllerKind::Window);
}

CDV_VrimPembleAdDialog::CDV_VrimPembleAdDialog(CDV_VrimOnlineHost* owner) : m_pOwner(owner) {}

bool CDV_VrimPembleAdDialog::GetShowAdvert()
{
  return g_showAdvert.load();
}

void CDV_VrimPembleAdDialog::SetShowAdvert(bool show)
{
  g_showAdvert = show;
}

bool CDV_VrimPembleAdDialog::AttachControls()
{
  AttachControl(DV_FourCC("uHlp"), &m_controlHelp);
  AttachControl(kOpenStore, &m_buttonOpenStore);
  AttachControl(AdvertCloseId(), &m_buttonClose);
  AttachControl(DV_FourCC("cDon"), &m_checkDontShow);
  return true;
}

bool CDV_VrimPembleAdDialog::OnInitDialog()
{
  if (m_AdvertFolder.IsEmpty())
  {
    CDV_Path hints;
    if (hints.SetToBundleResource("Hints"))
      m_AdvertFolder.SetChildPath("pemblead", hints);
  }
  // Must come before LoadPage, which fills the help control only if it has a peer by then.
  AttachControls();
  if (GetNativeController() != nullptr)
  {
    SetTitle(GetStoreName());
    m_buttonOpenStore.SetText(GetOpenStoreTitle(), false);
  }
  return LoadPage("index.html");
}

void CDV_VrimPembleAdDialog::EndWith(int64_t code)
{
  // Stored first, so GetEndCode also answers when there is no native window to end.
  m_nEndCode = code;
  if (GetNativeController() != nullptr)
    EndDialog(code);
}

int64_t CDV_VrimPembleAdDialog::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  return OnCommand(id) ? 1 : 0;
}

bool CDV_VrimPembleAdDialog::LoadPage(const char* fileName)
{
  CDV_Path page;
  if (fileName == nullptr || m_AdvertFolder.IsEmpty() || !page.SetChildPath(fileName, m_AdvertFolder) ||
      !page.FileExists())
  {
    m_Page = CDV_Path();
    if (m_controlHelp.GetNativePeer() != nullptr)
      m_controlHelp.SetHtml("");
    return false;
  }
  m_Page = page;
  if (m_controlHelp.GetNativePeer() != nullptr)
    m_controlHelp.SetHtml(ReadAdvertPage(m_Page).c_str());
  return true;
}

bool CDV_VrimPembleAdDialog::SaveShowFlag()
{
  // Without a native check box the value from SetDontShowChecked stands.
  if (m_checkDontShow.GetNativePeer() != nullptr)
    m_bDontShow = m_checkDontShow.GetCheck() != 0;
  SetShowAdvert(!m_bDontShow);
  return true;
}

bool CDV_VrimPembleAdDialog::OnCommand(int64_t id)
{
  if (id == AdvertCloseId())
  {
    SaveShowFlag();
    EndWith(id);
    return true;
  }
  if (id == kOpenStore)
  {
    SaveShowFlag();
    if (m_pOwner != nullptr)
      m_pOwner->OnStoreAdvert();
    EndWith(id);
    return true;
  }
  return false;
}
