// The cut-order window: the user picks the cut-order settings of the document for one job at a
// time and watches the order they give: a list of the entries in cut order, a preview that
// draws the entries one after another, and play, pause, stop and scrub controls. OK stores the
// settings in the document and makes them the defaults; Cancel changes nothing.
//
// The play runs on the window's timer; each tick moves the scrub slider one step. An entry
// takes two steps (green, then red) or, with "show moves", four (half travel line, full travel
// line, green, red). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cutcommands/CDV_VrimCutObjectSorter.h"
#include "cutjob/order/internal/CDV_VrimControlCutPathSorterPreview.h"
#include "document/CDV_VrimCutOrderSettings.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlSlider.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_ControlTree.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

class CDV_VrimCutJob;
class CDV_VrimCutJobCutter;
class CDV_VrimCutJobList;
class CDV_VrimCutPathSorterDialog;
class CDV_VrimDocument;

inline constexpr const char* kVrimCutOrderControllerClass = "CDVNS_VrimCutOrderWindowController";
constexpr int64_t kVrimCutOrderDialogId = 2939;

// Controls of the layout.
constexpr int64_t kVrimCutOrderJobTag = DV_FourCC("mJob");
constexpr int64_t kVrimCutOrderSortTag = DV_FourCC("mSrt");
constexpr int64_t kVrimCutOrderKeepCompoundTag = DV_FourCC("cCmp");
constexpr int64_t kVrimCutOrderInnerFirstTag = DV_FourCC("cInp");
constexpr int64_t kVrimCutOrderRollerTag = DV_FourCC("cRmv");
constexpr int64_t kVrimCutOrderBandTag = DV_FourCC("eRmv");
constexpr int64_t kVrimCutOrderStepTag = DV_FourCC("cStp");
constexpr int64_t kVrimCutOrderPlayTag = DV_FourCC("bPly");
constexpr int64_t kVrimCutOrderStopTag = DV_FourCC("bStp");
constexpr int64_t kVrimCutOrderSpeedTag = DV_FourCC("mSpd");
constexpr int64_t kVrimCutOrderScrubTag = DV_FourCC("slPl");
constexpr int64_t kVrimCutOrderShowMovesTag = DV_FourCC("cShm");
constexpr int64_t kVrimCutOrderPreviewTag = DV_FourCC("uPrv");
constexpr int64_t kVrimCutOrderListTag = DV_FourCC("lvFl");
constexpr int64_t kVrimCutOrderReloadTag = DV_FourCC("bRel");

// Play states.
enum : int32_t
{
  kVrimCutOrderStopped = 0,
  kVrimCutOrderPlaying = 1,
  kVrimCutOrderPaused = 2,
};

// The id of the play timer.
constexpr int64_t kVrimCutOrderPlayTimer = 1;

// The entry list: reports the rows the user selects.
class CDV_VrimCutPathSorterList : public CDV_ControlTree
{
public:
  explicit CDV_VrimCutPathSorterList(CDV_VrimCutPathSorterDialog* dialog) : m_pDialog(dialog) {}
  void OnItemSelected(DV_HTREEITEM item) override;

private:
  CDV_VrimCutPathSorterDialog* m_pDialog;  // not owned
};

class CDV_VrimCutPathSorterDialog : public CDV_Dialog
{
public:
  // The document, the job list and the cutter whose origin corner and tools the order uses
  // (none owned; the job list must have a first job).
  CDV_VrimCutPathSorterDialog(CDV_VrimDocument* document, CDV_VrimCutJobList* jobs, CDV_VrimCutJobCutter* cutter);
  ~CDV_VrimCutPathSorterDialog() override;

  // ---- the toolkit's operations
  bool AttachControls() override;
  bool InitControls() override;
  void DataToControls() override;
  // The band width from its field (at least 1 inch); true.
  bool ControlsToData() override;
  bool OnInitDialog() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  int64_t OnSize(int64_t width, int64_t height) override;
  // The close button stops the play first.
  bool OnClose() override;
  void OnTimer(int64_t timerId) override;
  int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;

  // ---- the window's own operations
  // Editing ended in a field: the band field takes at least 1 inch and shows it again.
  virtual void OnEditEnd(CDV_Control* control);
  // The document's unit: 0 inches, 1 millimetres, 2 centimetres.
  virtual void SetUnits(int64_t unitIndex);
  // One tick of the play.
  void OnPlayTimer();
  void StartPlayTimer();
  void StopPlayTimer();
  // The user selected a row of the list.
  void OnRowSelected(int64_t row);
  // The mat origin of the cutter's origin corner, in design units.
  void GetOriginPoint(double& x, double& y) const;

