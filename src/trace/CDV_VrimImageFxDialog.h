// The modal dialogs of the print image effects.
//
// The frame holds what the four dialogs share: the preview with its zoom buttons, the live-preview
// check box and the update button, OK and Cancel, and the one undo step of the change. The undo
// action writes its "before" snapshot when the dialog is made; OK processes the effect once
// more, commits it, writes the "after" snapshot and hands the action to the workspace; Cancel
// and closing discard the action without replaying anything, since nothing was committed.
//
// Each subclass adds the controls of its effect's settings and creates its effect. The two
// dithering dialogs share the dither controls through CDV_VrimImageFxDialog_DitherBase.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "trace/internal/CDV_VrimControlImageFxPreview.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlSlider.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"

class CDV_UndoAction_Vrim;
class CDV_VrimImageFx;
class CDV_VrimImageFxDitherBaseSettings;
class CDV_VrimImageFxHost;
class CDV_VrimSelection;

// The dialog id the workspace runs the effect dialogs with.
constexpr int64_t kVrimImageFxDialogId = 2215;

// Effect kinds.
enum : int32_t
{
  kVrimImageFxBlackWhite = 1,
  kVrimImageFxBrightness = 2,
  kVrimImageFxGrayscale = 3,
  kVrimImageFxHalftone = 4,
};

// The window layout of an effect kind, or null for any other kind.
const char* GetImageFxLayoutName(int32_t kind);
// The name of an effect kind's undo step ("Black and White", "Brightness", "Grayscale",
// "Halftone"), as the Edit menu's Undo item shows it; empty for any other kind.
std::string GetImageFxUndoName(int32_t kind);
// The effect kind of a workspace command ("mIbw", "mIbr", "mIgr", "mIhf"), or 0.
int32_t GetImageFxKindOfCommand(int64_t command);
// A new dialog of the kind over the host and the selection, or null for another kind.
class CDV_VrimImageFxDialog;
CDV_VrimImageFxDialog* NewImageFxDialog(int32_t kind, CDV_VrimImageFxHost* host,
                                        CDV_VrimSelection* selection);
// Declares the four layouts as window controllers.
void DeclareImageFxWindowControllers();

class CDV_VrimImageFxDialog : public CDV_Dialog
{
public:
  // Asks the host for the undo action named for the effect (GetImageFxUndoName) and writes its
  // "before" snapshot at once.
  CDV_VrimImageFxDialog(CDV_VrimImageFxHost* host, CDV_VrimSelection* selection, int32_t kind);
  // Deletes the effect and an undo action still owned (cancel, or closed without OK): nothing
  // was committed then, so the action is dropped without replaying it.
  ~CDV_VrimImageFxDialog() override;

  bool AttachControls() override;
  bool InitControls() override;
  void DataToControls() override;
  bool ControlsToData() override { return true; }
  bool OnInitDialog() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  int64_t OnSize(int64_t width, int64_t height) override;
  int64_t OnStepper(int64_t id, int64_t step) override;
  int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;

  // Finishes the undo step for the code and ends the dialog.
  virtual void EndWithCode(int64_t code);
  // A field's arrows changed its value: OnEditEnd with the field.
  virtual void OnFieldStepped(CDV_ControlEditBox* field);
  // A field's editing ended; 0 in the frame.
  virtual int64_t OnEditEnd(CDV_ControlEditBox* field);
  // Stores the unit factor of index 0, 1 or 2 (1, 25.4, 2.54) and calls OnUnitsChanged(index +
  // 1); another index stores nothing and passes 1.
  virtual void SetUnits(int64_t index);
  virtual void OnUnitsChanged(int64_t unit) { (void)unit; }
  // Copies the check box into the live-preview setting.
  virtual void OnLiveUpdateToggled();
  virtual bool OnOk();
  virtual bool OnCancel();
  virtual bool OnUpdate();
  // Processes the effect and redraws the preview.
  virtual void ApplyPreview();

  // Runs ApplyPreview when the live-preview setting is on.
  void ApplyPreviewIfLive();
  bool IsLivePreview() const;

  CDV_VrimImageFx* GetEffect() const { return m_pEffect.get(); }
  CDV_UndoAction_Vrim* GetUndoAction() const { return m_pUndoAction; }
  int32_t GetKind() const { return m_nKind; }
  double GetUnitFactor() const { return m_dUnitFactor; }
  int64_t GetPreviewRuns() const { return m_nPreviewRuns; }

