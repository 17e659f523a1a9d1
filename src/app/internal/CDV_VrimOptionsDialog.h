// The options dialog (Preferences): a tab control with the General and Edit panes and, as the
// installation allows, the panes for updates, print and cut, the grid, the cutter, warnings and
// the store account; a button that puts the default values into the controls, OK and Cancel.
// The panes edit the application settings record when the user confirms; the record reaches the
// preferences with the next save of the application settings.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlColorButton.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlEditBoxMeasure.h"
#include "ui/CDV_ControlGroupBox.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_ControlTab.h"
#include "ui/CDV_Dialog.h"

class CDV_VrimApplicationSettings;
class CDV_VrimWorkspaceUI;
class CDV_VrimOptionsDialog;
class QObject;

inline constexpr const char* kVrimOptionsController = "CDVNS_VrimOptionsWindowController";
inline constexpr int64_t kVrimOptionsDialogId = 2109;
inline constexpr const char* kVrimOptionsGeneralView = "CDVNS_VrimOptionsGeneralViewController";
inline constexpr const char* kVrimOptionsEditView = "CDVNS_VrimOptionsEditViewController";
inline constexpr const char* kVrimOptionsUpdateView = "CDVNS_VrimOptionsUpdateViewController";
inline constexpr const char* kVrimOptionsPrintCutView = "CDVNS_VrimOptionsPrintCutViewController";
inline constexpr const char* kVrimOptionsGridView = "CDVNS_VrimOptionsGridViewController";
inline constexpr const char* kVrimOptionsCutterView = "CDVNS_VrimOptionsCutterViewController";
inline constexpr const char* kVrimOptionsWarningsView = "CDVNS_VrimOptionsWarningsViewController";
inline constexpr const char* kVrimOptionsPembleView = "CDVNS_VrimOptionsPembleViewController";

// The smallest angle step the Edit pane takes (a smaller one would leave the Shift constraint of
// rotations without steps).
inline constexpr double kVrimMinimumAngleStep = 1.0;

class CDV_VrimOptionsGeneralPane : public CDV_Dialog
{
public:
  explicit CDV_VrimOptionsGeneralPane(CDV_VrimOptionsDialog* owner);
  ~CDV_VrimOptionsGeneralPane() override;

  bool OnInitDialog() override;
  bool AttachControls() override;
  // The five "mDpi" items.
  bool InitControls() override;
  virtual void DataToControls(const CDV_VrimApplicationSettings& settings);
  bool ControlsToData() override;

  CDV_ControlDropList m_comboSvgDpi;
  CDV_ControlCheckBox m_checkRememberLastMatSize;
  CDV_ControlCheckBox m_checkAutoScaleMatToWindow;
  CDV_ControlCheckBox m_checkKeepMatVisible;
  CDV_ControlCheckBox m_checkAutoSwitchPropTabs;
  CDV_ControlCheckBox m_checkTooManyFonts;
  CDV_ControlCheckBox m_checkEmbedImagesInJurn;
  CDV_ControlCheckBox m_checkShowFontMenuSample;

private:
  CDV_VrimOptionsDialog* m_pOwner;
};

class CDV_VrimOptionsEditPane : public CDV_Dialog
{
public:
  explicit CDV_VrimOptionsEditPane(CDV_VrimOptionsDialog* owner);
  ~CDV_VrimOptionsEditPane() override;

  bool OnInitDialog() override;
  bool AttachControls() override;
  bool InitControls() override;
  // 0 inches, 1 millimetres, 2 centimetres (any other code: inches); the three length fields
  // show their values again in the new unit.
  virtual void SetUnits(int64_t code);
  virtual void DataToControls(const CDV_VrimApplicationSettings& settings);
  // False, with a message, for an angle step below one degree.
  bool CheckValues();
  // False, with that message and nothing stored, when CheckValues refuses.
  bool ControlsToData() override;
  int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;
  // A length field that holds a number shows it again with three decimals.
  void OnEditEnd(CDV_ControlEditBox& field);

