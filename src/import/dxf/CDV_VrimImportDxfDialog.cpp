#include "import/dxf/CDV_VrimImportDxfDialog.h"

#include <string>
#include <utility>

#include "settings/CDV_VrimApplicationSettings.h"
#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_String.h"
#include "import/CDV_VrimImportFailure.h"
#include "import/dxf/CDV_VrimObjectImporterDxf.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_ProgressHUD.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

constexpr const char* kUnitsKey = "import_dxf_units";
constexpr const char* kScaleKey = "import_dxf_scale";
constexpr int64_t kTaskImport = 0;
constexpr int64_t kTaskPreview = 1;
// Scale keeps the result's new transform as its base.
constexpr int kScaleAsBase = 4;

}  // namespace

const std::vector<const char*>& GetDxfUnitsTexts()
{
  static const std::vector<const char*> texts = {"Automatic", "English (1 unit = 1 inch)", "Metric (1 unit = 1 mm)"};
  return texts;
}

const std::vector<const char*>& GetDxfScaleTexts()
{
  static const std::vector<const char*> texts = {"10:1", "8:1", "4:1", "2:1", "1:1", "1:2", "1:4", "1:8", "1:10"};
  return texts;
}

std::string FormatDxfSizeText(double width, double height)
{
  return FormatCLocale("%.2f x %.2f \" (%.2f x %.2f mm)", width, height, width * 25.4, height * 25.4);
}

CDV_VrimImportDxfDialog::CDV_VrimImportDxfDialog(CDV_VrimImportDxfOwner* owner, const CDV_Path& path, int64_t)
    : m_pOwner(owner), m_pPath(path)
{
}

CDV_VrimImportDxfDialog::~CDV_VrimImportDxfDialog()
{
  ClearPreview();
  delete m_pFirstDrawing;
}

void CDV_VrimImportDxfDialog::ClearPreview()
{
  m_Preview.Clear();
  delete m_pPreviewObject;
  m_pPreviewObject = nullptr;
}

int64_t CDV_VrimImportDxfDialog::GetUnitsChoice()
{
  return ApplicationSettings().GetCode(kUnitsKey);
}

int64_t CDV_VrimImportDxfDialog::GetScaleChoice()
{
  return ApplicationSettings().GetCode(kScaleKey);
}

double CDV_VrimImportDxfDialog::GetScaleFactor()
{
  return ApplicationSettings().GetDxfScale();
}

void CDV_VrimImportDxfDialog::ApplyUnits(CDV_VrimObjectImporterDxf& importer, int64_t choice)
{
  if (choice == 1)
    importer.SetUnits(1, true);
  else if (choice == 2)
    importer.SetUnits(4, true);
}

std::unique_ptr<CDV_VrimObjectImporterDxf> CDV_VrimImportDxfDialog::CreateImporter()
{
  return std::make_unique<CDV_VrimObjectImporterDxf>();
}

bool CDV_VrimImportDxfDialog::OnInitDialog()
{
  AttachControl(kDV_ImportDxfUnitsTag, &m_UnitsList);
  AttachControl(kDV_ImportDxfScaleTag, &m_RatioList);
  AttachControl(kDV_ImportDxfScaleEditTag, &m_RatioEdit);
  AttachControl(kDV_ImportDxfSizeTag, &m_SizeText);
  AttachControl(kDV_ImportDxfScaledSizeTag, &m_RatioSizeText);
  AttachControl(kDV_ImportDxfAutoPreviewTag, &m_AutoPreviewCheck);
  AttachControl(kDV_ImportDxfPreviewTag, &m_Preview);
  m_UnitsList.ResetContent();
  for (const char* text : GetDxfUnitsTexts())
    m_UnitsList.AddString(text);
  m_RatioList.ResetContent();
  for (const char* text : GetDxfScaleTexts())
    m_RatioList.AddString(text);
  m_UnitsList.SetCurSel(GetUnitsChoice());
  m_RatioList.SetCurSel(GetScaleChoice());
  m_SizeText.ClearText();
  m_RatioSizeText.ClearText();
  m_AutoPreviewCheck.SetCheck(m_bAutoPreview);
  if (m_bAutoPreview && m_pFirstDrawing != nullptr)
    ShowPreviewResult(std::exchange(m_pFirstDrawing, nullptr));
  else if (m_bAutoPreview)
    BuildPreviewAtOnce();
  return true;
}

