/*
 * Builds the quick bar from one table whose rows supply each position's command code, pictures and
 * tool tip. OnInitDialog runs AttachControls, which binds the views first and then sets tips,
 * pictures and the initial off state. Presses go to the workspace through OnCommand, while
 * enabling comes back through EnableButtons into each button's own Enable. The buttons reach the
 * workspace through their pointer to the bar, so the bar must set that pointer before any button
 * is enabled.
 */
#include "workspace/CDV_VrimQuickbarUI.h"

#include "foundation/CDV_String.h"
#include "ui/CDVNS_ControlButton_Impl.h"
#include "ui/CDV_Icon.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace {

// The buttons in member order: command code (also the control id), picture, picture while
// off, tool-tip string id. Positions without a code have no view.
struct SDV_QuickbarEntry
{
  int64_t code;  // 0: no view
  const char* image;
  const char* disabledImage;
  int toolTip;
};
// The row number is the index into m_Buttons, so the empty rows must stay: dropping one would
// shift every later button and the indices in kSwitchedButtons. For example, "undV" is position 7
// only because position 6 is kept empty.
constexpr SDV_QuickbarEntry kQuickbarEntries[CDV_VrimQuickbarUI::kButtonCount] = {
    {DV_FourCC("new "), "tb_new.icns", nullptr, 2000},
    {DV_FourCC("open"), "tb_open.icns", nullptr, 2001},
    {DV_FourCC("save"), "tb_save.icns", nullptr, 2002},
    {DV_FourCC("cut "), "tb_cut.icns", "tb_cutG.icns", 2214},
    {DV_FourCC("copy"), "tb_copy.icns", "tb_copyG.icns", 2215},
    {DV_FourCC("past"), "tb_paste.icns", "tb_pasteG.icns", 2216},
    {0, nullptr, nullptr, 0},
    {DV_FourCC("undV"), "tb_undo.icns", "tb_undoG.icns", 2217},
    {DV_FourCC("redV"), "tb_redo.icns", "tb_redoG.icns", 2218},
    {DV_FourCC("mImp"), "tb_import.icns", nullptr, 2219},
    {0, nullptr, nullptr, 0},
    {DV_FourCC("mTbm"), "tb_trace.icns", nullptr, 2220},
    {DV_FourCC("mWns"), "tb_library.icns", nullptr, 2221},
    {0, nullptr, nullptr, 0},
    {DV_FourCC("mPrv"), "tb_preview.icns", nullptr, 2232},
    {DV_FourCC("zUvo"), "tb_cutter.icns", nullptr, 2224},
    {0, nullptr, nullptr, 0},
};

// The buttons EnableButtons switches, in order.
constexpr int kSwitchedButtons[] = {2, 3, 4, 5, 7, 8, 9, 11, 12, 13, 14, 15};

