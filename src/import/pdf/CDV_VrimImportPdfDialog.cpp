#include "import/pdf/CDV_VrimImportPdfDialog.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_String.h"
#include "import/CDV_VrimImportFailure.h"
#include "import/pdf/CDV_VrimObjectImporterPdf.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_ProgressHUD.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

// Display option of the page field.
constexpr int64_t kPageFieldDisplay = 4;

// The field's text as a whole number; false when it holds none.
bool FieldNumber(CDV_ControlEditBox& field, int64_t& value)
{
  CDV_String text;
  field.GetTextString(text);
  const char* chars = text.GetBuffer();
  if (!chars)
    return false;
  while (*chars == ' ')
    ++chars;
  if (!*chars)
    return false;
  char* end = nullptr;
  errno = 0;
  const long long read = std::strtoll(chars, &end, 10);
  if (end == chars)
    return false;
  value = errno == ERANGE ? (read < 0 ? INT64_MIN : INT64_MAX) : static_cast<int64_t>(read);
  return true;
}

}  // namespace

CDV_VrimImportPdfDialog::CDV_VrimImportPdfDialog(CDV_VrimImportPdfOwner* owner, const CDV_Path& path,
                                                 int64_t pageCount, bool flat)
    : m_pOwner(owner), m_Path(path), m_nPageCount(std::max<int64_t>(pageCount, 1)), m_bFlat(flat)
{
}

CDV_VrimImportPdfDialog::~CDV_VrimImportPdfDialog()
{
  m_Preview.Clear();
  for (auto& [page, group] : m_mapPreviews)
    delete group;
}

std::unique_ptr<CDV_VrimObjectImporter> CDV_VrimImportPdfDialog::CreateImporter()
{
  return std::make_unique<CDV_VrimObjectImporterPdf>();
}

void* CDV_VrimImportPdfDialog::GetOwner()
{
  return m_pOwner;
}

bool CDV_VrimImportPdfDialog::AttachControls()
{
  AttachControl(kDV_ImportPdfFirstTag, &m_ButtonFirst);
  AttachControl(kDV_ImportPdfPreviousTag, &m_ButtonPrevious);
  AttachControl(kDV_ImportPdfNextTag, &m_ButtonNext);
  AttachControl(kDV_ImportPdfLastTag, &m_ButtonLast);
  AttachControl(kDV_ImportPdfPageTag, &m_PageField);
  AttachControl(kDV_ImportPdfCountTag, &m_CountText);
  AttachControl(kDV_ImportPdfPreviewTag, &m_Preview);
  AttachControl(kDV_ImportPdfPreviewSwitchTag, &m_PreviewCheck);
  return true;
}

bool CDV_VrimImportPdfDialog::InitControls()
{
  m_PageField.SetDisplayOption(kPageFieldDisplay);
  return true;
}

void CDV_VrimImportPdfDialog::InitValues()
{
  m_CountText.SetNativeText(FormatCLocale("of %lld", static_cast<long long>(m_nPageCount)).c_str(), true);
  m_PageField.SetInt(1, false);
  m_nCurrentPage = 1;
  m_PreviewCheck.SetCheck(m_nPreviewOn != 0);
  if (m_nPreviewOn)
    UpdatePreview();
}

bool CDV_VrimImportPdfDialog::OnInitDialog()
{
  AttachControls();
  InitControls();
  InitValues();
  return true;
}

int64_t CDV_VrimImportPdfDialog::ReadPageField()
{
  int64_t value = 0;
  if (!FieldNumber(m_PageField, value))
    return m_nCurrentPage;
  return std::clamp<int64_t>(value, 1, m_nPageCount);
}

int64_t CDV_VrimImportPdfDialog::OnCommand(int64_t id, int64_t*)
{
  if (id == kDV_ImportPdfFirstTag)
    GoToFirstPage();
  else if (id == kDV_ImportPdfPreviousTag)
    GoToPreviousPage();
  else if (id == kDV_ImportPdfNextTag)
    GoToNextPage();
  else if (id == kDV_ImportPdfLastTag)
    GoToLastPage();
  else if (id == kDV_ImportPdfFilterTag)
    OnFilterCommand();
  else if (id == kDV_ImportPdfPreviewSwitchTag)
    OnPreviewSwitch();
  else if (id == kDV_EndCancel)
    CloseWithCode(kDV_EndCancel);
  else if (id == kDV_EndOK)
    OnOK();
  else
    return 0;
  return 1;
}

int64_t CDV_VrimImportPdfDialog::OnEndEditing(CDVNS_Control_Impl*, CDVNS_Control_Impl* edited)
{
  if (edited && m_PageField.GetNativePeer() == edited)
    return OnEditEnd(&m_PageField);
  return 0;
}

int64_t CDV_VrimImportPdfDialog::OnEditEnd(CDV_ControlEditBox* field)
{
  if (field != &m_PageField)
    return 0;
  int64_t value = 0;
  if (!FieldNumber(m_PageField, value))
    return 1;
  GoToPage(std::clamp<int64_t>(value, 1, m_nPageCount));
  return 1;
}

void CDV_VrimImportPdfDialog::GoToPage(int64_t page)
{
  m_PageField.SetInt(page, false);
  if (page == m_nCurrentPage)
    return;
  m_nCurrentPage = page;
  if (m_nPreviewOn)
    UpdatePreview();
}

void CDV_VrimImportPdfDialog::GoToFirstPage()
{
  GoToPage(1);
}