int64_t CDV_VrimImportDxfDialog::OnCommand(int64_t id, int64_t*)
{
  if (id == kDV_ImportDxfAutoPreviewTag) {
    m_bAutoPreview = m_AutoPreviewCheck.GetCheck() != 0;
    if (m_bAutoPreview)
      BuildPreview();
    return 1;
  }
  if (id == kDV_ImportDxfScaleTag) {
    const int64_t choice = m_RatioList.GetCurSel();
    if (choice >= 0)
      ApplicationSettings().SetCode(kScaleKey, choice);
    RefreshSizeTexts();
    return 1;
  }
  if (id == kDV_ImportDxfUnitsTag) {
    const int64_t choice = m_UnitsList.GetCurSel();
    if (choice >= 0 && choice != GetUnitsChoice()) {
      ApplicationSettings().SetCode(kUnitsKey, choice);
      BuildPreview();
    }
    return 1;
  }
  if (id == kDV_EndOK) {
    StartImport();
    return 1;
  }
  if (id == kDV_EndCancel) {
    EndWithCode(kDV_EndCancel);
    return 1;
  }
  return 0;
}

void CDV_VrimImportDxfDialog::BuildPreview()
{
  m_WorkerRequest.Reset();
  m_WorkerRequest.m_pContext = this;
  m_WorkerRequest.m_pWorker = this;
  m_WorkerRequest.m_nTaskKind = kTaskPreview;
  m_WorkerRequest.m_nValue1 = GetUnitsChoice();
  auto* params = new CDV_ProgressHUDParams;
  params->m_hParent = m_pOwner ? m_pOwner->GetWindow() : nullptr;
  m_WorkerRequest.m_pProgress = new CDV_ProgressHUD(params);
  if (!StartWorker(&m_WorkerRequest))
    m_Preview.Clear();
}

void CDV_VrimImportDxfDialog::BuildPreviewAtOnce()
{
  std::unique_ptr<CDV_VrimObjectImporterDxf> importer = CreateImporter();
  if (!importer)
  {
    ShowPreviewResult(nullptr);
    return;
  }
  ApplyUnits(*importer, GetUnitsChoice());
  ShowPreviewResult(importer->ImportChecked(m_pPath, -1, kDV_ImportDxfPreviewFlags));
}

void CDV_VrimImportDxfDialog::ShowPreviewResult(CDV_VrimObject* result)
{
  if (!result)
  {
    m_Preview.Clear();
    return;
  }
  ClearPreview();
  m_pPreviewObject = result;
  m_Preview.ShowObject(m_pPreviewObject);
  RefreshSizeTexts();
}

void CDV_VrimImportDxfDialog::StartImport()
{
  CDV_VrimApplicationSettings& settings = ApplicationSettings();
  const int64_t units = m_UnitsList.GetCurSel();
  const int64_t scale = m_RatioList.GetCurSel();
  if (units >= 0)
    settings.SetCode(kUnitsKey, units);
  if (scale >= 0)
    settings.SetCode(kScaleKey, scale);
  m_WorkerRequest.Reset();
  m_WorkerRequest.m_pContext = m_pOwner;
  m_WorkerRequest.m_pWorker = this;
  m_WorkerRequest.m_nTaskKind = kTaskImport;
  m_WorkerRequest.m_nValue1 = GetUnitsChoice();
  auto* params = new CDV_ProgressHUDParams;
  params->m_hOwner = m_pOwner;
  params->m_hParent = m_pOwner ? m_pOwner->GetWindow() : nullptr;
  m_WorkerRequest.m_pProgress = new CDV_ProgressHUD(params);
  if (!StartWorker(&m_WorkerRequest))
    ShowMessageBoxId(GetParentHandle(), kDV_ImportDxfFailedTitleId, kDV_ImportDxfFailedMessageId);
}

void CDV_VrimImportDxfDialog::DoWork(CDV_DialogWorkerThreadParams* params)
{
  std::unique_ptr<CDV_VrimObjectImporterDxf> importer = CreateImporter();
  if (!importer)
    return;
  ApplyUnits(*importer, params->m_nValue1);
  const uint64_t flags = params->m_nTaskKind == kTaskPreview ? kDV_ImportDxfPreviewFlags : 0;
  params->m_pResult = importer->ImportChecked(m_pPath, -1, flags);
  if (params->m_nTaskKind == kTaskPreview)
    return;
  m_nImportError = params->m_pResult ? 0 : importer->GetError();
  m_LeftOut = params->m_pResult ? importer->m_vLeftOut : std::vector<std::string>();
}

