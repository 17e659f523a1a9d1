#include "online/CDV_VrimShareProjectDialog.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "foundation/CDV_Resources.h"
#include "foundation/CDV_String.h"
#include "foundation/CDV_TempFolder.h"
#include "online/CDV_VrimOnlineAccount.h"
#include "online/CDV_VrimPublishData.h"
#include "online/CDV_VrimPublishItem.h"
#include "online/CDV_VrimPublishLoginDialog.h"
#include "online/CDV_VrimPublishPanes.h"
#include "online/CDV_VrimPublishWindowHost.h"
#include "online/internal/CDV_VrimSharePackage.h"
#include "projectfile/CDV_VrimProjectNotes.h"
#include "image/CDV_Image.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {
using ShareRequest = CDV_VrimOnlineAccountSession::REQUEST_DATA;

CDV_Path ShareTempChild(const char* name)
{
  std::string base;
  CDV_Path out;
  if (GetProgramTempFolder(base))
    out.SetChildPath(name, CDV_Path(base));
  return out;
}

// Deletes the content files of the working folder at any depth, then the folders that became
// empty, sub-folders before their parents (the package of the last upload stays for a replace).
void ClearShareWorkFolder(const CDV_Path& folder)
{
  std::vector<CDV_Path*> children;
  if (!folder.GetChildPaths(children))
    return;
  for (CDV_Path* child : children)
  {
    if (child->FolderExists())
      ClearShareWorkFolder(*child);
    else
    {
      std::string extension = child->GetExtension();
      if (!extension.empty() && extension[0] == '.')
        extension.erase(0, 1);
      for (char& c : extension)
        c = AsciiToLower(c);
      if (extension == "vrim")
        child->DeleteFile();
    }
  }
  DestroyPathVector(children);
  CDV_Path(folder).DeleteFolder(false);
}
}  // namespace

bool InstallShareWindows()
{
  bool all = InstallPublishWindows();
  all = DeclareNativeControllerClass(kVrimShareWindowClass, CDV_ControllerKind::Window) && all;
  for (const char* pane : {kVrimShareInfoViewClass, kVrimShareImagesViewClass, kVrimShareHelpViewClass})
    all = DeclareNativeControllerClass(pane, CDV_ControllerKind::Pane) && all;
  return all;
}

void CDV_VrimShareProjectProgressDialog::OnWindowReady()
{
  if (m_pDialog)
    m_pDialog->StartUploadThread(this);
}

// ============================== The dialog ==============================

CDV_VrimShareProjectDialog::CDV_VrimShareProjectDialog(CDV_VrimPublishWindowHost* host)
    : CDV_VrimOnlineAccountErrorHandler(host ? host->GetMainWindow() : nullptr),
      m_infoPane(this),
      m_imagesPane(this),
      m_instructionsPane(this),
      m_pNotes(host ? host->GetProjectNotes() : nullptr),
      m_pHost(host),
      m_helpWindow(host)
{
  for (CDV_Image*& bitmap : m_pBitmaps)
    bitmap = new CDV_Image();
}

CDV_VrimShareProjectDialog::~CDV_VrimShareProjectDialog()
{
  JoinWorker();
  if (CDV_VrimOnlineAccountSession* session = Session())
  {
    session->StoredLoginEvent.RemoveHandler(m_pLoginHandler, true);
    session->ProjectTitleCheckEvent.RemoveHandler(m_pCheckHandler, true);
    session->ProjectUploadEvent.RemoveHandler(m_pUploadHandler, true);
  }
  if (!m_projectFile.IsEmpty() && m_projectFile.FileExists())
    m_projectFile.DeleteFile();
  m_pProgress.reset();
  for (CDV_Image*& bitmap : m_pBitmaps)
  {
    delete bitmap;
    bitmap = nullptr;
  }
}

CDV_VrimOnlineAccountSession* CDV_VrimShareProjectDialog::Session() const
{
  CDV_VrimOnlineAccount* account = m_pHost ? m_pHost->GetFirstAccount() : nullptr;
  return account ? account->GetSession() : nullptr;
}

void CDV_VrimShareProjectDialog::JoinWorker()
{
  if (m_worker.joinable())
    m_worker.join();
}

