/*
 * Shows fonts in a list under a filter box and a star button, and applies a picked font through
 * the library host. The owning view fills the list through SetFonts or SetFontNames, and list rows
 * are matched to fonts by position in m_ShownFonts. The filter box mixes two things: its first
 * three entries choose which fonts the view loads, while the letters after them jump to a font
 * name in the full list. m_nFilter holds the current choice and also decides whether the star adds
 * or removes a favourite.
 */
#include "library/internal/CDV_VrimMyLibraryTreeView_Fonts.h"

#include <algorithm>

#include "library/CDV_VrimMyLibraryHost.h"
#include "library/CDV_VrimMyLibraryTreeView_Projects.h"
#include "library/internal/CDV_VrimMyLibraryViewUI.h"
#include "library/entries/CDV_VrimFileEntryFolder.h"

namespace {

// The texts of the filter's three lists.
constexpr int kFilterTitles[3] = {1143, 1144, 1145};
// Equals the number of entries in kFilterTitles. A title added or removed there shifts the
// letters, so this value and the 62 in OnFontFilterChanged must change with it.
constexpr int64_t kFirstLetterIndex = 3;
// The 24 of a control plus a margin of 4 above and below.
constexpr int64_t kFilterBand = 32;
// The band: the filter from the left edge, the square star button at the right.
constexpr int64_t kBandMargin = 4;
constexpr int64_t kBandControlHeight = 24;
constexpr int64_t kStarButtonWidth = 32;
// The filter's least width: "Fonts in the project" and its arrow.
constexpr int64_t kFilterMinWidth = 196;
// How a picked font goes to the selected text.
constexpr uint64_t kFontApplyFlags = 12;

}  // namespace

CDV_VrimMyLibraryTreeView_Fonts::CDV_VrimMyLibraryTreeView_Fonts(CDV_VrimMyLibraryViewUI* view)
    : CDV_VrimMyLibraryTreeView(view)
{
  m_Tree.SetOwningPane(this);
}

CDV_VrimMyLibraryTreeView_Fonts::~CDV_VrimMyLibraryTreeView_Fonts() = default;

bool CDV_VrimMyLibraryTreeView_Fonts::OnInitDialog()
{
  GetClientRect(m_InitialFrame);
  AttachControl(kVrimFontFilterId, &m_listFilter);
  AttachControl(kVrimButtonFavoriteFont, &m_buttonFavorite);
  for (int title : kFilterTitles)
    m_listFilter.AddStringId(title);
  // The letters take entries 3 ("A") to 28 ("Z"), right after the three titles;
  // OnFontFilterChanged relies on this order.
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const char text[2] = {letter, 0};
    m_listFilter.AddString(text);
  }
  m_listFilter.SetCurSel(0);
  // The list shows the names alone (its picture column is not drawn by this window layer).
  if (m_listFonts.GetColumnCount() == 0)
    m_listFonts.InsertColumn(0, "", 400, 0);
  // The font list takes the control id that the folder panes give to their tree.
  AttachControl(kVrimLibraryTreeId, &m_listFonts);
  m_listFonts.SetSelectionHandler([this] { OnFontPicked(); });
  ShowFavoriteImage();
  return true;
}

int64_t CDV_VrimMyLibraryTreeView_Fonts::OnSize(int64_t width, int64_t height)
{
  const int64_t w = width > 0 ? width : 0, h = height > 0 ? height : 0;
  // At width 300 the filter ends at 260 and the star spans 264 to 296, leaving a margin of 4. At
  // width 100 the least width wins: the filter ends at 200 and the star lies beyond the pane's
  // edge.
  const int64_t filterRight = std::max(w - 2 * kBandMargin - kStarButtonWidth, kBandMargin + kFilterMinWidth);
  m_listFilter.SetFrame(DV_RECT{kBandMargin, kBandMargin, filterRight, kBandMargin + kBandControlHeight});
  m_buttonFavorite.SetFrame(DV_RECT{filterRight + kBandMargin, kBandMargin, filterRight + kBandMargin + kStarButtonWidth,
                                    kBandMargin + kBandControlHeight});
  m_listFonts.SetFrame(DV_RECT{0, kFilterBand, w, h > kFilterBand ? h : kFilterBand});
  return 0;
}

// Returns 1 for a command handled here and 0 for an unknown id. The star has a single id, so the
// current filter decides which way it works.
int64_t CDV_VrimMyLibraryTreeView_Fonts::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  if (id == kVrimButtonFavoriteFont) {
    if (m_pView != nullptr) {
      if (m_nFilter == kVrimFontFilterFavorites)
        m_pView->RemoveSelectedFontFromFavorites();
      else
        m_pView->AddSelectedFontToFavorites();
    }
  } else if (id == kVrimFontFilterId) {
    OnFontFilterChanged(m_listFilter.GetCurSel());
  } else if (id == kVrimButtonAddFolder) {
    AddFolder(nullptr);
  } else if (id == kVrimButtonDeleteFolder) {
    DeleteFolder(nullptr);
  } else if (id == kVrimButtonAddFile) {
    AddFiles(nullptr);
  } else if (id == kVrimButtonReload) {
    ReloadKeepingSelection();
  } else {
    return 0;
  }
  return 1;
}

