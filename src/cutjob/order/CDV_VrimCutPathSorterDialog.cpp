/*
 * Runs the window from its controls to the sorter and on to the list and the preview. A changed
 * setting goes through RefreshOrder, which reads the controls, sorts the current job's entries and
 * has RebuildList refill m_vFlat, m_vRows and m_vLabels. These three vectors run in parallel: one
 * index names the entry, its tree item and its label. The scrub slider is the clock of the play:
 * its position divided by StepsPerEntry() gives the row, and EntryAt turns the remainder into a
 * preview state. A timer tick and a drag both end in ShowStep, while m_bFilling keeps selections
 * made by code from acting like clicks.
 */
#include "cutjob/order/CDV_VrimCutPathSorterDialog.h"

#include <algorithm>
#include <cstdio>

#include "settings/CDV_VrimApplicationSettings.h"
#include "cutcommands/CDV_VrimCutJob.h"
#include "cutcommands/CDV_VrimCutJobCutter.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPathList.h"
#include "geometry/CDV_VrimSubpath.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace
{
// The longest row label, in bytes.
constexpr size_t kMaxLabelBytes = 127;

// The display name of the object whose path list holds the subpath; empty when there is none.
std::string OwnerName(const CDV_VrimSubpath* subpath)
{
  if (subpath == nullptr)
    return std::string();
  // dynamic_cast gives null both for a null m_pOwnerList and for a list of another type, so the
  // test on the next line covers both cases.
  const auto* list = dynamic_cast<const CDV_VrimPathList*>(subpath->m_pOwnerList);
  const CDV_VrimObject* owner = list != nullptr ? list->GetOwner() : nullptr;
  if (owner == nullptr || owner->m_strName.GetBuffer() == nullptr)
    return std::string();
  return owner->m_strName.GetBuffer();
}

// The format is picked from fixed literals and the name goes in as an argument, so a percent sign
// in an object's name prints as it is. Number 3, name Star and a score entry give "3 Star
// (score)". snprintf cuts the text at 127 bytes, so a very long name loses its suffix first.
std::string RowLabel(int64_t number, const CDV_VrimCutObjectSorterEntry& entry)
{
  const char* format = "%d %s";
  switch (entry.m_nAction) {
    case kVrimEntryScore:
      format = "%d %s (score)";
      break;
    case kVrimEntryFlexCut: format = "%d %s (flexcut summa)"; break;
    case kVrimEntryFlexCutGcc: format = "%d %s (flexcut vzk)"; break;
    case kVrimEntryCreasing:
      format = "%d %s (crease)";
      break;
    default:
      break;
  }
  char label[kMaxLabelBytes + 1];
  std::snprintf(label, sizeof label, format, static_cast<int>(number), OwnerName(entry.m_pSubpath).c_str());
  return label;
}

// Keeps a flag set while it lives.
struct FlagScope
{
  // Remembers the earlier value instead of assuming false, so a scope opened inside another one
  // does not clear the flag too early.
  explicit FlagScope(bool& flag) : m_flag(flag), m_old(flag) { m_flag = true; }
  ~FlagScope() { m_flag = m_old; }
  bool& m_flag;
  bool m_old;
};
}  // namespace

// Finds the row through the entry pointer that RebuildList stored as the item's parameter. Its
// index in the flat list is the row number that OnRowSelected expects; an item whose parameter
// matches no entry is ignored.
void CDV_VrimCutPathSorterList::OnItemSelected(DV_HTREEITEM item)
{
  if (m_pDialog == nullptr || item == nullptr)
    return;
  DV_TVITEM record;
  record.hItem = item;
  record.mask = kDV_TVIF_PARAM;
  if (!GetItem(record))
    return;
  const auto& entries = m_pDialog->GetFlatEntries();
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i] == record.lParam) {
      m_pDialog->OnRowSelected(static_cast<int64_t>(i));
      return;
    }
}

CDV_VrimCutPathSorterDialog::CDV_VrimCutPathSorterDialog(CDV_VrimDocument* document, CDV_VrimCutJobList* jobs,
                                                         CDV_VrimCutJobCutter* cutter)
    : m_Preview(this),
      m_lvPaths(this),
      m_pDocument(document),
      m_pJobs(jobs),
      m_pCutter(cutter),
      m_Settings(GetDefaultCutOrderSettings()),
      m_pSorter(std::make_unique<CDV_VrimCutObjectSorter>(document, cutter))
{
}