bool CDV_VrimShareProjectDialog::AttachControls()
{
  AttachControl(DV_FourCC("uHlp"), &m_webHelp);
  AttachControl(DV_FourCC("tbPf"), &m_tab);
  AttachControl(DV_FourCC("sHel"), &m_staticHello);
  AttachControl(DV_FourCC("sLog"), &m_linkLogin);
  AttachControl(DV_FourCC("cBet"), &m_staticStaging);
  AttachControl(DV_FourCC("uPrv"), &m_imagePreview);
  AttachControl(DV_FourCC("uIm1"), &m_imageThumb[0]);
  AttachControl(DV_FourCC("uIm2"), &m_imageThumb[1]);
  AttachControl(DV_FourCC("uIm3"), &m_imageThumb[2]);
  AttachControl(DV_FourCC("uIm4"), &m_imageThumb[3]);
  AttachControl(DV_FourCC("bUpl"), &m_buttonUpload);
  m_previewImage = ShareTempChild("pubpreview.png");
  return true;
}

bool CDV_VrimShareProjectDialog::InitControls()
{
  for (CDV_ControlImage& thumbnail : m_imageThumb)
    thumbnail.SetClickHandler(&CDV_VrimShareProjectDialog::OnThumbnailClick, this);
  m_linkLogin.GetClickEvent().AddHandler(
      TDV_EventHandler<CDV_ControlStaticLink*>::Bind(this, &CDV_VrimShareProjectDialog::OnLinkClicked));
  m_infoPane.CreateChildFromNib(GetAppInstance(), kVrimShareInfoViewClass, DV_FourCC("vInf"), nullptr, this,
                                kVrimShareInfoPaneId, true);
  m_imagesPane.CreateChildFromNib(GetAppInstance(), kVrimShareImagesViewClass, DV_FourCC("vImg"), nullptr, this,
                                  kVrimShareImagesPaneId, true);
  m_instructionsPane.CreateChildFromNib(GetAppInstance(), kVrimShareHelpViewClass, DV_FourCC("vIns"), nullptr, this,
                                        kVrimShareHelpPaneId, true);
  m_tab.AddPageId(&m_infoPane, "vInf", 1192);
  m_tab.AddPageId(&m_imagesPane, "vImg", 1228);
  m_tab.AddPageId(&m_instructionsPane, "vIns", 1229);
  m_tab.SetCurSel(0);
  CDV_VrimOnlineAccount* account = m_pHost ? m_pHost->GetFirstAccount() : nullptr;
  const char* name = account ? account->GetUserName().GetBuffer() : nullptr;
  ShowGreeting(name && *name);
  return true;
}

void CDV_VrimShareProjectDialog::ShowGreeting(bool signedIn)
{
  CDV_VrimOnlineAccount* account = m_pHost ? m_pHost->GetFirstAccount() : nullptr;
  if (!signedIn || !account)
  {
    m_staticHello.SetNativeText("[Not logged in]", true);
    m_linkLogin.SetText("Sign in", true);
    return;
  }
  char text[256];
  std::snprintf(text, sizeof text, "Hi, %s", account->GetUserName().GetBuffer());
  m_staticHello.SetNativeText(text, true);
}

bool CDV_VrimShareProjectDialog::OnInitDialog()
{
  CDV_Path resources(GetResourceFolderPath());
  CDV_Path hints;
  hints.SetChildPath("Hints", resources);
  m_hintsFolder.SetChildPath("Share", hints);
  CDV_Path shareTemp = ShareTempChild("_share_tmp");
  m_helpFolder.SetChildPath("html", shareTemp);
  m_previewFolder.SetChildPath("html_preview", shareTemp);
  m_helpFolder.CreateFolderIfMissing();
  m_previewFolder.CreateFolderIfMissing();
  AttachControls();
  InitControls();
  DataToControls();
  LoadHintsPage();
  m_tab.GetPageChangedEvent().AddHandler(
      TDV_EventHandler<CDV_ControlTab&>::Bind(this, &CDV_VrimShareProjectDialog::OnTabChanged));
  return true;
}

void CDV_VrimShareProjectDialog::LoadHintsPage()
{
  CDV_Path page;
  ResolveLocalizedHtmlFile("index", m_hintsFolder, page);
  m_webHelp.LoadFile(page);
}

void CDV_VrimShareProjectDialog::OnTabChanged(CDV_ControlTab&)
{
  if (!m_bPreviewShown)
    return;
  LoadHintsPage();
  m_bPreviewShown = 0;
}

