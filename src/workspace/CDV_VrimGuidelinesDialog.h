// The guidelines window ("mVGe"): the current page's guides listed by number, one list per
// orientation, and added, changed and removed by typed positions. Every change goes straight into
// the page's guideline set and the mat is redrawn; the window keeps no copy and records no undo
// step, so neither OK nor Cancel takes anything back.
#pragma once

#include <cstdint>

#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlColorButton.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBoxMeasure.h"
#include "ui/CDV_ControlListView.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"

class CDV_VrimGuideline;
class CDV_VrimGuidelineSet;
class CDV_VrimPage;
class CDV_VrimWorkspaceUI;

inline constexpr const char* kVrimGuidelinesLayout = "CDVNS_VrimGuidelinesWindowController";
inline constexpr int64_t kVrimGuidelinesDialogId = 2232;

class CDV_VrimGuidelinesDialog : public CDV_Dialog
{
public:
  CDV_VrimGuidelinesDialog(CDV_VrimWorkspaceUI* workspace, CDV_VrimPage* page);
  ~CDV_VrimGuidelinesDialog() override;

  bool AttachControls() override;
  bool InitControls() override;
  // The type list on horizontal, the document's units, both positions 0, both lists filled,
  // visible on, Modify and Remove off.
  void DataToControls() override;
  bool ControlsToData() override { return true; }
  bool OnInitDialog() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  // A measure box's edit ended: a valid value is shown again with 3 decimals.
  int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;
  bool OnEditEnded(int64_t id);

  // Unit index 0 inches, 1 millimetres, 2 centimetres; any other sets the boxes to inches and
  // leaves the factor.
  virtual void SetUnits(int64_t unitIndex);

  // The row texts of a list ("%.3f, %.3f" of x and y in the window's unit).
  void FillList(bool vertical);
  // The guide of a row picked in a list becomes the current guide and the controls show it.
  void OnRowPicked(bool vertical);
  CDV_VrimGuideline* GetCurrentGuide() const { return m_pCurrent; }
  double GetUnitFactor() const { return m_dUnitFactor; }

  CDV_ControlDropList m_listType;        // "mTyp"
  CDV_ControlEditBoxMeasure m_editX;     // "eGlx"
  CDV_ControlEditBoxMeasure m_editY;     // "eGly"
  CDV_ControlCheckBox m_checkLocked;     // "cLok"
  CDV_ControlCheckBox m_checkVisible;    // "cVis"
  CDV_ControlColorButton m_buttonColor;  // "bCol"
  CDV_ControlButton m_buttonAdd;         // "bAdd"
  CDV_ControlButton m_buttonModify;      // "bMod"
  CDV_ControlButton m_buttonRemove;      // "bRem"
  CDV_ControlButton m_buttonRemoveH;     // "bRmh"
  CDV_ControlButton m_buttonRemoveV;     // "bRmv"
  CDV_ControlListView m_listH;           // "lvLh"
  CDV_ControlListView m_listV;           // "lvLv"

private:
  CDV_VrimGuidelineSet* GetSet() const;
  // Adds a guide from the controls (a guide of the same type and place is not added twice).
  void AddGuide();
  void ModifyGuide();
  void RemoveGuide();
  void RemoveAll(bool vertical);
  // The controls' values into the guide (positions only from boxes that read as numbers).
  void ReadControls(CDV_VrimGuideline& guide);
  void ShowGuide(const CDV_VrimGuideline& guide);
  void EnableEditButtons();
  void Redraw();

  CDV_VrimWorkspaceUI* m_pWorkspace;  // not owned
  CDV_VrimPage* m_pPage;              // not owned
  CDV_VrimGuideline* m_pCurrent = nullptr;  // one of the page's guides, or null
  double m_dUnitFactor = 1.0;
};

// Declares the window's controller.
bool DeclareGuidelinesWindow();