void CDV_VrimImportDxfDialog::OnWorkDone(CDV_DialogWorkerThreadParams* params)
{
  auto* result = static_cast<CDV_VrimObject*>(params->m_pResult);
  params->m_pResult = nullptr;
  if (params->m_nTaskKind == kTaskPreview) {
    ShowPreviewResult(result);
    return;
  }
  if (result) {
    const double factor = GetScaleFactor();
    if (factor != 1.0) {
      result->Scale(kScaleAsBase, factor, factor);
      result->MultiplyStrokeWidth(factor);
    }
    if (!m_pOwner)
      delete result;
    else if (m_pOwner->AddObjectToPage(result, kDV_ImportDxfPlacement))
    {
      // What the drawing holds that did not come in is said before the window goes.
      if (!m_LeftOut.empty())
        ShowMessageBox(GetParentHandle(), CDV_String(kDV_ImportDxfFailedTitleId).GetBuffer(), "%s",
                       DescribeImportLeftOut(m_pPath, m_LeftOut).c_str());
      EndWithCode(kDV_EndOK);
      return;
    }
  }
  // Named with the reason, as a file that holds no drawing is before the window opens.
  const std::string text = DescribeImportFailure(m_pPath, "*.dxf", result ? 0 : m_nImportError, result != nullptr);
  ShowMessageBox(GetParentHandle(), CDV_String(kDV_ImportDxfFailedTitleId).GetBuffer(), "%s", text.c_str());
}

void CDV_VrimImportDxfDialog::RefreshSizeTexts()
{
  if (!m_pPreviewObject) {
    m_SizeText.ClearText();
    m_RatioSizeText.ClearText();
    return;
  }
  double width = 0.0, height = 0.0;
  m_pPreviewObject->GetSize(&width, &height);
  const double factor = GetScaleFactor();
  m_SizeText.SetNativeText(FormatDxfSizeText(width, height).c_str(), true);
  m_RatioSizeText.SetNativeText(FormatDxfSizeText(width * factor, height * factor).c_str(), true);
}

void CDV_VrimImportDxfDialog::EndWithCode(int64_t code)
{
  ClearPreview();
  if (m_pOwner) {
    if (code != kDV_EndOK)
      m_pOwner->RedrawMat(0);
    m_pOwner->RefreshPanels(0);
  }
  EndDialog(code);
  if (m_pOwner)
    m_pOwner->OnDialogEnded(code);
}

bool DeclareImportDxfWindow()
{
  return DeclareNativeControllerClass(kDV_ImportDxfControllerClass, CDV_ControllerKind::Window);
}

int64_t RunImportDxfDialog(CDV_VrimImportDxfOwner* owner, const CDV_Path& path)
{
  DeclareImportDxfWindow();
  CDV_VrimImportDxfDialog dialog(owner, path);
  // The drawing is read once before the window opens: a file without one (garbage, empty,
  // missing) opens no window, whose choices could change nothing; its name and the reason are
  // told instead. The drawing read becomes the window's first preview.
  CDV_VrimObject* drawing = nullptr;
  int64_t error = 0;
  if (std::unique_ptr<CDV_VrimObjectImporterDxf> importer = dialog.CreateImporter())
  {
    CDV_VrimImportDxfDialog::ApplyUnits(*importer, CDV_VrimImportDxfDialog::GetUnitsChoice());
    drawing = importer->ImportChecked(path, -1, kDV_ImportDxfPreviewFlags);
    error = importer->GetError();
  }
  if (drawing == nullptr)
  {
    const std::string text = DescribeImportFailure(path, "*.dxf", error);
    ShowMessageBox(owner ? owner->GetWindow() : nullptr, CDV_String(kDV_ImportDxfFailedTitleId).GetBuffer(), "%s",
                   text.c_str());
    return kDV_EndCancel;
  }
  dialog.m_pFirstDrawing = drawing;
  return dialog.DoModal(GetAppInstance(), kDV_ImportDxfControllerClass, owner ? owner->GetWindow() : nullptr,
                        kDV_ImportDxfDialogId, nullptr);
}
