/*
 * Takes a mat photo from the open panel to the page's scan attachment. The panel's answer goes
 * through LoadPhoto to Analyse, which keeps a copy in m_Photo and starts the worker. DoWork reads
 * that copy and leaves a heap-allocated outcome in the shared parameter block; OnWorkDone takes it
 * over and makes its group m_pResult. The group has one owner at a time: the outcome's receiver,
 * then the window, then the page item made in OnAccept.
 */
#include "brands/vzk/windows/CDV_VrimVzkIScanDialog.h"

#include "settings/CDV_VrimApplicationSettings.h"
#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutjob/runner/CDV_VrimCutWorkspace.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_FileTypeRegistration.h"
#include "foundation/CDV_Path.h"
#include "printcut/scan/CDV_VrimIScanAnalysis.h"
#include "printcut/scan/CDV_VrimScanCutDialog.h"
#include "ui/CDV_FileDialog.h"
#include "ui/CDV_ProgressHUD.h"

namespace {

constexpr int kIScanTitle = 10000;

// The worker's product: the group or none.
struct IScanOutcome
{
  CDV_VrimObject* group = nullptr;
  // Starts true, so a missing output path or a failed run counts as failure without further code.
  // It turns false only with a non-null group, so a failed outcome holds no group to free.
  bool failed = true;
};

}  // namespace

CDV_VrimScanImageItem::CDV_VrimScanImageItem(CDV_VrimObject* group) : m_pGroup(group) {}

CDV_VrimScanImageItem::~CDV_VrimScanImageItem()
{
  delete m_pGroup;
}

CDV_VrimVzkIScanDialog::CDV_VrimVzkIScanDialog(CDV_VrimCutWorkspace* workspace, CDV_VrimDocument* document)
    : m_pWorkspace(workspace), m_pDocument(document), m_buttonOK(0), m_buttonCancel(0)
{
}

CDV_VrimVzkIScanDialog::~CDV_VrimVzkIScanDialog()
{
  // The preview lets go of the group before it is deleted, so it is not left pointing at freed
  // memory.
  m_controlPreview.Clear();
  delete m_pResult;
}

CDV_VrimPage* CDV_VrimVzkIScanDialog::GetPage() const
{
  return m_pDocument != nullptr ? m_pDocument->GetCurrentPage() : nullptr;
}

CDV_VrimObject* CDV_VrimVzkIScanDialog::GetPageScanGroup(CDV_VrimPage* page)
{
  // The cast gives null for a page item of another type, so this can return null although the page
  // has an attachment.
  auto* item = page != nullptr ? dynamic_cast<CDV_VrimScanImageItem*>(page->m_pScanAttachment) : nullptr;
  return item != nullptr ? item->GetGroup() : nullptr;
}

bool CDV_VrimVzkIScanDialog::AttachControls()
{
  AttachControl(kVrimTagIScanPreview, &m_controlPreview);
  AttachControl(kVrimTagIScanImage, &m_controlImage);
  AttachControl(kVrimTagIScanName, &m_staticName);
  AttachControl(kVrimTagIScanInput, &m_buttonInput);
  AttachControl(kVrimTagIScanRemove, &m_buttonRemove);
  AttachControl(kDV_EndOK, &m_buttonOK);
  AttachControl(kDV_EndCancel, &m_buttonCancel);
  return true;
}

bool CDV_VrimVzkIScanDialog::InitControls()
{
  m_staticName.SetText("", false);
  return true;
}

void CDV_VrimVzkIScanDialog::DataToControls()
{
  CDV_VrimPage* page = GetPage();
  CDV_VrimObject* current = GetPageScanGroup(page);
  if (current != nullptr)
    m_controlPreview.ShowObject(current);
  // Tests the attachment and not the group, so an item of another type can be removed too.
  m_buttonRemove.Enable(page != nullptr && page->m_pScanAttachment != nullptr);
}

bool CDV_VrimVzkIScanDialog::OnInitDialog()
{
  AttachControls();
  InitControls();
  DataToControls();
  return true;
}

int64_t CDV_VrimVzkIScanDialog::OnCommand(int64_t id, int64_t*)
{
  switch (id)
  {
    case kVrimTagIScanInput: ChoosePhoto(); return 1;
    case kVrimTagIScanRemove: OnRemove(); return 1;
    case kDV_EndOK: OnAccept(); return 1;
    case kDV_EndCancel:
      // A subclass can keep the window open by returning false from OnCancel; the command still
      // counts as handled.
      if (OnCancel())
        EndWithCode(kDV_EndCancel);
      return 1;
    default: return 0;
  }
}

