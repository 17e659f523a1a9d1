// The main window's bars and views as they follow the window's size, and the View menu's bar
// switches.
//
// The window's layout (resources/ui/CDVNS_VrimWorkspaceViewController.ui), from the top: the
// quick bar across the window; below it the tools panel on the left, the project bar over the
// mat, the page bar with its "+" button under the mat, and on the right the side bar's
// splitter, strip and panel; at the bottom the footer and the status bar across the window.
#include "settings/CDV_VrimApplicationSettings.h"
#include "ui/CDVNS_Dialog_Impl.h"
#include "ui/CDV_Control.h"
#include "ui/CDV_Menu.h"
#include "document/CDV_VrimDocument.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/CDV_VrimToolsUI.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"

namespace {

// How each bar and view follows the window's size (follow the right edge, follow the bottom
// edge, stretch the width, stretch the height).
struct SDV_WindowAnchor
{
  int64_t tag;
  int followRight, followBottom, stretchWidth, stretchHeight;
};
const SDV_WindowAnchor kWindowAnchors[] = {
    {DV_FourCC("uPgs"), 0, 0, 1, 1},  // the mat's scroll view takes whatever the bars leave
    {DV_FourCC("uPjb"), 0, 0, 1, 0},  // project bar
    {DV_FourCC("uPgb"), 0, 1, 1, 0},  // page bar
    {DV_FourCC("bPgm"), 1, 1, 0, 0},  // the page bar's "+" button
    {DV_FourCC("uPrb"), 1, 0, 0, 1},  // side bar strip
    {DV_FourCC("vhPr"), 1, 0, 0, 1},  // side bar panel
    {DV_FourCC("uPsp"), 1, 0, 0, 1},  // side bar splitter
    {DV_FourCC("uTlp"), 0, 0, 0, 1},  // tools panel
    {DV_FourCC("uQkb"), 0, 0, 1, 0},  // quick bar
    {DV_FourCC("uFtr"), 0, 1, 1, 0},  // footer
    {DV_FourCC("uStb"), 0, 1, 1, 0},  // status bar
};

// The views that run the height between the bars at the top and those at the bottom.
const int64_t kFullHeightViews[] = {DV_FourCC("uTlp"), DV_FourCC("uPrb"), DV_FourCC("vhPr"), DV_FourCC("uPsp"),
                                    DV_FourCC("uPgs")};

// The main menu's View menu.
constexpr int64_t kBarsViewMenu = 1005;

}  // namespace

bool CDV_VrimWorkspaceDialog5::AttachControls()
{
  DestroyLayoutItems(m_LayoutItems);
  m_vWindowViews.clear();
  CDVNS_Dialog_Impl* peer = GetPeer();
  if (peer == nullptr)
    return false;
  for (const SDV_WindowAnchor& anchor : kWindowAnchors)
  {
    const int64_t tag = anchor.tag;
    if (CDV_LayoutItem* item = AddLayoutItemForView(m_LayoutItems, peer->GetNativeControl(tag, nullptr),
                                                    anchor.followRight, anchor.followBottom, anchor.stretchWidth,
                                                    anchor.stretchHeight))
      m_vWindowViews.emplace_back(tag, item->control);
  }
  const DV_FRAME bounds = peer->GetBounds();
  SetLayoutReferenceSize(m_LayoutItems, static_cast<int64_t>(bounds.width), static_cast<int64_t>(bounds.height));
  return GetBarWindow(EDV_WorkspaceBar::Quickbar) != nullptr;
}

CDV_Control* CDV_VrimWorkspaceDialog::GetWindowView(int64_t tag) const
{
  for (const auto& [viewTag, control] : m_vWindowViews)
    if (viewTag == tag)
      return control;
  return nullptr;
}

void CDV_VrimWorkspaceDialog::MoveWindowViewEdges(int64_t tag, int64_t dTop, int64_t dBottom)
{
  CDV_Control* view = GetWindowView(tag);
  DV_RECT frame;
  if (view == nullptr || !view->GetFrame(frame))
    return;
  frame.top += dTop;
  frame.bottom += dBottom;
  view->SetFrame(frame);
}

void CDV_VrimWorkspaceDialog::MoveWindowViewLeft(int64_t tag, int64_t dLeft)
{
  CDV_Control* view = GetWindowView(tag);
  DV_RECT frame;
  if (view == nullptr || !view->GetFrame(frame))
    return;
  frame.left += dLeft;
  view->SetFrame(frame);
}

void CDV_VrimWorkspaceDialog::RefreshMatZoom(bool nudge)
{
  CDV_VrimDocument* document = GetDocument();
  CDV_VrimControlMatUI* mat = GetMatView();
  if (document == nullptr || mat == nullptr)
    return;
  if (nudge)
    mat->SetZoom(false, document->m_dZoom * 1.01);
  mat->SetZoom(true, document->m_dZoom);
}