// Members are destroyed in reverse order of declaration, so m_pSorter and m_vJobCopies go before
// m_lvPaths and m_Preview, which still refer to their entries and objects. Releasing the native
// views by hand here closes that gap.
CDV_VrimCutPathSorterDialog::~CDV_VrimCutPathSorterDialog()
{
  if (m_bTimerRunning)
    StopPlayTimer();
  // The list and the preview let their views go before the sorter and the job copies go.
  m_lvPaths.ReleaseNative();
  m_Preview.ReleaseNative();
}

bool CDV_VrimCutPathSorterDialog::AttachControls()
{
  AttachControl(kVrimCutOrderJobTag, &m_comboJobs);
  AttachControl(kVrimCutOrderSortTag, &m_comboSort);
  AttachControl(kVrimCutOrderKeepCompoundTag, &m_checkKeepCompoundPaths);
  AttachControl(kVrimCutOrderInnerFirstTag, &m_checkInnerPathsFirst);
  AttachControl(kVrimCutOrderRollerTag, &m_checkMinimizeRoller);
  AttachControl(kVrimCutOrderBandTag, &m_editMinimizeRoller);
  AttachControl(kVrimCutOrderStepTag, &m_checkStep);
  AttachControl(kVrimCutOrderPlayTag, &m_buttonPlay);
  AttachControl(kVrimCutOrderStopTag, &m_buttonStop);
  AttachControl(kVrimCutOrderSpeedTag, &m_comboSpeed);
  AttachControl(kVrimCutOrderScrubTag, &m_sliderScrub);
  AttachControl(kVrimCutOrderShowMovesTag, &m_checkShowMoves);
  AttachControl(kVrimCutOrderPreviewTag, &m_Preview);
  AttachControl(kVrimCutOrderListTag, &m_lvPaths);
  AttachControl(kDV_EndOK, &m_buttonOk);
  AttachControl(kDV_EndCancel, &m_buttonCancel);
  return true;
}

// The order of the strings is part of the data. The index in the sort list is stored directly as
// m_nOrderType, and the index in the speed list as m_nSpeed, so a new or moved string needs the
// matching change in the enum or in GetPlayIntervalMs.
bool CDV_VrimCutPathSorterDialog::InitControls()
{
  m_editMinimizeRoller.SetDisplayOption(6);
  m_editMinimizeRoller.AttachSpinArrows(0.001, 100.0, 1.0);
  m_comboSort.ResetContent();
  for (const char* text : {"Start closest to origin", "Start farthest from origin", "Layer order (Back to Front)",
                           "Layer order (Front to Back)"})
    m_comboSort.AddString(text);
  m_comboSpeed.ResetContent();
  for (const char* text : {"Slow", "Normal", "Fast"})
    m_comboSpeed.AddString(text);
  SetPlayImage("play.icns");
  return true;
}

// The order matters: the controls must be attached before they are filled, and the drop lists need
// their strings before DataToControls selects an index in them.
bool CDV_VrimCutPathSorterDialog::OnInitDialog()
{
  AttachControls();
  InitControls();
  DataToControls();
  return true;
}

