/*
 * Keeps the property sections in stacked groups, draws the icon strip that selects among them and
 * moves sections between the strip and floating windows. The bar owns one entry per section kind;
 * list 0 is the docked strip, and list n holds the entry of kind n + 1 for its floating window. A
 * mouse press runs through the hit test to a group's activation or a grip drag, and a double click
 * splits or merges groups. A group's top is the sum of the heights above it, recomputed by
 * restacking. OnInit creates the groups, so layout calls come after it.
 */
#include "workspace/sections/CDV_VrimPropSideBarUI.h"

#include <algorithm>
#include <cstdio>

#include "settings/CDV_VrimApplicationSettings.h"
#include "document/CDV_VrimDocument.h"
#include "ui/CDV_VrimPropViewPeers.h"
#include "workspace/sections/CDV_VrimPropertiesParentView.h"
#include "workspace/sections/CDV_VrimPropertiesSectionWindow4.h"
#include "workspace/sections/CDV_VrimSectionsHost.h"

namespace {

// The side bar's images: 0 the highlight, 3 the splitter; 1 and 2 (floating highlights) stay
// empty.
const char* const kBarImageNames[6] = {"prop_selected.png", nullptr, nullptr, "HSplitter.png", nullptr, nullptr};

// The grip band's lines (packed 0x00BBGGRR).
constexpr uint32_t kGripLight = 0x00E3E3E3;
constexpr uint32_t kGripWhite = 0x00FFFFFF;
constexpr uint32_t kGripDark = 0x00696969;
constexpr uint32_t kGripMid = 0x00A0A0A0;

// Sizes the layout record may hold.
constexpr int64_t kMaxSavedHeight = 100000;
constexpr int64_t kMaxFrameCoordinate = 32767;

DV_RECT Rect(int64_t left, int64_t top, int64_t right, int64_t bottom)
{
  return DV_RECT{left, top, right, bottom};
}

// A bound section reports its own height; before binding, the section table's height stands in, so
// a natural height can be worked out at any time. A kind the table lacks counts as 0.
int64_t SectionHeightOf(const CDV_VrimPropSideBarUI_Entry& entry)
{
  if (CDV_VrimPropertiesSectionUI4* section = entry.GetSection())
    return section->GetSectionHeight();
  const SDV_VrimPropSectionInfo* info = GetPropSectionInfo(entry.GetKind());
  return info != nullptr ? info->height : 0;
}

// The size of an icon's picture; false without one.
bool PictureSize(const CDV_Icon* icon, int64_t& width, int64_t& height)
{
  // The conditional yields a temporary when there is no icon; binding it to a const reference
  // keeps it alive to the end of the function.
  const CDV_CGImageRef& image = icon != nullptr ? icon->GetCGImage() : CDV_CGImageRef();
  if (image == nullptr || image->GetWidth() <= 0 || image->GetHeight() <= 0)
    return false;
  width = image->GetWidth();
  height = image->GetHeight();
  return true;
}

// Whether a saved floating frame (x, y, width, height) can be shown.
bool IsUsableFrame(const SDV_SettingsRect& frame)
{
  // The record's right and bottom fields carry width and height, so both must be above zero.
  // Negative origins pass, since a window on a display left of or above the main one has them.
  return frame.m_nRight > 0 && frame.m_nBottom > 0 && frame.m_nRight <= kMaxFrameCoordinate &&
         frame.m_nBottom <= kMaxFrameCoordinate && std::abs(frame.m_nLeft) <= kMaxFrameCoordinate &&
         std::abs(frame.m_nTop) <= kMaxFrameCoordinate;
}

}  // namespace

bool HasProjectNotes(const CDV_VrimDocument* document)
{
  // Callers may pass null, as UpdateDocumentIcon does without a workspace. Only lengths are
  // examined below, so a field of blanks counts as filled.
  if (!document)
    return false;
  const CDV_VrimPublishInfo& info = document->m_publishInfo;
  for (const CDV_String* field :
       {&info.m_strTitle, &info.m_strAuthor, &info.m_strEmail, &info.m_strWebsite, &info.m_strNotes})
    if (field->GetLength() > 0)
      return true;
  return false;
}

// ---------------------------------------------------------------------------------------------
// Entries
// ---------------------------------------------------------------------------------------------

CDV_VrimPropSideBarUI_Entry::CDV_VrimPropSideBarUI_Entry(CDV_VrimPropSideBarUI* bar, int32_t kind)
    : m_pBar(bar), m_nKind(kind), m_bScrolled(kind != kVrimPropGrip && kind != kVrimPropLayers && kind != kVrimPropHints)
{
}

CDV_VrimPropSideBarUI_Entry::~CDV_VrimPropSideBarUI_Entry() = default;

int CDV_VrimPropSideBarUI_Entry::GetTitle() const
{
  const SDV_VrimPropSectionInfo* info = GetPropSectionInfo(m_nKind);
  return info != nullptr ? info->titleId : 0;
}

// Creates the missing images up to the index, so asking for 1 on a new entry makes 0 and 1. The
// icons are held by pointer, which keeps references handed out earlier valid when the vector
// grows.
CDV_Icon& CDV_VrimPropSideBarUI_Entry::GetImage(size_t index)
{
  while (m_vImages.size() <= index)
    m_vImages.push_back(std::make_unique<CDV_Icon>(0));
  return *m_vImages[index];
}

const CDV_Icon* CDV_VrimPropSideBarUI_Entry::GetShownImage() const
{
  // Null until GetImage has made at least one image. An image number outside the vector falls back
  // to image 0 instead of failing.
  if (m_vImages.empty())
    return nullptr;
  const size_t index = m_nImage >= 0 && static_cast<size_t>(m_nImage) < m_vImages.size() ? static_cast<size_t>(m_nImage) : 0;
  return m_vImages[index].get();
}

void CDV_VrimPropSideBarUI_Entry::BindSection(CDV_VrimPropertiesSectionUI4* section)
{
  // The pointer is stored before the checks, so a section without a window can still be shown
  // docked, and null unbinds.
  m_pSection = section;
  if (section == nullptr || m_pBar == nullptr)
    return;
  CDV_VrimPropertiesSectionWindow4* window = section->GetSectionWindow();
  // Floating lists are numbered one below their kind, the same pairing that OnInit uses when it
  // fills them.
  CDV_VrimPropSideBarUI_EntryGroupList* list = m_pBar->GetList(m_nKind - 1);
  if (window == nullptr || list == nullptr)
    return;
  // The host is in place before the window is created from its layout; the title is set only when
  // that creation succeeds.
  window->SetHost(std::make_unique<CDV_VrimPropSectionWindowHost>(m_pBar->GetWorkspace(), list));
  if (window->CreateFromNib(GetAppInstance(), kVrimPropSectionLayout, nullptr, kVrimPropSectionDialogId))
    window->SetTitleId(GetTitle());
}

// State 0 is docked and 1 is floating. Other values and the present state are ignored, so repeated
// calls cost nothing.
void CDV_VrimPropSideBarUI_Entry::SetDockState(int32_t state)
{
  if (state == m_nDockState || (state != 0 && state != 1))
    return;
  CDV_VrimPropSideBarUI_EntryGroup* group = m_pGroup;
  CDV_VrimPropSideBarUI_EntryGroup* floating = m_pFloatGroup;
  if (state == 1)
  {
    // The side-bar group shows its first docked entry instead; the floating group shows this one
    // (which sizes and shows the window).
    if (group != nullptr && group->GetActive() == this)
    {
      // The state must change before FirstDocked is asked, or this entry would be found again as
      // its own replacement.
      m_nDockState = 1;
      group->Activate(group->FirstDocked(), kVrimPropSwitch);
    }
    // Also covers an entry that was not its group's active one. It must be set before the floating
    // group is activated, because that shows the window only for a floating entry.
    m_nDockState = 1;
    if (floating != nullptr)
    {
      floating->ShowGripBar(false);
      floating->Activate(this, kVrimPropSwitch);
    }
  }
  else
  {
    // The section leaves the floating pane, and its window is hidden, before it goes to the docked
    // one. An entry remembers a single parent view in m_pPlacedIn, so it has to be detached from
    // the old view first.
    if (floating != nullptr)
      floating->Activate(nullptr, kVrimPropSwitch);
    m_nDockState = 0;
    if (group != nullptr)
      group->Activate(this, kVrimPropSwitch);
  }
  if (m_pBar != nullptr)
    m_pBar->RedrawAll();
}

