// The tools panel: the strip of tool buttons beside the mat.
//
// It holds 19 buttons, of which 17 are shown (bound to the views of the panel's layout,
// "CDVNS_VrimToolsPanelViewController"); the zoom-out and crop buttons are never shown, so that
// a switch to the zoom-out tool leaves no shown button highlighted. Pressing a button, or
// picking a tool from a button's popup, goes to the workspace's one road of tool changes
// (`CDV_VrimWorkspaceUI::SetTool`); the workspace then tells the panel (ShowToolKind), which
// highlights the button holding the tool and shows that tool's icon on it.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/CDV_Control.h"
#include "ui/CDV_Dialog.h"
#include "workspace/internal/CDV_VrimToolsButtonUI.h"

class CDV_VrimWorkspaceUI;

class CDV_VrimToolsUI : public CDV_Dialog
{
public:
  // The default kinds of the 19 buttons, in member order.
  static constexpr int32_t kButtonKinds[19] = {0, 1, 2, 6, 7, 8, 9, 11, 10, 13, 18, 14, 16, 15, 17, 19, 20, 28, 21};
  // The shown buttons: id, default kind and tool tip id, in panel order.
  struct ShownButton
  {
    int64_t id;  // four-character control id
    int32_t kind;
    int toolTipId;
  };
  static const ShownButton kShownButtons[17];

  explicit CDV_VrimToolsUI(CDV_VrimWorkspaceUI* workspace);
  ~CDV_VrimToolsUI() override;

  // The workspace's SetTool with the kind and flag 0; true.
  virtual bool SetTool(int32_t kind);
  // The panel's width becomes its initial width x factor; the buttons draw at 32 x factor; the
  // separators follow.
  virtual void SetScale(double factor);
  virtual int64_t ReservedQuery() { return 0; }
  virtual void SelectButton(CDV_VrimToolsButton* button);
  virtual void ReservedHook() {}
  // Highlights the button holding the kind (un-highlighting the previous one) and makes that
  // kind its current entry.
  virtual void ShowToolKind(int32_t kind);
  // Turns the buttons on or off; a button none of whose tools is built yet stays off.
  virtual void EnableButtons(bool enable);
  // A button's popup picked a tool: the button's tool becomes the workspace's.
  virtual void OnGroupToolChosen(CDV_VrimToolsButtonUI* button);

  // The button of the default kind (one of the 19); null for another kind.
  CDV_VrimToolsButton* GetButtonOfDefaultKind(int32_t kind);
  // The button that holds a tool kind (table of the panel); never null.
  CDV_VrimToolsButton* GetButtonForKind(int32_t kind);
  CDV_VrimToolsButton* GetCurrentButton() const { return m_pCurrentButton; }
  const std::vector<CDV_VrimToolsButton*>& GetButtonList() const { return m_vButtonList; }
  CDV_VrimWorkspaceUI* GetWorkspace() const { return m_pWorkspace; }
  const DV_RECT& GetInitialFrame() const { return m_rcInitial; }

  // Records the initial frame, binds the buttons and separators and sets the tool tips; true.
  bool OnInitDialog() override;
  bool AttachControls() override;
  // True for "bTxt" (nothing changes), false for every other id.
  int64_t OnCommand(int64_t id, int64_t* result) override;

protected:
  CDV_VrimToolsButton* m_pCurrentButton = nullptr;  // not owned
  std::vector<std::unique_ptr<CDV_VrimToolsButton>> m_vButtons;  // the 19, in member order
  CDV_Control m_Separators[3];
  DV_RECT m_rcSeparators[3];
  DV_RECT m_rcInitial;
  std::vector<CDV_VrimToolsButton*> m_vButtonList;  // the 17 shown, in panel order
  CDV_VrimWorkspaceUI* m_pWorkspace;                // not owned
};

class CDV_VrimToolsDialog : public CDV_VrimToolsUI
{
public:
  using CDV_VrimToolsUI::CDV_VrimToolsUI;
  // A button was pressed or a tool picked from its popup: the previous button is deselected,
  // the workspace's tool becomes the new button's current kind, and it becomes the current
  // button (also when null).
  virtual void SelectButtonNotify(CDV_VrimToolsButton* button, uint8_t flag);
  virtual int32_t GetButtonKind(CDV_VrimToolsButton* button);
};

class CDV_VrimToolsPanel : public CDV_VrimToolsDialog
{
public:
  using CDV_VrimToolsDialog::CDV_VrimToolsDialog;
  // True: the panel's view comes from the main window's layout.
  virtual bool Create() { return true; }
};

// The layout and controller class of the panel's view.
inline constexpr const char* kVrimToolsPanelViewController = "CDVNS_VrimToolsPanelViewController";
inline constexpr const char* kVrimToolExtrasWindowController = "CDVNS_VrimToolExtrasWindowController";
