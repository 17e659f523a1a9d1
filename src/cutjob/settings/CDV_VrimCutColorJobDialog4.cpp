/*
 * Shows one job of a job list and lets its tool values be edited. The class joins two bases: the
 * colour job dialog brings the window and the job list, the material controls bring the preset,
 * tool, speed and pressure fields. Both have methods of the same names, so calls to them are
 * qualified. OnInitDialog gives the controls private copies of the job's two tool records, and
 * ControlsToData copies them back, so edits reach the job only at that point.
 */
#include "cutjob/settings/internal/CDV_VrimCutColorJobDialog4.h"

#include <map>

#include "cutcommands/CDV_VrimCutJob.h"
#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "devices/core/CDV_VrimDevice.h"
#include "document/CDV_VrimPen.h"

namespace {

// Job flags under which the window leaves the job's tools as they are.
constexpr uint64_t kColourJobSharedToolFlags = 0x2 | 0x4 | 0x8;

CDV_VrimCutter* ColourJobCutter(CDV_VrimDevice* device)
{
  // Without a device the material controls are built with a null cutter.
  return device != nullptr ? device->m_pCutter : nullptr;
}

}  // namespace

CDV_VrimCutColorJobDialog4::CDV_VrimCutColorJobDialog4(CDV_VrimDocument* document, CDV_VrimDevice* device,
                                                       CDV_VrimCutJobList* jobs, int64_t jobIndex,
                                                       CDV_VrimCutterSettings* settings)
    : CDV_VrimCutColorJobDialog(document, device, jobs, jobIndex, settings),
      CDV_VrimCutSettingsMaterialControls4(this, document, ColourJobCutter(device))
{
  SetRangesFromCutter();
}

CDV_VrimCutColorJobDialog4::~CDV_VrimCutColorJobDialog4() = default;

CDV_VrimCutJob* CDV_VrimCutColorJobDialog4::GetShownJob() const
{
  // The job is looked up by index at each call instead of being held, so callers must be ready for
  // null.
  return m_pJobs ? m_pJobs->GetJob(m_nJobIndex) : nullptr;
}

bool CDV_VrimCutColorJobDialog4::OnInitDialog()
{
  CDV_VrimCutJob* job = GetShownJob();
  SetJobEntry(job);
  const uint64_t flags = job ? job->m_nFlags : 0;
  // The two groups are decided separately. Flags of 0 show the values and hide the tool; 0x14
  // hides the values and shows the tool.
  m_bShowValueGroup = (flags & 0x10) == 0;
  m_bShowToolGroup = (flags & (0x4 | 0x2 | 0x8)) != 0;
  // The job's tools are edited on copies; the values go back when the job is cut.
  if (job)
  {
    for (int64_t index : {0, 1})
    {
      CDV_VrimCutterSettingsToolData& source = job->GetToolData(index);
      // The copy takes over the owner, index and kind of its source, then its values. It is set
      // before the controls are attached and filled below.
      auto* copy = new CDV_VrimCutterSettingsToolData(source.GetOwner(), index, source.GetKind());
      copy->CopyFrom(source);
      SetPrivateTool(index, copy);
    }
  }
  CDV_VrimCutSettingsMaterialControls4::AttachControls();
  CDV_VrimCutSettingsMaterialControls4::InitControls();
  // The tool of a job is fixed by the job.
  m_comboTool.Enable(false);
  // Visibility is applied after the InitControls of the material controls, so the job's flags
  // override what that call has shown.
  ShowValueGroup(m_bShowValueGroup);
  ShowToolGroup(m_bShowToolGroup);
  // Unqualified, these are the methods of this class, which work on the dialog's side of the
  // window.
  AttachControls();
  InitControls();
  DataToControls();
  return true;
}

bool CDV_VrimCutColorJobDialog4::AttachControls()
{
  CDV_VrimCutColorJobDialog::AttachControls();
  AttachControl(kVrimColourJobColourLabelTag, &m_staticCutColor);
  AttachControl(kVrimColourJobPenSwatchTag, &m_controlPenColor);
  AttachControl(kVrimColourJobPenLabelTag, &m_staticPenColor);
  AttachControl(kVrimColourJobPenNameTag, &m_staticPenColorName);
  return true;
}

bool CDV_VrimCutColorJobDialog4::InitControls()
{
  return CDV_VrimCutColorJobDialog::InitControls();
}

void CDV_VrimCutColorJobDialog4::ShowValueGroup(bool show)
{
  // Shown, the values keep what the cutter's capabilities made of them.
  if (show)
    return;
  // This method only ever hides. The tool group below is switched both ways.
  m_Speed.ShowGroup(false, false);
  m_Pressure.ShowGroup(false, false);
  m_comboPreset.Show(false);
}

void CDV_VrimCutColorJobDialog4::ShowToolGroup(bool show)
{
  m_staticTool.Show(show);
  m_comboTool.Show(show);
}