void CDV_VrimPropSideBarUI_Entry::AttachSectionView(CDV_VrimPropSideBarUI_EntryGroup* group)
{
  if (m_pSection == nullptr || group == nullptr)
    return;
  CDV_VrimPropertiesParentView* view = group->GetList()->GetView();
  CDV_VrimPropParentViewPeer* peer = view != nullptr ? view->GetViewPeer() : nullptr;
  // The pane is created on first need, so this call has to come before GetPane is read.
  group->EnsureViews();
  if (peer != nullptr && group->GetPane() != nullptr && peer->PutPane(group->GetPane(), m_pSection, m_bScrolled))
  {
    // Recorded only when the peer accepted the pane. DetachSectionView relies on it and so never
    // takes out a section that was not put in.
    m_pPlacedIn = view;
    if (!m_bScrolled)
      m_pSection->OnViewAttached();
  }
  // The section shows the present document and selection.
  m_pSection->DataToControls();
  PlaceSectionView(group);
}

// Applies to the grip, layers and hints kinds, which the constructor marks as not scrolled. For
// the others nothing is sized here.
void CDV_VrimPropSideBarUI_Entry::PlaceSectionView(CDV_VrimPropSideBarUI_EntryGroup* group)
{
  if (m_pSection == nullptr || group == nullptr || m_bScrolled)
    return;
  // A section without a scroll view takes the pane's size.
  const DV_RECT pane = group->GetPaneRect();
  m_pSection->OnSize(pane.Width(), pane.Height());
}

