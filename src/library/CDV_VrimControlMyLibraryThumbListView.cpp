// The item list of a library pane.

#include "library/CDV_VrimControlMyLibraryThumbListView.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "foundation/CDV_Resources.h"
#include "library/entries/CDV_VrimFileEntry.h"
#include "ui/CDV_Icon.h"

namespace {
struct Column
{
  int stringId;
  const char* fallback;
  int64_t width;
  uint32_t format;
};
// The order here is the column order in the list. SetFolder fills columns 1 to 4 by position, so a
// column moved or added here needs the same change in its cells array.
const Column kColumns[] = {
    {1217, "File", 300, 50}, {1219, "Category", 200, 48}, {1220, "Artist", 200, 48},
    {1221, "Type", 100, 48}, {1222, "Date", 200, 48},
};

// A std::string must not be built from a null pointer, so a text without a buffer becomes an empty
// one.
std::string CellText(const CDV_String& text) { return text.GetBuffer() ? text.GetBuffer() : ""; }

// The File column: the file's own name (a design titled in its file is still listed as the
// file it is), the title only for an entry without a file.
std::string FileCellText(const CDV_VrimFileEntry& entry)
{
  const std::string name = entry.m_Path.IsEmpty() ? std::string() : entry.m_Path.GetFileName();
  return name.empty() ? CellText(entry.m_strTitle) : name;
}
}  // namespace

CDV_VrimControlMyLibraryThumbListView::CDV_VrimControlMyLibraryThumbListView(CDV_VrimMyLibraryThumbView* ownerPane)
    : CDV_VrimControlMyLibraryThumbView(ownerPane)
{
}

CDV_VrimControlMyLibraryThumbListView::~CDV_VrimControlMyLibraryThumbListView() = default;

bool CDV_VrimControlMyLibraryThumbListView::OnInit()
{
  m_vIcons.reserve(64);
  // The columns outlast a change of folder, which deletes rows alone, so a repeated init must not
  // add them again.
  if (GetColumnCount() > 0)
    return true;
  for (const Column& column : kColumns)
  {
    std::string title = column.fallback;
    LookupLocalizedString(column.stringId, title);
    InsertColumn(GetColumnCount(), title.c_str(), column.width, column.format);
  }
  return true;
}

CDV_NativeView CDV_VrimControlMyLibraryThumbListView::GetNativeView() { return CDV_Control::GetNativeView(); }

bool CDV_VrimControlMyLibraryThumbListView::SetFolder(CDV_VrimFileEntry* folder)
{
  m_pCurrentFolder = folder;
  // The image list holds plain pointers to the contexts in m_vIcons, so it is emptied before they
  // are freed.
  SetImageList({});
  DeleteAllItems();
  m_vIcons.clear();
  // A null folder leaves the list empty and returns false.
  if (!folder)
    return false;
  std::vector<CDV_DrawContext*> images;
  // Asks the thumb view base by name, as the entries come from there; the list's own rows were
  // deleted above.
  const int64_t count = CDV_VrimControlMyLibraryThumbView::GetItemCount();
  for (int64_t i = 0; i < count; ++i)
  {
    CDV_VrimFileEntry* entry = GetItem(i);
    // The list shows the file's own texts (artist, category): entries made from the index read
    // their files here.
    entry->EnsureContentRead();
    auto icon = std::make_unique<CDV_DrawContext>();
    if (icon->Create(kDV_LibraryListIconSize, kDV_LibraryListIconSize, 6))
    {
      icon->Clear();
      std::unique_ptr<CDV_Icon> picture(entry->CreateIcon(kDV_LibraryListIconSize));
      if (picture)
        icon->DrawIcon(*picture, 0, 0, kDV_LibraryListIconSize, kDV_LibraryListIconSize);
    }
    // Added even when the icon could not be made, so that image i still belongs to row i, as
    // m_nImage expects. The pointer stays valid after the move below and when m_vIcons grows,
    // because the context itself does not move.
    images.push_back(icon.get());
    m_vIcons.push_back(std::move(icon));
    CDV_ListViewItem row;
    row.m_nMask = kDV_ListItemText | kDV_ListItemImage | kDV_ListItemUserValue;
    row.m_nRow = i;
    row.m_strText = FileCellText(*entry);
    row.m_nImage = i;
    // Stored as a plain pointer and cast back in GetSelectedEntry, so the entry has to live as
    // long as its row.
    row.m_pUserValue = entry;
    InsertItem(row);
    std::string extension = CellText(entry->m_strExtension);
    // The character goes in as unsigned char because tolower is undefined for negative values
    // other than EOF. "SVG" becomes "svg".
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::string cells[] = {CellText(entry->m_strCategory), CellText(entry->m_strArtist), extension,
                                 CellText(entry->m_strDate)};
    // Column 0 is the row's own text, so cells starts at column 1: column 3 takes cells[2], the
    // extension.
    for (int64_t column = 1; column <= 4; ++column)
    {
      CDV_ListViewItem cell;
      cell.m_nMask = kDV_ListItemText;
      cell.m_nRow = i;
      cell.m_nColumn = column;
      cell.m_strText = cells[column - 1];
      SetItem(cell);
    }
  }
  // Handed over once the loop has gathered the images of the new rows. The vector is local, while
  // m_vIcons goes on owning the contexts.
  SetImageList(images);
  return true;
}

CDV_VrimFileEntry* CDV_VrimControlMyLibraryThumbListView::GetSelectedEntry()
{
  // With several rows selected, the first one in the list's selection counts.
  const std::vector<int64_t>& rows = GetSelectedRows();
  if (rows.empty())
    return nullptr;
  CDV_ListViewItem row;
  row.m_nMask = kDV_ListItemUserValue;
  row.m_nRow = rows.front();
  // Names the list control's GetItem, which fills in the row, as opposed to the GetItem that takes
  // an index and returns an entry.
  if (!CDV_ControlListView::GetItem(row))
    return nullptr;
  return static_cast<CDV_VrimFileEntry*>(row.m_pUserValue);
}
