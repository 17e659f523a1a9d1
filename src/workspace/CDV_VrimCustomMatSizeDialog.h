// The custom mat size window: the current document's mat width and height typed in inches,
// centimetres or millimetres, named sizes kept as presets, and, for a connected cutter, the size
// of the loaded media read from the cutter.
//
// Preset removals act on the window's own copy of the presets: they take effect on OK and are
// dropped on Cancel. Reading the media size runs on a worker thread while the window keeps
// answering; a cutter that does not answer within the time-out is reported as not answering.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlListView.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"
#include "workspace/commands/CDV_VrimWorkspaceCommands.h"

class CDV_VrimCutter;
class CDV_VrimDocument;
class CDV_VrimWorkspaceUI;

inline constexpr const char* kVrimCustomMatSizeLayout = "CDVNS_VrimCustomMatSizeWindowController";
inline constexpr int64_t kVrimCustomMatSizeDialogId = 2151;

class CDV_VrimCustomMatSizeDialog : public CDV_Dialog
{
public:
  // How a media read ended: the size (inches) was read, the cutter could not be reached, or it
  // gave no size (or none within the time-out).
  enum class EDV_MediaRead
  {
    Read,
    NotReachable,
    NoAnswer,
  };
  // Reads the loaded media's width and height in inches; runs on a worker thread.
  using MediaReader = std::function<EDV_MediaRead(double& width, double& height)>;

  explicit CDV_VrimCustomMatSizeDialog(CDV_VrimWorkspaceUI* workspace);
  ~CDV_VrimCustomMatSizeDialog() override;

  bool OnInitDialog() override;
  bool AttachControls() override;
  bool InitControls() override;
  // The document's unit, mat size (two decimals) and the field ranges.
  void DataToControls() override;
  // Checks the size against the limits and keeps it; with "cSav" ticked, keeps it as a preset
  // too (an existing name is replaced after a question). False keeps the window open.
  bool ControlsToData() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  // OK applies the size and the presets to the workspace; both codes end the window.
  virtual void EndWith(int64_t code);

  void FillPresetList();
  // The fields follow the unit list's new unit.
  void ChangeUnit();
  // Reads the media size from the cutter (see the header comment); the fields show it.
  void ReadMediaSize();
  // Whether the cutter can be asked: a document is there and the current cutter can measure the
  // loaded media (or a reader was given).
  bool CanReadMedia() const;

  // The unit factor of a unit index (0 inches 1, 1 centimetres 2.54, 2 millimetres 25.4).
  static double UnitFactor(int unitIndex);
  // The unit index for a document unit (0 inches, 1 millimetres, 2 centimetres).
  static int UnitIndexOfDocumentUnits(int32_t documentUnits);

  void SetMediaReader(MediaReader reader) { m_fnReadMedia = std::move(reader); }
  void SetMediaTimeout(int64_t milliseconds) { m_nMediaTimeoutMs = milliseconds; }
  int GetUnitIndex() const { return m_nUnitIndex; }
  double GetFactor() const { return m_dFactor; }
  int64_t GetMatWidth() const { return m_nMatWidth; }
  int64_t GetMatHeight() const { return m_nMatHeight; }
  const std::vector<SDV_MatSizePreset>& GetPresets() const { return m_vPresets; }
  bool HavePresetsChanged() const { return m_bPresetsChanged; }

  CDV_ControlEditBox m_editWidth;     // "eMtw"
  CDV_ControlEditBox m_editHeight;    // "eMth"
  CDV_ControlDropList m_listUnits;    // "mUni"
  CDV_ControlListView m_listPresets;  // "lvSz"
  CDV_ControlCheckBox m_checkSave;    // "cSav"
  CDV_ControlEditBox m_editName;      // "eNam"
  CDV_ControlButton m_buttonRemove;   // "bRem"
  CDV_ControlButton m_buttonRemoveAll;  // "bRma"
  CDV_ControlButton m_buttonRead;     // "bPll"

private:
  void SetFieldRanges();
  void ShowSize(double widthInches, double heightInches);
  // The default reader: the cutter's device, opened for the document.
  static EDV_MediaRead ReadFromCutter(CDV_VrimCutter* cutter, CDV_VrimDocument* document, double& width,
                                      double& height);
  // Shows the refusal of a size outside the limits (in the window's unit).
  void RefuseSize(int64_t minimum, int64_t maximum);

  CDV_VrimWorkspaceUI* m_pWorkspace;
  int m_nUnitIndex = 0;
  double m_dFactor = 1.0;
  int64_t m_nMatWidth = 0;
  int64_t m_nMatHeight = 0;
  std::string m_strPresetName;
  std::vector<SDV_MatSizePreset> m_vPresets;  // the window's copy
  bool m_bPresetsChanged = false;
  MediaReader m_fnReadMedia;
  int64_t m_nMediaTimeoutMs = 10000;
};

// Declares the window's controller class with the window layer.
bool DeclareCustomMatSizeWindow();

// Whether a cutter can measure the loaded media: the device layer knows which of its devices
// answer the media size; the application fills this at start. Without it no cutter can, and the
// window offers no reading.
using CDV_VrimMediaMeasuringCheck = std::function<bool(CDV_VrimCutter* cutter)>;
void SetMediaMeasuringCheck(CDV_VrimMediaMeasuringCheck check);
bool CanCutterMeasureMedia(CDV_VrimCutter* cutter);
