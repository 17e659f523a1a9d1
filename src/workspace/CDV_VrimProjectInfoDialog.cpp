/*
 * Fills the project info window, whose tabs edit the document's publish info and count what its
 * pages use. The counting tabs share one base that handles the page list, the cached counts and
 * the rows, while the font and colour panes supply the counting and the texts. Choosing a page
 * leads from OnCommand through CountsOf, which counts a page once and then reuses the result, to
 * ShowCounts. The window creates its panes first as objects, then as child views, and loads their
 * data last.
 */
#include "workspace/CDV_VrimProjectInfoDialog.h"

#include <cstdio>

#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimPage.h"
#include "effects/CDV_VrimObjectUtilsColorCounter.h"
#include "effects/CDV_VrimObjectUtilsFontCounter.h"
#include "foundation/CDV_String.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "workspace/CDV_VrimProjectInfoPane_Rhinestones.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace {

constexpr int64_t kInfoTagTab = DV_FourCC("tbPr");
constexpr int64_t kInfoTagContainer = DV_FourCC("vInf");
constexpr int64_t kInfoTagPages = DV_FourCC("mPag");
constexpr int64_t kInfoTagTotal = DV_FourCC("sCnt");
constexpr int64_t kInfoTagList = DV_FourCC("lvSz");
constexpr int kInfoAllPages = 1309;
constexpr int kInfoColorColumn = 1147;
constexpr int kInfoNotesTitle = 1310;
constexpr int kInfoColorsTitle = 1311;
constexpr int kInfoFontsTitle = 1242;
constexpr int kInfoRhinestonesTitle = 1312;
constexpr int64_t kInfoSwatch = 16;
// Shared equally by the two columns of a counting tab, 150 each.
constexpr int64_t kInfoColumnWidth = 300;