void CDV_VrimCutPathSorterDialog::DataToControls()
{
  if (m_pDocument != nullptr)
    m_Settings = m_pDocument->m_cutOrderSettings;
  m_comboJobs.ResetContent();
  const int64_t jobs = m_pJobs != nullptr ? m_pJobs->GetJobCount() : 0;
  for (int64_t i = 0; i < jobs; ++i) {
    const CDV_VrimCutJob* job = m_pJobs->GetJob(i);
    const char* name = job != nullptr && job->m_strName.GetBuffer() != nullptr ? job->m_strName.GetBuffer() : "";
    char line[512];
    // Jobs are numbered from 1, so the first one, named Sign, reads "1.Sign". A job that is null
    // or has no name still gets its line, which keeps the list index equal to the job index.
    std::snprintf(line, sizeof line, "%i.%s", static_cast<int>(i + 1), name);
    m_comboJobs.AddString(line);
  }
  m_vJobCopies.clear();
  // Makes one empty place per job. Just the first job is cloned here; ChooseJob fills the other
  // places when they are first picked.
  m_vJobCopies.resize(static_cast<size_t>(jobs));
  m_pCurrentJob = nullptr;
  if (jobs > 0 && m_pJobs->GetJob(0) != nullptr) {
    m_vJobCopies[0].reset(m_pJobs->GetJob(0)->Clone());
    m_pCurrentJob = m_vJobCopies[0].get();
  }
  m_comboJobs.SetCurSel(0);
  std::vector<CDV_VrimObject*> objects;
  if (m_pCurrentJob != nullptr)
    m_pCurrentJob->CollectObjects(objects, 0);
  m_pSorter->AddObjects(objects, true);
  m_pSorter->Sort(m_pDocument != nullptr ? m_pDocument->m_cutOrderSettings : m_Settings);
  // The unit factor must be set before ShowBandValue multiplies by it: a band of 2 inches shows as
  // 50.8 in a millimetre document.
  SetUnits(m_pDocument != nullptr ? m_pDocument->m_nMatUnits : 0);
  m_Preview.SetSorter(m_pSorter.get());
  m_comboSort.SetCurSel(m_Settings.m_nOrderType);
  m_checkKeepCompoundPaths.SetCheck(m_Settings.m_bKeepCompoundPaths != 0);
  m_checkInnerPathsFirst.SetCheck(m_Settings.m_bInnerFirst != 0);
  m_checkMinimizeRoller.SetCheck(m_Settings.m_bMinimizeRoller != 0);
  ShowBandValue(m_Settings.m_dBandWidth);
  EnableBand(m_Settings.m_bMinimizeRoller != 0);
  m_checkStep.SetCheck(m_Settings.m_bStep != 0);
  m_comboSpeed.SetCurSel(m_nSpeed);
  RebuildList();
}

// Reads just the band width, because RefreshOrder has already taken over the other settings when
// they changed. The field holds document units and the setting holds inches: 12.7 mm is 0.5 inch
// and is raised to 1. A field that gives no number keeps the earlier width, with the same minimum.
bool CDV_VrimCutPathSorterDialog::ControlsToData()
{
  double value = 0.0;
  if (m_editMinimizeRoller.GetDouble(value))
    m_Settings.m_dBandWidth = std::max(1.0, value / m_dUnitFactor);
  else
    m_Settings.m_dBandWidth = std::max(1.0, m_Settings.m_dBandWidth);
  return true;
}

// m_dUnitFactor is the number of document units in an inch, and the limits of the field are given
// in document units: 5000 mm and 500 cm are the same width. An unknown index leaves both factor
// and limits as they were.
void CDV_VrimCutPathSorterDialog::SetUnits(int64_t unitIndex)
{
  switch (unitIndex) {
    case 0:
      m_dUnitFactor = 1.0;
      m_editMinimizeRoller.SetRange(0.001, 1000.0, 1.0);
      break;
    case 1:
      m_dUnitFactor = 25.4;
      m_editMinimizeRoller.SetRange(0.001, 5000.0, 1.0);
      break;
    case 2:
      m_dUnitFactor = 2.54;
      m_editMinimizeRoller.SetRange(0.001, 500.0, 1.0);
      break;
    default:
      break;  // the field's unit stays inches
  }
}

void CDV_VrimCutPathSorterDialog::ShowBandValue(double inches)
{
  m_editMinimizeRoller.SetDouble(0, 3, false, inches * m_dUnitFactor);
}

void CDV_VrimCutPathSorterDialog::EnableBand(bool on)
{
  m_editMinimizeRoller.Enable(on);
  m_checkStep.Enable(on);
}