void CDV_VrimCutColorJobDialog4::DataToControls()
{
  CDV_VrimCutColorJobDialog::DataToControls();
  CDV_VrimCutJob* job = GetShownJob();
  m_nPresetCount = 0;
  // The count stays 0 unless the job is a material job and the list has a cutter to count with.
  if (job != nullptr && job->IsMaterialJob() && m_pJobs != nullptr && m_pJobs->m_pCutter != nullptr)
  {
    std::map<const CDV_VrimCutMaterialPreset*, int64_t> counts;
    job->CountMaterialPresets(counts, m_pJobs->m_pCutter);
    // The map is keyed by preset, so its size is the number of different presets, not the sum of
    // their counts.
    m_nPresetCount = static_cast<int64_t>(counts.size());
  }
  const bool colour = job != nullptr && job->IsColorJob();
  m_staticCutColor.Show(colour);
  m_controlColor.Show(colour);
  if (colour)
    m_controlColor.SetBitmap(job->m_Color);

  const CDV_VrimPen* pen = job ? job->m_pPen : nullptr;
  // Cleared first so that a job without a pen does not keep an earlier name.
  m_strPenName.clear();
  if (pen != nullptr)
  {
    m_controlPenColor.SetBitmap(pen->m_clrPen);
    // A std::string must not be assigned a null pointer, so a missing name becomes an empty one.
    m_strPenName = pen->m_strName.GetBuffer() ? pen->m_strName.GetBuffer() : "";
    const char* set = pen->m_strSetName.GetBuffer();
    // A pen "Blue" of the set "Basic" reads "Blue / Basic"; without a set name the separator is
    // left out too.
    if (set != nullptr && set[0] != '\0')
      m_strPenName += std::string(" / ") + set;
    m_staticPenColorName.SetNativeText(m_strPenName.c_str(), true);
    m_buttonCut.SetTextFromStringId(kVrimStringToolChangeJob);
  }
  m_controlPenColor.Show(pen != nullptr);
  m_staticPenColor.Show(pen != nullptr);
  m_staticPenColorName.Show(pen != nullptr);
  // The values of the job's tool, or nothing chosen without a job.
  CDV_VrimCutSettingsMaterialControls4::DataToControls();
  // This has to follow the fill above, which could otherwise select a preset again.
  if (job == nullptr)
    m_comboPreset.SetCurSel(-1);
}

bool CDV_VrimCutColorJobDialog4::ControlsToData()
{
  CDV_VrimCutJob* job = GetShownJob();
  // There is nothing to write back in these cases, and that counts as success. Flag 0x4 keeps the
  // job's tools untouched, while 0x10 alone does not.
  if (job == nullptr || (job->m_nFlags & kColourJobSharedToolFlags) != 0)
    return true;
  // The fields are read into the edited records first; copying before this would miss the latest
  // entries.
  CDV_VrimCutSettingsMaterialControls4::ControlsToData();
  for (int64_t index : {0, 1})
  {
    CDV_VrimCutterSettingsToolData* edited = GetToolRecord(index);
    CDV_VrimCutterSettingsToolData& target = job->GetToolData(index);
    // The copy is skipped when the controls already work on the job's own record.
    if (edited != nullptr && edited != &target)
      target.CopyFrom(*edited);
  }
  return true;
}

int64_t CDV_VrimCutColorJobDialog4::OnCommand(int64_t id, int64_t* result)
{
  // The material controls get the command first, and the dialog sees only what they did not
  // handle.
  if (CDV_VrimCutSettingsMaterialControls4::OnCommand(id))
    return 1;
  return CDV_VrimCutColorJobDialog::OnCommand(id, result);
}

void CDV_VrimCutColorJobDialog4::EndWithCode(int64_t code)
{
  CDV_VrimCutColorJobDialog::EndWithCode(code);
}

int64_t CDV_VrimCutColorJobDialog4::OnStepper(int64_t id, int64_t step)
{
  return CDV_VrimCutSettingsMaterialControls4::OnStepperAction(id, step) ? 1 : 0;
}

int64_t CDV_VrimCutColorJobDialog4::OnEndEditing(CDVNS_Control_Impl*, CDVNS_Control_Impl* edited)
{
  return CDV_VrimCutSettingsMaterialControls4::OnEditEnd(edited) ? 1 : 0;
}

CDV_VrimCutColorJobDialog4* CreateColourJobDialog4(CDV_VrimDocument* document, CDV_VrimDevice* device,
                                                   CDV_VrimCutJobList* jobs, int64_t jobIndex,
                                                   CDV_VrimCutterSettings* settings)
{
  return new CDV_VrimCutColorJobDialog4(document, device, jobs, jobIndex, settings);
}

void RegisterColourJobWindow()
{
  RegisterCutWindow(CDV_VrimCutDialogKind::ColourJob,
                    {[](const CDV_VrimCutDialogRequest& request) -> CDV_Dialog* {
                       // The settings come from the request's cutter and may be null, while the
                       // material controls take their cutter from the device.
                       return CreateColourJobDialog4(
                           request.m_pDocument, request.m_pDevice, request.m_pJobList, request.m_nJobIndex,
                           request.m_pCutter != nullptr ? request.m_pCutter->GetCurrentSettings() : nullptr);
                     },
                     kVrimColourJobWindowClass, kVrimColourJobDialogId});
}
