// The thumbnail pane of a library view.

#include "library/internal/CDV_VrimMyLibraryThumbView.h"

#include <algorithm>

#include "foundation/CDV_PrefsManager.h"
#include "foundation/CDV_String.h"
#include "library/CDV_VrimControlMyLibraryThumbnails.h"
#include "library/entries/CDV_VrimFileEntry.h"
#include "ui/CDV_UiTypes.h"

namespace {
// The search button and slider ids also arrive in OnCommand; the others serve only to bind
// controls.
const int64_t kInfoId = DV_FourCC("sInf");
const int64_t kSearchId = DV_FourCC("eSch");
const int64_t kSearchButtonId = DV_FourCC("bSch");
const int64_t kSliderId = DV_FourCC("sTsz");
const int64_t kGridId = DV_FourCC("uThm");
const int64_t kGridScrollId = DV_FourCC("uThs");
}  // namespace

CDV_VrimMyLibraryThumbView::CDV_VrimMyLibraryThumbView(void* ownerView) : m_pOwnerView(ownerView) {}

CDV_VrimMyLibraryThumbView::~CDV_VrimMyLibraryThumbView() = default;

// A stored position outside the range gives the start size, not the nearest limit, unlike
// SetThumbSize, which clamps. Both limits themselves are accepted.
int64_t CDV_VrimMyLibraryThumbView::StoredThumbSize(const char* key)
{
  CDV_PrefsManager prefs;
  const int64_t position = prefs.GetLongOr(key, kDV_ThumbSizeStart);
  return position < kDV_ThumbSizeMin || position > kDV_ThumbSizeMax ? kDV_ThumbSizeStart : position;
}

// A null entry, or a title without a buffer, empties the info line.
void CDV_VrimMyLibraryThumbView::ShowItemInfo(CDV_VrimFileEntry* entry)
{
  m_strInfo = entry ? std::string(entry->m_strTitle.GetBuffer() ? entry->m_strTitle.GetBuffer() : "") : std::string();
  m_Info.SetText(m_strInfo.c_str(), false);
}

int64_t CDV_VrimMyLibraryThumbView::GetScrollPosY()
{
  CDV_VrimControlMyLibraryThumbnails* grid = GetThumbnailsControl();
  return grid ? grid->GetScrollOffsetY() : 0;
}

void CDV_VrimMyLibraryThumbView::OnClipChanged(int64_t position)
{
  CDV_VrimControlMyLibraryThumbnails* grid = GetThumbnailsControl();
  if (!grid)
    return;
  // The new position is set before the layout runs, and the redraw comes last so that it shows the
  // finished layout.
  grid->SetScrollPos(position);
  grid->RunLayout(false, false);
  grid->Redraw();
}

bool CDV_VrimMyLibraryThumbView::SetFolder(CDV_VrimFileEntry* folder)
{
  // Kept even when there is no grid, so that RefreshFolder can show it later. The pointer is only
  // borrowed: ForgetFolder must run before the folder is freed.
  m_pCurrentFolder = folder;
  if (CDV_VrimControlMyLibraryThumbnails* grid = GetThumbnailsControl())
  {
    // Undoes the disabling done by ForgetFolder.
    grid->Enable(true);
    grid->SetFolder(folder);
  }
  return true;
}

// Goes through the virtual SetFolder, so a derived pane can send the folder to its list instead of
// the grid. Without a current folder nothing happens.
void CDV_VrimMyLibraryThumbView::RefreshFolder()
{
  if (m_pCurrentFolder)
    SetFolder(m_pCurrentFolder);
}

void CDV_VrimMyLibraryThumbView::ForgetFolder()
{
  m_pCurrentFolder = nullptr;
  // The folder may be freed next: the grid keeps nothing of it.
  if (CDV_VrimControlMyLibraryThumbnails* grid = GetThumbnailsControl())
  {
    // The grid is called directly, because this pane's own SetFolder would enable it again.
    grid->SetFolder(nullptr);
    grid->Enable(false);
  }
}

void CDV_VrimMyLibraryThumbView::GetGridExtent(int64_t& width, int64_t& height)
{
  // Zeroed first, so a pane without a grid reports 0 by 0.
  width = height = 0;
  if (CDV_VrimControlMyLibraryThumbnails* grid = GetThumbnailsControl())
    grid->GetContentSize(width, height);
}

// Every entry updates the info line, but only a kDV_EntryJurn entry is opened, and only when a
// handler is set.
void CDV_VrimMyLibraryThumbView::OpenItem(CDV_VrimFileEntry* entry)
{
  ShowItemInfo(entry);
  if (entry && entry->m_nKind == kDV_EntryJurn && m_Actions.openProject)
    m_Actions.openProject(entry->m_Path);
}

void CDV_VrimMyLibraryThumbView::PlaceObject(CDV_VrimObject* object)
{
  if (object && m_Actions.placeObject)
    m_Actions.placeObject(object);
}

