// The main window's layouts: the basic and advanced layouts, the saved workspace records, and
// the Window menu's list of them. Frames are (left, top, right, bottom) in the desktop's
// coordinates, y growing downward.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "settings/CDV_VrimApplicationSettings.h"
#include "document/CDV_VrimDocument.h"
#include "foundation/CDV_Platform.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_Menu.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/CDV_VrimCustomMatSizeDialog.h"
#include "workspace/CDV_VrimWorkspaceRecordDialogs.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"
#include "workspace/sections/CDV_VrimPropSideBarUI.h"
#include "workspace/CDV_VrimWorkspaceShell.h"

namespace {

constexpr int64_t kLayoutsWindowMenu = 1009;

// The limits of the default main window and the library window's height.
constexpr int64_t kLargestMain = 1400;
constexpr int64_t kSmallestMainWidth = 680;
constexpr int64_t kSmallestMainHeight = 480;
constexpr int64_t kLibraryHeight = 300;

// A frame is usable when it has a width and (for the library window) a height.
bool FramesValid(const SDV_SettingsRect& main, const SDV_SettingsRect& library)
{
  return library.m_nLeft != library.m_nRight && main.m_nLeft != main.m_nRight && library.m_nTop != library.m_nBottom;
}

// The visible rectangle of the first screen; a 900 x 700 area when the desktop names none.
void ScreenRect(int64_t screen[4])
{
  std::vector<CDV_ScreenFrame> screens;
  if (GetDesktopServices().GetScreenFrames(screens) && !screens.empty())
  {
    const CDV_ScreenFrame& first = screens.front();
    screen[0] = first.visibleLeft, screen[1] = first.visibleTop;
    screen[2] = first.visibleRight, screen[3] = first.visibleBottom;
    if (screen[2] > screen[0] && screen[3] > screen[1])
      return;
    screen[0] = first.left, screen[1] = first.top, screen[2] = first.right, screen[3] = first.bottom;
    return;
  }
  screen[0] = 0, screen[1] = 0, screen[2] = 900, screen[3] = 700;
}

DV_RECT AsRect(const SDV_SettingsRect& frame)
{
  return DV_RECT{frame.m_nLeft, frame.m_nTop, frame.m_nRight, frame.m_nBottom};
}

// A record keeps x, y, width and height.
SDV_SettingsRect FromStored(const SDV_SettingsRect& stored)
{
  return {stored.m_nLeft, stored.m_nTop, stored.m_nLeft + stored.m_nRight, stored.m_nTop + stored.m_nBottom};
}

SDV_SettingsRect ToStored(const DV_RECT& frame)
{
  return {frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top};
}

// Thousandths of an inch in hundredths of the units (0 inches, 1 millimetres, 2 centimetres).
int64_t ToHundredths(int64_t thousandths, int units)
{
  const double inches = static_cast<double>(thousandths) / 1000.0;
  const double perInch = units == kVrimUnitsMillimetres ? 25.4 : units == kVrimUnitsCentimetres ? 2.54 : 1.0;
  return static_cast<int64_t>(std::llround(inches * perInch * 100.0));
}

}  // namespace

void CDV_VrimWorkspaceDialog::ComputeDefaultFrames(const int64_t screen[4], SDV_SettingsRect& main,
                                                   SDV_SettingsRect& library)
{
  const int64_t screenW = screen[2] - screen[0], screenH = screen[3] - screen[1];
  const int64_t w = std::max(kSmallestMainWidth, std::min(screenW, kLargestMain));
  const int64_t h = std::max(kSmallestMainHeight, std::min(screenH, kLargestMain));
  main.m_nLeft = screen[0] + screenW / 2 - w / 2;
  main.m_nTop = screen[1] + screenH / 2 - h / 2;
  main.m_nRight = main.m_nLeft + w;
  main.m_nBottom = main.m_nTop + h;
  library.m_nTop = std::max(main.m_nTop, screen[1]);
  library.m_nLeft = main.m_nLeft + w / 2;
  library.m_nRight = library.m_nLeft + w / 2;
  library.m_nBottom = library.m_nTop + kLibraryHeight;
}