void CDV_VrimShareProjectDialog::DataToControls()
{
  if (m_pNotes && m_pHost)
  {
    CDV_VrimDocument* document = m_pHost->GetDocument();
    if (m_pNotes->RenderPreview(document, m_previewImage))
      m_pNotes->SetRequiredImage(m_previewImage);
    if (document)
      m_pHost->ReadProjectHelp(document, m_helpFolder, *m_pNotes);
  }
  UpdatePreviewImages();
  m_infoPane.DataToControls();
  m_imagesPane.DataToControls();
  m_instructionsPane.DataToControls();
}

void CDV_VrimShareProjectDialog::UpdatePreviewImages()
{
  const int64_t count = m_pNotes ? m_pNotes->GetImageCount() : 0;
  for (int64_t i = 0; i < 4; ++i)
  {
    if (i >= count)
    {
      if (i > 0)
        m_imageThumb[i].Show(false);
      continue;
    }
    std::unique_ptr<CDV_Image> image(LoadPublishImage(*m_pNotes->GetImage(i)));
    if (image)
    {
      image->MovePixelsTo(*m_pBitmaps[i]);
      m_imageThumb[i].SetImage(*m_pBitmaps[i]);
      if (i == 0)
        m_imagePreview.SetImage(*m_pBitmaps[0]);
    }
    m_imageThumb[i].Show(true);
  }
}

void CDV_VrimShareProjectDialog::ShowPreviewImage(int64_t index)
{
  CDV_VrimProjectImage* entry = m_pNotes ? m_pNotes->GetImage(index) : nullptr;
  if (entry)
    ShowPublishImageFile(m_imagePreview, *entry);
}

void CDV_VrimShareProjectDialog::ShowHtmlPreview(const CDV_Path& file)
{
  m_webHelp.LoadFile(file);
  m_bPreviewShown = 1;
}

void CDV_VrimShareProjectDialog::OnThumbnailClick(CDV_Dialog* dialog, CDV_ControlImage* thumbnail)
{
  auto* self = static_cast<CDV_VrimShareProjectDialog*>(dialog);
  const int64_t index = PublishThumbnailIndex(self->m_imageThumb, thumbnail);
  if (index >= 0)
    self->m_imagesPane.SelectImage(index);
}

void CDV_VrimShareProjectDialog::OnLinkClicked(CDV_ControlStaticLink*)
{
  m_bLoginAsked = 0;
  RequestLoginDialog(1);
}

int64_t CDV_VrimShareProjectDialog::OnCommand(int64_t id, int64_t*)
{
  if (id == DV_FourCC("not!"))
  {
    SavePanes(false);
    EndDialog(DV_FourCC("not!"));
    return 1;
  }
  if (id == DV_FourCC("bUpl"))
  {
    m_buttonUpload.Enable(false);
    if (!StartShareUpload())
      m_buttonUpload.Enable(true);
    return 1;
  }
  return 0;
}

bool CDV_VrimShareProjectDialog::SavePanes(bool report)
{
  return m_infoPane.SaveToNotes(report) && m_imagesPane.SaveSelectedImage(report) &&
         m_instructionsPane.ControlsToData();
}

bool CDV_VrimShareProjectDialog::StartShareUpload()
{
  if (!m_pNotes || !SavePanes(true))
    return false;
  if (!m_pNotes->Validate())
  {
    const int text = m_pNotes->validationCode == 1 ? 3100 : m_pNotes->validationCode == 2 ? 3158 : 3101;
    ShowMessageBoxId(GetMessageOwner(), 10001, text);
    return false;
  }
  char name[32];
  std::snprintf(name, sizeof name, "sharejurn.jurn%d", 6);
  m_projectFile = ShareTempChild(name);
  if (!m_pHost || m_projectFile.IsEmpty() || !m_pHost->WriteProjectFile(m_pHost->GetDocument(), m_projectFile))
    return false;
  m_pNotes->SetProjectFile(m_projectFile);
  RunUpload(false);
  m_buttonUpload.Enable(true);
  return true;
}

