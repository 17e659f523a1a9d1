// What the cut, page, view and menu-state commands of the workspace share: the windows they
// reach through hooks (the cutter manager, the page window and the project information window
// live in libraries above the workspace), the size tables of the mat and material menus (from
// the sections' CDV_VrimMatSizes.h), the message of each device error, the undo titles, and the
// state record the workspace keeps for them.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cutjob/runner/CDV_VrimCutWorkspace.h"
#include "export/CDV_VrimExportProcessor.h"
#include "foundation/CDV_Thread.h"
#include "ui/CDV_Menu.h"
#include "workspace/sections/CDV_VrimMatSizes.h"
#include "workspace/sections/CDV_VrimSectionsHost.h"
#include "workspace/CDV_VrimWorkspaceEditing.h"

class CDV_Dialog;
class CDV_VrimCutUI;
class CDV_VrimCutter;
class CDV_VrimDevice;
class CDV_VrimDocument;
class CDV_VrimLayersUI;
class CDV_VrimPage;
class CDV_VrimWorkspaceUI;

// ---- windows of other libraries

struct SDV_WorkspaceWindowHooks
{
  // A new cutter manager window (run with "CDVNS_VrimCutterManagerWindowController", 2941).
  std::function<CDV_Dialog*(CDV_VrimWorkspaceUI&)> createCutterManager;
  // A new page window for the page (null: a new page).
  std::function<CDV_Dialog*(CDV_VrimWorkspaceUI&, CDV_VrimPage*)> createPageWindow;
  // Runs a page window modally; its end code (the workspace deletes it afterwards).
  std::function<int64_t(CDV_VrimWorkspaceUI&, CDV_Dialog*)> runPageWindow;
  // A new project information window over the document (run with
  // "CDVNS_VrimProjectInfoWindowController", 2200).
  std::function<CDV_Dialog*(CDV_VrimWorkspaceUI&, CDV_VrimDocument*)> createProjectInfoWindow;
};

void SetWorkspaceWindowHooks(const SDV_WorkspaceWindowHooks& hooks);
const SDV_WorkspaceWindowHooks& GetWorkspaceWindowHooks();

// The undo name of a page added without the page window.
inline constexpr int kVrimNewPageUndoStringId = 4106;

inline constexpr const char* kVrimPreviewOptionsWindowClass = "CDVNS_VrimPreviewOptionsWindowController";
inline constexpr int64_t kVrimPreviewOptionsDialogId = 2991;

// Mat-size menu of the letter-size edition: its edition code (the bundle's own family's two
// sub-models each take one of its two sizes).
inline constexpr int64_t kVrimLetterMatEdition = 5;

// (The current cutter, GetWorkspaceCutter, is the sections host's.)

// ---- device errors

// What a device error shows: nothing, a message (title 10000 and the text id), the notice of
// error 6, or one of the cutter-not-found windows.
enum class EDV_DeviceErrorShow
{
  Nothing,
  Message,
  CancelledNotice,
  NotFoundVantor1,
  NotFound,
};

struct SDV_DeviceErrorMessage
{
  EDV_DeviceErrorShow show = EDV_DeviceErrorShow::Nothing;
  int textId = 0;
};

SDV_DeviceErrorMessage GetDeviceErrorMessage(int64_t errorCode);

// The error a mat device task reports when the device's port could not be opened.
inline constexpr int64_t kVrimDeviceErrorOpenFailed = 19;

// Removes the items numbered first .. first + count - 1 (the rebuilt lists of a menu).
void RemoveNumberedItems(CDV_Menu& menu, int64_t first, int64_t count);

// ---- titles

// ---- guidelines

// Whether the page has guidelines.
bool PageHoldsGuidelines(CDV_VrimPage* page);

// ---- the snap distance

// The snap-distance item ("mSL0" ...) that shows the "snapto" value; 0 for a value without one.
int64_t SnapItemOfValue(int64_t value);

// ---- the path commands