  double GetScale() const { return m_fScale; }

  CDV_ControlCheckBox m_checkKeepDragObjectsOnMat;
  CDV_ControlCheckBox m_checkKeepProportions;
  CDV_ControlCheckBox m_checkKeepProportionsFreeTransform;
  CDV_ControlEditBox m_editAngleConstrain;
  CDV_ControlEditBoxMeasure m_editNudge;
  CDV_ControlEditBoxMeasure m_editArrowKeyIncrement;
  CDV_ControlEditBoxMeasure m_editDefaultShadowSize;
  CDV_ControlCheckBox m_checkAutoSimplify;
  CDV_ControlEditBox m_editAutoSimplify;
  CDV_ControlCheckBox m_checkNeverFillOpenPaths;
  CDV_ControlCheckBox m_checkFillShapes;  // "cFsh", hidden

private:
  CDV_VrimOptionsDialog* m_pOwner;
  double m_fScale;
};

// The update pane: the "check_software_updates" box and a button that asks the update server.
class CDV_VrimOptionsUpdatePane : public CDV_Dialog
{
public:
  explicit CDV_VrimOptionsUpdatePane(CDV_VrimOptionsDialog* owner);
  ~CDV_VrimOptionsUpdatePane() override;

  bool OnInitDialog() override;
  virtual void DataToControls(const CDV_VrimApplicationSettings& settings);
  bool ControlsToData() override;
  // "bUpd" starts the check (the answer comes later, on the main thread); every id is handled.
  int64_t OnCommand(int64_t id, int64_t* result) override;
  bool IsChecking() const { return m_bChecking; }

  CDV_ControlCheckBox m_checkUpdates;
  CDV_ControlButton m_buttonCheck;

private:
  CDV_VrimOptionsDialog* m_pOwner;
  std::unique_ptr<QObject> m_pAlive;  // lives as long as the pane: late answers are dropped
  bool m_bChecking = false;
};

// The print-and-cut pane: four edge values (0 to 10), a fifth (10 to 100) and a sixth (0.1 to 5).
class CDV_VrimOptionsPrintCutPane : public CDV_Dialog
{
public:
  explicit CDV_VrimOptionsPrintCutPane(CDV_VrimOptionsDialog* owner);
  ~CDV_VrimOptionsPrintCutPane() override;

  bool OnInitDialog() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  void LoadSettings(const CDV_VrimApplicationSettings& settings);
  // Checks and stores the six values; false, with message 3134, 3135 or 3136 and nothing
  // stored, when one lies outside its range.
  bool StoreSettings(CDV_VrimApplicationSettings& settings);
  // Shows the defaults (0.625 four times, 20 and 0.5); stores nothing.
  void SetDefaults();

  CDV_ControlEditBox m_editEdge[4];  // "eSmL", "eSmR", "eSmT", "eSmB"
  CDV_ControlEditBox m_editSize;     // "eSgS"
  CDV_ControlEditBox m_editThickness;  // "eSgT"

private:
  CDV_VrimOptionsDialog* m_pOwner;
};

// The grid pane: the grid distance and subdivisions in the unit of the settings' units field.
class CDV_VrimOptionsGridPane : public CDV_Dialog
{
public:
  explicit CDV_VrimOptionsGridPane(CDV_VrimOptionsDialog* owner);
  ~CDV_VrimOptionsGridPane() override;

  bool OnInitDialog() override;
  void LoadSettings(const CDV_VrimApplicationSettings& settings);
  void StoreSettings(CDV_VrimApplicationSettings& settings);
  // The unit's name ("mm", "cm", "inch") and factor for a units field.
  static const char* UnitName(int64_t units);
  static double UnitFactor(int64_t units);