void CDV_VrimShareProjectDialog::RunUpload(bool replace)
{
  JoinWorker();
  m_workFolder = CDV_VrimPublishData::GetTempFolder();
  if (m_workFolder.FolderExists())
    ClearShareWorkFolder(m_workFolder);
  m_workFolder.CreateFolderIfMissing();
  m_pAccount = m_pHost ? m_pHost->GetFirstAccount() : nullptr;
  if (m_pAccount && m_pNotes)
    m_pNotes->SetAuthor(m_pAccount->GetUserName().GetBuffer() ? m_pAccount->GetUserName().GetBuffer() : "");
  m_pProgress = std::make_unique<CDV_VrimShareProjectProgressDialog>(this);
  m_pProgress->SetCancelAllowed(true);
  m_nResult = 0;
  m_nFailure = kShareUploadAnswered;
  m_bReplace = replace;
  m_record.m_strIdentifier.Assign(m_pHost ? m_pHost->GetInstallationId().c_str() : "");
  m_record.m_bReplace = 0;
  ShowWindow(false);
  m_pProgress->DoModal(GetAppInstance(), kVrimPublishProgressWindowClass, nullptr, kVrimPublishProgressDialogId,
                       nullptr);
  JoinWorker();
  OnUploadFinished();
}

void CDV_VrimShareProjectDialog::StartUploadThread(CDV_VrimPublishProgress* progress)
{
  m_pJobProgress = progress;
  JoinWorker();
  m_worker = std::thread([this] { UploadThreadMain(); });
}

void CDV_VrimShareProjectDialog::Finish()
{
  if (m_pJobProgress)
    m_pJobProgress->SetFinished(true);
}

void CDV_VrimShareProjectDialog::UploadThreadMain()
{
  m_nResult = 0;
  m_nFailure = kShareUploadAnswered;
  if (m_pJobProgress)
    m_pJobProgress->SetStatus(1083);
  if (!m_bReplace && (!m_pNotes || !BuildSharePackage(*m_pNotes, m_workFolder)))
  {
    m_nFailure = kShareUploadNoPackage;
    m_nResult = m_pNotes ? m_pNotes->validationCode : 0;
    Finish();
    return;
  }
  CDV_VrimOnlineAccountSession* session = Session();
  if (!session)
  {
    m_nFailure = kShareUploadNotSignedIn;
    Finish();
    return;
  }
  if (session->CheckLogin(1))
  {
    if (m_bReplace)
    {
      if (m_pJobProgress)
        m_pJobProgress->SetStatus(1085);
      m_record.m_bReplace = 1;
      SendUpload();
    }
    else
    {
      if (m_pJobProgress)
        m_pJobProgress->SetStatus(1084);
      SendTitleCheck();
    }
    return;
  }
  m_pLoginHandler = TDV_EventHandler<ShareRequest*>::Bind(this, &CDV_VrimShareProjectDialog::OnStoredLogin);
  session->StoredLoginEvent.AddHandler(m_pLoginHandler);
  auto* request = new ShareRequest();
  request->m_nKind = 3;
  if (session->Login(request))
    return;
  session->StoredLoginEvent.RemoveHandler(m_pLoginHandler, true);
  m_pLoginHandler = nullptr;
  delete request;
  m_nFailure = kShareUploadNotSignedIn;
  Finish();
}

void CDV_VrimShareProjectDialog::OnStoredLogin(ShareRequest* request)
{
  CDV_VrimOnlineAccountSession* session = Session();
  session->StoredLoginEvent.RemoveHandler(m_pLoginHandler, true);
  m_pLoginHandler = nullptr;
  const int64_t result = request ? request->m_nResult : -1;
  delete request;
  if (result == 0)
  {
    SendTitleCheck();
    return;
  }
  m_nFailure = kShareUploadNotSignedIn;
  Finish();
}

void CDV_VrimShareProjectDialog::SendTitleCheck()
{
  CDV_VrimOnlineAccountSession* session = Session();
  m_pCheckHandler = TDV_EventHandler<ShareRequest*>::Bind(this, &CDV_VrimShareProjectDialog::OnTitleCheck);
  session->ProjectTitleCheckEvent.AddHandler(m_pCheckHandler);
  if (session->CheckProjectTitle(m_pNotes->title.c_str(), false, nullptr))
    return;
  session->ProjectTitleCheckEvent.RemoveHandler(m_pCheckHandler, true);
  m_pCheckHandler = nullptr;
  m_nFailure = kShareUploadCheckNotSent;
  Finish();
}

