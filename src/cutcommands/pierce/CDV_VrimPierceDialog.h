// The pierce window: sets the pierce spacing of the selected objects. Previews change the
// objects at once; OK turns every change into one undo step, Cancel undoes them.
//
// The window comes from the layout named like its controller class; the dialog reaches the main
// window through CDV_VrimPierceHost, which the workspace implements (tests give a fake).
#pragma once

#include <cstdint>

#include "document/CDV_VrimEditingHost.h"
#include "document/fills/CDV_VrimFillSettings.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

class CDV_UndoAction_Vrim;
class CDV_VrimSelection;

inline constexpr const char* kVrimPierceControllerClass = "CDVNS_VrimPierceWindowController";
constexpr int64_t kVrimPierceDialogId = 2993;
// The title of the undo step (string id).
constexpr int kVrimPierceUndoStringId = 4097;

// Controls of the layout (outlet names in brackets).
constexpr int64_t kVrimPierceSpacingTag = DV_FourCC("eSpc");  // spacing (m_editSpacing)
constexpr int64_t kVrimPiercePreviewTag = DV_FourCC("bPrv");  // Preview (m_buttonUpdatePreview)
constexpr int64_t kVrimPierceUnitTag = DV_FourCC("tSpu");     // the unit beside the spacing
// OK (m_buttonOk) and Cancel (m_buttonCancel) carry the standard "ok  " and "not!".

// What the pierce window needs of the main window: the editing services (the document, whose
// unit setting chooses the shown unit, the undo step, the mat redrawn after each change and the
// panels after the run) and this extra.
class CDV_VrimPierceHost : public virtual CDV_VrimEditingHost
{
public:
  // The mat view drops the interactions it has under way.
  virtual void ResetInteractions() {}
};

class CDV_VrimPierceDialog : public CDV_Dialog
{
public:
  // Starts recording the selected objects' appearance for undo.
  CDV_VrimPierceDialog(CDV_VrimPierceHost* host, CDV_VrimSelection* selection);
  // Deletes a pending undo action.
  ~CDV_VrimPierceDialog() override;

  bool AttachControls() override;
  bool InitControls() override;
  void DataToControls() override;
  // An empty field keeps the spacing; a number of 0 or below is refused (false).
  bool ControlsToData() override;
  bool OnInitDialog() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;

  // The field re-reads its number and shows it again with three decimals.
  virtual void OnEditEnd(CDVNS_Control_Impl* field);
  // Sets the spacing on every selected object and redraws; the ControlsToData answer.
  virtual bool Apply();
  // As Apply; also false without a host to redraw the mat.
  virtual bool Preview();

  const CDV_VrimPierceSettings& GetSpacing() const { return m_Spacing; }
  double GetUnitFactor() const { return m_dUnitFactor; }
  CDV_UndoAction_Vrim* GetUndoAction() const { return m_pUndoAction; }
  CDV_ControlEditBox& GetSpacingField() { return m_editSpacing; }

private:
  // ControlsToData, then the spacing on every selected object and a redraw of the mat.
  bool ApplySpacing(bool& redrawn);
  // Ends the run: OK hands the undo step over, Cancel undoes the previews.
  void Finish(int64_t code);

  CDV_VrimPierceSettings m_Spacing;
  CDV_ControlEditBox m_editSpacing;
  CDV_ControlStaticText m_textUnit;
  CDV_ControlButton m_buttonPreview;
  CDV_ControlButton m_buttonOk;
  CDV_ControlButton m_buttonCancel;
  CDV_UndoAction_Vrim* m_pUndoAction = nullptr;  // owned until handed over
  CDV_VrimSelection* m_pSelection = nullptr;     // not owned
  CDV_VrimPierceHost* m_pHost = nullptr;         // not owned
  double m_dUnitFactor = 1.0;                    // shown units per inch
};

// Declares the controller class as a window controller served by its layout; whether the
// declaration was made.
bool DeclarePierceWindowController();
