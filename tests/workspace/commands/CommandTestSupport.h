// What the workspace command tests share: a cutter and device that record what they are asked,
// a runner that records its entry points, a workspace that records the windows it would show,
// the headless alerts, and the main menus built from real toolkit menus.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "devices/core/CDV_VrimDevice.h"
#include "document/undo/CDV_UndoFile.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimDataList.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimPage.h"
#include "foundation/CDV_Platform.h"
#include "foundation/CDV_Resources.h"
#include "projectfile/CDV_VrimJurnUndoIO.h"
#include "ui/native/CDVNS_Menu.h"
#include "ui/native/CDVNS_QtPlatform.h"
#include "workspace/commands/CDV_VrimWorkspaceCommands.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"

namespace cmdtest {

// The command code of four letters (packed big-endian).
inline int64_t CodeOf(const char* letters)
{
  int64_t tag = 0;
  for (int i = 0; i < 4; ++i)
    tag = (tag << 8) | static_cast<unsigned char>(letters[i]);
  return tag;
}

inline std::string Text(int id)
{
  std::string text;
  LookupLocalizedString(id, text);
  return text;
}

// A device whose connection and mat operations answer as told.
class FakeDevice : public CDV_VrimDevice
{
public:
  bool Connect(CDV_VrimDocument*, CDV_VrimProgress*) override
  {
    if (m_onConnect)
      m_onConnect();
    m_nLastError = m_nConnectError;
    return m_bConnect;
  }
  bool LoadMat() override { return Record("load"); }
  bool UnloadMat() override { return Record("unload"); }
  bool ToggleMat() override { return Record("toggle"); }

  bool Record(const char* what)
  {
    m_pLog->push_back(what);
    m_nLastError = m_nMatError;
    return m_nMatError == 0;
  }

  std::vector<std::string>* m_pLog = nullptr;
  std::function<void()> m_onConnect;
  bool m_bConnect = true;
  uint64_t m_nConnectError = 0;
  uint64_t m_nMatError = 0;
};

class FakeSettings : public CDV_VrimCutterSettings
{
public:
  explicit FakeSettings(CDV_VrimCutter* cutter) : CDV_VrimCutterSettings(cutter, "Model") {}
};

class FakeCutter : public CDV_VrimCutter
{
public:
  explicit FakeCutter(int32_t family) : m_Settings(this)
  {
    m_nCompanyId = family;
    m_strDisplayName.Assign("Fake Cutter");
  }
  int GetOriginCorner() override { return 0; }
  CDV_VrimDevice* CreateDevice() override
  {
    ++m_nDevicesMade;
    auto* device = new FakeDevice;
    device->m_pLog = &m_vLog;
    device->m_onConnect = m_onConnect;
    device->m_bConnect = m_bConnect;
    device->m_nConnectError = m_nConnectError;
    device->m_nMatError = m_nMatError;
    return device;
  }
  CDV_VrimCutterSettings* GetCurrentSettings() override { return &m_Settings; }