// A sort index outside the enum, such as -1 for no selection, keeps the earlier order type. The
// band width is taken without the 1-inch minimum, which OnEditEnd and ControlsToData apply.
void CDV_VrimCutPathSorterDialog::ReadSettingsFromControls()
{
  const int64_t type = m_comboSort.GetCurSel();
  if (type >= kVrimCutOrderClosestToOrigin && type <= kVrimCutOrderFrontToBack)
    m_Settings.m_nOrderType = static_cast<int32_t>(type);
  m_Settings.m_bKeepCompoundPaths = m_checkKeepCompoundPaths.GetCheck() ? 1 : 0;
  m_Settings.m_bInnerFirst = m_checkInnerPathsFirst.GetCheck() ? 1 : 0;
  m_Settings.m_bMinimizeRoller = m_checkMinimizeRoller.GetCheck() ? 1 : 0;
  m_Settings.m_bStep = m_checkStep.GetCheck() ? 1 : 0;
  double value = 0.0;
  if (m_editMinimizeRoller.GetDouble(value))
    m_Settings.m_dBandWidth = value / m_dUnitFactor;
}

// The list is rebuilt after the sort because its rows follow the order of the sorter's entries.
// The play state is left alone, so a running play goes on from the start of the new order.
void CDV_VrimCutPathSorterDialog::RefreshOrder()
{
  ReadSettingsFromControls();
  m_pSorter->Sort(m_Settings);
  RebuildList();
  m_Preview.ShowBackground();
}

// Clones a job the first time it is chosen and keeps the clone, so going back to a job reuses the
// same objects. Picking the current job again does nothing. The sort uses m_Settings, not the
// document's settings, so choices not yet confirmed with OK carry over from job to job.
void CDV_VrimCutPathSorterDialog::ChooseJob(int64_t index)
{
  if (index < 0 || index >= static_cast<int64_t>(m_vJobCopies.size()) || m_pJobs == nullptr)
    return;
  std::unique_ptr<CDV_VrimCutJob>& copy = m_vJobCopies[static_cast<size_t>(index)];
  if (!copy) {
    const CDV_VrimCutJob* job = m_pJobs->GetJob(index);
    if (job == nullptr)
      return;
    copy.reset(job->Clone());
  }
  if (copy.get() == m_pCurrentJob)
    return;
  m_pCurrentJob = copy.get();
  std::vector<CDV_VrimObject*> objects;
  m_pCurrentJob->CollectObjects(objects, 0);
  m_pSorter->AddObjects(objects, true);
  m_pSorter->Sort(m_Settings);
  RebuildList();
  m_Preview.SetSorter(m_pSorter.get());
}

// Flattens the sorter's tree into rows, nested entries before the entry that holds them. If A
// holds B and C, and B holds D, the rows are D, B, C, A, numbered 1 to 4. An entry of kind 1 gets
// no row of its own, but those nested in it do; with A of kind 1 the rows end at C.
void CDV_VrimCutPathSorterDialog::RebuildList()
{
  FlagScope filling(m_bFilling);
  m_vFlat.clear();
  m_vRows.clear();
  m_vLabels.clear();
  m_lvPaths.DeleteAllItems();
  int64_t number = 1;
  // A lambda cannot name itself, so it receives itself as its first argument in order to recurse.
  auto add = [&](auto& self, CDV_VrimCutObjectSorterEntry* entry) -> void {
    for (CDV_VrimCutObjectSorterEntry* nested : entry->m_Nested.m_vEntries)
      self(self, nested);
    if (entry->GetEntryKind() == 1)
      return;
    std::string label = RowLabel(number, *entry);
    m_vRows.push_back(m_lvPaths.InsertItemSimple(label.c_str(), nullptr, entry, 0, 0));
    m_vLabels.push_back(std::move(label));
    // Chains the entry to the row listed just before it, even when that row came from another of
    // the sorter's lists; the first row gets null.
    entry->m_pPrevious = m_vFlat.empty() ? nullptr : m_vFlat.back();
    m_vFlat.push_back(entry);
    ++number;
  };
  for (int list : {CDV_VrimCutObjectSorter::kDraw, CDV_VrimCutObjectSorter::kScore, CDV_VrimCutObjectSorter::kCrease,
                   CDV_VrimCutObjectSorter::kMain, CDV_VrimCutObjectSorter::kFlexCut})
    for (CDV_VrimCutObjectSorterEntry* entry : m_pSorter->GetList(list).m_vEntries)
      add(add, entry);
  m_lvPaths.Refresh();
  // The flag must be read before the range is set, since StepsPerEntry() depends on it. Five
  // entries give 0 to 10, or 0 to 20 with moves. The last position is one past the final step, and
  // EntryAt reports no entry there.
  m_bShowMoves = m_checkShowMoves.GetCheck() ? 1 : 0;
  m_sliderScrub.SetRange(0, static_cast<int64_t>(m_vFlat.size()) * StepsPerEntry(), false);
  m_sliderScrub.SetPos(0, true);
}

