// The options window shown before a plot file export: origin corner, plotter units per inch,
// curve quality, pen width and pen speed. OK copies the values into the caller's options record
// only when all of them are usable; Cancel leaves the record as it was.
#pragma once

#include <cstdint>

#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

struct CDV_VrimExportOptions;

inline constexpr const char* kVrimExportPltOptionsControllerClass = "CDVNS_VrimExportPltOptionsWindowController";
inline constexpr int64_t kVrimExportPltOptionsDialogId = 2946;
inline constexpr int64_t kVrimTagPltOrigin = DV_FourCC("mOri");
inline constexpr int64_t kVrimTagPltUnits = DV_FourCC("eUni");
inline constexpr int64_t kVrimTagPltQuality = DV_FourCC("mRes");
inline constexpr int64_t kVrimTagPltPenWidth = DV_FourCC("ePnw");
inline constexpr int64_t kVrimTagPltPenSpeed = DV_FourCC("ePnv");

class CDV_VrimExportPltOptionsDialog : public CDV_Dialog
{
public:
  // The record is the caller's and must outlive the dialog.
  explicit CDV_VrimExportPltOptionsDialog(CDV_VrimExportOptions* options);

  bool AttachControls() override;
  // Fills the two drop lists (emptied first) in their fixed order.
  bool InitControls() override;
  void DataToControls() override;
  // Copies the five values back; false (record untouched) when the units per inch or the speed
  // is below 1, the pen width below 0, or a field holds no number.
  bool ControlsToData() override;
  bool OnInitDialog() override;
  // "not!" cancels; "ok  " confirms when the values are usable; other ids are not handled.
  int64_t OnCommand(int64_t id, int64_t* result) override;

  CDV_VrimExportOptions* GetOptions() const { return m_pOptions; }

  CDV_ControlDropList m_comboPlotterOrigin;
  CDV_ControlEditBox m_editPlotterUnits;
  CDV_ControlDropList m_comboCurveResolution;
  CDV_ControlEditBox m_editPenWidth;
  CDV_ControlEditBox m_editPenVelocity;
  CDV_ControlButton m_buttonCancel;
  CDV_ControlButton m_buttonOk;

private:
  CDV_VrimExportOptions* m_pOptions;  // not owned
};

// Declares the controller class as a window controller served by its layout.
bool DeclareExportPltOptionsWindowController();

// Shows the window modally over `parent` (may be null); true when it ended with OK (the record
// then holds the confirmed values).
bool RunExportPltOptionsDialog(CDV_VrimExportOptions* options, void* parent);