// The field's text wins once the control has a native peer; before that m_strSearch is used. The
// limit applies to both and counts bytes.
std::string CDV_VrimMyLibraryThumbView::SearchText()
{
  std::string text = m_strSearch;
  if (m_Search.GetNativePeer())
  {
    CDV_String field;
    m_Search.GetTextString(field);
    text = field.GetBuffer() ? field.GetBuffer() : "";
  }
  if (text.size() > kDV_LibrarySearchMax)
  {
    // Cut on a character boundary.
    size_t cut = kDV_LibrarySearchMax;
    // Bytes of the form 10xxxxxx continue a UTF-8 character. If the first byte to be dropped is
    // one of them, the cut moves back to that character's first byte, so the whole character goes.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
      --cut;
    text.resize(cut);
  }
  return text;
}

void CDV_VrimMyLibraryThumbView::DoSearch()
{
  // An empty text is handed on too: the view shows its folder again.
  const std::string text = SearchText();
  if (m_Actions.search)
    m_Actions.search(text);
}

void CDV_VrimMyLibraryThumbView::SetThumbSize(int64_t position)
{
  // Clamped before it is stored, so StoredThumbSize accepts the value when it is read back. The
  // key is virtual, which lets a pane keep a size of its own.
  m_nThumbSize = std::clamp(position, kDV_ThumbSizeMin, kDV_ThumbSizeMax);
  CDV_PrefsManager prefs;
  prefs.SetLong(ThumbSizeKey(), m_nThumbSize);
  prefs.Synchronize();
  if (CDV_VrimControlMyLibraryThumbnails* grid = GetThumbnailsControl())
    grid->SetZoom(static_cast<double>(m_nThumbSize) / 10.0);
}

bool CDV_VrimMyLibraryThumbView::AttachControls()
{
  // The scroll view first: the grid adopts it as it is attached.
  CDV_VrimControlMyLibraryThumbnails* grid = GetThumbnailsControl();
  if (grid)
    AttachControl(kGridScrollId, &grid->GetThumbScrollView());
  AttachControl(kInfoId, &m_Info);
  AttachControl(kSearchId, &m_Search);
  AttachControl(kSearchButtonId, &m_SearchButton);
  if (grid)
    AttachControl(kGridId, grid);
  AttachControl(kSliderId, &m_Slider);
  m_bControlsAttached = true;
  return true;
}

// AttachControls is virtual, so a derived pane's extra controls are bound here too, unless that
// pane attached them beforehand. The size and zoom are then set up before the controls join the
// layout.
bool CDV_VrimMyLibraryThumbView::OnInitDialog()
{
  // A pane that attached its controls already is not attached twice.
  if (!m_bControlsAttached)
    AttachControls();
  DV_RECT frame;
  GetFrameRect(frame);
  // The frame at this moment is the base size from which OnSize measures growth.
  m_InitSize = DV_RECT{0, 0, frame.Width(), frame.Height()};
  m_Info.SetText("", false);
  m_SearchButton.SetImageName("search.icns");
  // The range is set before the position, so that the position is placed within its final limits.
  if (CDVNS_ControlSlider_Impl* slider = dynamic_cast<CDVNS_ControlSlider_Impl*>(m_Slider.GetNativePeer()))
    slider->SetMinMax(static_cast<double>(kDV_ThumbSizeMin), static_cast<double>(kDV_ThumbSizeMax));
  // Read and applied directly instead of through SetThumbSize, so opening the pane writes nothing
  // to the preferences.
  m_nThumbSize = StoredThumbSize(ThumbSizeKey());
  m_Slider.SetPos(m_nThumbSize, true);
  if (CDV_VrimControlMyLibraryThumbnails* grid = GetThumbnailsControl())
    grid->SetZoom(static_cast<double>(m_nThumbSize) / 10.0);
  AddLayoutItem(m_Layout, &m_Slider, 0, 1, 1, 0);
  AddLayoutItem(m_Layout, &m_SearchButton, 1, 0, 0, 0);
  AddLayoutItem(m_Layout, &m_Search, 0, 0, 1, 0);
  AddLayoutItem(m_Layout, &m_Info, 0, 0, 0, 0);
  if (CDV_VrimControlMyLibraryThumbnails* grid = GetThumbnailsControl())
    AddLayoutItem(m_Layout, &grid->GetThumbScrollView(), 0, 0, 1, 1);
  return true;
}

// Returns 1 for a command it has handled and 0 for other ids. Derived panes test their own ids
// first and pass the rest on to this method.
int64_t CDV_VrimMyLibraryThumbView::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  if (id == kSearchButtonId)
  {
    DoSearch();
    return 1;
  }
  if (id == kSliderId)
  {
    SetThumbSize(m_Slider.GetPos());
    return 1;
  }
  return 0;
}

int64_t CDV_VrimMyLibraryThumbView::OnSize(int64_t width, int64_t height)
{
  // Only growth beyond the initial size is passed on: from a width of 400, 500 gives 100, while
  // 300 gives 0 and not -100.
  ArrangeLayoutItems(m_Layout, std::max<int64_t>(0, width - m_InitSize.right),
                     std::max<int64_t>(0, height - m_InitSize.bottom));
  if (CDV_VrimControlMyLibraryThumbnails* grid = GetThumbnailsControl())
    grid->RefreshItems();
  return 0;
}

int64_t CDV_VrimMyLibraryThumbView::OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited)
{
  (void)focused;
  // The null test is needed: without a native peer the search field returns null too, and the two
  // would compare equal.
  if (edited && edited == m_Search.GetNativePeer())
    DoSearch();
  return 0;
}
