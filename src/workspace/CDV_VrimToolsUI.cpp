/*
 * Keeps the panel's buttons, hands a chosen tool to the workspace and marks the button that holds
 * the tool in use. A press or a popup choice goes through SelectButton to SelectButtonNotify,
 * which passes the button's current kind on; ShowToolKind works the other way, from a kind to a
 * highlighted button. Both update m_pCurrentButton. OnInitDialog has to run before SetScale, which
 * starts from the frames recorded during it. The buttons are owned by m_vButtons, and the other
 * lists and pointers only refer to them.
 */
#include "workspace/CDV_VrimToolsUI.h"

#include <cmath>

#include "ui/CDV_UiPeerRegistry.h"
#include "workspace/tools/CDV_VrimToolUI.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

// Each kind here must also be in kButtonKinds: the constructor stores the button it looks up in
// m_vButtonList, and SetScale uses those pointers without a null check.
const CDV_VrimToolsUI::ShownButton CDV_VrimToolsUI::kShownButtons[17] = {
    {DV_FourCC("bArw"), 0, 2137},  {DV_FourCC("bLas"), 15, 2181}, {DV_FourCC("bAro"), 1, 2138},  {DV_FourCC("bTxt"), 2, 2139},  {DV_FourCC("bBez"), 9, 2143},
    {DV_FourCC("bFrh"), 14, 2178}, {DV_FourCC("bBsh"), 16, 2179}, {DV_FourCC("bEra"), 17, 2180}, {DV_FourCC("bShS"), 21, 2184}, {DV_FourCC("bDrp"), 13, 2177},
    {DV_FourCC("bGra"), 18, 2182}, {DV_FourCC("bKnf"), 11, 2175}, {DV_FourCC("bDst"), 10, 2190}, {DV_FourCC("bStn"), 28, 2191}, {DV_FourCC("bZmi"), 6, 2140},
    {DV_FourCC("bRul"), 19, 2183}, {DV_FourCC("bHnd"), 8, 2142},
};

namespace {

constexpr int64_t kSeparatorIds[3] = {DV_FourCC("sSp1"), DV_FourCC("sSp2"), DV_FourCC("sSp3")};

}  // namespace

CDV_VrimToolsUI::CDV_VrimToolsUI(CDV_VrimWorkspaceUI* workspace) : m_pWorkspace(workspace)
{
  for (int32_t kind : kButtonKinds)
    m_vButtons.push_back(std::make_unique<CDV_VrimToolsButton>(this, kind));
  SetPeer(MakeNamedPeer(kDV_PeerClassToolsPanel, kDV_PeerClassPane, this));
  for (const ShownButton& shown : kShownButtons)
    m_vButtonList.push_back(GetButtonOfDefaultKind(shown.kind));
}

CDV_VrimToolsUI::~CDV_VrimToolsUI()
{
  m_pCurrentButton = nullptr;
  m_vButtonList.clear();
  // The buttons go in reverse order; their views stay with the panel's view.
  while (!m_vButtons.empty())
    m_vButtons.pop_back();
}

CDV_VrimToolsButton* CDV_VrimToolsUI::GetButtonOfDefaultKind(int32_t kind)
{
  for (const auto& button : m_vButtons)
    if (button->GetDefaultKind() == kind)
      return button.get();
  return nullptr;
}

CDV_VrimToolsButton* CDV_VrimToolsUI::GetButtonForKind(int32_t kind)
{
  // A kind without a case falls back to the arrow button. Grouped kinds lead to the button that
  // lists them, so a triangle goes to the rectangle button, and crop goes to the cut button rather
  // than to the crop button of its own.
  int32_t holder = kDV_ToolArrow;
  switch (kind)
  {
    case kDV_ToolArrowNode: holder = kDV_ToolArrowNode; break;
    case kDV_ToolText:
    case kDV_ToolTextVert:
    case kDV_ToolTextPath:
    case kDV_ToolTextArch: holder = kDV_ToolText; break;
    case kDV_ToolZoom: holder = kDV_ToolZoom; break;
    case kDV_ToolZoomOut: holder = kDV_ToolZoomOut; break;
    case kDV_ToolHand: holder = kDV_ToolHand; break;
    case kDV_ToolDraw: holder = kDV_ToolDraw; break;
    case kDV_ToolDistort: holder = kDV_ToolDistort; break;
    case kDV_ToolCut:
    case kDV_ToolCrop: holder = kDV_ToolCut; break;
    case kDV_ToolEyeDropper:
    case kDV_ToolReplaceColor: holder = kDV_ToolEyeDropper; break;
    case kDV_ToolDrawFreehand: holder = kDV_ToolDrawFreehand; break;
    case kDV_ToolSelectLasso: holder = kDV_ToolSelectLasso; break;
    case kDV_ToolDrawBrush: holder = kDV_ToolDrawBrush; break;
    case kDV_ToolErase: holder = kDV_ToolErase; break;
    case kDV_ToolGradient: holder = kDV_ToolGradient; break;
    case kDV_ToolRuler: holder = kDV_ToolRuler; break;
    case kDV_ToolShapeRect:
    case kDV_ToolShapeCircle:
    case kDV_ToolShapeStar:
    case kDV_ToolShapeArrow:
    case kDV_ToolShapeTriangle:
    case kDV_ToolShapeRectRounded:
    case kDV_ToolShapePolygon:
    case kDV_ToolShapeSpiral: holder = kDV_ToolShapeRect; break;
    case kDV_ToolStencilBridge: holder = kDV_ToolStencilBridge; break;
    default: break;
  }
  return GetButtonOfDefaultKind(holder);
}