// ---------------------------------------------------------------------------------------------
// Playing
// ---------------------------------------------------------------------------------------------

void CDV_VrimCutPathSorterDialog::SetPlayImage(const char* name)
{
  m_sPlayImage = name;
  m_buttonPlay.SetImageName(name);
}

uint64_t CDV_VrimCutPathSorterDialog::GetPlayIntervalMs() const
{
  switch (m_nSpeed) {
    case 1:
      return 500;
    case 2:
      return 300;
    default:
      return 1000;
  }
}

// Also called while the timer runs, to give it the interval of a newly chosen speed.
void CDV_VrimCutPathSorterDialog::StartPlayTimer()
{
  SetTimerIntervalMs(kVrimCutOrderPlayTimer, GetPlayIntervalMs());
  StartTimer(kVrimCutOrderPlayTimer);
  m_bTimerRunning = true;
}

void CDV_VrimCutPathSorterDialog::StopPlayTimer()
{
  KillTimer(kVrimCutOrderPlayTimer);
  m_bTimerRunning = false;
}

void CDV_VrimCutPathSorterDialog::OnTimer(int64_t timerId)
{
  if (timerId == kVrimCutOrderPlayTimer)
    OnPlayTimer();
}

// Position 5 without moves is row 2, phase 1, state 4; with moves it is row 1, phase 1, state 2.
// Taking the remainder by 4 serves both modes, because with two steps per entry the phases 0 and 2
// are both first steps. The test for a negative position is needed because -1 / 2 is 0 in C++ and
// would pass as row 0.
bool CDV_VrimCutPathSorterDialog::EntryAt(int64_t position, CDV_VrimCutObjectSorterEntry*& entry,
                                           int32_t& state) const
{
  const int64_t index = position / StepsPerEntry();
  if (position < 0 || index >= static_cast<int64_t>(m_vFlat.size()))
    return false;
  entry = m_vFlat[static_cast<size_t>(index)];
  const int64_t phase = position % 4;
  if (m_bShowMoves)
    state = static_cast<int32_t>(phase + 1);
  else
    state = (phase == 0 || phase == 2) ? 3 : 4;
  return true;
}

void CDV_VrimCutPathSorterDialog::OnPlayTimer()
{
  if (m_nPlayState != kVrimCutOrderPlaying)
    return;
  m_sliderScrub.SetPos(m_sliderScrub.GetPos() + 1, true);
  ShowStep(m_sliderScrub.GetPos(), false);
}

// The state is set first because the preview draws the entry by it. The selection is made under
// m_bFilling; otherwise it would come back through OnRowSelected, pause the play and move the
// slider to the first step of the row.
void CDV_VrimCutPathSorterDialog::ShowStep(int64_t position, bool reset)
{
  CDV_VrimCutObjectSorterEntry* entry = nullptr;
  int32_t state = 0;
  if (!EntryAt(position, entry, state))
    return;
  entry->m_nPreviewState = state;
  {
    FlagScope filling(m_bFilling);
    m_lvPaths.SelectItem(m_vRows[static_cast<size_t>(position / StepsPerEntry())]);
  }
  m_Preview.ShowEntry(entry, reset);
}

// The timer keeps running during a pause and OnPlayTimer drops its ticks, so resuming takes no
// more than a change of state.
void CDV_VrimCutPathSorterDialog::Pause()
{
  if (m_nPlayState != kVrimCutOrderPlaying)
    return;
  m_nPlayState = kVrimCutOrderPaused;
  SetPlayImage("play.icns");
}

void CDV_VrimCutPathSorterDialog::Scrub()
{
  Pause();
  // A drag can go backwards, so the picture restarts from the background; without that, entries
  // drawn at later positions would stay visible.
  ShowStep(m_sliderScrub.GetPos(), true);
}