void CDV_VrimMyLibraryTreeView_Fonts::ShowFavoriteImage()
{
  // A filled star takes the chosen font out of the favourites, an empty one adds it.
  const bool favourites = m_nFilter == kVrimFontFilterFavorites;
  m_buttonFavorite.SetText(favourites ? "\u2605" : "\u2606", false);
  m_buttonFavorite.SetToolTip(favourites ? "Remove Favourite" : "Add Favourite");
}

// The names in shown and the fonts in shownFonts must run in the same order, because GetRowFont
// uses the row number as an index into m_ShownFonts.
void CDV_VrimMyLibraryTreeView_Fonts::SetFontNames(std::vector<std::string> allFonts, std::vector<std::string> shown,
                                                   std::vector<CDV_VrimFont*> shownFonts)
{
  m_AllFonts = std::move(allFonts);
  m_ShownFonts = std::move(shownFonts);
  m_listFonts.DeleteAllItems();
  int64_t row = 0;
  for (const std::string& name : shown) {
    CDV_ListViewItem item;
    item.m_nMask = kDV_ListItemText;
    item.m_nRow = row++;
    item.m_strText = name;
    m_listFonts.InsertItem(item);
  }
}

void CDV_VrimMyLibraryTreeView_Fonts::SetFonts(const std::vector<CDV_VrimFont*>& fonts, std::vector<std::string> allFonts)
{
  m_AllFonts = std::move(allFonts);
  m_ShownFonts = fonts;
  m_listFonts.SetFonts(fonts);
}

// Only the shown fonts and their rows go; m_AllFonts keeps its names.
void CDV_VrimMyLibraryTreeView_Fonts::ClearFonts()
{
  m_ShownFonts.clear();
  m_listFonts.DeleteAllItems();
}

// Asks the list for its own font entry first and falls back to the position in m_ShownFonts. A row
// outside that range, -1 included, gives null.
CDV_VrimFont* CDV_VrimMyLibraryTreeView_Fonts::GetRowFont(int64_t row) const
{
  if (CDV_VrimFileEntryFolderFont* entry = m_listFonts.GetFontEntry(row))
    return entry->m_pFont;
  if (row < 0 || row >= static_cast<int64_t>(m_ShownFonts.size()))
    return nullptr;
  return m_ShownFonts[static_cast<size_t>(row)];
}

int64_t CDV_VrimMyLibraryTreeView_Fonts::GetSelectedRow() const
{
  const std::vector<int64_t>& rows = m_listFonts.GetSelectedRows();
  return rows.empty() ? -1 : rows.front();
}

// Nothing is applied when no row is selected or while m_bApplyOnPick is off. With several rows
// selected, the first one counts.
void CDV_VrimMyLibraryTreeView_Fonts::OnFontPicked()
{
  const int64_t row = GetSelectedRow();
  if (row < 0 || !m_bApplyOnPick)
    return;
  CDV_VrimFont* font = GetRowFont(row);
  CDV_VrimMyLibraryHost* host = GetMyLibraryHost();
  if (font != nullptr && host != nullptr)
    host->ApplyFont(font, kFontApplyFlags);
}

void CDV_VrimMyLibraryTreeView_Fonts::OnFontFilterChanged(int64_t index)
{
  if (index < 0)
    return;
  if (index < kFirstLetterIndex) {
    // The index is stored as the filter itself, so the first three entries must keep the order of
    // the kVrimFontFilter values.
    m_nFilter = index;
    ShowFavoriteImage();
    if (m_pView != nullptr)
      m_pView->Reload();
    return;
  }
  // The search below uses a position in m_AllFonts as a list row, which only fits when the list
  // shows all fonts, so another filter is given up first.
  if (m_nFilter != kVrimFontFilterAll) {
    m_nFilter = kVrimFontFilterAll;
    ShowFavoriteImage();
    if (m_pView != nullptr)
      m_pView->Reload();
  }
  // The entry's index + 62 is the letter's character code ("A" is entry 3).
  const char letter = static_cast<char>(index + 62);
  // Entry 5 gives 67, "C", and the first name starting with a capital C is selected. The
  // comparison is case-sensitive, and without a match the selection stays as it is.
  for (size_t row = 0; row < m_AllFonts.size(); ++row) {
    if (!m_AllFonts[row].empty() && m_AllFonts[row][0] == letter) {
      m_listFonts.SetSelectedRows({static_cast<int64_t>(row)});
      return;
    }
  }
}
