#include "library/CDV_VrimMyLibraryView_Fonts.h"

#include "document/CDV_VrimObject.h"
#include "document/CDV_VrimObjectCopy.h"
#include "library/CDV_VrimMyLibraryHost.h"
#include "library/CDV_VrimMyLibraryManager_Fonts.h"
#include "projectfile/library/CDV_VrimFileEntryFolder.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

// Every attribute of the placed glyph.
constexpr int kGlyphCopyAttributes = 0xFFFF;

std::function<CDV_VrimFontList*()>& FontSource()
{
  static std::function<CDV_VrimFontList*()> source;
  return source;
}

}  // namespace

CDV_VrimMyLibraryFontListPane::CDV_VrimMyLibraryFontListPane(CDV_VrimMyLibraryView_Fonts* view)
    : CDV_VrimMyLibraryTreeView_Fonts(view), m_pFontsView(view)
{
}

bool CDV_VrimMyLibraryFontListPane::OnInitDialog()
{
  CDV_VrimMyLibraryTreeView_Fonts::OnInitDialog();
  m_listFilter.Enable(false);
  m_buttonFavorite.Enable(false);
  m_listFonts.SetSelectionHandler([this] {
    // The font goes to the selected text as in every fonts pane, and its glyphs show.
    OnFontPicked();
    const std::vector<int64_t>& rows = m_listFonts.GetSelectedRows();
    m_pFontsView->ShowFontOfRow(rows.empty() ? -1 : rows.front());
  });
  return true;
}

CDV_VrimMyLibraryView_Fonts::CDV_VrimMyLibraryView_Fonts(CDV_VrimMyLibraryUI* window, void* workspace,
                                                         const char* title, CDV_VrimMyLibraryManager_Fonts* fonts)
    : CDV_VrimMyLibraryViewUI(window, workspace, title), m_pFontsManager(fonts), m_ListPane(this), m_GlyphPane(this)
{
  m_nViewKind = kVrimLibraryViewFonts;
  m_GlyphPane.SetGlyphHandler([](CDV_VrimObject* glyph) {
    CDV_VrimMyLibraryHost* host = GetMyLibraryHost();
    if (host == nullptr || glyph == nullptr)
      return;
    // The page takes a copy: the font keeps its glyph.
    if (CDV_VrimObject* copy = glyph->Clone(kVrimCloneGeometry, kGlyphCopyAttributes))
      host->AddObjectsToPage({copy}, 0x40);
  });
}

CDV_VrimMyLibraryView_Fonts::~CDV_VrimMyLibraryView_Fonts()
{
  m_GlyphPane.ForgetFolder();
}

bool CDV_VrimMyLibraryView_Fonts::OnInitDialog()
{
  DV_RECT client;
  GetClientRect(client);
  const int64_t width = client.right - client.left;
  const int64_t height = client.bottom - client.top;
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

void CDV_VrimMyLibraryView_Fonts::OnViewNotification()
{
  if (!m_bListed)
    Reload();
}

bool CDV_VrimMyLibraryView_Fonts::Reload()
{
  m_bListed = true;
  ShowInThumbPane(nullptr);
  m_Fonts.clear();
  std::vector<std::string> names;
  std::vector<CDV_VrimFont*> shown;
  CDV_VrimFileEntry* system = m_pFontsManager != nullptr ? m_pFontsManager->GetSystemFontsFolder() : nullptr;
  // Fonts loaded after the collection was built are taken in now.
  if (m_pFontsManager != nullptr && FontSource() &&
      (system == nullptr || (system->m_Folders.empty() && system->m_Files.empty()))) {
    m_pFontsManager->SetFontList(FontSource()());
    m_pFontsManager->RebuildTree();
    system = m_pFontsManager->GetSystemFontsFolder();
  }
  if (system != nullptr) {
    for (const std::vector<CDV_VrimFileEntry*>* list : {&system->m_Folders, &system->m_Files})
      for (CDV_VrimFileEntry* font : *list) {
        m_Fonts.push_back(font);
        names.push_back(font->m_strTitle.GetBuffer() ? font->m_strTitle.GetBuffer() : "");
        auto* folder = dynamic_cast<CDV_VrimFileEntryFolderFont*>(font);
        shown.push_back(folder != nullptr ? folder->m_pFont : nullptr);
      }
  }
  m_ListPane.SetFontNames(names, names, shown);
  return true;
}

void CDV_VrimMyLibraryView_Fonts::SetFontSource(std::function<CDV_VrimFontList*()> source)
{
  FontSource() = std::move(source);
}

bool CDV_VrimMyLibraryView_Fonts::Clear()
{
  ShowInThumbPane(nullptr);
  m_Fonts.clear();
  m_ListPane.SetFontNames({}, {});
  return true;
}

void CDV_VrimMyLibraryView_Fonts::ShowFontOfRow(int64_t row)
{
  CDV_VrimFileEntry* font = row >= 0 && row < static_cast<int64_t>(m_Fonts.size()) ? m_Fonts[static_cast<size_t>(row)] : nullptr;
  ShowInThumbPane(font);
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

bool DeclareFontsView()
{
  DeclareNativeControllerClass(kDV_GlyphPaneLayout, CDV_ControllerKind::Pane);
  return DeclareNativeControllerClass(kDV_FontsViewLayout, CDV_ControllerKind::Pane);
}