void CDV_VrimImportPdfDialog::GoToPreviousPage()
{
  int64_t value = 0;
  if (!FieldNumber(m_PageField, value))
    return;
  GoToPage(value < 3 ? 1 : std::min(value - 1, m_nPageCount));
}

void CDV_VrimImportPdfDialog::GoToNextPage()
{
  int64_t value = 0;
  if (!FieldNumber(m_PageField, value))
    return;
  GoToPage(value < m_nPageCount ? std::max<int64_t>(value + 1, 1) : m_nPageCount);
}

void CDV_VrimImportPdfDialog::GoToLastPage()
{
  GoToPage(m_nPageCount);
}

void CDV_VrimImportPdfDialog::OnFilterCommand() {}

void CDV_VrimImportPdfDialog::OnPreviewSwitch()
{
  m_nPreviewOn = m_PreviewCheck.GetCheck() != 0 ? 1 : 0;
  if (m_nPreviewOn)
    UpdatePreview();
}

CDV_VrimObject* CDV_VrimImportPdfDialog::GetPagePreview()
{
  auto it = m_mapPreviews.find(m_nCurrentPage);
  if (it != m_mapPreviews.end())
    return it->second;
  std::unique_ptr<CDV_VrimObjectImporter> importer = CreateImporter();
  if (!importer)
    return nullptr;
  CDV_VrimObject* group = importer->ImportChecked(m_Path, m_nCurrentPage - 1, kDV_ImportPdfPreviewFlags);
  if (group)
    m_mapPreviews[m_nCurrentPage] = group;
  return group;
}

void CDV_VrimImportPdfDialog::UpdatePreview()
{
  CDV_VrimObject* group = GetPagePreview();
  m_Preview.SetPreviewObject(nullptr, false, false);
  if (!group)
    return;
  const std::vector<CDV_VrimObject*> objects{group};
  m_Preview.SetPreviewObject(&objects, false, true);
}

void CDV_VrimImportPdfDialog::OnOK()
{
  m_nCurrentPage = ReadPageField();
  m_WorkerRequest.Reset();
  m_WorkerRequest.m_pContext = m_pOwner;
  m_WorkerRequest.m_pWorker = this;
  m_WorkerRequest.m_nValue1 = m_nCurrentPage - 1;
  auto* params = new CDV_ProgressHUDParams;
  params->m_hOwner = m_pOwner;
  params->m_hParent = m_pOwner ? m_pOwner->GetWindow() : nullptr;
  m_WorkerRequest.m_pProgress = new CDV_ProgressHUD(params);
  if (!StartWorker(&m_WorkerRequest))
    ShowMessageBoxId(GetParentHandle(), kDV_ImportPdfFailedTitleId, kDV_ImportPdfFailedMessageId);
}

void CDV_VrimImportPdfDialog::DoWork(CDV_DialogWorkerThreadParams* params)
{
  std::unique_ptr<CDV_VrimObjectImporter> importer = CreateImporter();
  if (!importer)
    return;
  const uint64_t flags = static_cast<uint64_t>(m_bFlat ? 1 : 0) * 256;
  params->m_pResult = importer->ImportChecked(m_Path, params->m_nValue1, flags);
  m_nImportError = params->m_pResult ? 0 : importer->m_nError;
  m_LeftOut = params->m_pResult ? importer->m_vLeftOut : std::vector<std::string>();
}

void CDV_VrimImportPdfDialog::OnWorkDone(CDV_DialogWorkerThreadParams* params)
{
  auto* result = static_cast<CDV_VrimObject*>(params->m_pResult);
  params->m_pResult = nullptr;
  if (result)
  {
    if (m_pOwner && m_pOwner->PlaceImportedGroup(result, kDV_ImportPdfPlacement))
    {
      // The page is placed; what it holds that did not come in is said before the window goes.
      if (!m_LeftOut.empty())
        ShowMessageBox(GetParentHandle(), CDV_String(kDV_ImportPdfFailedTitleId).GetBuffer(), "%s",
                       DescribeImportLeftOut(m_Path, m_LeftOut).c_str());
      CloseWithCode(kDV_EndOK);
      return;
    }
    delete result;
    ShowMessageBoxId(GetParentHandle(), kDV_ImportPdfFailedTitleId, kDV_ImportPdfFailedMessageId);
    return;
  }
  // Named with the reason, as an import of a file of one page is.
  ShowMessageBox(GetParentHandle(), CDV_String(kDV_ImportPdfFailedTitleId).GetBuffer(), "%s",
                 DescribeImportFailure(m_Path, "*.pdf", m_nImportError).c_str());
}

void CDV_VrimImportPdfDialog::CloseWithCode(int64_t code)
{
  m_Preview.Clear();
  if (m_pOwner)
  {
    if (code != kDV_EndOK)
      m_pOwner->OnImportCancelled();
    m_pOwner->OnImportEnded();
  }
  EndDialog(code);
  if (m_pOwner)
    m_pOwner->OnDialogClosed(code);
}

bool DeclareImportPdfWindow()
{
  return DeclareNativeControllerClass(kDV_ImportPdfControllerClass, CDV_ControllerKind::Window);
}

int64_t RunImportPdfDialog(CDV_VrimImportPdfOwner* owner, const CDV_Path& path, int64_t pageCount, bool flat)
{
  DeclareImportPdfWindow();
  CDV_VrimImportPdfDialog dialog(owner, path, pageCount, flat);
  return dialog.DoModal(GetAppInstance(), kDV_ImportPdfControllerClass, owner ? owner->GetWindow() : nullptr,
                        kDV_ImportPdfDialogId, nullptr);
}
