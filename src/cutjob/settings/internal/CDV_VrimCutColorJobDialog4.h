// The colour-job window with the material controls of the current sub-model: before a job of a
// run the user sees the job (number, name, colour or pen, its objects on the mat) and the cutting
// values it will be cut with, edits them for this job, and cuts it, skips it or stops the run.
// A brand may show the same window in a layout of its own (it registers the layout with the cut
// runner for its codes).
#pragma once

#include <cstdint>
#include <string>

#include "cutjob/runner/CDV_VrimCutColorJobDialog.h"
#include "cutjob/settings/CDV_VrimCutSettingsMaterialControls4.h"
#include "ui/CDV_ControlImage.h"
#include "ui/CDV_ControlStaticText.h"

class CDV_VrimCutter;

inline constexpr int64_t kVrimColourJobColourLabelTag = DV_FourCC("sCol");
inline constexpr int64_t kVrimColourJobPenSwatchTag = DV_FourCC("uPCl");
inline constexpr int64_t kVrimColourJobPenLabelTag = DV_FourCC("sPCl");
inline constexpr int64_t kVrimColourJobPenNameTag = DV_FourCC("sPCn");

class CDV_VrimCutColorJobDialog4 : public CDV_VrimCutColorJobDialog, public CDV_VrimCutSettingsMaterialControls4
{
public:
  CDV_VrimCutColorJobDialog4(CDV_VrimDocument* document, CDV_VrimDevice* device, CDV_VrimCutJobList* jobs,
                             int64_t jobIndex, CDV_VrimCutterSettings* settings);
  ~CDV_VrimCutColorJobDialog4() override;

  void DataToControls() override;
  // Without a job, or for a job of several presets, of a tool pair or chained (flags 0x2, 0x4,
  // 0x8), true; otherwise the edited values go back into the job's two tools.
  bool ControlsToData() override;
  bool OnInitDialog() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  void EndWithCode(int64_t code) override;
  bool AttachControls() override;
  bool InitControls() override;
  int64_t OnStepper(int64_t id, int64_t step) override;
  int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;

  // The groups of material controls shown: the cutting values (hidden for a job of both tools),
  // and the tool choice (shown for jobs of several presets, tool pairs and chained jobs).
  bool IsValueGroupShown() const { return m_bShowValueGroup; }
  bool IsToolGroupShown() const { return m_bShowToolGroup; }
  bool IsSettingsKept() const { return m_bSettingsKept; }
  // The pen shown for a job with a tool change: its name, and " / " and its set's name.
  std::string GetPenNameText() const { return m_strPenName; }
  // The job's tool records as the window edits them (copies of the job's).
  CDV_VrimCutterSettingsToolData* GetEditedTool(int64_t index) { return GetToolRecord(index); }

  CDV_ControlStaticText m_staticCutColor;
  CDV_ControlImage m_controlPenColor;
  CDV_ControlStaticText m_staticPenColor;
  CDV_ControlStaticText m_staticPenColorName;

protected:
  CDV_VrimCutJob* GetShownJob() const;
  void ShowValueGroup(bool show);
  void ShowToolGroup(bool show);

  int64_t m_nPresetCount = 0;
  bool m_bShowValueGroup = true;
  bool m_bShowToolGroup = false;
  std::string m_strPenName;
};

// The window with the material controls.
CDV_VrimCutColorJobDialog4* CreateColourJobDialog4(CDV_VrimDocument* document, CDV_VrimDevice* device,
                                                   CDV_VrimCutJobList* jobs, int64_t jobIndex,
                                                   CDV_VrimCutterSettings* settings);

// Registers the window as the runner's colour-job window, in the families' layouts.
void RegisterColourJobWindow();