void CDV_VrimVzkIScanDialog::EndWithCode(int64_t code)
{
  EndDialog(code);
}

void CDV_VrimVzkIScanDialog::ChoosePhoto()
{
  ShowScanPictureOpenPanel(GetParentHandle(), CDV_FileDialog::ResultHandler::Bind(this, &CDV_VrimVzkIScanDialog::OnPhotoChosen));
}

void CDV_VrimVzkIScanDialog::OnPhotoChosen(CDV_FileDialog* panel)
{
  const CDV_Path file = TakeChosenScanPicture(panel);
  if (!file.IsEmpty())
    LoadPhoto(file);
}

bool CDV_VrimVzkIScanDialog::LoadPhoto(const CDV_Path& path)
{
  CDV_FileTypeRegistration* registration = FindFileTypeRegistration(nullptr);
  std::unique_ptr<CDV_FileImporter> loader(
      registration ? registration->FindImporterForFile(path, CDV_ImportMode::Mode1, CDV_ImporterInstance::Fresh)
                   : nullptr);
  if (!loader || !loader->LoadFile(path))
    return false;
  CDV_Image photo;
  if (!loader->CopyToImage(&photo, nullptr, 32))
    return false;
  m_strPath = path.GetPathString();
  m_staticName.SetText(path.GetFileName().c_str(), true);
  return Analyse(photo);
}

bool CDV_VrimVzkIScanDialog::Analyse(const CDV_Image& photo)
{
  // The worker needs a copy that outlives this call, because the photo passed by LoadPhoto is a
  // local there.
  if (!m_Photo.CopyFrom(photo))
    return false;
  m_controlImage.SetImage(m_Photo);
  m_Work.Reset();
  m_Work.m_pWorker = this;
  m_Work.m_pContext = this;
  m_Work.m_pProgress = new CDV_ProgressHUD(nullptr);
  return StartWorker(&m_Work);
}

void CDV_VrimVzkIScanDialog::DoWork(CDV_DialogWorkerThreadParams* params)
{
  auto* outcome = new IScanOutcome;
  CDV_VrimIScanAnalysis analysis;
  std::string path;
  if (CDV_VrimIScanAnalysis::GetOutputPath(path) && analysis.Run(m_Photo, path))
  {
    outcome->group = CDV_VrimIScanAnalysis::BuildResult(path);
    outcome->failed = outcome->group == nullptr;
  }
  params->m_pResult = outcome;
}

void CDV_VrimVzkIScanDialog::OnWorkDone(CDV_DialogWorkerThreadParams* params)
{
  // The unique_ptr frees the outcome on both ways out, and clearing the field leaves no stale
  // pointer in the parameters. The group survives, since IScanOutcome has no destructor that
  // deletes it.
  std::unique_ptr<IScanOutcome> outcome(static_cast<IScanOutcome*>(params->m_pResult));
  params->m_pResult = nullptr;
  if (!outcome || outcome->failed)
  {
    if (m_pWorkspace != nullptr)
      m_pWorkspace->ShowMessage(kIScanTitle, kVrimStringIScanFailed, kVrimStyleError);
    return;
  }
  m_controlPreview.Clear();
  delete m_pResult;
  m_pResult = outcome->group;
  m_controlPreview.ShowObject(m_pResult);
  m_buttonRemove.Enable(true);
}

void CDV_VrimVzkIScanDialog::OnAccept()
{
  CDV_VrimPage* page = GetPage();
  // With no new result, OK closes the window and leaves the page's attachment as it was.
  if (m_pResult != nullptr && page != nullptr)
  {
    m_controlPreview.Clear();
    page->SetScanAttachment(new CDV_VrimScanImageItem(m_pResult));
    // The item owns the group now; without this reset the destructor would delete it a second
    // time.
    m_pResult = nullptr;
    ApplicationSettings().SetBool("doc_show_reg_marks", true);
    if (m_pWorkspace != nullptr)
      m_pWorkspace->RedrawMat(1);
  }
  EndWithCode(kDV_EndOK);
}

void CDV_VrimVzkIScanDialog::OnRemove()
{
  CDV_VrimPage* page = GetPage();
  if (page == nullptr || page->m_pScanAttachment == nullptr)
    return;
  // The preview may show a result that is not accepted yet. It is cleared only when it shows the
  // page's own group, and before the page gives that up; m_pResult stays, so OK can still attach
  // it.
  if (m_controlPreview.GetObject() == GetPageScanGroup(page))
    m_controlPreview.Clear();
  page->SetScanAttachment(nullptr);
  if (m_pWorkspace != nullptr)
    m_pWorkspace->RedrawMat(1);
}