  // ---- state
  int32_t GetPlayState() const { return m_nPlayState; }
  int32_t GetPlaySpeed() const { return m_nSpeed; }
  bool GetShowMoves() const { return m_bShowMoves != 0; }
  double GetUnitFactor() const { return m_dUnitFactor; }
  // The image the play button shows ("play.icns" or "pause.icns").
  const std::string& GetPlayImage() const { return m_sPlayImage; }
  // The play timer's interval for the current speed, in milliseconds.
  uint64_t GetPlayIntervalMs() const;
  bool IsPlayTimerRunning() const { return m_bTimerRunning; }
  const CDV_VrimCutOrderSettings& GetWorkingSettings() const { return m_Settings; }
  const std::vector<CDV_VrimCutObjectSorterEntry*>& GetFlatEntries() const { return m_vFlat; }
  // The label of each listed row, in order.
  const std::vector<std::string>& GetRowLabels() const { return m_vLabels; }
  CDV_VrimCutObjectSorter& GetSorter() { return *m_pSorter; }
  CDV_VrimCutJob* GetCurrentJob() const { return m_pCurrentJob; }
  CDV_VrimControlCutPathSorterPreview& GetPreview() { return m_Preview; }
  // The row selected in the list, or -1.
  int64_t GetSelectedRow();

  CDV_ControlDropList m_comboJobs;
  CDV_ControlDropList m_comboSort;
  CDV_ControlCheckBox m_checkKeepCompoundPaths;
  CDV_ControlCheckBox m_checkInnerPathsFirst;
  CDV_ControlCheckBox m_checkMinimizeRoller;
  CDV_ControlEditBox m_editMinimizeRoller;
  CDV_ControlCheckBox m_checkStep;
  CDV_ControlButton m_buttonPlay;
  CDV_ControlButton m_buttonStop;
  CDV_ControlDropList m_comboSpeed;
  CDV_ControlSlider m_sliderScrub;
  CDV_ControlCheckBox m_checkShowMoves;
  CDV_VrimControlCutPathSorterPreview m_Preview;
  CDV_VrimCutPathSorterList m_lvPaths;
  CDV_ControlButton m_buttonOk;
  CDV_ControlButton m_buttonCancel;

private:
  void RefreshOrder();
  void ChooseJob(int64_t index);
  void RebuildList();
  void ReadSettingsFromControls();
  void EnableBand(bool on);
  // Steps per entry: 2, or 4 with show moves.
  int64_t StepsPerEntry() const { return m_bShowMoves ? 4 : 2; }
  // The entry of a slider position and its preview state; false past the last entry.
  bool EntryAt(int64_t position, CDV_VrimCutObjectSorterEntry*& entry, int32_t& state) const;
  // Gives the entry of a slider position its state, selects its row and draws it (over a fresh
  // background with `reset`).
  void ShowStep(int64_t position, bool reset);
  void SetPlayImage(const char* name);
  void Pause();
  void Scrub();
  void ShowBandValue(double inches);
  void OnOk();
  void OnCancel();

  CDV_VrimDocument* m_pDocument;     // not owned
  CDV_VrimCutJobList* m_pJobs;       // not owned
  CDV_VrimCutJobCutter* m_pCutter;   // not owned
  CDV_VrimCutOrderSettings m_Settings;
  std::unique_ptr<CDV_VrimCutObjectSorter> m_pSorter;
  std::vector<std::unique_ptr<CDV_VrimCutJob>> m_vJobCopies;  // one place per job, made on first use
  CDV_VrimCutJob* m_pCurrentJob = nullptr;                     // one of the copies
  std::vector<CDV_VrimCutObjectSorterEntry*> m_vFlat;          // not owned
  std::vector<DV_HTREEITEM> m_vRows;                           // the list's items, by row
  std::vector<std::string> m_vLabels;
  int32_t m_nPlayState = kVrimCutOrderStopped;
  int32_t m_nSpeed = 1;
  uint8_t m_bShowMoves = 0;
  double m_dUnitFactor = 1.0;
  std::string m_sPlayImage = "play.icns";
  bool m_bTimerRunning = false;
  bool m_bFilling = false;  // the list is being filled: selections are not the user's
};

// Declares the window's controller class, served by its layout; whether it was declared.
bool DeclareCutOrderWindowController();