void CDV_VrimWorkspaceDialog::ApplyUiScale(double scale)
{
  if (!m_pToolsPanel || !(scale > 0.0))
    return;
  DV_RECT before, after;
  m_pToolsPanel->GetWindowRect(before);
  m_pToolsPanel->SetScale(scale);
  m_pToolsPanel->GetWindowRect(after);
  const int64_t gained = after.Width() - before.Width();
  for (const int64_t tag : {DV_FourCC("uPgs"), DV_FourCC("uPjb"), DV_FourCC("uPgb")})
    MoveWindowViewLeft(tag, gained);
  RelayoutAfterBarChange();
  RefreshMatZoom(true);
}

int64_t CDV_VrimWorkspaceDialog::GetWindowViewHeight(int64_t tag) const
{
  CDV_Control* view = GetWindowView(tag);
  DV_RECT frame;
  return view != nullptr && view->GetFrame(frame) ? frame.Height() : 0;
}

void CDV_VrimWorkspaceDialog::ShowWindowView(int64_t tag, bool show)
{
  if (CDV_Control* view = GetWindowView(tag))
    view->Show(show);
}

void CDV_VrimWorkspaceDialog::SetBarItemText(int64_t code, int stringId)
{
  if (CDV_Menu* menu = GetMenuById(kBarsViewMenu))
    menu->SetItemTextId(stringId, code);
}

void CDV_VrimWorkspaceDialog::RelayoutAfterBarChange()
{
  OnSize(m_LayoutItems.m_nWidth, m_LayoutItems.m_nHeight);
}

void CDV_VrimWorkspaceDialog::ShowToolbar(bool show)
{
  SetBarItemText(DV_FourCC("mVSt"), show ? 1444 : 1443);
  if (show == m_bToolbarShown)
    return;
  m_bToolbarShown = show;
  // The bars under the quick bar move by its height; the full-height views start there.
  const int64_t d = show ? GetWindowViewHeight(DV_FourCC("uQkb")) : -GetWindowViewHeight(DV_FourCC("uQkb"));
  ShowWindowView(DV_FourCC("uQkb"), show);
  MoveWindowViewEdges(DV_FourCC("uPjb"), d, d);
  for (const int64_t tag : kFullHeightViews)
    MoveWindowViewEdges(tag, d, 0);
  RelayoutAfterBarChange();
}

void CDV_VrimWorkspaceDialog::ShowStatusBar(bool show)
{
  SetBarItemText(DV_FourCC("mVSs"), show ? 1446 : 1445);
  if (show == m_bStatusBarShown)
    return;
  m_bStatusBarShown = show;
  // The bars over the status bar move by its height; the full-height views end there.
  const int64_t d = show ? -GetWindowViewHeight(DV_FourCC("uStb")) : GetWindowViewHeight(DV_FourCC("uStb"));
  ShowWindowView(DV_FourCC("uStb"), show);
  for (const int64_t tag : {DV_FourCC("uFtr"), DV_FourCC("uPgb"), DV_FourCC("bPgm")})
    MoveWindowViewEdges(tag, d, d);
  for (const int64_t tag : kFullHeightViews)
    MoveWindowViewEdges(tag, 0, d);
  RelayoutAfterBarChange();
}

void CDV_VrimWorkspaceDialog::ShowProjectBar(bool show)
{
  SetBarItemText(DV_FourCC("mVSj"), show ? 1478 : 1477);
  ApplicationSettings().SetBool("show_projectbar", show);
  if (show == m_bProjectBarShown)
    return;
  m_bProjectBarShown = show;
  const int64_t h = GetWindowViewHeight(DV_FourCC("uPjb"));
  ShowWindowView(DV_FourCC("uPjb"), show);
  MoveWindowViewEdges(DV_FourCC("uPgs"), show ? h : -h, 0);
  RelayoutAfterBarChange();
}

void CDV_VrimWorkspaceDialog::ShowPageBar(bool show)
{
  SetBarItemText(DV_FourCC("mVSp"), show ? 1476 : 1475);
  ApplicationSettings().SetBool("show_pagebar", show);
  if (show == m_bPageBarShown)
    return;
  m_bPageBarShown = show;
  const int64_t h = GetWindowViewHeight(DV_FourCC("uPgb"));
  ShowWindowView(DV_FourCC("uPgb"), show);
  ShowWindowView(DV_FourCC("bPgm"), show);
  MoveWindowViewEdges(DV_FourCC("uPgs"), 0, show ? -h : h);
  RelayoutAfterBarChange();
}

void CDV_VrimWorkspaceDialog::ToggleToolbarCommand()
{
  const bool show = !m_bToolbarShown;
  ApplicationSettings().SetBool("show_toolbar", show);
  ShowToolbar(show);
}

void CDV_VrimWorkspaceDialog::ToggleStatusBarCommand()
{
  const bool show = !m_bStatusBarShown;
  ApplicationSettings().SetBool("show_statusbar", show);
  ShowStatusBar(show);
}

void CDV_VrimWorkspaceDialog::TogglePageBarCommand()
{
  ShowPageBar(!m_bPageBarShown);
}

void CDV_VrimWorkspaceDialog::ToggleProjectBarCommand()
{
  ShowProjectBar(!m_bProjectBarShown);
}