// Jumps to the first step of the row: row 3 is position 6, or 12 with moves. The preview state 0
// set here lies outside the 1 to 4 that EntryAt gives during play.
void CDV_VrimCutPathSorterDialog::OnRowSelected(int64_t row)
{
  if (m_bFilling || row < 0 || row >= static_cast<int64_t>(m_vFlat.size()))
    return;
  Pause();
  m_sliderScrub.SetPos(row * StepsPerEntry(), true);
  CDV_VrimCutObjectSorterEntry* entry = m_vFlat[static_cast<size_t>(row)];
  entry->m_nPreviewState = 0;
  m_Preview.ShowEntry(entry, true);
}

int64_t CDV_VrimCutPathSorterDialog::GetSelectedRow()
{
  const DV_HTREEITEM item = m_lvPaths.GetSelectedItem();
  for (size_t i = 0; i < m_vRows.size(); ++i)
    if (m_vRows[i] == item && item != nullptr)
      return static_cast<int64_t>(i);
  return -1;
}

// The corner numbers mean different places in the two orientations. On a horizontal mat 0 is (0,
// H), 1 is (0, 0), 2 is (W, H) and 3 is (W, 0); otherwise 0 is (0, 0), 1 is (w, 0), 2 is (0, h)
// and 3 is (w, h). Without a document or a cutter the result is (0, 0).
void CDV_VrimCutPathSorterDialog::GetOriginPoint(double& x, double& y) const
{
  x = y = 0.0;
  if (m_pDocument == nullptr || m_pCutter == nullptr)
    return;
  const int corner = m_pCutter->GetOriginCorner();
  double W = 0.0, H = 0.0, w = 0.0, h = 0.0;
  m_pDocument->GetMatSize(&W, &H);
  m_pDocument->GetOrientedMatSize(&w, &h);
  if (m_pDocument->m_nOrientation == kVrimOrientationHorizontal) {
    x = (corner == 2 || corner == 3) ? W : 0.0;
    y = (corner == 0 || corner == 2) ? H : 0.0;
  } else {
    x = (corner == 1 || corner == 3) ? w : 0.0;
    y = (corner == 2 || corner == 3) ? h : 0.0;
  }
  x *= g_dUnitsPerInch;
  y *= g_dUnitsPerInch;
}

// ---------------------------------------------------------------------------------------------
// Commands
// ---------------------------------------------------------------------------------------------

int64_t CDV_VrimCutPathSorterDialog::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  switch (id) {
    case kVrimCutOrderJobTag:
      ChooseJob(m_comboJobs.GetCurSel());
      return 1;
    case kVrimCutOrderRollerTag:
      EnableBand(m_checkMinimizeRoller.GetCheck() != 0);
      RefreshOrder();
      return 1;
    case kVrimCutOrderSortTag:
    case kVrimCutOrderKeepCompoundTag:
    case kVrimCutOrderInnerFirstTag:
    case kVrimCutOrderStepTag:
    case kVrimCutOrderReloadTag:
      RefreshOrder();
      return 1;
    case kVrimCutOrderPlayTag:
      if (m_nPlayState == kVrimCutOrderStopped) {
        m_sliderScrub.SetPos(0, true);
        m_nPlayState = kVrimCutOrderPlaying;
        StartPlayTimer();
        SetPlayImage("pause.icns");
      } else if (m_nPlayState == kVrimCutOrderPlaying) {
        Pause();
      } else {
        // Resuming from a pause keeps the slider where it is and needs no StartPlayTimer, since
        // Pause left the timer running.
        m_nPlayState = kVrimCutOrderPlaying;
        SetPlayImage("pause.icns");
      }
      return 1;
    case kVrimCutOrderStopTag:
      StopPlayTimer();
      m_nPlayState = kVrimCutOrderStopped;
      SetPlayImage("play.icns");
      m_sliderScrub.SetPos(0, true);
      {
        FlagScope filling(m_bFilling);
        m_lvPaths.SelectItem(nullptr);
      }
      m_Preview.ShowBackground();
      return 1;
    case kVrimCutOrderSpeedTag: {
      const int64_t speed = m_comboSpeed.GetCurSel();
      m_nSpeed = static_cast<int32_t>(speed >= 0 ? speed : 0);
      // A running play takes the new speed at once.
      if (m_bTimerRunning)
        StartPlayTimer();
      return 1;
    }
    case kVrimCutOrderScrubTag:
      Scrub();
      return 1;
    case kVrimCutOrderShowMovesTag:
      m_bShowMoves = m_checkShowMoves.GetCheck() ? 1 : 0;
      // The same position means another entry once the step count changes: 6 is row 3 with two
      // steps but row 1 with four. So the range is renewed and the slider goes back to 0 before
      // Scrub shows it.
      m_sliderScrub.SetRange(0, static_cast<int64_t>(m_vFlat.size()) * StepsPerEntry(), false);
      m_sliderScrub.SetPos(0, true);
      Scrub();
      return 1;
    case kDV_EndOK:
      OnOk();
      return 1;
    case kDV_EndCancel:
      OnCancel();
      return 1;
    default:
      return 0;
  }
}

