// The font rows of the design library's fonts view.

#include "library/internal/CDV_VrimControlMyLibraryListView_Fonts.h"

#include <string>

#include "foundation/CDV_Color.h"
#include "foundation/CDV_Resources.h"
#include "library/entries/CDV_VrimFileEntryFolder.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimTextServices.h"

namespace {
// The picture column's format: the list's plain format with the sample flag of the settings.
constexpr uint32_t kNameFormat = 48;
constexpr uint32_t kSampleFormat = 48 | (1u << 16);
constexpr size_t kMaxNameBytes = 256;

std::string ColumnTitle(int stringId, const char* fallback)
{
  // The title holds the fallback before the lookup, so that text is returned when the lookup
  // leaves it unchanged.
  std::string title = fallback;
  LookupLocalizedString(stringId, title);
  return title;
}
}  // namespace

CDV_VrimControlMyLibraryListView_Fonts::CDV_VrimControlMyLibraryListView_Fonts(void* owner) : m_pOwner(owner) {}

// Clearing the rows can still call m_fnBeforeRefill, so whatever that callback uses has to be
// alive when the list is destroyed.
CDV_VrimControlMyLibraryListView_Fonts::~CDV_VrimControlMyLibraryListView_Fonts() { DeleteAllItems(); }

bool CDV_VrimControlMyLibraryListView_Fonts::OnInit()
{
  // Columns are added to an empty list alone, so a repeated init does not double them.
  if (GetColumnCount() == 0)
  {
    InsertColumn(0, ColumnTitle(1217, "File").c_str(), 280, kNameFormat);
    InsertColumn(1, ColumnTitle(1218, "Preview").c_str(), 280, kSampleFormat);
  }
  return true;
}

void CDV_VrimControlMyLibraryListView_Fonts::DeleteAllItems()
{
  // Runs while the old entries still exist, so the receiver can let go of pointers it got from
  // GetFontEntry. An empty list has none to give up, and the call is skipped.
  if (m_fnBeforeRefill && !m_vFontEntries.empty())
    m_fnBeforeRefill();
  CDV_ControlListView::DeleteAllItems();
  // Each entry's glyph table goes with it.
  for (const std::unique_ptr<CDV_VrimFileEntryFolderFont>& entry : m_vFontEntries)
    entry->UnloadPreview();
  m_vFontEntries.clear();
}

void CDV_VrimControlMyLibraryListView_Fonts::SetFonts(const std::vector<CDV_VrimFont*>& fonts)
{
  DeleteAllItems();
  // Rebuilt after the old rows are gone and before the new ones are made, because the rows store
  // pointers to the preview items.
  m_Previews.Rebuild(fonts);
  m_vFontEntries.reserve(fonts.size());
  for (size_t i = 0; i < fonts.size(); ++i)
  {
    auto entry = std::make_unique<CDV_VrimFileEntryFolderFont>();
    entry->SetFont(fonts[i]);
    CDV_ListViewItem row;
    row.m_nMask = kDV_ListItemText | kDV_ListItemUserValue;
    row.m_nRow = static_cast<int64_t>(i);
    // A null or unnamed font still gets a row, with empty text, so that row numbers match the
    // positions in fonts and m_vFontEntries.
    if (fonts[i] && fonts[i]->GetName().GetBuffer())
    {
      row.m_strText = fonts[i]->GetName().GetBuffer();
      if (row.m_strText.size() > kMaxNameBytes)
      {
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut steps back to where
        // that character starts. If a three-byte character fills bytes 255 to 257, cut goes from
        // 256 to 255 and the whole character is dropped.
        size_t cut = kMaxNameBytes;
        while (cut > 0 && (static_cast<unsigned char>(row.m_strText[cut]) & 0xC0) == 0x80)
          --cut;
        row.m_strText.resize(cut);
      }
    }
    row.m_pUserValue = m_Previews.GetPointerAt(static_cast<int64_t>(i));
    InsertItem(row);
    m_vFontEntries.push_back(std::move(entry));
  }
}

CDV_VrimFileEntryFolderFont* CDV_VrimControlMyLibraryListView_Fonts::GetFontEntry(int64_t row) const
{
  if (row < 0 || row >= static_cast<int64_t>(m_vFontEntries.size()))
    return nullptr;
  return m_vFontEntries[static_cast<size_t>(row)].get();
}

bool CDV_VrimControlMyLibraryListView_Fonts::DrawRowPreview(int64_t row, CDV_DrawContext& context, const DV_RECT& rect)
{
  CDV_VrimFontPreviewItem* entry = m_Previews.GetPointerAt(row);
  if (!entry)
    return false;
  CDV_Color black;
  black.SetFromRgbValue(0x000000u);
  const auto& key = GetTextServices().getContentKey;
  DrawFontPreview(entry, context, rect, black, kVrimPreviewClip, key ? key() : nullptr);
  return true;
}