  CDV_VrimControlImageFxPreview m_Preview;
  CDV_VrimControlImageFxPreviewScrollView m_PreviewScroll;
  CDV_ControlButton m_ZoomIn;
  CDV_ControlButton m_ZoomOut;
  CDV_ControlButton m_ZoomFit;
  CDV_ControlCheckBox m_LiveUpdate;
  CDV_ControlButton m_Update;
  CDV_ControlButton m_Ok;
  CDV_ControlButton m_Cancel;

protected:
  // Takes the subclass's effect (made in its InitControls), gives it the selection as its
  // inputs and brings the selection's top-level objects up to date.
  void AdoptEffect(CDV_VrimImageFx* effect);
  CDV_VrimSelection* GetSelection() const { return m_pSelection; }

private:
  double m_dUnitFactor = 1.0;
  CDV_VrimSelection* m_pSelection = nullptr;       // not owned
  std::unique_ptr<CDV_VrimImageFx> m_pEffect;
  CDV_UndoAction_Vrim* m_pUndoAction = nullptr;    // owned until handed to the host
  CDV_VrimImageFxHost* m_pHost = nullptr;          // not owned
  int32_t m_nKind = 0;
  int64_t m_nPreviewRuns = 0;
};

// The dither controls of the black-and-white and grey-level dialogs: the method, matrix and
// pattern lists with the labels of the last two, shown only for ordered dithering.
class CDV_VrimImageFxDialog_DitherBase
{
public:
  explicit CDV_VrimImageFxDialog_DitherBase(CDV_VrimImageFxDialog* dialog) : m_pDialog(dialog) {}

  virtual bool AttachControls();
  virtual bool InitControls();
  virtual int64_t OnCommand(int64_t id);
  virtual void DataToControls();
  virtual bool ControlsToData() { return true; }
  virtual void OnMethodChanged();
  virtual void OnMatrixChanged();
  virtual void OnPatternChanged();

  CDV_ControlDropList m_Method;
  CDV_ControlDropList m_Matrix;
  CDV_ControlDropList m_Pattern;
  CDV_ControlStaticText m_MatrixLabel;
  CDV_ControlStaticText m_PatternLabel;

protected:
  virtual ~CDV_VrimImageFxDialog_DitherBase() = default;
  CDV_VrimImageFxDitherBaseSettings* GetDitherSettings() const;
  // Shows the matrix and pattern controls for ordered dithering only.
  void ApplyVisibility();

private:
  CDV_VrimImageFxDialog* m_pDialog;  // not owned
};

class CDV_VrimImageFxDialog_BlackWhite : public CDV_VrimImageFxDialog,
                                         public CDV_VrimImageFxDialog_DitherBase
{
public:
  CDV_VrimImageFxDialog_BlackWhite(CDV_VrimImageFxHost* host, CDV_VrimSelection* selection);
  bool AttachControls() override;
  bool InitControls() override;
  void DataToControls() override;
  bool ControlsToData() override { return true; }
  int64_t OnCommand(int64_t id, int64_t* result) override;
  int64_t OnCommand(int64_t id) override { return OnCommand(id, nullptr); }
  int64_t OnEditEnd(CDV_ControlEditBox* field) override;

  CDV_ControlEditBox m_Threshold;
  CDV_ControlSlider m_ThresholdSlider;
};

class CDV_VrimImageFxDialog_Grayscale : public CDV_VrimImageFxDialog,
                                        public CDV_VrimImageFxDialog_DitherBase
{
public:
  CDV_VrimImageFxDialog_Grayscale(CDV_VrimImageFxHost* host, CDV_VrimSelection* selection);
  bool AttachControls() override;
  bool InitControls() override;
  void DataToControls() override;
  bool ControlsToData() override { return true; }
  int64_t OnCommand(int64_t id, int64_t* result) override;
  int64_t OnCommand(int64_t id) override { return OnCommand(id, nullptr); }
  int64_t OnEditEnd(CDV_ControlEditBox* field) override;

  CDV_ControlDropList m_Mode;
  CDV_ControlStaticText m_LevelsLabel;
  CDV_ControlEditBox m_Levels;
  CDV_ControlSlider m_LevelsSlider;
};

class CDV_VrimImageFxDialog_Brightness : public CDV_VrimImageFxDialog
{
public:
  CDV_VrimImageFxDialog_Brightness(CDV_VrimImageFxHost* host, CDV_VrimSelection* selection);
  bool AttachControls() override;
  bool InitControls() override;
  void DataToControls() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  int64_t OnEditEnd(CDV_ControlEditBox* field) override;

  CDV_ControlEditBox m_Brightness;
  CDV_ControlEditBox m_Contrast;
  CDV_ControlSlider m_BrightnessSlider;
  CDV_ControlSlider m_ContrastSlider;
};

class CDV_VrimImageFxDialog_Halftone : public CDV_VrimImageFxDialog
{
public:
  CDV_VrimImageFxDialog_Halftone(CDV_VrimImageFxHost* host, CDV_VrimSelection* selection);
  bool AttachControls() override;
  bool InitControls() override;
  void DataToControls() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;

  CDV_ControlDropList m_Type;
  CDV_ControlStaticText m_KernelLabel;
  CDV_ControlDropList m_Kernel;
  CDV_ControlStaticText m_MatrixLabel;
  CDV_ControlDropList m_Matrix;
  CDV_ControlStaticText m_PatternLabel;
  CDV_ControlDropList m_Pattern;

private:
  void ApplyVisibility();
};