std::string InfoText(const CDV_String& text)
{
  // A std::string must not be built from a null pointer, so a string without a buffer becomes an
  // empty one.
  return text.GetBuffer() ? text.GetBuffer() : "";
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Notes

bool CDV_VrimProjectInfoPane_Notes::AttachControls()
{
  AttachControl(DV_FourCC("eTit"), &m_editTitle);
  AttachControl(DV_FourCC("eAut"), &m_editAuthor);
  AttachControl(DV_FourCC("eEml"), &m_editEmail);
  AttachControl(DV_FourCC("eWeb"), &m_editWebsite);
  AttachControl(DV_FourCC("eNot"), &m_editNotes);
  return true;
}

void CDV_VrimProjectInfoPane_Notes::DataToControls()
{
  if (!m_pDocument)
    return;
  const CDV_VrimPublishInfo& info = m_pDocument->m_publishInfo;
  // The texts come from project files: shown as plain text.
  m_editTitle.SetTextString(info.m_strTitle, false);
  m_editAuthor.SetTextString(info.m_strAuthor, false);
  m_editEmail.SetTextString(info.m_strEmail, false);
  m_editWebsite.SetTextString(info.m_strWebsite, false);
  m_editNotes.SetText(info.m_strNotes.GetBuffer() ? info.m_strNotes.GetBuffer() : "", false);
}

bool CDV_VrimProjectInfoPane_Notes::ControlsToData()
{
  // Having no document counts as success, because the window's ControlsToData stops at the first
  // pane that answers false.
  if (!m_pDocument)
    return true;
  CDV_VrimPublishInfo& info = m_pDocument->m_publishInfo;
  m_editTitle.GetTextString(info.m_strTitle);
  m_editAuthor.GetTextString(info.m_strAuthor);
  m_editEmail.GetTextString(info.m_strEmail);
  m_editWebsite.GetTextString(info.m_strWebsite);
  CDV_String notes;
  // The notes pass through a local string, so the stored notes stay unchanged when the control
  // cannot deliver its text.
  if (m_editNotes.GetText(notes))
    info.m_strNotes = notes;
  return true;
}

// ---------------------------------------------------------------------------------------------
// Counting tabs

bool CDV_VrimProjectInfoCountPane::AttachControls()
{
  AttachControl(kInfoTagPages, &m_comboPages);
  AttachControl(kInfoTagTotal, &m_staticTotal);
  AttachControl(kInfoTagList, &m_list);
  return true;
}

bool CDV_VrimProjectInfoCountPane::OnInitDialog()
{
  // Builds the columns and the page list but loads no counts; the window calls DataToControls once
  // all panes exist.
  AttachControls();
  InitControls();
  return true;
}

bool CDV_VrimProjectInfoCountPane::InitControls()
{
  m_list.InsertColumn(0, FirstColumnTitle().c_str(), kInfoColumnWidth / 2, 0);
  m_list.InsertColumn(1, SecondColumnTitle(), kInfoColumnWidth / 2, 0);
  m_comboPages.ResetContent();
  // Entry 0 stands for all pages, which moves page i to entry i + 1. DataToControls and OnCommand
  // both rely on this shift.
  m_comboPages.AddStringId(kInfoAllPages);
  if (m_pDocument)
    for (CDV_VrimPage* page : m_pDocument->m_vecPages)
    {
      m_comboPages.AddString(page ? page->m_strName.GetBuffer() : "");
      // Only makes an empty slot for the page; the counting waits until CountsOf is first asked
      // for it.
      m_pageCounts[page];
    }
  return true;
}

// Answers the cached counts of a page, counting on the first request or after the slot was reset.
// A null page gets an empty result. The reference is valid until that page's slot is reset.
const CDV_VrimProjectInfoCountPane::Counts& CDV_VrimProjectInfoCountPane::CountsOf(CDV_VrimPage* page)
{
  std::unique_ptr<Counts>& entry = m_pageCounts[page];
  if (!entry)
  {
    entry = std::make_unique<Counts>();
    if (page)
      CountPage(page, *entry);
    // Counts the cache misses, not the requests.
    ++m_nCountRuns;
  }
  return *entry;
}

void CDV_VrimProjectInfoCountPane::DataToControls()
{
  if (!m_pDocument)
    return;
  CDV_VrimPage* page = m_pDocument->GetCurrentPage();
  m_comboPages.SetCurSel(page ? page->GetIndex() + 1 : 0);
  // Dropping the slot makes the current page count afresh on each load; the other pages keep their
  // cached counts.
  m_pageCounts[page].reset();
  ShowCounts(CountsOf(page));
}

int64_t CDV_VrimProjectInfoCountPane::OnCommand(int64_t id, int64_t* /*result*/)
{
  if (id != kInfoTagPages)
    return 0;
  const int64_t index = m_comboPages.GetCurSel();
  // No selection or no document leaves the list as it is, yet the command counts as handled.
  if (index < 0 || !m_pDocument)
    return 1;
  if (index > 0)
  {
    // The list was filled when the pane opened, so the entry is checked against the present number
    // of pages.
    if (index - 1 < m_pDocument->GetPageCount())
      ShowCounts(CountsOf(m_pDocument->m_vecPages[static_cast<size_t>(index - 1)]));
    return 1;
  }
  // The sum over all pages is built on first use from the per-page counts, so pages already
  // visited are not counted again. A key found 3 times on one page and 2 times on another gets 5.
  if (!m_pAllPages)
  {
    m_pAllPages = std::make_unique<Counts>();
    for (CDV_VrimPage* page : m_pDocument->m_vecPages)
      for (const auto& [key, count] : CountsOf(page))
        (*m_pAllPages)[key] += count;
  }
  ShowCounts(*m_pAllPages);
  return 1;
}

void CDV_VrimProjectInfoCountPane::ShowCounts(const Counts& counts)
{
  m_list.DeleteAllItems();
  // The list holds plain pointers to the swatch images, so it has to let go of them before
  // m_vSwatches destroys them.
  m_list.SetImageList({});
  m_vSwatches.clear();
  int64_t row = 0;
  for (const auto& [key, count] : counts)
  {
    CDV_ListViewItem first;
    first.m_nMask = kDV_ListItemText;
    first.m_nRow = row;
    first.m_strText = KeyText(key);
    const int64_t swatch = KeySwatch(key);
    // A negative value means the row has no swatch; 0 is a valid colour, black.
    if (swatch >= 0)
    {
      auto image = std::make_unique<CDV_DrawContext>();
      if (image->Create(kInfoSwatch, kInfoSwatch, 2))
        image->FillAll(static_cast<uint32_t>(swatch));
      first.m_nMask |= kDV_ListItemImage;
      // The index is taken before the push, so it is the place this image is about to get. The
      // image is added even if Create fails, which keeps the later indices right.
      first.m_nImage = static_cast<int64_t>(m_vSwatches.size());
      m_vSwatches.push_back(std::move(image));
    }
    m_list.InsertItem(first);
    CDV_ListViewItem second;
    second.m_nMask = kDV_ListItemText;
    second.m_nRow = row;
    second.m_nColumn = 1;
    second.m_strText = std::to_string(count);
    m_list.SetItem(second);
    ++row;
  }
  std::vector<CDV_DrawContext*> images;
  for (const std::unique_ptr<CDV_DrawContext>& image : m_vSwatches)
    images.push_back(image.get());
  // Handed over after the loop, when every swatch is in place; m_vSwatches keeps the ownership.
  m_list.SetImageList(std::move(images));
  // The total is the number of different keys, not the sum of their counts: two fonts used 5 and 7
  // times show 2.
  m_staticTotal.SetNumber(static_cast<int64_t>(counts.size()));
}

void CDV_VrimProjectInfoPane_Fonts::CountPage(CDV_VrimPage* page, Counts& out)
{
  CDV_VrimFontUsage usage;
  CDV_VrimObjectUtilsFontCounter().CountFonts(page, &usage);
  // Names are cut to 128 characters; those that become equal by the cut are added together.
  for (const auto& [name, count] : usage.m_Counts)
    out[name.substr(0, 128)] += count;
}

std::string CDV_VrimProjectInfoPane_Fonts::FirstColumnTitle() const
{
  return "Font";
}

std::string CDV_VrimProjectInfoPane_Colors::KeyOf(uint32_t packed)
{
  char text[16];
  // Eight digits with leading zeros, which PackedOf reads back to the same number: 255 becomes
  // 000000FF.
  std::snprintf(text, sizeof text, "%08X", packed);
  return text;
}

uint32_t CDV_VrimProjectInfoPane_Colors::PackedOf(const std::string& key)
{
  return static_cast<uint32_t>(std::strtoul(key.c_str(), nullptr, 16));
}

void CDV_VrimProjectInfoPane_Colors::CountPage(CDV_VrimPage* page, Counts& out)
{
  CDV_VrimColorCountMap map;
  CDV_VrimObjectUtilsColorCounter().CountColors(page, &map);
  for (const auto& [packed, count] : map)
    out[KeyOf(static_cast<uint32_t>(packed))] += count;
}

std::string CDV_VrimProjectInfoPane_Colors::FirstColumnTitle() const
{
  return InfoText(CDV_String(kInfoColorColumn));
}

std::string CDV_VrimProjectInfoPane_Colors::KeyText(const std::string& key) const
{
  const uint32_t packed = PackedOf(key);
  char text[16];
  // The lowest byte comes first: the key 00FF8040 is shown as "40 80 FF".
  std::snprintf(text, sizeof text, "%02X %02X %02X", packed & 0xFF, (packed >> 8) & 0xFF, (packed >> 16) & 0xFF);
  return text;
}

int64_t CDV_VrimProjectInfoPane_Colors::KeySwatch(const std::string& key) const
{
  // The mask leaves 24 bits, so the result is never negative and every colour row gets a swatch.
  return static_cast<int64_t>(PackedOf(key) & 0x00FFFFFFu);
}

// ---------------------------------------------------------------------------------------------
// The window

CDV_VrimProjectInfoDialog::CDV_VrimProjectInfoDialog(CDV_VrimWorkspaceUI* workspace, CDV_VrimDocument* document)
    : m_pWorkspace(workspace),
      m_pDocument(document),
      m_pNotes(std::make_unique<CDV_VrimProjectInfoPane_Notes>(document)),
      m_pFonts(std::make_unique<CDV_VrimProjectInfoPane_Fonts>(document)),
      m_pRhinestones(std::make_unique<CDV_VrimProjectInfoPane_Rhinestones>(document)),
      m_pColors(std::make_unique<CDV_VrimProjectInfoPane_Colors>(document))
{
}

// The panes are destroyed in the body, ahead of the tab control that was given pointers to them,
// whatever order the members are declared in.
CDV_VrimProjectInfoDialog::~CDV_VrimProjectInfoDialog()
{
  m_pNotes.reset();
  m_pFonts.reset();
  m_pRhinestones.reset();
  m_pColors.reset();
}

bool CDV_VrimProjectInfoDialog::AttachControls()
{
  AttachControl(kInfoTagTab, &m_controlTab);
  return true;
}

bool CDV_VrimProjectInfoDialog::OnInitDialog()
{
  AttachControls();
  InitControls();
  struct Tab
  {
    CDV_Dialog* pane;
    const char* view;
    int64_t id;
    int title;
  };
  // The order of the entries is the order of the tabs, so SetCurSel(0) below opens the notes.
  const Tab tabs[] = {
      {m_pNotes.get(), kVrimProjectInfoNotesView, 2201, kInfoNotesTitle},
      {m_pColors.get(), kVrimProjectInfoColorsView, 2204, kInfoColorsTitle},
      {m_pFonts.get(), kVrimProjectInfoFontsView, 2202, kInfoFontsTitle},
      {m_pRhinestones.get(), kVrimProjectInfoRhinestonesView, 2203, kInfoRhinestonesTitle},
  };
  for (const Tab& tab : tabs)
  {
    // Each pane gets its view before the tab control learns of it, and the tab control must
    // already be attached by then.
    tab.pane->CreateChildFromNib(GetAppInstance(), tab.view, kInfoTagContainer, nullptr, this, tab.id, true);
    m_controlTab.AddPageId(tab.pane, tab.view, tab.title);
  }
  m_controlTab.SetCurSel(0);
  // Comes after the loop because the panes' DataToControls write into controls that are attached
  // during their creation.
  DataToControls();
  return true;
}

void CDV_VrimProjectInfoDialog::DataToControls()
{
  m_pNotes->DataToControls();
  m_pColors->DataToControls();
  m_pFonts->DataToControls();
  m_pRhinestones->DataToControls();
}

bool CDV_VrimProjectInfoDialog::ControlsToData()
{
  // The casts give the list one common element type. Panes are stored in this order, and the first
  // failure ends the loop, so earlier panes have then already written their data.
  for (CDV_Dialog* pane : {static_cast<CDV_Dialog*>(m_pNotes.get()), static_cast<CDV_Dialog*>(m_pColors.get()),
                           static_cast<CDV_Dialog*>(m_pFonts.get()), static_cast<CDV_Dialog*>(m_pRhinestones.get())})
    if (!pane->ControlsToData())
      return false;
  return true;
}

int64_t CDV_VrimProjectInfoDialog::OnCommand(int64_t id, int64_t* /*result*/)
{
  return HandleOkCancel(id);
}

void DeclareProjectInfoControllers()
{
  DeclareNativeControllerClass(kVrimProjectInfoWindowClass, CDV_ControllerKind::Window);
  for (const char* pane : {kVrimProjectInfoNotesView, kVrimProjectInfoColorsView, kVrimProjectInfoFontsView})
    DeclareNativeControllerClass(pane, CDV_ControllerKind::Pane);
}