  FakeSettings m_Settings;
  int m_nDevicesMade = 0;
  std::vector<std::string> m_vLog;
  std::function<void()> m_onConnect;
  bool m_bConnect = true;
  uint64_t m_nConnectError = 0;
  uint64_t m_nMatError = 0;
};

// A runner that only records its entry points.
class RecordingRunner : public CDV_VrimCutUI
{
public:
  using CDV_VrimCutUI::CDV_VrimCutUI;
  bool StartCutCommand(CDV_VrimCutter* cutter, uint64_t flags) override
  {
    m_vCalls.push_back("cut " + std::to_string(cutter->GetCompanyId()) + " " + std::to_string(flags));
    return true;
  }
  bool StartCalibrate(CDV_VrimCutter* cutter) override
  {
    m_vCalls.push_back("calibrate " + std::to_string(cutter->GetCompanyId()));
    return false;
  }
  bool StartCalibrateOrigin(CDV_VrimCutter* cutter) override
  {
    m_vCalls.push_back("origin " + std::to_string(cutter->GetCompanyId()));
    return false;
  }
  std::vector<std::string> m_vCalls;
};

// A window that records how it was run instead of showing anything.
class RecordedWindow : public CDV_Dialog
{
public:
  explicit RecordedWindow(std::vector<std::string>* log) : m_pLog(log) {}
  int64_t DoModal(CDV_AppInstance*, const char* name, void*, int64_t dialogId, Listener*) override
  {
    m_pLog->push_back(std::string(name) + " " + std::to_string(dialogId));
    return kDV_EndOK;
  }
  std::vector<std::string>* m_pLog;
};

class TestWorkspace : public CDV_VrimWorkspaceDialog5
{
public:
  void ShowCutterNotFound(int32_t family, void*) override { m_vNotFound.push_back(family); }
  void OnZoomFit(int64_t argument) override
  {
    ++m_nFits;
    CDV_VrimWorkspaceDialog5::OnZoomFit(argument);
  }
  bool HasCopiedObjects() override { return m_bCopied; }
  void RedrawMat(int64_t flags) override { m_vRedraws.push_back(flags); }
  // A footer that stands in for the window's own (null: the window's own).
  CDV_VrimFooterUI* GetFooter() override { return m_pFooterStandIn ? m_pFooterStandIn : CDV_VrimWorkspaceDialog5::GetFooter(); }
  CDV_VrimFooterUI* m_pFooterStandIn = nullptr;
  // Quitting is recorded, not carried out.
  void ExitApplication() override { ++m_nExits; }
  int m_nExits = 0;
  std::vector<int32_t> m_vNotFound;
  std::vector<int64_t> m_vRedraws;
  int m_nFits = 0;
  bool m_bCopied = false;
};

// The fixture of the command tests: recorded alerts, the user's cutter list, a workspace with a
// recording runner and one document of one page.
class CommandTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    SetDesktopServices(&m_Alerts);
    if (GetCutterSelection(kVrimUserCutterList) == nullptr)
      NewCutterList(kVrimUserCutterList);
    m_pCutters = GetCutterSelection(kVrimUserCutterList);
    m_pRunner = new RecordingRunner(m_Workspace.GetCutHost());
    m_Workspace.SetCutRunner(m_pRunner);
    SDV_WorkspaceWindowHooks hooks;
    hooks.createCutterManager = [this](CDV_VrimWorkspaceUI&) { return new RecordedWindow(&m_vWindows); };
    SetWorkspaceWindowHooks(hooks);
  }
  void TearDown() override
  {
    // The documents go while the hooks they were made with are still installed: fixtures put
    // their own hooks back after this.
    CloseDocuments();
    SetCurrent(nullptr);
    SetWorkspaceWindowHooks(SDV_WorkspaceWindowHooks());
    SetDesktopServices(&GetQtDesktopServices());
  }

  // Closes every open document of the workspace.
  void CloseDocuments()
  {
    CDV_VrimDataList* list = m_Workspace.GetDataList();
    while (list->GetDocumentCount() > 0)
      list->CloseDocument(list->m_vecDocuments.front()->m_nNumber);
  }

  void SetCurrent(CDV_VrimCutter* cutter)
  {
    m_pCutters->m_vecCutters.clear();
    if (cutter)
      m_pCutters->m_vecCutters.push_back(cutter);
    m_pCutters->m_pCurrent = cutter;
  }

  // A new document of the workspace with `pages` pages named "Page 1", "Page 2", ...
  CDV_VrimDocument* AddDocument(int pages)
  {
    CDV_VrimDataList* list = m_Workspace.GetDataList();
    auto* document = new CDV_VrimDocument(list);
    list->AddDocument(document, 0);
    for (int i = 0; i < pages; ++i)
    {
      auto* page = new CDV_VrimPage(document);
      page->SetName(("Page " + std::to_string(i + 1)).c_str());
      document->AddPage(page);
    }
    if (pages > 0)
      document->SetCurrentPageIndex(0);
    return document;
  }

  std::vector<std::string> AlertTexts() const
  {
    std::vector<std::string> out;
    for (const CDV_AlertRequest& alert : m_Alerts.GetAlerts())
      out.push_back(alert.title + "|" + alert.message);
    return out;
  }

  CDV_HeadlessDesktopServices m_Alerts;
  CDV_VrimCutterList* m_pCutters = nullptr;
  TestWorkspace m_Workspace;
  RecordingRunner* m_pRunner = nullptr;  // owned by the workspace
  std::vector<std::string> m_vWindows;
};

// While it lives, documents made get an undo manager that writes real undo files; the document
// hooks and the undo file format are put back at the end.
class ScopedUndoFiles
{
public:
  ScopedUndoFiles() : m_saved(GetDocumentHooks())
  {
    InstallUndoHooks();
    InstallJurnUndoIO();
  }
  ~ScopedUndoFiles()
  {
    SetUndoElementIOFactory(nullptr);
    GetDocumentHooks() = m_saved;
  }
  ScopedUndoFiles(const ScopedUndoFiles&) = delete;
  ScopedUndoFiles& operator=(const ScopedUndoFiles&) = delete;

private:
  CDV_VrimDocumentHooks m_saved;
};

// A real toolkit menu bound to one of the workspace's menus; items are made through the menu.
class BoundMenu
{
public:
  BoundMenu(CDV_Menu* menu, std::initializer_list<const char*> codes) : m_pMenu(menu)
  {
    m_native = std::make_unique<CDVNS_NSMenu>();
    menu->AttachNativeMenu(AsNativeMenu(m_native.get()));
    for (const char* code : codes)
      Add(code);
  }
  ~BoundMenu() { m_pMenu->ReleaseNative(); }
  void Add(const char* code)
  {
    m_pMenu->AppendItem(CodeOf(code), code);
  }
  CDV_Menu* m_pMenu;
  std::unique_ptr<CDVNS_NSMenu> m_native;
};

}  // namespace cmdtest