void CDV_VrimWorkspaceDialog::LayoutWindows(bool placeMain)
{
  CDV_VrimApplicationSettings& settings = ApplicationSettings();
  if (!FramesValid(settings.m_MainWindow, settings.m_ShapesWindow))
  {
    Log("Initial Workspace Setup");
    int64_t screen[4] = {};
    ScreenRect(screen);
    settings.m_bMainWindowMaximised = false;
    ComputeDefaultFrames(screen, settings.m_MainWindow, settings.m_ShapesWindow);
  }
  if (m_pLibraryWindow)
    if (CDV_Dialog* library = m_pLibraryWindow->GetWindow())
    {
      library->SetWindowRect(AsRect(settings.m_ShapesWindow));
      library->ShowWindow(settings.m_bShapesWindowShown);
    }
  const SDV_SettingsRect& main = settings.m_MainWindow;
  const int64_t frame[4] = {main.m_nLeft, main.m_nTop, main.m_nRight, main.m_nBottom};
  if (!placeMain)
    ;
  else if (const auto& place = GetWorkspaceShellHooks().placeMainWindow)
    place(frame, settings.m_bMainWindowMaximised);
  else
    SetWindowRect(AsRect(main));
  // The mat keeps the document's own orientation.
  if (CDV_VrimDocument* document = GetDocument())
    if (CDV_VrimControlMatUI* mat = GetMatView())
      mat->Relayout(document->m_nOrientation == kVrimOrientationVertical ? 6 : 5);
  Log("Workspace Init Done");
}

namespace {

// The bars follow their settings: a bar switched off is hidden.
void HideBarsSwitchedOff(CDV_VrimWorkspaceDialog& window)
{
  const CDV_VrimApplicationSettings& settings = ApplicationSettings();
  if (!settings.GetBool("show_toolbar") && window.IsToolbarShown())
    window.ShowToolbar(false);
  if (!settings.GetBool("show_statusbar") && window.IsStatusBarShown())
    window.ShowStatusBar(false);
  if (!settings.GetBool("show_pagebar") && window.IsPageBarShown())
    window.ShowPageBar(false);
  if (!settings.GetBool("show_projectbar") && window.IsProjectBarShown())
    window.ShowProjectBar(false);
}

}  // namespace

void CDV_VrimWorkspaceDialog::ApplyLayout(int64_t layout, bool reset)
{
  CDV_VrimApplicationSettings& settings = ApplicationSettings();
  settings.SetInt("current_workspace", layout);
  if (reset)
  {
    settings.m_bShapesWindowShown = true;
    settings.m_MainWindow = SDV_SettingsRect();
    settings.m_ShapesWindow = SDV_SettingsRect();
  }
  LayoutWindows(reset);
  HideBarsSwitchedOff(*this);
  // The basic layout keeps all sections in one group; the advanced one puts Layers and Hints in
  // a group of their own.
  if (CDV_VrimPropSideBarUI* bar = GetPropSideBar())
  {
    bar->DockAll();
    if (layout == 0)
      bar->FitLayout();
    else
      bar->ResetLayout();
  }
  RefreshProperties();
}

bool CDV_VrimWorkspaceDialog::ApplyWorkspaceRecord(int64_t index)
{
  CDV_VrimWorkspaceRecord* record = ApplicationSettings().GetWorkspaceLayout(index);
  if (!record)
    return false;
  CDV_VrimApplicationSettings& settings = ApplicationSettings();
  // The record's own frames: a saved workspace looks as it was saved.
  settings.m_MainWindow = FromStored(record->m_Main);
  settings.m_ShapesWindow = FromStored(record->m_Shapes);
  settings.m_bShapesWindowShown = record->m_bShapesVisible;
  settings.m_bMainWindowMaximised = record->m_bMainMaximised;
  LayoutWindows(true);
  HideBarsSwitchedOff(*this);
  if (CDV_VrimPropSideBarUI* bar = GetPropSideBar())
  {
    bar->DockAll();
    bar->RestoreLayout(*record);
  }
  RefreshProperties();
  return true;
}

