/*
 * Carries favourite fonts between the settings and the workspace's font lists, and refreshes the
 * library window's font pane when a list changes. Start-up copies the names from the settings into
 * the workspace; later changes to the favourites go back the other way.
 */
#include "app/internal/CDV_VrimLibraryFontsGlue.h"

#include "settings/CDV_VrimApplicationSettings.h"
#include "library/CDV_VrimMyLibraryUI.h"
#include "library/CDV_VrimMyLibraryViewUI_Fonts.h"
#include "text/CDV_VrimTextStyle.h"
#include "workspace/sections/CDV_VrimWorkspaceFontLists.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace {

// The workspace's font lists as it reports them.
constexpr int kWorkspaceFavorites = 0;
constexpr int kWorkspaceInUse = 1;
constexpr int kWorkspaceRecent = 2;

}  // namespace

void StartLibraryFontLists(CDV_VrimWorkspaceUI& workspace)
{
  for (const std::string& name : ApplicationSettings().m_vFavoriteFonts)
    if (!name.empty())
      workspace.GetFontLists().AddFavorite(name);
}

int64_t OnLibraryFontListChanged(CDV_VrimMyLibraryUI* window, CDV_VrimWorkspaceUI& workspace, int list)
{
  if (list == kWorkspaceFavorites)
  {
    // Only the favourites are copied to the settings, and this happens before the window is looked
    // at, so they are kept even with no library window.
    ApplicationSettings().m_vFavoriteFonts = workspace.GetFontLists().GetFavorites();
    ApplicationSettings().NoteChanged();
  }
  // A missing window, or a pane of another class, ends the call with 0.
  auto* fonts = window != nullptr ? dynamic_cast<CDV_VrimMyLibraryViewUI_Fonts*>(window->GetFontPane()) : nullptr;
  if (fonts == nullptr)
    return 0;
  bool listed = false;
  if (list == kWorkspaceFavorites)
    listed = fonts->RefreshFontKind1();
  else if (list == kWorkspaceInUse)
    listed = fonts->RefreshFontKind2();
  else if (list == kWorkspaceRecent)
    listed = fonts->RefreshFontKind3();
  return listed ? 1 : 0;
}

void ShowTextStyleFontInLibrary(CDV_VrimMyLibraryUI* window)
{
  if (window != nullptr)
    window->SelectFontEntry(CDV_VrimCurrentTextStyle());
}