// Works from the remembered view and not from the group, so a second call finds null and does
// nothing.
void CDV_VrimPropSideBarUI_Entry::DetachSectionView(CDV_VrimPropSideBarUI_EntryGroup* group)
{
  (void)group;
  if (m_pSection == nullptr || m_pPlacedIn == nullptr)
    return;
  // Mirrors OnViewAttached, and comes while the section still sits in its view.
  if (!m_bScrolled)
    m_pSection->OnViewDetached();
  if (CDV_VrimPropParentViewPeer* peer = m_pPlacedIn->GetViewPeer())
    peer->TakePane(m_pSection);
  m_pPlacedIn = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Groups
// ---------------------------------------------------------------------------------------------

CDV_VrimPropSideBarUI_EntryGroup::CDV_VrimPropSideBarUI_EntryGroup(CDV_VrimPropSideBarUI_EntryGroupList* list)
    : m_Grip(list != nullptr ? list->GetBar() : nullptr, kVrimPropGrip), m_pList(list)
{
}

CDV_VrimPropSideBarUI_EntryGroup::~CDV_VrimPropSideBarUI_EntryGroup()
{
  // The split bar lives inside the list's view, so it is hidden and destroyed before the group's
  // pane is removed there.
  if (m_pSplitBar != nullptr)
    m_pSplitBar->Show(false);
  m_pSplitBar.reset();
  // The pane was made by the view, so the view's peer removes it. It is null when EnsureViews
  // never found a view to build in.
  if (m_pPane != nullptr && m_pList != nullptr && m_pList->GetView() != nullptr)
    if (CDV_VrimPropParentViewPeer* peer = m_pList->GetView()->GetViewPeer())
      peer->RemoveGroupContainerView(m_pPane);
}

// An entry can belong to two groups at once, one in the docked list and one in its floating list.
// The list's floating flag decides which back pointer is set, so the flag has to be set before
// entries are added.
void CDV_VrimPropSideBarUI_EntryGroup::AddEntry(CDV_VrimPropSideBarUI_Entry* entry, size_t index)
{
  if (entry == nullptr)
    return;
  // An index past the end appends.
  index = std::min(index, m_vEntries.size());
  m_vEntries.insert(m_vEntries.begin() + static_cast<std::ptrdiff_t>(index), entry);
  if (m_pList != nullptr && m_pList->IsFloating())
    entry->m_pFloatGroup = this;
  else
    entry->m_pGroup = this;
  // Each entry raises the minimum by one rise. The height follows only when it would fall below
  // that minimum; a taller group keeps its height.
  m_nMinHeight += kVrimPropEntryRise;
  m_nHeight = std::max(m_nHeight, m_nMinHeight);
}

// Takes the entry out and lowers the minimum but leaves the height alone; redistributing the room
// is up to the caller. The entry's back pointer still names this group until AddEntry on another
// group replaces it.
void CDV_VrimPropSideBarUI_EntryGroup::RemoveEntry(CDV_VrimPropSideBarUI_Entry* entry)
{
  auto found = std::find(m_vEntries.begin(), m_vEntries.end(), entry);
  if (found == m_vEntries.end())
    return;
  if (m_pActive == entry)
  {
    // A floating entry's view sits in its floating window, so a docked group must not detach it.
    // Only the group that really shows the view does.
    if (!entry->IsFloating() || (m_pList != nullptr && m_pList->IsFloating()))
      entry->DetachSectionView(this);
    entry->SetActive(false);
    m_pActive = nullptr;
  }
  m_vEntries.erase(found);
  m_nMinHeight -= kVrimPropEntryRise;
}

CDV_VrimPropSideBarUI_Entry* CDV_VrimPropSideBarUI_EntryGroup::GetEntryAt(int64_t index) const
{
  // HitTest passes the slot number of any point inside the group, so an index past the last entry
  // is ordinary and means empty space.
  if (index < 0 || static_cast<size_t>(index) >= m_vEntries.size())
    return nullptr;
  return m_vEntries[static_cast<size_t>(index)];
}

int64_t CDV_VrimPropSideBarUI_EntryGroup::IndexOf(const CDV_VrimPropSideBarUI_Entry* entry) const
{
  auto found = std::find(m_vEntries.begin(), m_vEntries.end(), entry);
  return found == m_vEntries.end() ? -1 : static_cast<int64_t>(found - m_vEntries.begin());
}

// Null when every entry of the group floats; a switch to that null then leaves the group without
// an active entry.
CDV_VrimPropSideBarUI_Entry* CDV_VrimPropSideBarUI_EntryGroup::FirstDocked() const
{
  for (CDV_VrimPropSideBarUI_Entry* entry : m_vEntries)
    if (!entry->IsFloating())
      return entry;
  return nullptr;
}

bool CDV_VrimPropSideBarUI_EntryGroup::HoldsOnlyFloating() const
{
  // Only a docked group with exactly one entry qualifies. Such a group keeps its room in the
  // strip, but Restack does not lay it out.
  return m_vEntries.size() == 1 && m_vEntries.front()->IsFloating() && m_pList != nullptr && !m_pList->IsFloating();
}

int64_t CDV_VrimPropSideBarUI_EntryGroup::GetNaturalHeight() const
{
  // The sections of a group share one pane and are shown one at a time, so the tallest counts and
  // not the sum: sections of 300 and 420 need 420 plus header and grip.
  int64_t tallest = 0;
  for (const CDV_VrimPropSideBarUI_Entry* entry : m_vEntries)
    tallest = std::max(tallest, SectionHeightOf(*entry));
  return tallest + kVrimPropHeaderHeight + kVrimPropGripHeight;
}

DV_RECT CDV_VrimPropSideBarUI_EntryGroup::GetPaneRect() const
{
  const int64_t width = m_pList != nullptr ? m_pList->GetViewWidth() : 0;
  const int64_t top = m_nTop + kVrimPropHeaderHeight;
  // The bottom is held at the top or below it, so a group smaller than its header and grip gets an
  // empty pane and never one of negative height.
  return Rect(0, top, width, std::max(top, m_nTop + m_nHeight - kVrimPropGripHeight));
}

// Without a view or its peer nothing is made, and a later Layout or attach tries again. That lets
// groups exist before the parent view does.
void CDV_VrimPropSideBarUI_EntryGroup::EnsureViews()
{
  CDV_VrimPropertiesParentView* view = m_pList != nullptr ? m_pList->GetView() : nullptr;
  if (view == nullptr || view->GetViewPeer() == nullptr)
    return;
  if (m_pPane == nullptr)
    m_pPane = view->AddGroupContainerView(GetPaneRect());
  if (m_pSplitBar == nullptr)
  {
    m_pSplitBar = std::make_unique<CDV_VrimControlPropertiesGroupSplitBar>(this);
    const DV_RECT pane = GetPaneRect();
    m_pSplitBar->CreateInControl(Rect(0, pane.bottom, pane.right, pane.bottom + kVrimPropGripHeight),
                                 view->GetNativePeer());
    m_pSplitBar->OnInit();
    // Applies the remembered choice, since ShowGripBar may have been called before the bar
    // existed.
    m_pSplitBar->Show(m_bGripBarShown);
  }
}

void CDV_VrimPropSideBarUI_EntryGroup::ShowGripBar(bool show)
{
  m_bGripBarShown = show;
  if (m_pSplitBar != nullptr)
    m_pSplitBar->Show(show);
}

void CDV_VrimPropSideBarUI_EntryGroup::Layout()
{
  EnsureViews();
  const DV_RECT pane = GetPaneRect();
  // A pane exists only if the list had a view, so the list and view are not tested again here.
  if (m_pPane != nullptr)
    if (CDV_VrimPropParentViewPeer* peer = m_pList->GetView()->GetViewPeer())
      peer->SetContainerFrame(m_pPane, pane);
  if (m_pSplitBar != nullptr)
    m_pSplitBar->SetFrame(Rect(0, pane.bottom, pane.right, pane.bottom + kVrimPropGripHeight));
  // A docked group may have an active entry that floats. Its size then follows its own window, so
  // only the floating group places it.
  if (m_pActive != nullptr && (!m_pActive->IsFloating() || m_pList->IsFloating()))
    m_pActive->PlaceSectionView(this);
}

void CDV_VrimPropSideBarUI_EntryGroup::ShowActiveAgain()
{
  // The section is still attached, so a new layout is enough; its controls are not filled again.
  Layout();
}

// Handles four cases in a fixed order, chosen by flags. Show and bring-forward apply to floating
// entries only; a docked entry with either flag falls through to plain activation, which is how a
// click on a docked icon works.
void CDV_VrimPropSideBarUI_EntryGroup::Activate(CDV_VrimPropSideBarUI_Entry* entry, int flags)
{
  CDV_VrimPropSideBarUI* bar = m_pList != nullptr ? m_pList->GetBar() : nullptr;
  const bool floatingList = m_pList != nullptr && m_pList->IsFloating();
  auto windowOf = [](CDV_VrimPropSideBarUI_Entry* of) -> CDV_VrimPropertiesSectionWindow4* {
    return of != nullptr && of->GetSection() != nullptr ? of->GetSection()->GetSectionWindow() : nullptr;
  };
  // 1. Showing a floating entry: its window comes up.
  if ((flags & kVrimPropShow) != 0 && entry != nullptr && entry->IsFloating())
  {
    // m_pActive is left as it is, so the docked section in the pane stays visible while the
    // floating window comes up.
    entry->SetActive(true);
    if (bar != nullptr)
      bar->ShowFloatingWindow(entry);
    return;
  }
  // 2. Switching: the old entry's view goes, the new one's comes.
  if ((flags & kVrimPropSwitch) != 0)
  {
    // There is no test for the same entry: it is taken out and put back. SetDockState needs this
    // when an entry that is still recorded as active returns to the strip.
    CDV_VrimPropSideBarUI_Entry* old = m_pActive;
    if (old != nullptr)
    {
      old->SetActive(false);
      old->DetachSectionView(this);
    }
    if (entry == nullptr)
    {
      // Emptying a floating group also hides the window of the entry it showed. In the docked list
      // no window is involved.
      if (floatingList && old != nullptr)
        if (CDV_VrimPropertiesSectionWindow4* window = windowOf(old))
          window->ShowWindow(false);
      m_pActive = nullptr;
      return;
    }
    m_pActive = entry;
    entry->SetActive(true);
    // The pane gets its frame before the section is put into it.
    Layout();
    entry->AttachSectionView(this);
    // The window comes up last, once its contents are in place.
    if (floatingList && entry->IsFloating() && bar != nullptr)
      bar->ShowFloatingWindow(entry);
    return;
  }
  // 3. Bringing a floating entry forward: only when its window is visible.
  if ((flags & kVrimPropBringForward) != 0 && entry != nullptr && entry->IsFloating())
  {
    // A window that is hidden stays hidden here. ShowEntry uses this path on changes of selection,
    // which therefore do not reopen it.
    CDV_VrimPropertiesSectionWindow4* window = windowOf(entry);
    if (window != nullptr && window->IsVisible())
    {
      entry->SetActive(true);
      window->Activate();
    }
    return;
  }
  // 4. Plain activation.
  if (m_pActive == entry)
    return;
  if (m_pActive != nullptr)
  {
    m_pActive->SetActive(false);
    // A floating entry has no view in this docked pane, so there is nothing to detach.
    if (!m_pActive->IsFloating())
      m_pActive->DetachSectionView(this);
  }
  m_pActive = entry;
  if (entry == nullptr)
    return;
  entry->SetActive(true);
  // Reached by a floating entry only when none of the three flags is given, since each of those
  // cases has returned by now.
  if (entry->IsFloating())
  {
    CDV_VrimPropertiesSectionWindow4* window = windowOf(entry);
    if (window != nullptr && window->IsVisible())
      window->Activate();
  }
  else
  {
    Layout();
    entry->AttachSectionView(this);
  }
}

// ---------------------------------------------------------------------------------------------
// Group lists
// ---------------------------------------------------------------------------------------------

CDV_VrimPropSideBarUI_EntryGroupList::CDV_VrimPropSideBarUI_EntryGroupList(CDV_VrimPropSideBarUI* bar, int number)
    : m_pBar(bar), m_nNumber(number)
{
}

CDV_VrimPropSideBarUI_EntryGroupList::~CDV_VrimPropSideBarUI_EntryGroupList() = default;

CDV_VrimPropSideBarUI_EntryGroup* CDV_VrimPropSideBarUI_EntryGroupList::AddGroup(size_t index)
{
  // An index past the end appends. The new group has no valid top until the list is restacked.
  index = std::min(index, m_vGroups.size());
  auto group = std::make_unique<CDV_VrimPropSideBarUI_EntryGroup>(this);
  CDV_VrimPropSideBarUI_EntryGroup* added = group.get();
  // Groups are held by pointer, so the addresses kept in entries stay good when the vector moves
  // its elements.
  m_vGroups.insert(m_vGroups.begin() + static_cast<std::ptrdiff_t>(index), std::move(group));
  return added;
}

void CDV_VrimPropSideBarUI_EntryGroupList::RemoveGroup(CDV_VrimPropSideBarUI_EntryGroup* group)
{
  auto found = std::find_if(m_vGroups.begin(), m_vGroups.end(), [group](const auto& held) { return held.get() == group; });
  // Erasing destroys the group, so its entries must have been moved to another group before.
  if (found != m_vGroups.end())
    m_vGroups.erase(found);
}

int64_t CDV_VrimPropSideBarUI_EntryGroupList::IndexOf(const CDV_VrimPropSideBarUI_EntryGroup* group) const
{
  for (size_t i = 0; i < m_vGroups.size(); ++i)
    if (m_vGroups[i].get() == group)
      return static_cast<int64_t>(i);
  return -1;
}

CDV_VrimPropertiesSectionWindow4* CDV_VrimPropSideBarUI_EntryGroupList::GetWindow() const
{
  if (!IsFloating() || m_pBar == nullptr)
    return nullptr;
  // Reverses the pairing of list n with kind n + 1; the docked list has answered null above.
  CDV_VrimPropSideBarUI_Entry* entry = m_pBar->GetEntry(m_nNumber + 1);
  return entry != nullptr && entry->GetSection() != nullptr ? entry->GetSection()->GetSectionWindow() : nullptr;
}

int64_t CDV_VrimPropSideBarUI_EntryGroupList::GetAvailableHeight() const
{
  // Docked groups share the strip's height, while a floating group has the height of its own view.
  if (!IsFloating())
    return m_pBar != nullptr ? m_pBar->GetStripHeight() : 0;
  return m_pView != nullptr ? m_pView->GetViewHeight() : 0;
}

int64_t CDV_VrimPropSideBarUI_EntryGroupList::GetViewWidth() const
{
  return m_pView != nullptr ? m_pView->GetViewWidth() : 0;
}

// Groups of 300 and 200 get tops 0 and 300. Without layout only the positions are updated, and the
// caller places the views itself.
void CDV_VrimPropSideBarUI_EntryGroupList::Restack(bool layout)
{
  int64_t top = 0;
  for (const auto& group : m_vGroups)
  {
    group->SetTop(top);
    top += group->GetHeight();
    if (layout && !group->HoldsOnlyFloating())
      group->Layout();
  }
}

// Sets a group's height by trading room with the group directly below it. The last group has no
// such neighbour, so it grows or shrinks alone. An unknown group changes nothing.
void CDV_VrimPropSideBarUI_EntryGroupList::ResizeGroup(CDV_VrimPropSideBarUI_EntryGroup* group, int64_t height,
                                                       int flags)
{
  const int64_t index = IndexOf(group);
  if (index < 0)
    return;
  CDV_VrimPropSideBarUI_EntryGroup* next = GetGroup(static_cast<size_t>(index + 1));
  if (height > group->GetHeight())
  {
    // Not past the bottom of the side bar; the next group gives what it can above its minimum.
    if (m_vGroups.size() > 1)
      height = std::max(group->GetHeight(), std::min(height, GetAvailableHeight() - group->GetTop()));
    if (next != nullptr)
    {
      // A group of 200 asked to be 450 above a neighbour of 300 with minimum 100 gets only the 200
      // the neighbour can spare: it ends at 400 and the neighbour at 100.
      const int64_t give = std::min(height - group->GetHeight(), std::max<int64_t>(0, next->GetHeight() - next->GetMinHeight()));
      next->SetHeight(next->GetHeight() - give);
      height = group->GetHeight() + give;
    }
  }
  else if (height < group->GetHeight())
  {
    // The room given up goes to the neighbour: shrinking from 200 to 150 takes one of 300 to 350.
    // The minimum is applied first, so the neighbour gets only what was really freed.
    height = std::max(height, group->GetMinHeight());
    if (next != nullptr)
      next->SetHeight(next->GetHeight() + group->GetHeight() - height);
  }
  group->SetHeight(height);
  int64_t top = 0;
  for (const auto& held : m_vGroups)
  {
    held->SetTop(top);
    top += held->GetHeight();
    // While a grip is dragged, groups whose only entry floats are passed over. Their tops are
    // still updated.
    if ((flags & kVrimPropResizeDrag) != 0 && held->HoldsOnlyFloating())
      continue;
    held->Layout();
  }
}

// Growing takes room from the whole list below, where ResizeGroup would ask only the next group.
// Groups above are not touched, so RestoreLayout can set heights from top to bottom without
// undoing earlier ones.
void CDV_VrimPropSideBarUI_EntryGroupList::RestoreGroupHeight(CDV_VrimPropSideBarUI_EntryGroup* group, int64_t height)
{
  const int64_t index = IndexOf(group);
  if (index < 0)
    return;
  height = std::max(height, group->GetMinHeight());
  if (height <= group->GetHeight())
  {
    ResizeGroup(group, height, 0);
    return;
  }
  int64_t need = height - group->GetHeight();
  int64_t total = 0;
  for (const auto& held : m_vGroups)
    total += held->GetHeight();
  // The free room at the bottom first, then the groups below from the last one upwards.
  const int64_t free = std::max<int64_t>(0, GetAvailableHeight() - total);
  // With 200 needed and 100 free, the free room covers 100 and the loop looks for the other 100
  // among the groups below.
  int64_t covered = std::min(need, free);
  need -= covered;
  for (int64_t j = static_cast<int64_t>(m_vGroups.size()) - 1; j > index && need > 0; --j)
  {
    CDV_VrimPropSideBarUI_EntryGroup* below = m_vGroups[static_cast<size_t>(j)].get();
    const int64_t give = std::min(need, std::max<int64_t>(0, below->GetHeight() - below->GetMinHeight()));
    below->SetHeight(below->GetHeight() - give);
    need -= give;
    covered += give;
  }
  // Grows by what was found, which is less than asked when the groups below are at their minimum.
  group->SetHeight(group->GetHeight() + covered);
  Restack(true);
}

void CDV_VrimPropSideBarUI_EntryGroupList::ExtendLastGroup()
{
  if (m_vGroups.empty())
    return;
  CDV_VrimPropSideBarUI_EntryGroup* last = m_vGroups.back().get();
  // Fills the strip down to its foot: with 800 available and a top of 500 the group becomes 300.
  // When less is left than its minimum, ResizeGroup stops at the minimum.
  ResizeGroup(last, GetAvailableHeight() - last->GetTop(), 0);
}

// Moves the entry and those after it into a new group below, so A B C D split at C becomes A B and
// C D. The order of the entries stays the same across groups, which the saved layout depends on.
bool CDV_VrimPropSideBarUI_EntryGroupList::SplitAt(CDV_VrimPropSideBarUI_Entry* entry)
{
  CDV_VrimPropSideBarUI_EntryGroup* old = FindGroup(entry);
  if (old == nullptr)
    return false;
  const int64_t at = old->IndexOf(entry);
  // The first entry cannot be split off, because its group would be left empty.
  if (at <= 0)
    return false;
  // Taken before any height changes, so the free room is judged on the old stack.
  int64_t total = 0;
  for (const auto& held : m_vGroups)
    total += held->GetHeight();
  // A copy is needed, because RemoveEntry changes the vector being read.
  std::vector<CDV_VrimPropSideBarUI_Entry*> moved(old->GetEntries().begin() + at, old->GetEntries().end());
  for (CDV_VrimPropSideBarUI_Entry* leaving : moved)
    old->RemoveEntry(leaving);
  // The active entry may have been among those moved; RemoveEntry has then detached it, and the
  // first docked one that remains takes the pane.
  if (old->GetActive() == nullptr)
    old->Activate(old->FirstDocked(), kVrimPropSwitch);
  // RemoveEntry has already lowered the minimum, so this surplus includes the room of the icons
  // that moved.
  const int64_t given = old->GetHeight() - old->GetMinHeight();
  old->SetHeight(old->GetMinHeight());
  CDV_VrimPropSideBarUI_EntryGroup* added = AddGroup(static_cast<size_t>(IndexOf(old) + 1));
  for (CDV_VrimPropSideBarUI_Entry* joining : moved)
    added->AddEntry(joining);
  added->SetHeight(std::max(given, added->GetMinHeight()));
  // What the new group needs beyond what the old one gave: the free room below the last group,
  // then the groups from the last one upwards.
  int64_t need = added->GetHeight() - given;
  // If 150 was given and the new group's minimum is 200, 50 is needed; 30 of free room leaves 20
  // for the loop. The new group is at its minimum whenever something is needed, so it gives
  // nothing itself.
  need -= std::min(need, std::max<int64_t>(0, GetAvailableHeight() - total));
  for (int64_t j = static_cast<int64_t>(m_vGroups.size()) - 1; j >= 0 && need > 0; --j)
  {
    CDV_VrimPropSideBarUI_EntryGroup* giving = m_vGroups[static_cast<size_t>(j)].get();
    const int64_t give = std::min(need, std::max<int64_t>(0, giving->GetHeight() - giving->GetMinHeight()));
    giving->SetHeight(giving->GetHeight() - give);
    need -= give;
  }
  Restack(true);
  // The entry that was split off becomes the active one. If it floats, the pane goes to the first
  // docked entry of the new group, or stays empty.
  added->Activate(entry->IsFloating() ? added->FirstDocked() : entry, kVrimPropSwitch);
  EnforceMinimums();
  return true;
}

bool CDV_VrimPropSideBarUI_EntryGroupList::MergeWithNext(CDV_VrimPropSideBarUI_EntryGroup* group)
{
  const int64_t index = IndexOf(group);
  CDV_VrimPropSideBarUI_EntryGroup* next = index < 0 ? nullptr : GetGroup(static_cast<size_t>(index + 1));
  if (next == nullptr)
    return false;
  // The merged group takes both heights, 300 and 200 giving 500, so the groups further down keep
  // their place.
  const int64_t height = group->GetHeight() + next->GetHeight();
  // Detaches the next group's section while its pane still exists; RemoveGroup below destroys
  // both.
  next->Activate(nullptr, kVrimPropSwitch);
  std::vector<CDV_VrimPropSideBarUI_Entry*> moved = next->GetEntries();
  for (CDV_VrimPropSideBarUI_Entry* leaving : moved)
    next->RemoveEntry(leaving);
  // Adding points the entries to their new group, which has to happen before the old one is
  // destroyed.
  for (CDV_VrimPropSideBarUI_Entry* joining : moved)
    group->AddEntry(joining);
  RemoveGroup(next);
  group->SetHeight(std::max(height, group->GetMinHeight()));
  // An active entry of the upper group stays; only a group without one picks a replacement.
  if (group->GetActive() == nullptr)
    group->Activate(group->FirstDocked(), kVrimPropSwitch);
  Restack(true);
  EnforceMinimums();
  return true;
}

void CDV_VrimPropSideBarUI_EntryGroupList::MergeAll()
{
  // Works from the bottom: A, B, C becomes A, BC and then ABC. Each pass removes one group, so the
  // loop ends, and the topmost group keeps its active entry.
  while (m_vGroups.size() > 1)
    MergeWithNext(m_vGroups[m_vGroups.size() - 2].get());
}

// Walks upwards and carries the shortage along. With 300 (minimum 100) above 80 (minimum 120), the
// lower group is raised to 120 and the upper one gives the 40, ending at 260. A shortage that
// nobody can cover makes the stack taller.
void CDV_VrimPropSideBarUI_EntryGroupList::EnforceMinimums()
{
  int64_t carry = 0;
  std::vector<CDV_VrimPropSideBarUI_EntryGroup*> changed;
  for (int64_t i = static_cast<int64_t>(m_vGroups.size()) - 1; i >= 0; --i)
  {
    CDV_VrimPropSideBarUI_EntryGroup* group = m_vGroups[static_cast<size_t>(i)].get();
    const int64_t before = group->GetHeight();
    if (carry > 0)
    {
      const int64_t give = std::min(carry, std::max<int64_t>(0, group->GetHeight() - group->GetMinHeight()));
      group->SetHeight(group->GetHeight() - give);
      carry -= give;
    }
    if (group->GetHeight() < group->GetMinHeight())
    {
      carry += group->GetMinHeight() - group->GetHeight();
      group->SetHeight(group->GetMinHeight());
    }
    if (group->GetHeight() != before)
      changed.push_back(group);
  }
  Restack(false);
  for (CDV_VrimPropSideBarUI_EntryGroup* group : changed)
    group->ShowActiveAgain();
}

CDV_VrimPropSideBarUI_Entry* CDV_VrimPropSideBarUI_EntryGroupList::FindEntry(int32_t kind) const
{
  for (const auto& group : m_vGroups)
    for (CDV_VrimPropSideBarUI_Entry* entry : group->GetEntries())
      if (entry->GetKind() == kind)
        return entry;
  return nullptr;
}

CDV_VrimPropSideBarUI_EntryGroup* CDV_VrimPropSideBarUI_EntryGroupList::FindGroup(const CDV_VrimPropSideBarUI_Entry* entry) const
{
  for (const auto& group : m_vGroups)
    if (group->IndexOf(entry) >= 0)
      return group.get();
  return nullptr;
}

// Maps a height in the strip to an icon's entry or the group's grip. The group is reported even
// when the result is null, as it is for a point on the header, in a gap between icons or below the
// last icon.
CDV_VrimPropSideBarUI_Entry* CDV_VrimPropSideBarUI_EntryGroupList::HitTest(int64_t y, CDV_VrimPropSideBarUI_EntryGroup** found)
{
  if (found != nullptr)
    *found = nullptr;
  for (const auto& group : m_vGroups)
  {
    if (y < group->GetTop() || y >= group->GetBottom())
      continue;
    if (found != nullptr)
      *found = group.get();
    // The grip is tested before the icons, so the foot of the group belongs to it even where an
    // icon slot would reach that far.
    if (y >= group->GetBottom() - kVrimPropGripHeight)
      return group->GetGrip();
    const int64_t offset = y - group->GetTop() - kVrimPropHeaderHeight;
    // The remainder tells the place within a slot. If the rise were 50 and the cell 40, offset 60
    // would be slot 1 and offset 95 would fall in the gap after it.
    if (offset < 0 || offset % kVrimPropEntryRise >= kVrimPropCellHeight)
      return nullptr;
    return group->GetEntryAt(offset / kVrimPropEntryRise);
  }
  return nullptr;
}

CDV_VrimPropSideBarUI_EntryGroup* CDV_VrimPropSideBarUI_EntryGroupList::HeaderAt(int64_t y)
{
  // The bottom is tested as well, so a group lower than its header does not claim points of the
  // next one.
  for (const auto& group : m_vGroups)
    if (y >= group->GetTop() && y < group->GetBottom() && y < group->GetTop() + kVrimPropHeaderHeight)
      return group.get();
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// The side bar
// ---------------------------------------------------------------------------------------------

CDV_VrimPropSideBarUI::CDV_VrimPropSideBarUI(CDV_VrimSectionsHost* workspace) : m_pWorkspace(workspace)
{
  // Each image slot gets an icon, even those without a file, so the drawing code can use the slots
  // without null checks.
  for (auto& image : m_Images)
    image = std::make_unique<CDV_Icon>(0);
  for (int32_t kind = kVrimPropFirstKind; kind <= kVrimPropLastKind; ++kind)
    m_pEntries[kind - kVrimPropFirstKind] = std::make_unique<CDV_VrimPropSideBarUI_Entry>(this, kind);
  for (int number = 0; number < kListCount; ++number)
    m_pLists[number] = std::make_unique<CDV_VrimPropSideBarUI_EntryGroupList>(this, number);
}

CDV_VrimPropSideBarUI::~CDV_VrimPropSideBarUI()
{
  // The groups let go of their views before the entries go.
  for (auto& list : m_pLists)
    list.reset();
}

void CDV_VrimPropSideBarUI::WrapNative(CDV_NativeView view)
{
  if (view != nullptr)
    WrapNativeView(kDV_PeerClassPropSideBarView, view);
}

CDV_VrimPropSideBarUI_Entry* CDV_VrimPropSideBarUI::GetEntry(int32_t kind) const
{
  if (kind < kVrimPropFirstKind || kind > kVrimPropLastKind)
    return nullptr;
  // The constructor fills each slot, so a kind within the range never yields null, and several
  // callers use the result unchecked.
  return m_pEntries[kind - kVrimPropFirstKind].get();
}

CDV_VrimPropSideBarUI_EntryGroupList* CDV_VrimPropSideBarUI::GetList(int number) const
{
  return number >= 0 && number < kListCount ? m_pLists[number].get() : nullptr;
}

void CDV_VrimPropSideBarUI::SetParentView(CDV_VrimPropertiesParentView* view)
{
  // Only the docked list is given this view. Groups that already exist build their panes at their
  // next layout.
  m_pLists[0]->SetView(view);
}

void CDV_VrimPropSideBarUI::Log(const char* line)
{
  // The bar keeps its own copy of the lines, so they are recorded without a workspace too.
  m_vLayoutLog.emplace_back(line);
  if (m_pWorkspace != nullptr)
    m_pWorkspace->Log(line);
}

bool CDV_VrimPropSideBarUI::OnInit()
{
  // Runs once; a second pass would add each entry to a group again.
  if (m_bInitialised)
    return true;
  m_bInitialised = true;
  for (int index = 0; index < 6; ++index)
    if (kBarImageNames[index] != nullptr)
      m_Images[index]->LoadFile(kBarImageNames[index], 0);
  for (int32_t kind = kVrimPropFirstKind; kind <= kVrimPropLastKind; ++kind)
  {
    CDV_VrimPropSideBarUI_Entry* entry = GetEntry(kind);
    entry->GetImage(0).LoadFile(GetPropSectionInfo(kind)->icon, 0);
    if (kind == kVrimPropDocument)
      entry->GetImage(1).LoadFile("prop_docnotes.png", 0);
  }
  DV_RECT client;
  GetClientRect(client);
  // An empty client area leaves the strip size as it was until a real size arrives.
  if (client.Width() > 0 && client.Height() > 0)
    m_nStripWidth = client.Width(), m_nStripHeight = client.Height();
  // The docked strip starts as one group with the entries in rising order of kind. Splitting and
  // merging keep that order.
  CDV_VrimPropSideBarUI_EntryGroup* group = m_pLists[0]->AddGroup();
  for (int32_t kind = kVrimPropFirstKind; kind <= kVrimPropLastKind; ++kind)
    group->AddEntry(GetEntry(kind));
  for (int number = 1; number < kListCount; ++number)
  {
    // Must come before AddEntry, which reads this flag to set the floating back pointer and not
    // the docked one.
    m_pLists[number]->SetFloating(true);
    m_pLists[number]->AddGroup()->AddEntry(GetEntry(number + 1));
  }
  // The entries are docked at this point, so the show flag ends in plain activation of the first
  // icon.
  for (const auto& held : m_pLists[0]->GetGroups())
    held->Activate(held->GetEntryAt(0), kVrimPropShow);
  m_pLists[0]->ExtendLastGroup();
  RedrawAll();
  return true;
}

void CDV_VrimPropSideBarUI::BindSection(int32_t kind, CDV_VrimPropertiesSectionUI4* section)
{
  CDV_VrimPropSideBarUI_Entry* entry = GetEntry(kind);
  if (entry == nullptr)
    return;
  // Before OnInit the entry has no group, so only the binding takes place; a later activation then
  // attaches the section.
  entry->BindSection(section);
  // A section bound after its entry was shown comes into its pane now.
  if (CDV_VrimPropSideBarUI_EntryGroup* group = entry->GetGroup(); group != nullptr && group->GetActive() == entry &&
                                                                     !entry->IsFloating())
    entry->AttachSectionView(group);
}

CDV_VrimPropertiesSectionUI4* CDV_VrimPropSideBarUI::GetBoundSection(int32_t kind) const
{
  CDV_VrimPropSideBarUI_Entry* entry = GetEntry(kind);
  return entry != nullptr ? entry->GetSection() : nullptr;
}

void CDV_VrimPropSideBarUI::ShowFloatingWindow(CDV_VrimPropSideBarUI_Entry* entry)
{
  CDV_VrimPropertiesSectionWindow4* window =
      entry != nullptr && entry->GetSection() != nullptr ? entry->GetSection()->GetSectionWindow() : nullptr;
  if (window == nullptr || window->GetPeer() == nullptr)
    return;
  // The window floats above the main window as a tool window.
  if (!window->IsAdopted() && m_pWorkspace != nullptr && m_pWorkspace->AdoptSectionWindow(window))
    window->SetAdopted(true);
  // Passes the present size through OnSize so that the contents are laid out before the window is
  // shown.
  int64_t width = 0, height = 0;
  window->GetSize(width, height);
  if (width > 0 && height > 0)
    window->OnSize(width, height);
  window->ShowWindow(true);
  window->Activate();
}

void CDV_VrimPropSideBarUI::ShowEntry(int32_t kind)
{
  // Kinds outside this range bring up the document section instead.
  if (kind < kVrimPropPosSize || kind > kVrimPropHints)
    kind = kVrimPropDocument;
  CDV_VrimPropSideBarUI_Entry* entry = GetEntry(kind);
  // A docked entry becomes active in its group, while a floating one only comes forward if its
  // window is visible.
  if (entry->GetGroup() != nullptr)
    entry->GetGroup()->Activate(entry, kVrimPropBringForward);
  RedrawAll();
}

void CDV_VrimPropSideBarUI::ShowTextEntry(bool show)
{
  // When text and layers share a group, bringing up text would hide the layers list, so nothing
  // happens then. Passing false never changes anything.
  if (show && GetEntry(kVrimPropText)->GetGroup() != GetEntry(kVrimPropLayers)->GetGroup())
    ShowEntry(kVrimPropText);
}

void CDV_VrimPropSideBarUI::ShowDocumentOrPosSize(bool nothingSelected)
{
  CDV_VrimPropSideBarUI_Entry* document = GetEntry(kVrimPropDocument);
  CDV_VrimPropSideBarUI_Entry* posSize = GetEntry(kVrimPropPosSize);
  if (nothingSelected)
  {
    // Position and size has nothing to show without a selection, so the document replaces it
    // wherever the two share a group, even one that also holds the layers.
    if (document->GetGroup() != nullptr && document->GetGroup()->GetActive() == posSize)
      ShowEntry(kVrimPropDocument);
    // Beyond that case the document comes up only if this cannot push the layers out of the pane.
    if (document->GetGroup() != GetEntry(kVrimPropLayers)->GetGroup())
      ShowEntry(kVrimPropDocument);
  }
  else if (posSize->GetGroup() != nullptr && posSize->GetGroup()->GetActive() == document)
    ShowEntry(kVrimPropPosSize);
}

void CDV_VrimPropSideBarUI::UpdateDocumentIcon()
{
  // The second image while the project information has a title, author, e-mail, website or notes.
  const bool notes = HasProjectNotes(m_pWorkspace != nullptr ? m_pWorkspace->GetDocument() : nullptr);
  GetEntry(kVrimPropDocument)->SetShownImage(notes ? 1 : 0);
  RedrawStrip();
}

void CDV_VrimPropSideBarUI::DockAll()
{
  // Entries already docked return at once. Each one that returns becomes active in its group, so
  // among several in one group the highest kind ends up shown.
  for (int32_t kind = kVrimPropFirstKind; kind <= kVrimPropLastKind; ++kind)
    GetEntry(kind)->SetDockState(0);
}

void CDV_VrimPropSideBarUI::FitLayout()
{
  CDV_VrimPropSideBarUI_EntryGroupList& list = *m_pLists[0];
  list.MergeAll();
  // After the merge the first group is also the last, so the extension below settles its final
  // height.
  if (CDV_VrimPropSideBarUI_EntryGroup* first = list.GetGroup(0))
    list.ResizeGroup(first, first->GetNaturalHeight(), 0);
  list.ExtendLastGroup();
  RedrawAll();
}

void CDV_VrimPropSideBarUI::ResetLayout()
{
  CDV_VrimPropSideBarUI_EntryGroupList& list = *m_pLists[0];
  Log("Prop Remove Splitters");
  list.MergeAll();
  Log("Prop Add Split");
  // Leaves two groups: the kinds before layers above, and layers with the later kinds below.
  list.SplitAt(GetEntry(kVrimPropLayers));
  if (CDV_VrimPropSideBarUI_EntryGroup* first = list.GetGroup(0))
  {
    const int64_t natural = first->GetNaturalHeight();
    char line[64];
    std::snprintf(line, sizeof(line), "Prop resize fit: %d", static_cast<int>(natural));
    Log(line);
    // The upper group is given its natural height as far as the lower one can spare room, then the
    // lower one takes the rest: in a strip of 900 with a natural height of 500 it gets 400.
    list.ResizeGroup(first, natural, 0);
    // Logs the height really reached, which can differ from the one asked for.
    std::snprintf(line, sizeof(line), "Resize Group: %d", static_cast<int>(first->GetHeight()));
    Log(line);
  }
  Log("Extend Group");
  list.ExtendLastGroup();
  Log("Prop redraw");
  Log("Prop redraw off");
  RedrawAll();
  Log("Prop redraw screen");
  Log("Adv done");
}

void CDV_VrimPropSideBarUI::SaveLayout(CDV_VrimWorkspaceRecord& record)
{
  record.m_vPropIndices.clear();
  record.m_vPropHeights.clear();
  // The first kind and the height are enough to describe a group, because the entries stay in
  // order of kind and each group ends where the next begins.
  for (const auto& group : m_pLists[0]->GetGroups())
  {
    const CDV_VrimPropSideBarUI_Entry* first = group->GetEntryAt(0);
    record.m_vPropIndices.push_back(first != nullptr ? first->GetKind() : 0);
    record.m_vPropHeights.push_back(group->GetHeight());
  }
  const std::vector<std::string>& names = GetWorkspaceRecordSectionNames();
  for (int32_t kind = kVrimPropFirstKind; kind <= kVrimPropLastKind; ++kind)
  {
    const size_t index = static_cast<size_t>(kind - kVrimPropFirstKind);
    if (index >= names.size())
      break;
    CDV_VrimPropSideBarUI_Entry* entry = GetEntry(kind);
    DV_RECT frame;
    if (CDV_VrimPropertiesSectionWindow4* window = entry->GetSection() != nullptr ? entry->GetSection()->GetSectionWindow() : nullptr)
      window->GetWindowRect(frame);
    // The frame is stored as origin and size: edges 100, 50, 500, 350 become 100, 50, 400, 300.
    // RestoreLayout turns them back.
    record.m_PopUpRect[names[index]] = SDV_SettingsRect{frame.left, frame.top, frame.Width(), frame.Height()};
    record.m_PopUp[names[index]] = entry->IsFloating();
  }
}

// Checks the whole record before changing anything, so a damaged one cannot leave a half-built
// layout; the default layout is set up instead and the answer is false.
bool CDV_VrimPropSideBarUI::RestoreLayout(const CDV_VrimWorkspaceRecord& record)
{
  const std::vector<int64_t>& kinds = record.m_vPropIndices;
  const std::vector<int64_t>& heights = record.m_vPropHeights;
  // The record comes from outside: group kinds rise from Document, heights are sane, floating
  // windows have frames that can be shown.
  bool sound = !kinds.empty() && kinds.size() == heights.size() && kinds.front() == kVrimPropDocument;
  for (size_t i = 0; sound && i < kinds.size(); ++i)
  {
    // Strictly rising kinds rule out duplicates and make each later kind a valid place to split.
    sound = kinds[i] >= kVrimPropFirstKind && kinds[i] <= kVrimPropLastKind && (i == 0 || kinds[i] > kinds[i - 1]) &&
            heights[i] >= kVrimPropNewGroupHeight && heights[i] <= kMaxSavedHeight;
  }
  const std::vector<std::string>& names = GetWorkspaceRecordSectionNames();
  for (size_t i = 0; sound && i < names.size(); ++i)
  {
    auto floating = record.m_PopUp.find(names[i]);
    if (floating == record.m_PopUp.end() || !floating->second)
      continue;
    auto frame = record.m_PopUpRect.find(names[i]);
    // Only windows marked as floating must have a usable frame. A bad frame of a docked one is
    // simply skipped further down.
    sound = frame != record.m_PopUpRect.end() && IsUsableFrame(frame->second);
  }
  if (!sound)
  {
    Log("Prop layout damaged");
    ResetLayout();
    return false;
  }
  CDV_VrimPropSideBarUI_EntryGroupList& list = *m_pLists[0];
  // Starts from a single group, which begins with the document; the splits therefore start at the
  // second saved kind.
  list.MergeAll();
  for (size_t i = 1; i < kinds.size(); ++i)
    list.SplitAt(GetEntry(static_cast<int32_t>(kinds[i])));
  // Heights are set after all splits, since each split moves room between groups.
  for (size_t i = 0; i < kinds.size() && i < list.GetGroupCount(); ++i)
    list.RestoreGroupHeight(list.GetGroup(i), heights[i]);
  // The strip may differ in height from when the layout was saved; the last group takes up the
  // difference.
  list.ExtendLastGroup();
  for (size_t i = 0; i < names.size() && i < static_cast<size_t>(kVrimPropSectionCount); ++i)
  {
    CDV_VrimPropSideBarUI_Entry* entry = GetEntry(static_cast<int32_t>(i) + kVrimPropFirstKind);
    auto floating = record.m_PopUp.find(names[i]);
    auto frame = record.m_PopUpRect.find(names[i]);
    if (frame != record.m_PopUpRect.end() && IsUsableFrame(frame->second) && entry->GetSection() != nullptr)
      if (CDV_VrimPropertiesSectionWindow4* window = entry->GetSection()->GetSectionWindow())
      {
        const SDV_SettingsRect& f = frame->second;
        // The window gets its frame before the entry is set floating, so it appears at its saved
        // place.
        window->SetWindowRect(DV_RECT{f.m_nLeft, f.m_nTop, f.m_nLeft + f.m_nRight, f.m_nTop + f.m_nBottom});
      }
    if (floating != record.m_PopUp.end() && floating->second)
      entry->SetDockState(1);
  }
  RedrawAll();
  return true;
}

void CDV_VrimPropSideBarUI::OnStripSizeChanged(int64_t width, int64_t height)
{
  // An empty size is ignored, which keeps the last usable layout while the view has no area.
  if (width <= 0 || height <= 0)
    return;
  m_nStripWidth = width;
  m_nStripHeight = height;
  // Only the last group follows the strip: growing from 800 to 900 gives it the 100, and the
  // groups above keep their heights.
  m_pLists[0]->ExtendLastGroup();
  RedrawAll();
}

int64_t CDV_VrimPropSideBarUI::OnSize(int64_t width, int64_t height)
{
  OnStripSizeChanged(width, height);
  return 0;
}

void CDV_VrimPropSideBarUI::ResizeAllContainers(const DV_RECT& rect)
{
  (void)rect;
  // The rectangle is not used; each group works out its pane from its own top and height.
  for (const auto& group : m_pLists[0]->GetGroups())
    if (!group->HoldsOnlyFloating())
      group->Layout();
}

void CDV_VrimPropSideBarUI::BeginGripDrag(CDV_VrimPropSideBarUI_EntryGroup* group, int64_t y)
{
  if (group == nullptr)
    return;
  m_bDragging = true;
  m_pDragGroup = group;
  // Height and position at the start are kept for the whole drag, as the base of each later step.
  m_nDragHeight = group->GetHeight();
  m_nDragY = y;
}

void CDV_VrimPropSideBarUI::DragGrip(int64_t y)
{
  if (!m_bDragging || m_pDragGroup == nullptr)
    return;
  // The height is worked out from the start and not from the last move, so reaching a limit adds
  // up no error. Starting at 300 with y 500, a pointer at 540 asks for 340.
  if (CDV_VrimPropSideBarUI_EntryGroupList* list = m_pDragGroup->GetList())
    list->ResizeGroup(m_pDragGroup, m_nDragHeight + (y - m_nDragY), kVrimPropResizeDrag);
  RedrawAll();
}

void CDV_VrimPropSideBarUI::EndGripDrag()
{
  m_bDragging = false;
  m_pDragGroup = nullptr;
  RedrawStrip();
}

bool CDV_VrimPropSideBarUI::SplitGroupAt(CDV_VrimPropSideBarUI_Entry* entry)
{
  // Fails for the first entry of a group, and then nothing is redrawn or refreshed.
  if (!m_pLists[0]->SplitAt(entry))
    return false;
  RedrawAll();
  if (m_pWorkspace != nullptr)
    m_pWorkspace->RefreshLayers(0);
  return true;
}

bool CDV_VrimPropSideBarUI::MergeGroup(CDV_VrimPropSideBarUI_EntryGroup* group)
{
  if (!m_pLists[0]->MergeWithNext(group))
    return false;
  RedrawAll();
  if (m_pWorkspace != nullptr)
    m_pWorkspace->RefreshLayers(0);
  return true;
}

CDV_VrimPropSideBarUI_Entry* CDV_VrimPropSideBarUI::StripHit(int64_t y, CDV_VrimPropSideBarUI_EntryGroup*& group)
{
  group = nullptr;
  // A disabled bar is never hit, which stops presses and double clicks alike.
  CDV_VrimPropSideBarUI_Entry* entry = IsEnabled() ? m_pLists[0]->HitTest(y, &group) : nullptr;
  return group != nullptr ? entry : nullptr;
}

void CDV_VrimPropSideBarUI::OnViewMouseDown(int64_t x, int64_t y, uint64_t flags)
{
  (void)x, (void)flags;
  CDV_VrimPropSideBarUI_EntryGroup* group = nullptr;
  CDV_VrimPropSideBarUI_Entry* entry = StripHit(y, group);
  if (entry == nullptr)
    return;
  if (entry->GetKind() == kVrimPropGrip)
  {
    // The grip is an entry of its group and not a section, so it must be handled before
    // activation.
    BeginGripDrag(group, y);
    return;
  }
  group->Activate(entry, kVrimPropShow);
  RedrawAll();
}

void CDV_VrimPropSideBarUI::OnViewMouseDragged(int64_t x, int64_t y, uint64_t flags)
{
  (void)x, (void)flags;
  if (IsEnabled())
    DragGrip(y);
}

void CDV_VrimPropSideBarUI::OnViewMouseUp(int64_t x, int64_t y, uint64_t flags)
{
  (void)x, (void)y, (void)flags;
  // The enabled state is not asked, so a drag that has begun also ends when the bar was disabled
  // in the meantime.
  if (m_bDragging)
    EndGripDrag();
}

void CDV_VrimPropSideBarUI::OnViewDoubleClick(int64_t x, int64_t y, uint64_t flags)
{
  (void)x, (void)flags;
  CDV_VrimPropSideBarUI_EntryGroup* group = nullptr;
  CDV_VrimPropSideBarUI_Entry* entry = StripHit(y, group);
  if (entry == nullptr)
    return;
  // A double click on a grip joins the group with the one below, and on an icon splits the group
  // there. The last group's grip and a group's first icon have no effect.
  if (entry->GetKind() == kVrimPropGrip)
    MergeGroup(group);
  else
    SplitGroupAt(entry);
}

void CDV_VrimPropSideBarUI::RedrawAll()
{
  for (const auto& list : m_pLists)
    if (CDV_VrimPropertiesParentView* view = list->GetView())
      view->Redraw();
  RedrawStrip();
}

void CDV_VrimPropSideBarUI::RedrawStrip()
{
  ++m_nRedraws;
  // The strip is painted into the canvas first, and the peer, if there is a native view, is told
  // afterwards.
  DrawStrip();
  if (CDV_VrimPropSideBarViewPeer* peer = FindPropSideBarViewPeer(GetNativePeer()))
    peer->UpdateBackground();
}

void CDV_VrimPropSideBarUI::DrawStrip()
{
  // The canvas gets at least one pixel each way, as the strip can still be without a size.
  const int64_t width = std::max<int64_t>(1, m_nStripWidth);
  const int64_t height = std::max<int64_t>(1, m_nStripHeight);
  if (!m_Canvas.Create(width, height, 7))
    return;
  const DV_RECT bounds = Rect(0, 0, width, height);
  m_Canvas.FillRect(bounds, kVrimPropStripColor);
  m_Canvas.FrameRect(bounds, 0x00000000);
  for (const auto& group : m_pLists[0]->GetGroups())
    DrawGroupCells(*group);
}

// Icons step by the same rise, header and cell height that HitTest uses; the two must agree, or
// clicks would land on the wrong icon.
void CDV_VrimPropSideBarUI::DrawGroupCells(const CDV_VrimPropSideBarUI_EntryGroup& group)
{
  const int64_t width = std::max<int64_t>(1, m_nStripWidth);
  int64_t top = group.GetTop() + kVrimPropHeaderHeight;
  for (const CDV_VrimPropSideBarUI_Entry* entry : group.GetEntries())
  {
    const DV_RECT cell = Rect(0, top, width, top + kVrimPropCellHeight);
    const CDV_Icon* highlight = nullptr;
    // Slots 1 and 2 have no image file, so an entry that floats gets no highlight from the check
    // below, active or not.
    if (entry->IsActive())
      highlight = m_Images[entry->IsFloating() ? 1 : 0].get();
    else if (entry->IsFloating())
      highlight = m_Images[2].get();
    int64_t pictureWidth = 0, pictureHeight = 0;
    if (PictureSize(highlight, pictureWidth, pictureHeight))
      m_Canvas.DrawIcon(*highlight, cell);
    if (const CDV_Icon* icon = entry->GetShownImage(); PictureSize(icon, pictureWidth, pictureHeight))
    {
      // At its own size, at most the cell's height, centred in the cell.
      const int64_t side = std::min<int64_t>(kVrimPropCellHeight, std::max(pictureWidth, pictureHeight));
      // The target is a square of the picture's longer side: in a strip 60 wide a side of 32
      // starts at 14.
      const int64_t left = (width - side) / 2;
      const int64_t iconTop = top + (kVrimPropCellHeight - side) / 2;
      m_Canvas.DrawIcon(*icon, Rect(left, iconTop, left + side, iconTop + side));
    }
    top += kVrimPropEntryRise;
  }
  // The grip band at the group's foot.
  const int64_t band = group.GetBottom() - kVrimPropGripHeight;
  m_Canvas.FillRect(Rect(1, band, width - 1, group.GetBottom()), kVrimPropStripColor);
  m_Canvas.FillRect(Rect(1, band, width - 1, band + 1), kGripLight);
  m_Canvas.FillRect(Rect(1, band + 1, width - 1, band + 2), kGripWhite);
  m_Canvas.FillRect(Rect(1, group.GetBottom() - 2, width - 1, group.GetBottom() - 1), kGripDark);
  m_Canvas.FillRect(Rect(1, group.GetBottom() - 1, width - 1, group.GetBottom()), kGripMid);
}

void CDV_VrimPropSideBarUI::OnDraw(CDV_NativeGraphicsContext context)
{
  // The canvas is rebuilt only when missing or of another size; changed contents get here through
  // RedrawStrip. The same lower limit of 1 as in DrawStrip is needed, or an empty strip would be
  // redrawn at each paint.
  if (!m_Canvas.IsValid() || m_Canvas.GetWidth() != std::max<int64_t>(1, m_nStripWidth) ||
      m_Canvas.GetHeight() != std::max<int64_t>(1, m_nStripHeight))
    DrawStrip();
  if (m_Canvas.IsValid())
    m_Canvas.DrawToCGContextAt(context, 0, 0);
}
