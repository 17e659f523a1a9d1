/*
 * Models a tool button that can hold several tools, and the popup that lists them. The button's
 * entries come from a fixed table when it is built, and its current entry decides the icon and the
 * kind the panel reads. A press goes to the panel at once; holding or a right release opens the
 * popup, and drags and releases on the button are converted to the popup's coordinates and passed
 * on. A choice in the popup returns through ChooseEntry, which sets the current entry and then
 * tells the panel. The button owns the popup, which keeps a plain pointer back.
 */
#include "workspace/internal/CDV_VrimToolsButtonUI.h"

#include "ui/CDVNS_Dialog_Impl.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "workspace/tools/CDV_VrimToolUI.h"
#include "workspace/CDV_VrimToolsUI.h"

namespace {

// The peer class of the native tool button.
constexpr const char* kToolButtonPeerClass = "CDVNS_VrimToolButton_Impl";

}  // namespace

// ---------------------------------------------------------------------------------------------
// The button model
// ---------------------------------------------------------------------------------------------

CDV_VrimToolsButtonUI::CDV_VrimToolsButtonUI(CDV_VrimToolsUI* panel, int32_t number)
    : m_pPanel(panel), m_nNumber(number)
{
}

CDV_VrimToolsButtonUI::~CDV_VrimToolsButtonUI() = default;

// Deselecting changes only the flag: the current entry stays, so a group button keeps the tool it
// last held. With fewer than two entries there is nothing to switch.
void CDV_VrimToolsButtonUI::SetActiveTool(bool active, int32_t kind)
{
  m_bActive = active;
  if (!active || m_vEntries.size() < 2)
    return;
  for (const auto& entry : m_vEntries)
    if (entry->m_nKind == kind)
      SetCurrentEntry(entry.get());
}

void CDV_VrimToolsButtonUI::ChooseEntry(int32_t kind)
{
  SDV_VrimToolsEntry* entry = FindEntry(kind);
  if (entry == nullptr)
    return;
  // The entry has to be current before the panel hears of it, because the panel asks the button
  // for GetCurrentKind to learn which tool to set. Choosing kind 26 in the rectangle group thus
  // sends 26 and not the earlier 21.
  SetCurrentEntry(entry);
  if (m_pPanel != nullptr)
    m_pPanel->OnGroupToolChosen(this);
}

int32_t CDV_VrimToolsButtonUI::GetCurrentKind() const
{
  if (m_pCurrentEntry != nullptr)
    return m_pCurrentEntry->m_nKind;
  return m_vEntries.empty() ? -1 : m_vEntries.front()->m_nKind;
}

SDV_VrimToolsEntry* CDV_VrimToolsButtonUI::AddEntry(int32_t kind, int labelId, int toolTipId)
{
  return AddEntryWithIcon(kind, "", labelId, toolTipId);
}

SDV_VrimToolsEntry* CDV_VrimToolsButtonUI::AddEntryWithIcon(int32_t kind, const char* icon, int labelId,
                                                             int toolTipId)
{
  auto entry = std::make_unique<SDV_VrimToolsEntry>();
  entry->m_nKind = kind;
  entry->m_strIcon = icon != nullptr ? icon : "";
  if (labelId > 0)
    entry->m_Label = CDV_String(labelId);
  if (toolTipId > 0)
    entry->m_ToolTip = CDV_String(toolTipId);
  m_vEntries.push_back(std::move(entry));
  // The entries are held by unique_ptr, so this pointer stays valid when the vector grows.
  return m_vEntries.back().get();
}