// ControlsToData runs first so that the band width stored in all three places has its 1-inch
// minimum. The document, the defaults in memory and the application settings get the same values,
// with the width in inches whatever the document's unit.
void CDV_VrimCutPathSorterDialog::OnOk()
{
  if (!ControlsToData())
    return;
  StopPlayTimer();
  if (m_pDocument != nullptr)
    m_pDocument->m_cutOrderSettings = m_Settings;
  CDV_VrimCutOrderSettings& defaults = GetDefaultCutOrderSettings();
  defaults.m_nOrderType = m_Settings.m_nOrderType;
  defaults.m_dBandWidth = m_Settings.m_dBandWidth;
  defaults.m_bKeepCompoundPaths = m_Settings.m_bKeepCompoundPaths;
  defaults.m_bInnerFirst = m_Settings.m_bInnerFirst;
  defaults.m_bMinimizeRoller = m_Settings.m_bMinimizeRoller;
  defaults.m_bStep = m_Settings.m_bStep;
  CDV_VrimApplicationSettings& settings = ApplicationSettings();
  settings.SetCode(kVrimCutSortKeyOrder, m_Settings.m_nOrderType);
  settings.SetDouble(kVrimCutSortKeyBandInches, m_Settings.m_dBandWidth);
  settings.SetBool(kVrimCutSortKeyKeepCompound, m_Settings.m_bKeepCompoundPaths != 0);
  settings.SetBool(kVrimCutSortKeyInnerFirst, m_Settings.m_bInnerFirst != 0);
  settings.SetBool(kVrimCutSortKeyMinimizeRoller, m_Settings.m_bMinimizeRoller != 0);
  settings.SetBool(kVrimCutSortKeyStep, m_Settings.m_bStep != 0);
  EndDialog(kDV_EndOK);
}

void CDV_VrimCutPathSorterDialog::OnCancel()
{
  StopPlayTimer();
  EndDialog(kDV_EndCancel);
}

bool CDV_VrimCutPathSorterDialog::OnClose()
{
  StopPlayTimer();
  return CDV_Dialog::OnClose();
}

int64_t CDV_VrimCutPathSorterDialog::OnSize(int64_t width, int64_t height)
{
  (void)width;
  (void)height;
  m_Preview.Redraw();
  return 0;
}

int64_t CDV_VrimCutPathSorterDialog::OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited)
{
  // The null test keeps an absent control from matching a band field that has no native peer.
  if (edited != nullptr && edited == m_editMinimizeRoller.GetNativePeer())
    OnEditEnd(&m_editMinimizeRoller);
  return CDV_Dialog::OnEndEditing(focused, edited);
}

// The corrected value must be shown before RefreshOrder, which reads the field again. Typing 10 in
// a millimetre document gives 0.39 inch, is raised to 1 and shown as 25.4, and is then read back
// as 1 inch. An unchanged width skips the sort, which would also send the slider back to 0.
void CDV_VrimCutPathSorterDialog::OnEditEnd(CDV_Control* control)
{
  if (control != &m_editMinimizeRoller)
    return;
  double value = 0.0;
  if (!m_editMinimizeRoller.GetDouble(value))
    value = m_Settings.m_dBandWidth * m_dUnitFactor;
  const double inches = std::max(1.0, value / m_dUnitFactor);
  ShowBandValue(inches);
  if (inches != m_Settings.m_dBandWidth)
    RefreshOrder();
}

bool DeclareCutOrderWindowController()
{
  return DeclareNativeControllerClass(kVrimCutOrderControllerClass, CDV_ControllerKind::Window);
}
