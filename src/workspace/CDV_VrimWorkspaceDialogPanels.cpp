// The main window's side windows, panels and bars around the cut preview, and the design library
// window's fonts view.
#include <cstdint>

#include "online/CDV_VrimDownloadManagerDialog.h"
#include "online/CDV_VrimStoreDialog.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "ui/CDV_Dialog.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"
#include "workspace/sections/CDV_VrimPropSideBarUI.h"
#include "workspace/sections/CDV_VrimPropertiesUI4.h"
#include "workspace/CDV_VrimWorkspaceOnline.h"

namespace {

// Each value is both a bit in the mask that HidePanelsForPreview returns and the key that
// GetPreviewHiddenWindow looks up. The values must therefore be distinct single bits, and a new
// entry also needs a case in that switch, or its default answers null and the window is skipped.
constexpr uint8_t kWorkspacePreviewWindowBits[] = {kVrimPreviewHidLibrary, kVrimPreviewHidStore,
                                                   kVrimPreviewHidDownloads, kVrimPreviewHidPurchaseDownloads};

}  // namespace

// The pointer is stored before the item and the quick bar button are updated, so both follow the
// new window. Passing null detaches the library: the item is then updated as not shown.
void CDV_VrimWorkspaceDialog::SetLibraryWindow(CDV_VrimWorkspaceLibraryWindow* window)
{
  m_pLibraryWindow = window;
  CDV_Dialog* dialog = window != nullptr ? window->GetWindow() : nullptr;
  UpdateLibraryWindowItem(dialog != nullptr && dialog->IsVisible());
  EnableQuickBarButton(DV_FourCC("mWns"), HasLibraryWindow());
}

void CDV_VrimWorkspaceDialog::ToggleLibraryWindow()
{
  CDV_Dialog* window = m_pLibraryWindow != nullptr ? m_pLibraryWindow->GetWindow() : nullptr;
  // With no window this asks for showing, which ShowLibraryWindow then ignores.
  ShowLibraryWindow(window == nullptr || !window->IsVisible());
}

void CDV_VrimWorkspaceDialog::ShowLibraryWindow(bool show)
{
  CDV_Dialog* window = m_pLibraryWindow != nullptr ? m_pLibraryWindow->GetWindow() : nullptr;
  // Without a window neither the setting nor the item changes.
  if (window == nullptr)
    return;
  window->ShowWindow(show);
  if (show)
    window->Activate();
  // Only this path records the choice in the settings. A preview hides the window through its own
  // ShowWindow call, so a temporary hide leaves the stored value alone.
  ApplicationSettings().m_bShapesWindowShown = show;
  UpdateLibraryWindowItem(show);
}

void CDV_VrimWorkspaceDialog::SetBarWindow(EDV_WorkspaceBar bar, CDV_Dialog* window)
{
  const int index = static_cast<int>(bar);
  // Count is itself out of range, so passing it stores nothing here and reads back as null in
  // GetBarWindow.
  if (index >= 0 && index < static_cast<int>(EDV_WorkspaceBar::Count))
    m_pBars[index] = window;
}

CDV_Dialog* CDV_VrimWorkspaceDialog::GetBarWindow(EDV_WorkspaceBar bar) const
{
  const int index = static_cast<int>(bar);
  return index >= 0 && index < static_cast<int>(EDV_WorkspaceBar::Count) ? m_pBars[index] : nullptr;
}

CDV_Dialog* CDV_VrimWorkspaceDialog::GetPreviewHiddenWindow(uint8_t bit)
{
  // The online windows exist only once the online side was made; a preview never makes it.
  CDV_VrimWorkspaceOnline* online = FindOnline();
  switch (bit)
  {
    case kVrimPreviewHidLibrary:
      return m_pLibraryWindow != nullptr ? m_pLibraryWindow->GetWindow() : nullptr;
    case kVrimPreviewHidStore:
      return online != nullptr ? online->GetStoreWindow() : nullptr;
    case kVrimPreviewHidDownloads:
      return online != nullptr ? online->GetDownloadWindow(0) : nullptr;
    case kVrimPreviewHidPurchaseDownloads:
      return online != nullptr ? online->GetDownloadWindow(1) : nullptr;
    default:
      return nullptr;
  }
}

// The caller must keep the returned mask and hand it to ShowPanelsAfterPreview. If only the
// library and store windows were visible, it is kVrimPreviewHidLibrary | kVrimPreviewHidStore.
uint8_t CDV_VrimWorkspaceDialog::HidePanelsForPreview()
{
  uint8_t hidden = 0;
  for (uint8_t bit : kWorkspacePreviewWindowBits)
  {
    CDV_Dialog* window = GetPreviewHiddenWindow(bit);
    // A window that was already hidden leaves its bit clear, so the end of the preview does not
    // open it.
    if (window != nullptr && window->IsVisible())
    {
      hidden |= bit;
      window->ShowWindow(false);
    }
  }
  for (CDV_Dialog* bar : m_pBars)
    if (bar != nullptr)
      bar->ShowWindow(false);
  ShowPropertyPanel(false);
  return hidden;
}

void CDV_VrimWorkspaceDialog::ShowPanelsAfterPreview(uint8_t hiddenWindows)
{
  for (uint8_t bit : kWorkspacePreviewWindowBits)
  {
    if ((hiddenWindows & bit) == 0)
      continue;
    // The window is looked up afresh instead of being remembered, so one that no longer exists by
    // now is passed over.
    if (CDV_Dialog* window = GetPreviewHiddenWindow(bit))
      window->ShowWindow(true);
  }
  for (CDV_Dialog* bar : m_pBars)
    if (bar != nullptr)
      bar->ShowWindow(true);
  ShowPropertyPanel(true);
  RefreshProperties();
}

void CDV_VrimWorkspaceDialog::ShowPropertyPanel(bool show)
{
  // The sections (but Hints) and the strip are off while hidden.
  if (CDV_VrimPropertiesUI4* properties = GetProperties())
    properties->EnableSections(show);
  if (CDV_VrimPropSideBarUI* bar = GetPropSideBar())
    bar->Enable(show);
  for (const int64_t tag : {DV_FourCC("uPsp"), DV_FourCC("vhPr"), DV_FourCC("uPrb")})
    ShowWindowView(tag, show);
}

void CDV_VrimWorkspaceDialog::ShowFontInLibrary(int64_t index)
{
  if (m_pLibraryWindow != nullptr)
    m_pLibraryWindow->ShowFont(index);
}

void CDV_VrimWorkspaceDialog::ReloadFonts()
{
  // The base class reloads first, so the library window is told only once that has run.
  CDV_VrimWorkspaceUI::ReloadFonts();
  if (m_pLibraryWindow != nullptr)
    m_pLibraryWindow->OnFontsReloaded();
}

int64_t CDV_VrimWorkspaceDialog::NotifyFontListViews(int list, int64_t index, bool added)
{
  // The result comes from the library window; without one it is 0.
  return m_pLibraryWindow != nullptr ? m_pLibraryWindow->OnFontListChanged(list, index, added) : 0;
}