SDV_VrimToolsEntry* CDV_VrimToolsButtonUI::FindEntry(int32_t kind) const
{
  for (const auto& entry : m_vEntries)
    if (entry->m_nKind == kind)
      return entry.get();
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// The panel's button
// ---------------------------------------------------------------------------------------------

std::vector<CDV_VrimToolsButton::EntryRow> CDV_VrimToolsButton::EntriesOfKind(int32_t defaultKind)
{
  // The row order matters twice: the popup lists the entries in this order, and the first row is
  // the button's tool until another is chosen. Kind 20 is in the cut group and also has a button
  // of its own. A kind without a case here gives a button with no entries.
  switch (defaultKind)
  {
    case kDV_ToolArrow: return {{0, "tool_arrow32.png", 0, 0}};
    case kDV_ToolArrowNode: return {{1, "tool_arrownode32.png", 0, 0}};
    case kDV_ToolText:
      return {{2, "tool_text32.png", 1135, 0},
              {3, "tool_textvert32.png", 1136, 0},
              {4, "tool_textpath32.png", 1157, 0},
              {29, "tool_textarch32.png", 1263, 0}};
    case kDV_ToolZoom: return {{6, "tool_zoom32.png", 0, 0}};
    case kDV_ToolZoomOut: return {{7, "tool_zoomout32.png", 0, 0}};
    case kDV_ToolHand: return {{8, "tool_hand32.png", 0, 0}};
    case kDV_ToolDraw: return {{9, "tool_bezier32.png", 1526, 0}};
    case kDV_ToolDistort: return {{10, "tool_distort32.png", 1527, 0}};
    case kDV_ToolCut: return {{11, "tool_knife32.png", 1261, 0}, {20, "tools_crop32.png", 1262, 2176}};
    case kDV_ToolEyeDropper:
      return {{13, "tool_dropper32.png", 1470, 0}, {31, "tool_replacecolor32.png", 1471, 2234}};
    case kDV_ToolDrawFreehand: return {{14, "tool_freehand32.png", 0, 0}};
    case kDV_ToolSelectLasso: return {{15, "tool_lasso32.png", 0, 0}};
    case kDV_ToolDrawBrush: return {{16, "tool_brush32.png", 0, 0}};
    case kDV_ToolErase: return {{17, "tool_erase32.png", 0, 0}};
    case kDV_ToolGradient: return {{18, "tool_gradient32.png", 0, 0}};
    case kDV_ToolRuler: return {{19, "tool_ruler32.png", 0, 0}};
    case kDV_ToolCrop: return {{20, "tools_crop32.png", 0, 0}};
    case kDV_ToolShapeRect:
      return {{21, "tool_rect32.png", 1246, 2184},      {26, "tool_roundrect32.png", 1247, 2185},
              {22, "tool_circle32.png", 1248, 2186},    {25, "tool_triangle32.png", 1249, 2187},
              {27, "tool_polygon32.png", 1251, 2188},   {23, "tool_star32.png", 1250, 2189},
              {24, "tool_shapearrow32.png", 1252, 2233}, {30, "tool_swirl32.png", 1313, 2231}};
    case kDV_ToolStencilBridge: return {{28, "tool_stencil32.png", 0, 0}};
    default: return {};
  }
}

CDV_VrimToolsButton::CDV_VrimToolsButton(CDV_VrimToolsUI* panel, int32_t defaultKind)
    : CDV_VrimToolsButtonUI(panel, defaultKind)
{
  for (const EntryRow& row : EntriesOfKind(defaultKind))
    AddEntryWithIcon(row.kind, row.icon, row.labelId, row.toolTipId);
}

CDV_VrimToolsButton::~CDV_VrimToolsButton()
{
  // The popup goes first: it may still point at this button; then the view's peer, while the
  // button can still hear it go.
  m_pPopup.reset();
  ReleaseNative();
}

void CDV_VrimToolsButton::WrapNative(CDV_NativeView view)
{
  WrapNativeView(kToolButtonPeerClass, view);
}

bool CDV_VrimToolsButton::OnInit()
{
  ShowIcon();
  Enable(HasBuiltTool());
  return true;
}

bool CDV_VrimToolsButton::HasBuiltTool() const
{
  for (const auto& entry : m_vEntries)
    if (IsToolKindBuilt(entry->m_nKind))
      return true;
  return false;
}

void CDV_VrimToolsButton::ShowIcon()
{
  // With no current entry, GetCurrentKind gives the first entry's kind, so a fresh button shows
  // the first row's icon. A button without entries finds nothing here and keeps its picture.
  const SDV_VrimToolsEntry* entry = m_pCurrentEntry != nullptr ? m_pCurrentEntry : FindEntry(GetCurrentKind());
  if (entry == nullptr)
    return;
  if (CDV_VrimToolButtonPeer* peer = m_pToolPeer)
    peer->SetIcon(entry->m_strIcon.c_str());
}

void CDV_VrimToolsButton::SetCurrentEntry(SDV_VrimToolsEntry* entry)
{
  CDV_VrimToolsButtonUI::SetCurrentEntry(entry);
  if (entry != nullptr)
    ShowIcon();
}

// The kind counts only when selecting. The matching entry is made current here for single-tool
// buttons too, which SetActiveTool skips; a kind the button does not hold leaves the current entry
// alone.
void CDV_VrimToolsButton::SetSelected(bool selected, int32_t kind)
{
  m_bSelected = selected;
  if (selected)
    if (SDV_VrimToolsEntry* entry = FindEntry(kind))
      SetCurrentEntry(entry);
  SetActiveTool(selected, kind);
  Redraw();
}

void CDV_VrimToolsButton::SelectEntryByKind(int32_t kind)
{
  SDV_VrimToolsEntry* entry = FindEntry(kind);
  if (entry == nullptr)
    return;
  SetCurrentEntry(entry);
  if (m_pPanel != nullptr)
    m_pPanel->OnGroupToolChosen(this);
}

int32_t CDV_VrimToolsButton::GetCurrentKind() const
{
  const int32_t kind = CDV_VrimToolsButtonUI::GetCurrentKind();
  return kind >= 0 ? kind : m_nNumber;
}

bool CDV_VrimToolsButton::GetScreenFrame(DV_RECT& rect)
{
  CDV_VrimToolButtonPeer* peer = m_pToolPeer;
  return peer != nullptr && peer->GetScreenFrame(rect);
}

CDV_VrimToolsExtrasDialog* CDV_VrimToolsButton::EnsurePopup()
{
  if (!HasAlternatives())
    return nullptr;
  // The popup is made on first use and then kept. If its window cannot be created it is dropped
  // again, so the next call tries afresh instead of returning a popup without a window.
  if (m_pPopup == nullptr)
  {
    m_pPopup = std::make_unique<CDV_VrimToolsExtrasDialog>(this);
    if (!m_pPopup->CreateFromNib(GetAppInstance(), kVrimToolExtrasWindowController, nullptr,
                                 CDV_VrimToolsExtrasDialog::kDialogId))
    {
      m_pPopup.reset();
      return nullptr;
    }
  }
  return m_pPopup.get();
}

// Takes a point from the button's coordinates to the popup's by way of the screen. With the
// button's left edge at 40 and the popup's at 84, x = 50 becomes 50 + 40 - 84 = 6. On failure x
// and y are left unchanged.
bool CDV_VrimToolsButton::ButtonPointToPopup(int64_t& x, int64_t& y)
{
  DV_RECT button, popup;
  if (m_pPopup == nullptr || !GetScreenFrame(button))
    return false;
  m_pPopup->GetScreenRect(popup);
  x += button.left - popup.left;
  y += button.top - popup.top;
  return true;
}

void CDV_VrimToolsButton::OpenPopup()
{
  if (CDV_VrimToolsExtrasDialog* popup = EnsurePopup())
  {
    // The row of the tool the button holds now is the hovered one.
    popup->SetHoveredKind(GetCurrentKind());
    popup->Open();
  }
}

void CDV_VrimToolsButton::OnPressed()
{
  if (!IsEnabled())
    return;
  if (m_pPanel != nullptr)
    m_pPanel->SelectButton(this);
  // SelectButton can deselect this very button on the way, when it is already the panel's current
  // one, so the flag is set afterwards.
  m_bSelected = true;
  m_bHeld = true;
  Redraw();
}

void CDV_VrimToolsButton::OnHoldTimer()
{
  if (!m_bHeld || !IsEnabled())
    return;
  OpenPopup();
}

void CDV_VrimToolsButton::OnReleased(int64_t x, int64_t y)
{
  if (!IsEnabled())
    return;
  m_bHeld = false;
  if (m_pPopup != nullptr && m_pPopup->IsVisible() && ButtonPointToPopup(x, y))
    m_pPopup->OnReleaseAt(x, y);
}

void CDV_VrimToolsButton::OnRightReleased(int64_t x, int64_t y)
{
  (void)x, (void)y;
  if (!IsEnabled())
    return;
  m_bHeld = false;
  // A right release works as a switch: it closes a visible popup and otherwise opens it, without
  // selecting the button.
  if (m_pPopup != nullptr && m_pPopup->IsVisible())
  {
    // A release far outside the rows closes it without a choice.
    m_pPopup->OnReleaseAt(-1000, -1000);
    return;
  }
  OpenPopup();
}

void CDV_VrimToolsButton::OnDragged(int64_t x, int64_t y)
{
  if (!IsEnabled())
    return;
  if (m_pPopup != nullptr && m_pPopup->IsVisible() && ButtonPointToPopup(x, y))
    m_pPopup->OnDragAt(x, y);
}

// ---------------------------------------------------------------------------------------------
// The popup
// ---------------------------------------------------------------------------------------------

CDV_VrimToolsExtrasDialog::CDV_VrimToolsExtrasDialog(CDV_VrimToolsButtonUI* button) : m_pButton(button)
{
  SetPeer(MakeNamedPeer(kDV_PeerClassToolExtras, kDV_PeerClassWindow, this));
}

CDV_VrimToolsExtrasDialog::~CDV_VrimToolsExtrasDialog() = default;

bool CDV_VrimToolsExtrasDialog::OnInitDialog()
{
  // The height is taken from the number of entries at this moment, so the four text tools give 4 *
  // kRowHeight; entries added later would not enlarge it.
  SetSize(kWidth, kRowHeight * GetRowCount());
  return true;
}

int64_t CDV_VrimToolsExtrasDialog::GetRowCount()
{
  return m_pButton != nullptr ? static_cast<int64_t>(m_pButton->GetEntries().size()) : 0;
}

int64_t CDV_VrimToolsExtrasDialog::RowAt(int64_t y) const
{
  // Negative values are turned away before the division, which rounds toward zero: -1 / kRowHeight
  // would be 0 and hit the first row.
  if (y < 0 || m_pButton == nullptr)
    return -1;
  const int64_t row = y / kRowHeight;
  return row < static_cast<int64_t>(m_pButton->GetEntries().size()) ? row : -1;
}

bool CDV_VrimToolsExtrasDialog::GetRow(int64_t index, SDV_ToolExtrasRow& row)
{
  if (m_pButton == nullptr || index < 0 || index >= GetRowCount())
    return false;
  const SDV_VrimToolsEntry& entry = *m_pButton->GetEntries()[static_cast<size_t>(index)];
  row.icon = entry.m_strIcon;
  row.label = entry.m_Label.GetBuffer();
  row.hovered = entry.m_nKind == m_nHoveredKind;
  row.current = entry.m_nKind == m_pButton->GetCurrentKind();
  row.enabled = IsToolKindBuilt(entry.m_nKind);
  return true;
}

int64_t CDV_VrimToolsExtrasDialog::OnMouseDown(int64_t x, int64_t y)
{
  return OnMouseUp(x, y);
}

int64_t CDV_VrimToolsExtrasDialog::OnMouseUp(int64_t x, int64_t y)
{
  // The popup closes whatever was hit, and before the choice sets off the tool change.
  Hide();
  const int64_t row = x >= 0 && x < kWidth ? RowAt(y) : -1;
  if (row < 0 || m_pButton == nullptr)
    return 0;
  // A tool that is not there yet is not chosen.
  const int32_t kind = m_pButton->GetEntries()[static_cast<size_t>(row)]->m_nKind;
  if (IsToolKindBuilt(kind))
    m_pButton->ChooseEntry(kind);
  return 0;
}

int64_t CDV_VrimToolsExtrasDialog::OnMouseMove(int64_t x, int64_t y)
{
  // Outside the rows the last hovered kind is kept, so its row stays marked. Tools that are not
  // built can be hovered too.
  const int64_t row = x >= 0 && x < kWidth ? RowAt(y) : -1;
  if (row < 0 || m_pButton == nullptr)
    return 0;
  m_nHoveredKind = m_pButton->GetEntries()[static_cast<size_t>(row)]->m_nKind;
  if (CDVNS_Dialog_Impl* peer = GetPeer())
    peer->Redraw();
  return 0;
}

void CDV_VrimToolsExtrasDialog::ShowPopup()
{
  // GetScreenFrame belongs to the derived button, hence the cast. Without a frame the popup opens
  // where it already is; with one it is moved before it is shown.
  auto* button = dynamic_cast<CDV_VrimToolsButton*>(m_pButton);
  DV_RECT frame;
  if (button != nullptr && button->GetScreenFrame(frame))
    MoveTo(frame.right + 12, frame.bottom);
  ShowWindow(true);
  Activate();
}