void CDV_VrimShareProjectDialog::OnTitleCheck(ShareRequest* request)
{
  CDV_VrimOnlineAccountSession* session = Session();
  session->ProjectTitleCheckEvent.RemoveHandler(m_pCheckHandler, true);
  m_pCheckHandler = nullptr;
  const int64_t result = request ? request->m_nResult : -1;
  delete request;
  if (result != 0)
  {
    m_nFailure = kShareUploadTitleRefused;
    m_nResult = result;
    Finish();
    return;
  }
  if (m_pJobProgress)
    m_pJobProgress->SetStatus(1085);
  SendUpload();
}

void CDV_VrimShareProjectDialog::SendUpload()
{
  CDV_VrimOnlineAccountSession* session = Session();
  m_pUploadHandler = TDV_EventHandler<ShareRequest*>::Bind(this, &CDV_VrimShareProjectDialog::OnUpload);
  session->ProjectUploadEvent.AddHandler(m_pUploadHandler);
  if (session->UploadProject(m_pNotes->uploadPackage, m_record, nullptr, nullptr))
    return;
  session->ProjectUploadEvent.RemoveHandler(m_pUploadHandler, true);
  m_pUploadHandler = nullptr;
  m_nFailure = kShareUploadNotSent;
  Finish();
}

void CDV_VrimShareProjectDialog::OnUpload(ShareRequest* request)
{
  CDV_VrimOnlineAccountSession* session = Session();
  session->ProjectUploadEvent.RemoveHandler(m_pUploadHandler, true);
  m_pUploadHandler = nullptr;
  m_nResult = request ? request->m_nResult : -1;
  delete request;
  Finish();
}

void CDV_VrimShareProjectDialog::ReportResult(int64_t code)
{
  if (code == 0)
  {
    CDV_MessageBox box(GetMessageOwner(), 1025, nullptr, nullptr);
    box.ShowId(1090, 1091);
    return;
  }
  if (code == 11)
    ShowMessageBoxId(GetMessageOwner(), 3056, 3212);
  else
    ShowMessageBoxId(GetMessageOwner(), 3056, 3119, static_cast<int>(code));
}

void CDV_VrimShareProjectDialog::OnUploadFinished()
{
  ShowWindow(true);
  const int64_t kind = m_nFailure.load();
  const int64_t code = m_nResult.load();
  switch (kind)
  {
    case kShareUploadAnswered: ReportResult(code); break;
    case kShareUploadTitleRefused:
      if (code == 150)
      {
        constexpr uint64_t kStyle = 520;
        CDV_MessageBox box(GetMessageOwner(), kStyle, nullptr, nullptr);
        box.ShowId(1088, 1089, m_pNotes ? m_pNotes->title.c_str() : "");
        if (box.m_nAnswer == GetAlertAnswerCode(kStyle, 0))
          RunUpload(true);
      }
      else
        ReportResult(code);
      break;
    case kShareUploadNotSignedIn:
      m_bLoginAsked = 1;
      RequestLoginDialog(0);
      break;
    case kShareUploadNoPackage:
      ShowMessageBox(GetMessageOwner(), "Error", "%s", "Failed to create file for uploading");
      break;
    case kShareUploadCheckNotSent:
      ShowMessageBox(GetMessageOwner(), "Error", "%s", "Failed to send title check request to server");
      break;
    case kShareUploadNotSent:
      ShowMessageBox(GetMessageOwner(), "Error", "%s", "Failed to send upload request to server");
      break;
    default: break;
  }
}

void CDV_VrimShareProjectDialog::ShowLoginDialog()
{
  CDV_VrimOnlineAccount* account = m_pHost ? m_pHost->GetFirstAccount() : nullptr;
  if (!m_pHost || !account)
    return;
  auto dialog = std::make_unique<CDV_VrimPublishLoginDialog>(m_pHost->GetMainWindow(), account);
  dialog->ResultEvent.AddHandler(TDV_EventHandler<long>::Bind(this, &CDV_VrimShareProjectDialog::OnLoginResult));
  m_pHost->RunLoginDialog(dialog.get());
}

void CDV_VrimShareProjectDialog::OnLoginResult(long code)
{
  if (CDV_VrimOnlineAccountSession* session = Session())
    session->LoginEvent.RemoveAllHandlers(true);
  if (code != 0)
    return;
  ShowGreeting(true);
  m_linkLogin.SetText("Not you? Sign in", true);
  if (m_bLoginAsked == 1)
  {
    m_bLoginAsked = 0;
    RunUpload(false);
  }
}