void CDV_VrimWorkspaceDialog::BuildWorkspaceRecord(CDV_VrimWorkspaceRecord& record)
{
  if (CDV_VrimDocument* document = GetDocument())
  {
    record.m_nMatUnits = document->m_nMatUnits;
    record.m_nMatOrientation = document->m_nOrientation;
    record.m_nMatWidth = ToHundredths(document->m_nMatWidth, document->m_nMatUnits);
    record.m_nMatHeight = ToHundredths(document->m_nMatHeight, document->m_nMatUnits);
  }
  const CDV_VrimApplicationSettings& settings = ApplicationSettings();
  DV_RECT library = AsRect(settings.m_ShapesWindow);
  bool libraryShown = settings.m_bShapesWindowShown;
  if (m_pLibraryWindow)
    if (CDV_Dialog* window = m_pLibraryWindow->GetWindow())
    {
      window->GetWindowRect(library);
      libraryShown = window->IsVisible();
    }
  record.m_Shapes = ToStored(library);
  record.m_bShapesVisible = libraryShown;
  int64_t frame[4] = {};
  bool maximised = false;
  DV_RECT main{};
  if (const auto& placement = GetWorkspaceShellHooks().mainWindowPlacement; placement && placement(frame, maximised))
    main = DV_RECT{frame[0], frame[1], frame[2], frame[3]};
  else
    GetWindowRect(main);
  record.m_Main = ToStored(main);
  record.m_bMainMaximised = false;
  if (CDV_VrimPropSideBarUI* bar = GetPropSideBar())
    bar->SaveLayout(record);
}

void CDV_VrimWorkspaceDialog::RebuildWorkspaceMenu()
{
  CDV_Menu* window = GetMenuById(kLayoutsWindowMenu);
  if (!window)
    return;
  for (int64_t code = kDV_WorkspaceRecordFirst; window->RemoveItem(code, false); ++code)
  {
  }
  // After the layout items (or first when the menu has none).
  int64_t at = std::max(window->IndexOfCommand(DV_FourCC("mWka")), window->IndexOfCommand(DV_FourCC("mWkb"))) + 1;
  const CDV_VrimApplicationSettings& settings = ApplicationSettings();
  for (int64_t i = 0; i < settings.GetWorkspaceCount(); ++i)
    window->InsertItem(at++, kDV_WorkspaceRecordFirst + i, settings.GetWorkspaceLayout(i)->m_sName.c_str());
}

int64_t CDV_VrimWorkspaceDialog::SaveWorkspace()
{
  auto record = std::make_unique<CDV_VrimWorkspaceRecord>();
  InitWorkspaceRecord(*record);
  CDV_VrimSaveWorkspaceDialog dialog(record.get());
  const int64_t code =
      dialog.DoModal(GetAppInstance(), kVrimSaveWorkspaceLayout, GetOwner(), kVrimSaveWorkspaceDialogId, nullptr);
  if (code != kDV_EndOK)
    return code;
  BuildWorkspaceRecord(*record);
  record->m_bChanged = true;
  // A record of a saved name replaces that one's values; a new name joins the list.
  if (ApplicationSettings().AddWorkspaceLayout(record.get()))
    record.release();
  RebuildWorkspaceMenu();
  return code;
}

int64_t CDV_VrimWorkspaceDialog::ManageWorkspaces()
{
  CDV_VrimManageWorkspaceDialog dialog;
  const int64_t code =
      dialog.DoModal(GetAppInstance(), kVrimManageWorkspaceLayout, GetOwner(), kVrimManageWorkspaceDialogId, nullptr);
  RebuildWorkspaceMenu();
  return code;
}

void CDV_VrimWorkspaceDialog::ChooseMatSize(int64_t code)
{
  if (code != kVrimMatSizeOtherCode)
  {
    OnMatSizeCommand(code);
    return;
  }
  // The window applies its own result.
  CDV_VrimCustomMatSizeDialog dialog(this);
  dialog.DoModal(GetAppInstance(), kVrimCustomMatSizeLayout, GetOwner(), kVrimCustomMatSizeDialogId, nullptr);
}
