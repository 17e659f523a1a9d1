#include "library/CDV_VrimMyLibraryView_Fonts.h"

#include <algorithm>
#include <string>

#include "library/CDV_VrimMyLibraryHost.h"
#include "library/CDV_VrimMyLibraryManager_Fonts.h"
#include "library/entries/CDV_VrimFileEntryFolder.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimFontList.h"
#include "text/CDV_VrimTextStyle.h"
#include "ui/CDV_Menu.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

std::function<CDV_VrimFontList*()>& FontSource()
{
  static std::function<CDV_VrimFontList*()> source;
  return source;
}

const char* FontName(const CDV_VrimFont* font)
{
  return font != nullptr ? font->GetName().GetBuffer() : nullptr;
}

// Every font of the host; without a host, those of the font source.
std::vector<CDV_VrimFont*> AllFonts()
{
  std::vector<CDV_VrimFont*> all = CDV_VrimMyLibraryViewUI_Fonts::FontsOfKind(kVrimFontListKindAll);
  if (all.empty() && FontSource())
    if (CDV_VrimFontList* source = FontSource()())
      all = source->GetList(kVrimFontListAll);
  return all;
}

}  // namespace

CDV_VrimMyLibraryFontListPane::CDV_VrimMyLibraryFontListPane(CDV_VrimMyLibraryView_Fonts* view)
    : CDV_VrimMyLibraryTreeView_Fonts(view), m_pFontsView(view)
{
}

bool CDV_VrimMyLibraryFontListPane::OnInitDialog()
{
  CDV_VrimMyLibraryTreeView_Fonts::OnInitDialog();
  // The glyph pane lets go of a row's entry before the rows go.
  m_listFonts.SetRefillHandler([this] { m_pFontsView->ShowFolder(nullptr); });
  m_listFonts.SetSelectionHandler([this] {
    // Rows of a rebuilt font list are not used: the list is filled anew instead.
    if (m_pFontsView->RelistIfStale())
      return;
    const char* chosen = FontName(GetRowFont(GetSelectedRow()));
    const std::string name = chosen != nullptr ? chosen : "";
    // The font goes to the selected text as in every fonts pane, and its glyphs show. Applying
    // can refill the list (the project's fonts changed): the chosen font is found again.
    OnFontPicked();
    int64_t row = GetSelectedRow();
    if (row < 0 && !name.empty()) {
      row = FindFontIndex(GetShownFonts(), name.c_str());
      if (row >= 0)
        m_listFonts.SetSelectedRows({row});
    }
    m_pFontsView->ShowFontOfRow(row);
  });
  return true;
}

CDV_VrimMyLibraryView_Fonts::CDV_VrimMyLibraryView_Fonts(CDV_VrimMyLibraryUI* window, void* workspace,
                                                         const char* title, CDV_VrimMyLibraryManager_Fonts* fonts)
    : CDV_VrimMyLibraryViewUI_Fonts(window, workspace, title, fonts), m_ListPane(this), m_GlyphPane(this)
{
  m_GlyphPane.SetGlyphHandler([this](CDV_VrimObject* glyph) { PlaceObjects(glyph); });
}

CDV_VrimMyLibraryView_Fonts::~CDV_VrimMyLibraryView_Fonts()
{
  m_GlyphPane.ForgetFolder();
  m_pCurrentFolder = nullptr;
  m_ListPane.m_listFonts.SetRefillHandler(nullptr);
  m_ListPane.ClearFonts();
}

bool CDV_VrimMyLibraryView_Fonts::OnInitDialog()
{
  DV_RECT client;
  GetClientRect(client);
  const int64_t width = client.right - client.left;
  const int64_t height = client.bottom - client.top;
  m_pContextMenu = std::make_unique<CDV_Menu>();
  m_pContextMenu->AttachToDialog(GetAppInstance(), kDV_FontsViewMenu, this);
  m_nTreeWidth = SavedTreeWidth(kDV_FontsTreeWidth, width);
  const DV_RECT listRect{0, 0, m_nTreeWidth, height};
  m_ListPane.CreateChildFromNib(GetAppInstance(), kVrimFontsTreeLayout, DV_FourCC("uTre"), &listRect, this,
                                kVrimFontsTreeDialogId, true);
  AttachControl(kVrimLibrarySplitBarId, &m_SplitBar);
  const DV_RECT glyphRect{m_nTreeWidth + kVrimLibrarySplitGap, 0, width, height};
  m_GlyphPane.CreateChildFromNib(GetAppInstance(), kDV_GlyphPaneLayout, DV_FourCC("vThm"), &glyphRect, this,
                                 kDV_GlyphPaneDialogId, true);
  m_InitialFrame = client;
  OnSize(width, height);
  return true;
}

bool CDV_VrimMyLibraryView_Fonts::RelistIfStale()
{
  if (!m_bListed || AllFonts() == m_ListedAll)
    return false;
  Reload();
  return true;
}

void CDV_VrimMyLibraryView_Fonts::OnViewNotification()
{
  if (RelistIfStale())
    return;
  if (!m_bListed) {
    m_bListed = true;
    // A collection built before the program listed its fonts takes them in first.
    CDV_VrimFileEntry* system = m_pFontsManager != nullptr ? m_pFontsManager->GetSystemFontsFolder() : nullptr;
    if (m_pFontsManager != nullptr && FontSource() && (system == nullptr || (system->m_Folders.empty() && system->m_Files.empty())))
      Reload();
    else
      LoadFontList();
  }
}