// Whether a picture of that name is among the program's images.
bool ImageExists(const char* name)
{
  // Tries the load in a temporary icon, so the test leaves the pictures of the buttons alone.
  CDV_Icon icon(1);
  return icon.LoadFile(name, 1) && (icon.GetNSImage() != nullptr);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The button
// ---------------------------------------------------------------------------------------------

CDV_VrimQuickbarButton::CDV_VrimQuickbarButton(CDV_VrimQuickbarUI* bar) : m_pBar(bar) {}

CDV_VrimQuickbarButton::~CDV_VrimQuickbarButton() = default;

void CDV_VrimQuickbarButton::WrapNative(CDV_NativeView view)
{
  WrapNativeView(kVrimPeerClassQuickbarButton, view);
}

bool CDV_VrimQuickbarButton::OnInit()
{
  m_bHover = false;
  m_strHoverImage = "tool_hover.icns";
  m_strSelectedImage = "tool_selected.icns";
  return true;
}

void CDV_VrimQuickbarButton::Enable(bool enable)
{
  // A button whose command is not built yet stays off, as its menu item does.
  CDV_VrimWorkspaceUI* workspace = m_pBar != nullptr ? m_pBar->GetWorkspace() : nullptr;
  // Only turning on is filtered; turning off goes straight through. Without a bar or a workspace
  // there is nothing to ask, and the request stands.
  if (enable && workspace != nullptr && !workspace->IsCommandBuilt(GetId()))
    enable = false;
  CDV_ControlButton::Enable(enable);
  // A button that goes off under the pointer must not keep its hover look until the pointer
  // leaves.
  if (!enable)
    m_bHover = false;
  Redraw();
}

bool CDV_VrimQuickbarButton::SetImageName(const char* name, bool redraw)
{
  (void)redraw;
  // The name is remembered before the peer is tried, so GetImageName gives the last name requested
  // even when this answers false. A null name is stored as empty and is not passed to the peer.
  m_strImage = name != nullptr ? name : "";
  auto* peer = static_cast<CDVNS_ControlButton_Impl*>(GetNativePeer());
  return peer != nullptr && name != nullptr && peer->SetImageName(name);
}

bool CDV_VrimQuickbarButton::SetDisabledImageName(const char* name)
{
  // The name is kept even if no such image loads; the answer alone tells the caller whether it
  // exists.
  m_strDisabledImage = name != nullptr ? name : "";
  return name != nullptr && ImageExists(name);
}

void CDV_VrimQuickbarButton::OnMouseEnter()
{
  // Blocking stops only a new hover. A flag that is already set stays until the pointer leaves or
  // the button is turned off.
  if (!m_bHoverBlocked)
    m_bHover = true;
}

void CDV_VrimQuickbarButton::OnMouseLeave()
{
  m_bHover = false;
}

// ---------------------------------------------------------------------------------------------
// The bar
// ---------------------------------------------------------------------------------------------

CDV_VrimQuickbarUI::CDV_VrimQuickbarUI(CDV_VrimWorkspaceUI* workspace) : m_pWorkspace(workspace)
{
  // The array's buttons are default-constructed with a null bar, and without this pointer Enable
  // could not ask the workspace which commands are built.
  for (CDV_VrimQuickbarButton& button : m_Buttons)
    button.SetBar(this);
  m_Font.SetSize(12);
}

CDV_VrimQuickbarUI::~CDV_VrimQuickbarUI() = default;

int64_t CDV_VrimQuickbarUI::ButtonCode(int index)
{
  // An index out of range gives 0, the same answer as a position without a view, so callers need
  // only one test.
  return index >= 0 && index < kButtonCount ? kQuickbarEntries[index].code : 0;
}

bool CDV_VrimQuickbarUI::AttachControls()
{
  // Attaching comes first because SetImageName works through the native peer and answers false
  // while there is none.
  for (int i = 0; i < kButtonCount; ++i)
    if (kQuickbarEntries[i].code != 0)
      AttachControl(ButtonCode(i), &m_Buttons[i]);
  for (int i = 0; i < kButtonCount; ++i)
    if (kQuickbarEntries[i].code != 0)
    {
      const CDV_String tip(kQuickbarEntries[i].toolTip);
      m_Buttons[i].SetToolTip(tip.GetBuffer());
    }
  SetButtonImages();
  // Commands that are not built start off here; later EnableButtons(true) calls keep them off,
  // because the button's Enable repeats the same test.
  for (int i = 0; i < kButtonCount; ++i)
    if (kQuickbarEntries[i].code != 0 && m_pWorkspace != nullptr && !m_pWorkspace->IsCommandBuilt(ButtonCode(i)))
      m_Buttons[i].Enable(false);
  return true;
}

void CDV_VrimQuickbarUI::SetButtonImages()
{
  for (int i = 0; i < kButtonCount; ++i)
  {
    const SDV_QuickbarEntry& entry = kQuickbarEntries[i];
    // A null picture is skipped instead of passed on, so the stored name stays as it was. The
    // "save" button, for instance, gets a normal picture but no disabled one.
    if (entry.image != nullptr)
      m_Buttons[i].SetImageName(entry.image);
    if (entry.disabledImage != nullptr)
      m_Buttons[i].SetInactiveImageName(entry.disabledImage);
  }
}

bool CDV_VrimQuickbarUI::OnInitDialog()
{
  AttachControls();
  InitControls();
  return true;
}

int64_t CDV_VrimQuickbarUI::OnCommand(int64_t id, int64_t* result)
{
  if (m_pWorkspace == nullptr)
    return 0;
  return m_pWorkspace->OnCommand(id, result);
}

bool CDV_VrimQuickbarUI::EnableButtons(bool enable)
{
  // Goes through the overridden Enable, so passing true is a request: a button whose command is
  // not built still ends up off.
  for (const int index : kSwitchedButtons)
    m_Buttons[index].Enable(enable);
  return true;
}

CDV_VrimQuickbarButton* CDV_VrimQuickbarUI::GetButton(int index)
{
  return index >= 0 && index < kButtonCount ? &m_Buttons[index] : nullptr;
}

CDV_VrimQuickbarButton* CDV_VrimQuickbarUI::FindButton(int64_t code)
{
  // Code 0 is shared by the four empty positions, so it must never match; otherwise a search for 0
  // would return a button without a view.
  for (int i = 0; i < kButtonCount; ++i)
    if (code != 0 && ButtonCode(i) == code)
      return &m_Buttons[i];
  return nullptr;
}