class CDV_VrimSelection;
// Whether a selected object holds an open subpath of two or more points (something to close or
// join).
bool SelectionHoldsOpenSubpath(CDV_VrimSelection* selection);
// The interface language of a Help > Language item ("mlDE" "DE" ... "mlZT" "ZH-HANT"); null for
// any other code.
const char* LanguageOfCommand(int64_t code);
// Whether exactly one node is selected (the node a path can be broken at).
bool CanBreakAtNode(CDV_VrimSelection* selection);

// ---- the stacking order

class CDV_VrimObject;
// Whether any of the objects can move towards the front (an object of its parent that is not
// among them lies in front of it), or towards the back.
bool CanRestackForward(const std::vector<CDV_VrimObject*>& objects);
bool CanRestackBackward(const std::vector<CDV_VrimObject*>& objects);
// Whether an object of the subtree below the container (itself left out) is shown (or hidden),
// locked (or not).
bool HoldsObjectShown(CDV_VrimObject* container, bool shown);
bool HoldsObjectLocked(CDV_VrimObject* container, bool locked);

// "<base> (<description>)" cut to at most `maxBytes` - 1 bytes without splitting a character;
// the base alone without a description.
std::string FormatUndoTitle(const char* base, const char* description, size_t maxBytes = 128);

// Where the preview options window opens for a remembered position: a value below 1, or beyond
// the screen's width (height), becomes 0.
void ClampPreviewWindowPosition(int64_t x, int64_t y, int64_t screenWidth, int64_t screenHeight, int64_t& outX,
                                int64_t& outY);

// ---- the cut runner's view of the workspace

// The document, page and mat repaint of a run are the workspace's editing services.
class CDV_VrimWorkspaceCutHost : public CDV_VrimCutWorkspace, public CDV_VrimWorkspaceEditing
{
public:
  explicit CDV_VrimWorkspaceCutHost(CDV_VrimWorkspaceUI* workspace);

  // Both message boxes: the runner's of a title, text and style, and the plain one.
  using CDV_VrimCutWorkspace::ShowMessage;
  void* GetParentWindow() override;
  void OnCutRunEnded() override;
  void ShowCutStatus(int64_t familyCode, uint64_t status) override;
  // The test-cut window is shown only for family 39 (others: deleted unshown, end code 0); after
  // the cutter settings window the mat is redrawn when registration marks are shown.
  int64_t RunCutDialog(CDV_Dialog* dialog, const char* windowClass, int64_t dialogId) override;
  bool GetBoolSetting(const char* key) override;
  // The tiles pane's edit button opens the workspace's tiling window; print-and-cut prints
  // through the workspace.
  void EditTiles(CDV_VrimPage* page) override;
  bool PrintDocument(CDV_VrimDocument* document) override;
  // The main window's commands that the cut windows offer.
  bool CanRunWorkspaceCommand(int64_t code) override;
  bool RunWorkspaceCommand(int64_t code) override;

private:
  CDV_VrimWorkspaceUI* m_pWorkspace;  // owns this host
};

// ---- the state record

// The mat device task of "mMTl", "mMTu" and "mMTt".
struct SDV_MatDeviceTask : public CDV_ThreadParams
{
  int64_t operation = 0;  // 0 load, 1 unload, 2 toggle
  std::atomic<CDV_VrimDevice*> device{nullptr};
  CDV_VrimDocument* document = nullptr;
  std::atomic<int64_t> error{0};  // the device error the task ended with (0: none)
};

struct SDV_WorkspaceCommandState
{
  std::unique_ptr<CDV_VrimWorkspaceCutHost> cutHost;
  std::unique_ptr<CDV_VrimCutUI> cutRunner;
  SDV_MatDeviceTask matTask;

  // Preview.
  CDV_Dialog* previewOptions = nullptr;  // owned while it is open
  uint8_t hiddenPanels = 0;
  CDV_VrimExportProcessor previewProcessor;

  // Menus this workspace builds or fills beyond the main menu's own: bound by the platform
  // window when it has them.
  CDV_Menu layerMenu;
  CDV_Menu matSizeMenu;
  CDV_Menu materialSizeMenu;
  std::vector<SDV_MatSizePreset> matPresets;
  int64_t matPresetItems = 0;

  // The layer commands' logic while no layers section stands in for it.
  std::shared_ptr<CDV_VrimLayersUI> layers;
};