bool CDV_VrimMyLibraryView_Fonts::Reload()
{
  // The name comes from the list's own text: the font record of the row may be gone already.
  const int64_t chosenRow = m_ListPane.GetSelectedRow();
  const std::string chosen = chosenRow >= 0 ? m_ListPane.m_listFonts.GetItemText(chosenRow, 0) : std::string();
  m_bListed = true;
  ShowFolder(nullptr);
  ClearFontList();
  if (m_pFontsManager != nullptr) {
    CDV_VrimFileEntry* system = m_pFontsManager->GetSystemFontsFolder();
    if (FontSource() && (system == nullptr || (system->m_Folders.empty() && system->m_Files.empty())))
      m_pFontsManager->SetFontList(FontSource()());
    m_pFontsManager->RebuildTree();
  }
  FillFontList(GetFontListKind());
  ShowFolder(nullptr);
  // The chosen font stays chosen, with its glyphs, while the new list shows it.
  if (!chosen.empty())
    if (const int64_t row = FindFontIndex(m_ListPane.GetShownFonts(), chosen.c_str()); row >= 0) {
      m_ListPane.m_listFonts.SetSelectedRows({row});
      ShowFolder(m_ListPane.GetRowEntry(row));
    }
  return true;
}

bool CDV_VrimMyLibraryView_Fonts::Clear()
{
  ShowFolder(nullptr);
  ClearFontList();
  if (m_pFontsManager != nullptr)
    m_pFontsManager->ClearTree();
  return true;
}

void CDV_VrimMyLibraryView_Fonts::FillFontList(int64_t kind)
{
  const std::vector<CDV_VrimFont*> all = AllFonts();
  std::vector<std::string> names;
  names.reserve(all.size());
  for (CDV_VrimFont* font : all)
    names.emplace_back(FontName(font) != nullptr ? FontName(font) : "");
  m_ListedAll = all;
  std::vector<CDV_VrimFont*> listed = kind == kVrimFontListKindAll ? all : FontsOfKind(kind);
  listed.erase(std::remove(listed.begin(), listed.end(), nullptr), listed.end());
  m_ListPane.SetFonts(listed, std::move(names));
}

void CDV_VrimMyLibraryView_Fonts::ClearFontList()
{
  m_ListPane.ClearFonts();
}

void CDV_VrimMyLibraryView_Fonts::SetFontSource(std::function<CDV_VrimFontList*()> source)
{
  FontSource() = std::move(source);
}

void CDV_VrimMyLibraryView_Fonts::ShowFolder(CDV_VrimFileEntry* entry)
{
  ShowInThumbPane(entry);
}

void CDV_VrimMyLibraryView_Fonts::ShowFontOfRow(int64_t row)
{
  ShowFolder(m_ListPane.GetRowEntry(row));
}

void CDV_VrimMyLibraryView_Fonts::ShowInThumbPane(CDV_VrimFileEntry* folder)
{
  CDV_VrimMyLibraryViewUI::ShowInThumbPane(folder);
  m_pCurrentFolder = folder;
  if (folder == nullptr)
    m_GlyphPane.ForgetFolder();
  else
    m_GlyphPane.SetFolder(folder);
}

void CDV_VrimMyLibraryView_Fonts::UpdateTabMenu(CDV_Menu* menu)
{
  CDV_VrimMyLibraryViewUI_Fonts::UpdateTabMenu(menu);
  CDV_String first;
  if (menu != nullptr && menu->GetItemCount() > 1 && menu->GetItemText(first, 0, true) && first.GetLength() == 0)
    menu->RemoveItem(0, true);
}

CDV_VrimFont* CDV_VrimMyLibraryView_Fonts::SelectedFont()
{
  return m_ListPane.GetRowFont(m_ListPane.GetSelectedRow());
}

void CDV_VrimMyLibraryView_Fonts::AddSelectedFontToFavorites()
{
  if (RelistIfStale())
    return;
  CDV_VrimMyLibraryHost* host = GetMyLibraryHost();
  if (const char* name = FontName(SelectedFont()); name != nullptr && host != nullptr)
    host->AddFavoriteFont(name);
}

void CDV_VrimMyLibraryView_Fonts::RemoveSelectedFontFromFavorites()
{
  if (RelistIfStale())
    return;
  CDV_VrimMyLibraryHost* host = GetMyLibraryHost();
  if (const char* name = FontName(SelectedFont()); name != nullptr && host != nullptr)
    host->RemoveFavoriteFont(name);
}

bool CDV_VrimMyLibraryView_Fonts::SelectFontEntry(const CDV_VrimTextStyle* style)
{
  if (style == nullptr)
    return false;
  RelistIfStale();
  const int64_t row = FindFontIndex(m_ListPane.GetShownFonts(), FontName(&style->GetFont()));
  m_ListPane.m_listFonts.SetSelectedRows({});
  if (row < 0) {
    ShowFolder(nullptr);
    return false;
  }
  m_ListPane.m_listFonts.SetSelectedRows({row});
  ShowFolder(m_ListPane.GetRowEntry(row));
  return true;
}

bool DeclareFontsView()
{
  DeclareNativeControllerClass(kDV_GlyphPaneLayout, CDV_ControllerKind::Pane);
  return DeclareNativeControllerClass(kDV_FontsViewLayout, CDV_ControllerKind::Pane);
}