bool CDV_VrimToolsUI::SetTool(int32_t kind)
{
  if (m_pWorkspace != nullptr)
    m_pWorkspace->SetTool(kind, 0);
  return true;
}

void CDV_VrimToolsUI::SetScale(double factor)
{
  DV_RECT frame;
  GetWindowRect(frame);
  // The width is worked out from the initial frame and not from the present one, so repeated calls
  // do not add up: an initial 40 at factor 1.5 gives 60 whatever the scale was before.
  frame.right = frame.left + static_cast<int64_t>(static_cast<double>(m_rcInitial.Width()) * factor);
  SetWindowRect(frame);
  for (CDV_VrimToolsButton* button : m_vButtonList)
  {
    button->SetScale(factor);
    button->Redraw();
  }
  for (int i = 0; i < 3; ++i)
  {
    const DV_RECT& recorded = m_rcSeparators[i];
    DV_RECT rect;
    rect.left = recorded.left;
    // Top and width scale, while left and height stay as recorded. A separator recorded at top 100
    // with height 2 runs from 150 to 152 at factor 1.5.
    rect.top = static_cast<int64_t>(static_cast<double>(recorded.top) * factor);
    rect.bottom = rect.top + recorded.Height();
    rect.right = rect.left + static_cast<int64_t>(static_cast<double>(recorded.Width()) * factor);
    m_Separators[i].SetFrame(rect);
  }
}

void CDV_VrimToolsUI::SelectButton(CDV_VrimToolsButton* button)
{
  // Takes effect only when the panel is a CDV_VrimToolsDialog or derived from it; a plain
  // CDV_VrimToolsUI ignores the press.
  if (auto* dialog = dynamic_cast<CDV_VrimToolsDialog*>(this))
    dialog->SelectButtonNotify(button, 0);
}

void CDV_VrimToolsUI::ShowToolKind(int32_t kind)
{
  // The old button is deselected before the new one is selected, because both can be the same:
  // going from kind 21 to 26 must leave the rectangle button highlighted.
  if (m_pCurrentButton != nullptr)
    m_pCurrentButton->SetSelected(false, kind);
  CDV_VrimToolsButton* button = GetButtonForKind(kind);
  if (button != nullptr)
    button->SetSelected(true, kind);
  m_pCurrentButton = button;
}

void CDV_VrimToolsUI::EnableButtons(bool enable)
{
  for (const auto& button : m_vButtons)
    button->Enable(enable && button->HasBuiltTool());
}

void CDV_VrimToolsUI::OnGroupToolChosen(CDV_VrimToolsButtonUI* chosen)
{
  // Finds the panel's own button behind the base pointer; one that is not in m_vButtons is
  // ignored.
  for (const auto& button : m_vButtons)
    if (static_cast<CDV_VrimToolsButtonUI*>(button.get()) == chosen)
    {
      SelectButton(button.get());
      return;
    }
}

bool CDV_VrimToolsUI::OnInitDialog()
{
  GetWindowRect(m_rcInitial);
  AttachControls();
  for (const ShownButton& shown : kShownButtons)
    if (CDV_VrimToolsButton* button = GetButtonOfDefaultKind(shown.kind))
      button->SetToolTip(CDV_String(shown.toolTipId).GetBuffer());
  return true;
}

bool CDV_VrimToolsUI::AttachControls()
{
  for (const ShownButton& shown : kShownButtons)
    if (CDV_VrimToolsButton* button = GetButtonOfDefaultKind(shown.kind))
      AttachControl(shown.id, button);
  for (int i = 0; i < 3; ++i)
  {
    AttachControl(kSeparatorIds[i], &m_Separators[i]);
    // Recorded after the separator is bound to its view, as the unscaled frame that SetScale
    // starts from.
    m_Separators[i].GetFrame(m_rcSeparators[i]);
  }
  return true;
}

int64_t CDV_VrimToolsUI::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  return id == DV_FourCC("bTxt") ? 1 : 0;
}

void CDV_VrimToolsDialog::SelectButtonNotify(CDV_VrimToolsButton* button, uint8_t flag)
{
  if (m_pCurrentButton != nullptr)
    m_pCurrentButton->SetSelected(false, m_pCurrentButton->GetCurrentKind());
  if (button != nullptr && m_pWorkspace != nullptr)
    m_pWorkspace->SetTool(button->GetCurrentKind(), flag);
  // Set last, so while the workspace changes the tool the member can still name the old button.
  // The pressed button becomes current even without a workspace.
  m_pCurrentButton = button;
}

int32_t CDV_VrimToolsDialog::GetButtonKind(CDV_VrimToolsButton* button)
{
  return button != nullptr ? button->GetCurrentKind() : -1;
}
