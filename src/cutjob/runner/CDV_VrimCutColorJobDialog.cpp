#include "cutjob/runner/CDV_VrimCutColorJobDialog.h"

#include <utility>

#include "cutcommands/CDV_VrimCutJob.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "foundation/CDV_String.h"

std::string FormatJobNumber(const char* format, int64_t job, int64_t entries)
{
  // The format's numeric conversions ("%lld", "%ld", "%d") take the two numbers in turn; any
  // other text is kept as it stands.
  std::string out;
  const std::string text = format ? format : "";
  const int64_t values[2] = {job, entries};
  int used = 0;
  for (size_t i = 0; i < text.size(); ++i)
  {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '%')
    {
      out += '%';
      ++i;
      continue;
    }
    if (text[i] == '%' && used < 2)
    {
      size_t j = i + 1;
      while (j < text.size() && text[j] == 'l')
        ++j;
      if (j < text.size() && (text[j] == 'd' || text[j] == 'i'))
      {
        out += std::to_string(values[used++]);
        i = j;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

CDV_VrimCutColorJobDialog::CDV_VrimCutColorJobDialog(CDV_VrimDocument* document, CDV_VrimDevice* device,
                                                     CDV_VrimCutJobList* jobs, int64_t jobIndex,
                                                     CDV_VrimCutterSettings* settings)
    : m_Preview(document),
      m_PreviewData(jobs, device),
      m_pDocument(document),
      m_pDevice(device),
      m_pJobs(jobs),
      m_pSettings(settings),
      m_nJobIndex(jobIndex)
{
  m_Preview.AttachScrollView(&m_PreviewScroll);
}

CDV_VrimCutColorJobDialog::~CDV_VrimCutColorJobDialog() = default;

bool CDV_VrimCutColorJobDialog::AttachControls()
{
  AttachControl(kVrimColourJobSwatchTag, &m_controlColor);
  AttachControl(kVrimColourJobTitleTag, &m_staticJobTitle);
  AttachControl(kVrimColourJobNumberTag, &m_staticJobNumber);
  AttachControl(kVrimColourJobCutTag, &m_buttonCut);
  AttachControl(kVrimColourJobPreviewScrollTag, &m_PreviewScroll);
  AttachControl(kVrimColourJobPreviewTag, &m_Preview);
  m_PreviewScroll.SetContent(&m_Preview);
  AttachControl(kVrimColourJobZoomInTag, &m_buttonZoomIn);
  AttachControl(kVrimColourJobZoomOutTag, &m_buttonZoomOut);
  AttachControl(kVrimColourJobZoomJobTag, &m_buttonZoomJob);
  AttachControl(kVrimColourJobZoomFitTag, &m_buttonZoomFit);
  return true;
}

bool CDV_VrimCutColorJobDialog::InitControls()
{
  return true;
}

bool CDV_VrimCutColorJobDialog::OnInitDialog()
{
  AttachControls();
  InitControls();
  DataToControls();
  return true;
}

void CDV_VrimCutColorJobDialog::DataToControls()
{
  CDV_String format;
  format.LoadString(kVrimStringJobNumber);
  const int64_t entries = m_pJobs ? m_pJobs->GetJobCount() : 0;
  m_strNumber = FormatJobNumber(format.GetBuffer(), m_nJobIndex + 1, entries);
  m_staticJobNumber.SetNativeText(m_strNumber.c_str(), true);

  CDV_VrimCutJob* job = m_pJobs ? m_pJobs->GetJob(m_nJobIndex) : nullptr;
  // A job of several material presets lets the user edit them: what the window changed goes
  // back when it ends. The window keeps its own snapshot, so the run's snapshot (the settings
  // record's one slot) stays for the end of the run.
  m_bSettingsKept = job == nullptr || !job->IsMaterialJob();
  m_pSnapshot.reset();
  if (!m_bSettingsKept && m_pSettings)
  {
    m_pSnapshot.reset(m_pSettings->CreateSaveState());
    if (m_pSnapshot)
      m_pSnapshot->Capture(*m_pSettings);
  }
  const char* name = job ? job->m_strName.GetBuffer() : nullptr;
  m_strTitle = (name && name[0] != '\0') ? name : "<Default>";
  m_staticJobTitle.SetNativeText(m_strTitle.c_str(), true);
  m_buttonCut.SetTextFromStringId(kVrimStringCutJob);
  m_controlColor.Show(job != nullptr && job->IsColorJob());
  // The job's objects on the mat, cut as the settings say.
  m_PreviewData.ClearObjects();
  if (job != nullptr)
  {
    std::vector<CDV_VrimObject*> objects;
    job->CollectObjects(objects, 0);
    m_PreviewData.AddObjects(objects);
  }
  if (m_pSettings)
    m_PreviewData.SetCutMode(m_pSettings->m_nCutMode);
  m_PreviewData.SetJobList(m_pJobs);
  m_PreviewData.SetDevice(m_pDevice);
  m_Preview.SetPreviewData(&m_PreviewData, false);
  m_Preview.SetZoom(kVrimPreviewZoomMat, 0.1);
}

bool CDV_VrimCutColorJobDialog::ControlsToData()
{
  return true;
}

int64_t CDV_VrimCutColorJobDialog::OnCommand(int64_t id, int64_t*)
{
  switch (id)
  {
    case kVrimColourJobCutTag:
      if (ControlsToData())
        EndWithCode(kVrimColourJobCutTag);
      return 1;
    case kVrimColourJobSkipTag:
    case kVrimColourJobStopTag:
      EndWithCode(id);
      return 1;
    case kDV_EndOK:
    case kDV_EndCancel:
      EndWithCode(id);
      return 1;
    case kVrimColourJobZoomFitTag:
      m_Preview.SetZoom(kVrimPreviewZoomMat, 0.1);
      return 1;
    case kVrimColourJobZoomInTag:
      m_Preview.SetZoom(kVrimPreviewZoomIn, 0.1);
      return 1;
    case kVrimColourJobZoomOutTag:
      m_Preview.SetZoom(kVrimPreviewZoomOut, 0.1);
      return 1;
    case kVrimColourJobZoomJobTag:
      m_Preview.SetZoom(kVrimPreviewZoomDesign, 0.1);
      return 1;
    default:
      return 0;
  }
}

void CDV_VrimCutColorJobDialog::EndWithCode(int64_t code)
{
  if (m_pSnapshot && m_pSettings)
    m_pSnapshot->Restore(*m_pSettings);
  m_pSnapshot.reset();
  EndDialog(code);
}

std::string CDV_VrimCutColorJobDialog::GetJobNumberText() const
{
  return m_strNumber;
}

std::string CDV_VrimCutColorJobDialog::GetJobTitleText() const
{
  return m_strTitle;
}
