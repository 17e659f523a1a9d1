/*
 * Routes requests made to the library window on to its views, which it holds as plain pointers and
 * does not delete. AddView fills both the tab list and the designs, fonts and projects pointers,
 * so it has to run before the calls that look a view up by role. SelectPane picks the current
 * view, the one menu commands go to; adding a view does not make it current. Requests for all
 * views walk the list in tab order, and role requests answer false, 0 or null while their view is
 * missing.
 */
#include "library/CDV_VrimMyLibraryUI.h"

#include <strings.h>

#include "foundation/CDV_Path.h"
#include "library/internal/CDV_VrimMyLibraryViewUI.h"
#include "library/CDV_VrimMyLibraryViewUI_Fonts.h"
#include "library/internal/CDV_VrimMyLibraryViewUI_MyLibrary.h"
#include "text/CDV_VrimTextStyle.h"

// Case does not count, so "VRIM2" gives the designs kind and "Jurn5" the projects kind, while
// "jurn2" gives 0.
int64_t LibraryImportViewKind(const CDV_Path& path)
{
  const std::string extension = path.GetExtension();
  for (const char* design : {"vrim", "vrim2"}) {
    if (strcasecmp(extension.c_str(), design) == 0)
      return kVrimLibraryViewDesigns;
  }
  for (const char* project : {"jurn3", "jurn4", "jurn5", "jurn6"}) {
    if (strcasecmp(extension.c_str(), project) == 0)
      return kVrimLibraryViewProjects;
  }
  return 0;
}

CDV_VrimMyLibraryUI::CDV_VrimMyLibraryUI(void* workspace) : m_pWorkspace(workspace) {}

CDV_VrimMyLibraryUI::~CDV_VrimMyLibraryUI() = default;

bool CDV_VrimMyLibraryUI::CreatePanes()
{
  return true;
}

// A second view of the same kind joins the list as well and takes over the role pointer. A view of
// any other kind is listed without a role.
void CDV_VrimMyLibraryUI::AddView(CDV_VrimMyLibraryViewUI* view)
{
  if (view == nullptr)
    return;
  m_Views.push_back(view);
  const int64_t kind = view->GetLibraryKind();
  if (kind == kVrimLibraryViewDesigns)
    m_pDesignsView = view;
  else if (kind == kVrimLibraryViewFonts)
    m_pFontsView = view;
  else if (kind == kVrimLibraryViewProjects)
    m_pProjectsView = view;
}

int64_t CDV_VrimMyLibraryUI::OnMenuCommand(int64_t code)
{
  return m_pCurrentView != nullptr ? m_pCurrentView->OnMenuCommand(code) : 0;
}

bool CDV_VrimMyLibraryUI::SelectFileInLibrary(const CDV_Path& path, uint64_t flags)
{
  const int64_t kind = LibraryImportViewKind(path);
  CDV_VrimMyLibraryViewUI* view = kind == kVrimLibraryViewDesigns    ? m_pDesignsView
                                  : kind == kVrimLibraryViewProjects ? m_pProjectsView
                                                                     : nullptr;
  return view != nullptr && view->SelectFile(path, flags);
}

bool CDV_VrimMyLibraryUI::ReloadTestFolder()
{
  return m_pDesignsView != nullptr && m_pDesignsView->ReloadTestFolder();
}

const std::vector<CDV_VrimMyLibraryViewUI*>& CDV_VrimMyLibraryUI::GetPanes()
{
  return m_Views;
}

CDV_VrimMyLibraryViewUI* CDV_VrimMyLibraryUI::GetCurrentPane()
{
  return m_pCurrentView;
}

bool CDV_VrimMyLibraryUI::SelectPane(int64_t index)
{
  // With three views the indexes 0 to 2 are accepted; -1 and 3 answer false and leave the current
  // view as it was.
  if (index < 0 || index >= static_cast<int64_t>(m_Views.size()))
    return false;
  m_pCurrentView = m_Views[static_cast<size_t>(index)];
  return true;
}

// The answers of the single reloads are not passed on: the result is true even when there are no
// views.
bool CDV_VrimMyLibraryUI::ReloadPanes(uint64_t flags)
{
  for (CDV_VrimMyLibraryViewUI* view : m_Views) {
    if ((flags & kVrimReloadPanesKeepingUpdate) != 0) {
      view->SetViewFlag(false);
      view->Reload();
      view->SetViewFlag(true);
    } else {
      view->Reload();
    }
  }
  return true;
}

bool CDV_VrimMyLibraryUI::UnloadPanes()
{
  for (CDV_VrimMyLibraryViewUI* view : m_Views)
    view->Unload();
  return true;
}

bool CDV_VrimMyLibraryUI::ClearPanes()
{
  for (CDV_VrimMyLibraryViewUI* view : m_Views)
    view->Clear();
  return true;
}

bool CDV_VrimMyLibraryUI::ClearFontPane()
{
  if (m_pFontsView == nullptr)
    return false;
  m_pFontsView->Clear();
  return true;
}

bool CDV_VrimMyLibraryUI::ReloadFontPane()
{
  if (m_pFontsView == nullptr)
    return false;
  // The reload comes first so that the font is looked up in the renewed list. The cast is needed
  // because SelectFontEntry belongs to the fonts class, not to the base view; its answer does not
  // change the result here.
  m_pFontsView->Reload();
  if (auto* fonts = dynamic_cast<CDV_VrimMyLibraryViewUI_Fonts*>(m_pFontsView))
    fonts->SelectFontEntry(&CDV_VrimCurrentTextStyle());
  return true;
}

int64_t CDV_VrimMyLibraryUI::GetFontFileIds(std::vector<int64_t>& ids)
{
  // A dynamic_cast of a null pointer gives null, so the one test below covers both a missing view
  // and a view of another class.
  auto* fonts = dynamic_cast<CDV_VrimMyLibraryViewUI_Fonts*>(m_pFontsView);
  return fonts != nullptr ? fonts->GetFileIds(ids) : 0;
}

int64_t CDV_VrimMyLibraryUI::SelectFontEntry(const CDV_VrimTextStyle& style)
{
  auto* fonts = dynamic_cast<CDV_VrimMyLibraryViewUI_Fonts*>(m_pFontsView);
  return fonts != nullptr && fonts->SelectFontEntry(&style) ? 1 : 0;
}

int64_t CDV_VrimMyLibraryUI::GetDesignFileIds(std::vector<int64_t>& ids)
{
  auto* designs = dynamic_cast<CDV_VrimMyLibraryViewUI_MyLibrary*>(m_pDesignsView);
  return designs != nullptr ? designs->GetFileIds(ids) : 0;
}

bool CDV_VrimMyLibraryUI::ReloadProjectPane()
{
  if (m_pProjectsView == nullptr)
    return false;
  m_pProjectsView->Reload();
  return true;
}

CDV_VrimMyLibraryViewUI* CDV_VrimMyLibraryUI::GetDesignPane()
{
  return m_pDesignsView;
}

CDV_VrimMyLibraryViewUI* CDV_VrimMyLibraryUI::GetFontPane()
{
  return m_pFontsView;
}

CDV_VrimMyLibraryViewUI* CDV_VrimMyLibraryUI::GetProjectPane()
{
  return m_pProjectsView;
}