  CDV_ControlEditBox m_editHDistance;  // "eGhs"
  CDV_ControlEditBox m_editVDistance;  // "eGvs"
  CDV_ControlEditBox m_editHCount;     // "eGhv"
  CDV_ControlEditBox m_editVCount;     // "eGvv"
  CDV_ControlStaticText m_textHUnit;   // "sGhs"
  CDV_ControlStaticText m_textVUnit;   // "sGvs"

private:
  CDV_VrimOptionsDialog* m_pOwner;
  int64_t m_nUnits = 0;
};

// The cutter pane: a colour button that is not bound and the "mCev" choice.
class CDV_VrimOptionsCutterPane : public CDV_Dialog
{
public:
  explicit CDV_VrimOptionsCutterPane(CDV_VrimOptionsDialog* owner);
  ~CDV_VrimOptionsCutterPane() override;

  bool OnInitDialog() override;

  CDV_ControlColorButton m_buttonColor;
  CDV_ControlDropList m_comboVersion;

private:
  CDV_VrimOptionsDialog* m_pOwner;
};

// The warnings pane: "cFnt" edits "warn_too_many_fonts"; the second box is not bound.
class CDV_VrimOptionsWarningsPane : public CDV_Dialog
{
public:
  explicit CDV_VrimOptionsWarningsPane(CDV_VrimOptionsDialog* owner);
  ~CDV_VrimOptionsWarningsPane() override;

  bool OnInitDialog() override;
  void LoadSettings(const CDV_VrimApplicationSettings& settings);
  // Sets "warn_too_many_fonts" to the box when the user changed the box.
  void StoreSettings(CDV_VrimApplicationSettings& settings);

  CDV_ControlCheckBox m_checkTooManyFonts;
  CDV_ControlCheckBox m_checkSecond;

private:
  CDV_VrimOptionsDialog* m_pOwner;
  bool m_bShown = false;  // the setting as the box showed it
};

// The store-account pane: signs the main window's first online account in and out, checks for
// missing purchased designs and shows the download window.
class CDV_VrimOptionsPemblePane : public CDV_Dialog
{
public:
  explicit CDV_VrimOptionsPemblePane(CDV_VrimOptionsDialog* owner);
  ~CDV_VrimOptionsPemblePane() override;

  bool AttachControls() override;
  // The sign-in state of the first online account.
  bool InitControls() override;
  void DataToControls() override {}
  bool ControlsToData() override { return true; }
  bool OnInitDialog() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  // Signed in: signs out. Signed out: runs the sign-in window and takes its result.
  void ToggleLogin();
  void ShowMissingDesigns();
  // 0 shows the signed-in state; any other code changes nothing.
  void OnLoginResult(int64_t code);
  bool IsSignedIn() const { return m_bSignedIn; }

  CDV_ControlStaticText m_textUser;  // "sUsr"
  CDV_ControlButton m_buttonLogin;   // "bLgi"
  CDV_ControlButton m_buttonSync;    // "bSyn"
  CDV_ControlButton m_buttonDownloads;  // "bDwn"

private:
  void ShowSignedOut();

  bool m_bSignedIn = false;
  CDV_VrimOptionsDialog* m_pOwner;
  double m_fScale = 1.0;
};

// The machine-family pane: its controls are bound to nothing and it offers no tab.
class CDV_VrimOptionsVantorPane : public CDV_Dialog
{
public:
  explicit CDV_VrimOptionsVantorPane(CDV_VrimOptionsDialog* owner);
  ~CDV_VrimOptionsVantorPane() override;

  bool OnInitDialog() override { return true; }
  int64_t OnCommand(int64_t, int64_t*) override { return 0; }
  // Shows or hides the group box and the twelve controls after it.
  void ShowGroup(bool show);

  CDV_ControlDropList m_combo[3];
  CDV_ControlCheckBox m_check;
  CDV_ControlGroupBox m_group;
  CDV_ControlStaticText m_label1;
  CDV_ControlEditBox m_edit1;
  CDV_ControlStaticText m_label2[3];
  CDV_ControlEditBox m_edit2;
  CDV_ControlStaticText m_label3;
  CDV_ControlEditBox m_edit3;
  CDV_ControlStaticText m_label4;
  CDV_ControlDropList m_combo4;
  CDV_ControlStaticText m_label5;
  CDV_ControlDropList m_combo5;
  CDV_ControlStaticText m_label6;

private:
  CDV_VrimOptionsDialog* m_pOwner;
};

