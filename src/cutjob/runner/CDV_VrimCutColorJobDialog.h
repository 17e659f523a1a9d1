// The colour-job window: before a job of a run with several jobs the user sees which job comes
// next (its number among the job entries, its name, its colour, its objects on the mat) and cuts
// it, skips it or stops the run.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "cutjob/runner/CDV_VrimControlCutPreview.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "ui/CDV_ControlImage.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

class CDV_VrimCutJob;
class CDV_VrimCutJobList;
class CDV_VrimDevice;
class CDV_VrimDocument;

inline constexpr const char* kVrimColourJobWindowClass = "CDVNS_VrimCutColorJobWindowController";
inline constexpr int64_t kVrimColourJobDialogId = 2918;

inline constexpr int64_t kVrimColourJobSwatchTag = DV_FourCC("uCol");
inline constexpr int64_t kVrimColourJobTitleTag = DV_FourCC("sJbt");
inline constexpr int64_t kVrimColourJobNumberTag = DV_FourCC("sJob");
inline constexpr int64_t kVrimColourJobCutTag = DV_FourCC("bCut");
inline constexpr int64_t kVrimColourJobSkipTag = DV_FourCC("bSkp");
inline constexpr int64_t kVrimColourJobStopTag = DV_FourCC("bStp");
// The preview of the job's objects, its scroll view and zoom buttons.
inline constexpr int64_t kVrimColourJobPreviewTag = DV_FourCC("uPrv");
inline constexpr int64_t kVrimColourJobPreviewScrollTag = DV_FourCC("uPrs");
inline constexpr int64_t kVrimColourJobZoomInTag = DV_FourCC("bZmi");
inline constexpr int64_t kVrimColourJobZoomOutTag = DV_FourCC("bZmo");
inline constexpr int64_t kVrimColourJobZoomJobTag = DV_FourCC("bZms");
inline constexpr int64_t kVrimColourJobZoomFitTag = DV_FourCC("bZmf");

// String ids: the job number format (job, entries), the cut button without and with a tool
// change.
inline constexpr int kVrimStringJobNumber = 1449;
inline constexpr int kVrimStringCutJob = 1060;
inline constexpr int kVrimStringToolChangeJob = 1061;  // shared with the preset type text "Draw"

// The job number text: the format's first number is the job, the second the number of entries.
std::string FormatJobNumber(const char* format, int64_t job, int64_t entries);

// The plain window, which the runner shows when no colour-job window is registered
// (`CDV_VrimCutDialogKind::ColourJob`); start-up registers the window with the material controls.
class CDV_VrimCutColorJobDialog : public CDV_Dialog
{
public:
  // The job shown is entry `jobIndex` (0-based) of the list.
  CDV_VrimCutColorJobDialog(CDV_VrimDocument* document, CDV_VrimDevice* device, CDV_VrimCutJobList* jobs,
                            int64_t jobIndex, CDV_VrimCutterSettings* settings);
  ~CDV_VrimCutColorJobDialog() override;

  void DataToControls() override;
  bool ControlsToData() override;
  bool OnInitDialog() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  bool AttachControls() override;
  bool InitControls() override;
  // Restores the settings snapshot unless the settings were kept, then ends the window.
  virtual void EndWithCode(int64_t code);

  // What the window shows (also for tests).
  std::string GetJobNumberText() const;
  std::string GetJobTitleText() const;

  CDV_ControlImage m_controlColor;
  CDV_VrimControlCutPreviewScrollView m_PreviewScroll;
  CDV_VrimControlCutPreview m_Preview;
  CDV_VrimControlCutPreviewData m_PreviewData;
  CDV_ControlButton m_buttonZoomIn, m_buttonZoomOut, m_buttonZoomJob, m_buttonZoomFit;
  CDV_ControlStaticText m_staticJobTitle;
  CDV_ControlStaticText m_staticJobNumber;
  CDV_ControlButton m_buttonCut;

protected:
  CDV_VrimDocument* m_pDocument;
  CDV_VrimDevice* m_pDevice;
  CDV_VrimCutJobList* m_pJobs;
  CDV_VrimCutterSettings* m_pSettings;
  int64_t m_nJobIndex;
  bool m_bSettingsKept = true;
  std::unique_ptr<CDV_VrimCutterSettings::SAVE_STATE> m_pSnapshot;
  std::string m_strNumber;
  std::string m_strTitle;
};