class CDV_VrimOptionsDialog : public CDV_Dialog
{
public:
  CDV_VrimOptionsDialog(CDV_VrimWorkspaceUI* workspace, CDV_VrimApplicationSettings& settings, int64_t firstTab);
  ~CDV_VrimOptionsDialog() override;

  bool AttachControls() override { return true; }
  bool InitControls() override { return true; }
  // Makes the panes (General, Edit, then the further panes the installation offers), selects
  // the first tab and fills the panes from the settings record.
  bool OnInitDialog() override;
  void DataToControls() override;
  // Every pane in tab order; false (the dialog stays open, nothing of the refusing pane stored)
  // when a pane refuses its values.
  bool ControlsToData() override;
  // "bDef": the defaults into the controls after a question; "not!": ends, nothing stored; OK:
  // stores, applies the settings to the workspace and ends.
  int64_t OnCommand(int64_t id, int64_t* result) override;

  CDV_VrimWorkspaceUI* GetWorkspace() const { return m_pWorkspace; }
  CDV_VrimApplicationSettings& GetSettings() { return m_Settings; }
  CDV_ControlTab& GetTab() { return m_controlTab; }
  CDV_VrimOptionsGeneralPane& GetGeneralPane() { return *m_pGeneral; }
  CDV_VrimOptionsEditPane& GetEditPane() { return *m_pEdit; }
  CDV_VrimOptionsUpdatePane* GetUpdatePane() const { return m_pUpdate.get(); }
  CDV_VrimOptionsPrintCutPane& GetPrintCutPane() { return *m_pPrintCut; }
  CDV_VrimOptionsGridPane& GetGridPane() { return *m_pGrid; }
  CDV_VrimOptionsCutterPane& GetCutterPane() { return *m_pCutter; }
  CDV_VrimOptionsWarningsPane& GetWarningsPane() { return *m_pWarnings; }
  CDV_VrimOptionsPemblePane* GetPemblePane() const { return m_pPemble.get(); }
  // The panes in tab order.
  const std::vector<CDV_Dialog*>& GetPanes() const { return m_vPanes; }

private:
  // Fills every pane from a settings record.
  void FillPanes(const CDV_VrimApplicationSettings& settings);
  void AddPane(CDV_Dialog* pane, const char* controller, int64_t viewId, int64_t dialogId, int titleId);

  CDV_VrimWorkspaceUI* m_pWorkspace;
  CDV_VrimApplicationSettings& m_Settings;
  int64_t m_nFirstTab;
  CDV_ControlTab m_controlTab;
  std::unique_ptr<CDV_VrimOptionsGeneralPane> m_pGeneral;
  std::unique_ptr<CDV_VrimOptionsEditPane> m_pEdit;
  std::unique_ptr<CDV_VrimOptionsUpdatePane> m_pUpdate;
  std::unique_ptr<CDV_VrimOptionsPrintCutPane> m_pPrintCut;
  std::unique_ptr<CDV_VrimOptionsGridPane> m_pGrid;
  std::unique_ptr<CDV_VrimOptionsCutterPane> m_pCutter;
  std::unique_ptr<CDV_VrimOptionsWarningsPane> m_pWarnings;
  std::unique_ptr<CDV_VrimOptionsPemblePane> m_pPemble;
  std::vector<CDV_Dialog*> m_vPanes;
};

// Runs the options dialog over the workspace at the first tab, with the open project's units in
// the settings record; its end code.
int64_t RunOptionsDialog(CDV_VrimWorkspaceUI& workspace, int64_t firstTab);

void DeclareOptionsWindows();
