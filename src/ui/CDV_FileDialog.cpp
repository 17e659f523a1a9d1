/*
 * Runs a system file panel for one request, reports the outcome through an event, and links the
 * dialog to cloud-drive services. Show takes the parameter record, makes a new result record, lets
 * the panel code for the mode read the one and fill the other, then fires the result event;
 * SetResultPath reaches the same event with a path its caller supplies. The cloud part looks up
 * the first registry record at each use and keeps the flag and service pointer by which the
 * destructor unhooks the dialog.
 */
#include "ui/CDV_FileDialog.h"

#include <atomic>
#include <cstring>

#include "foundation/CDV_FileTypeRegistration.h"
#include "image/CDV_Image.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_FileDialogCloud.h"
#include "ui/CDV_FileDialogPanels.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/CDVNS_Dialog_Impl.h"

namespace {

std::atomic<CDV_FileReplacePrompt> g_replacePrompt{nullptr};

// String ids of the box AskAboutFile shows.
constexpr int kAskAboutFileTitleId = 1088;
constexpr int kAskAboutFileFormatId = 1089;
constexpr uint64_t kAskAboutFileStyle = 0x208;  // two buttons, warning look

}  // namespace

void SetFileReplacePrompt(CDV_FileReplacePrompt prompt)
{
  g_replacePrompt.store(prompt);
}

// ---------------------------------------------------------------------------------------------
// Records
// ---------------------------------------------------------------------------------------------

CDV_FileDialogParams::CDV_FileDialogParams() : m_nFlags(0), m_nReserved(0), m_nUserValue(0)
{
  std::memset(m_szMask, '*', sizeof(m_szMask));
  std::memset(m_Reserved, 0, sizeof(m_Reserved));
}

CDV_FileDialogParams::~CDV_FileDialogParams() = default;

CDV_FileDialogResult::CDV_FileDialogResult()
    : m_nFormatIndex(0), m_pFormat(nullptr), m_nReserved(0), m_nUserValue(0), m_nPathCount(0), m_bAccepted(0)
{
}

CDV_FileDialogResult::~CDV_FileDialogResult() = default;

void CDV_FileDialogResult::GetPaths(std::vector<CDV_Path*>& paths) const
{
  // Emptied before the accepted test, so a caller that reuses its vector is not left with paths of
  // an earlier run after a cancelled one.
  ClearPathVector(paths);
  if (!m_bAccepted)
    return;
  AppendPathCopy(paths, m_FirstPath);
  for (const CDV_Path& path : m_vFurtherPaths)
    AppendPathCopy(paths, path);
}

void CDV_FileDialogResult::AddPath(const CDV_Path& path)
{
  // The count, not the content of the first path, tells whether a first path is there. Adding A, B
  // and C gives first path A, further paths B and C, and count 3.
  if (m_nPathCount == 0)
    m_FirstPath = path;
  else
    m_vFurtherPaths.push_back(path);
  ++m_nPathCount;
}

// ---------------------------------------------------------------------------------------------
// CDV_FileDialog
// ---------------------------------------------------------------------------------------------

CDV_FileDialog::CDV_FileDialog(int32_t mode)
    : m_nReserved(0), m_nMode(mode), m_bCloudConnected(false), m_pSignInService(nullptr)
{
  // A window peer of the file dialogs' own class, when the window layer has one.
  if (CDVNS_Dialog_Impl* peer = CreateDialogPeer(kDV_PeerClassFileDialog, this))
    SetPeer(peer);
}

CDV_FileDialog::~CDV_FileDialog()
{
  // The cloud services must not call hooks of a dialog that is gone.
  if (m_bCloudConnected) {
    // The record is looked up afresh and may be gone by now. The remembered service is not owned,
    // so it is used only while this record still lists it; otherwise the pointer could lead to a
    // deleted object.
    CDV_CloudServiceRecord* record = FindOwnerHandlerRecord(nullptr);
    ClearServiceHandlers(record);
    // A sign-in still under way would end in this dialog's completion handler.
    if (record != nullptr && m_pSignInService != nullptr &&
        (m_pSignInService == record->m_pGoogleDrive || m_pSignInService == record->m_pOneDrive))
      m_pSignInService->GetSignInEvent().RemoveAllHandlers(true);
  }
}

bool CDV_FileDialog::AttachControls()
{
  return true;
}

bool CDV_FileDialog::InitControls()
{
  return true;
}

void CDV_FileDialog::EndWith(int64_t code)
{
  EndDialog(code);
}

void CDV_FileDialog::DeleteParams()
{
  m_pParams.reset();
}

void CDV_FileDialog::DeleteResult()
{
  m_pResult.reset();
}

void CDV_FileDialog::Destroy()
{
  // Both calls are virtual and come while the object is whole, so a subclass's overrides still
  // run; from the base destructor they would not be reached. As the dialog deletes itself, it must
  // come from new and must not be used after this call.
  DeleteParams();
  DeleteResult();
  delete this;
}

bool CDV_FileDialog::Show(CDV_FileDialogParams* params, void* parent, ResultHandler* handler)
{
  (void)parent;
  m_ResultEvent.RemoveAllHandlers(true);
  if (handler != nullptr)
    m_ResultEvent.AddHandler(handler);

  // The caller may pass the record the dialog already owns: reset with the same pointer would
  // delete it and keep the dangling pointer. Null drops an earlier record, and the next step puts
  // an empty one in its place.
  if (params != m_pParams.get())
    m_pParams.reset(params);
  if (!m_pParams)
    m_pParams = std::make_unique<CDV_FileDialogParams>();
  // A new record for each run, because AddPath appends to what is there and an old record would
  // mix its paths in. Pointers taken from GetResult earlier are no longer valid.
  m_pResult = std::make_unique<CDV_FileDialogResult>();
  m_pResult->m_nUserValue = m_pParams->m_nUserValue;

  switch (m_nMode) {
    case kDV_FileDialogModeSave: {
      CDVNS_FileDialog::ShowSaveDialog(this);
      // The panel code stores the index even when the user cancels, so a format object can be set
      // on a result that is not accepted. With three format objects, indices 0 to 2 pick one and 3
      // leaves the pointer null.
      const int64_t index = m_pResult->m_nFormatIndex;
      if (index >= 0 && index < static_cast<int64_t>(m_vFormatObjects.size()))
        m_pResult->m_pFormat = m_vFormatObjects[static_cast<size_t>(index)];
      break;
    }
    case kDV_FileDialogModeOpen:
      CDVNS_FileDialog::ShowOpenDialog(this);
      break;
    case kDV_FileDialogModeChooseFile:
    case kDV_FileDialogModeChooseFolder:
      CDVNS_FileDialog::ShowChooseFolderDialog(this);
      break;
    default:
      break;
  }
  // The handler may destroy the dialog: nothing of it is touched afterwards.
  NotifyResult();
  return true;
}

void CDV_FileDialog::NotifyResult()
{
  m_ResultEvent.Fire(this);
}

// Draws a preview of an image file: finds an importer through the program's file-type
// registration (a new instance, second map); when it opens the file, reads it at 24 bits a
// pixel, fits the bitmap into the context's size keeping its proportions and draws it at (0, 0).
bool CDV_FileDialog::DrawPreview(const CDV_Path* path, CDV_DrawContext* context)
{
  if (path == nullptr)
    return false;
  // From here on the answer is true even when nothing gets drawn, be it for want of a
  // registration, an importer or a readable image.
  CDV_FileTypeRegistration* registration = FindFileTypeRegistration(nullptr);
  if (registration == nullptr)
    return true;
  std::unique_ptr<CDV_FileImporter> importer(
      registration->FindImporterForFile(*path, CDV_ImportMode::Mode1, CDV_ImporterInstance::Fresh));
  if (!importer)
    return true;
  if (importer->CanOpen(*path)) {
    CDV_Image image;
    if (importer->LoadImage(0, &image, 24) && context != nullptr) {
      image.Resize(context->GetWidth(), context->GetHeight(), true);
      context->DrawImage(image, 0, 0, false);
    }
  }
  return true;
}

bool CDV_FileDialog::SetResultPath(const CDV_Path* path)
{
  if (!m_pResult)
    m_pResult = std::make_unique<CDV_FileDialogResult>();
  if (path == nullptr) {
    // Only the mark changes: an earlier path and count stay in the record, but GetPaths gives none
    // while the mark is 0. No event fires.
    m_pResult->m_bAccepted = 0;
    return false;
  }
  m_pResult->m_bAccepted = 1;
  m_pResult->m_FirstPath = *path;
  // The path replaces the first one and is not appended, so a count already there still holds: 0
  // becomes 1, while 3 stays 3 with both further paths kept.
  if (m_pResult->m_nPathCount == 0)
    m_pResult->m_nPathCount = 1;
  // The handler may destroy the dialog.
  NotifyResult();
  return true;
}

void CDV_FileDialog::ReservedHook1() {}

void CDV_FileDialog::OnGoogleDriveSignIn(void* value)
{
  (void)value;
}

void CDV_FileDialog::OnOneDriveSignIn(void* value)
{
  (void)value;
}

int64_t CDV_FileDialog::ReservedHook2()
{
  return 0;
}

bool CDV_FileDialog::ConnectCloudService(CDV_CloudDriveBase* service)
{
  CDV_CloudServiceRecord* record = FindOwnerHandlerRecord(nullptr);
  // Clearing comes before the null test, so even a failed connection strips the handlers from the
  // first record's services. It also keeps hooks from piling up: opening the same service twice
  // leaves one hook on each event, not two.
  ClearServiceHandlers(record);
  if (service == nullptr)
    return false;
  using Handler = CDV_CloudDriveBase::Handler;
  // Event 1 goes to the first hook, 2 to the third, 3 to the second, 4 to 7 to the fourth to
  // seventh.
  service->GetEvent(1)->AddHandler(Handler::Bind(this, &CDV_FileDialog::OnCloudEvent1));
  service->GetEvent(2)->AddHandler(Handler::Bind(this, &CDV_FileDialog::OnCloudEvent3));
  service->GetEvent(3)->AddHandler(Handler::Bind(this, &CDV_FileDialog::OnCloudEvent2));
  service->GetEvent(4)->AddHandler(Handler::Bind(this, &CDV_FileDialog::OnCloudEvent4));
  service->GetEvent(5)->AddHandler(Handler::Bind(this, &CDV_FileDialog::OnCloudEvent5));
  service->GetEvent(6)->AddHandler(Handler::Bind(this, &CDV_FileDialog::OnCloudEvent6));
  service->GetEvent(7)->AddHandler(Handler::Bind(this, &CDV_FileDialog::OnCloudEvent7));
  m_bCloudConnected = true;
  return true;
}

// Answers 1 only when the service is already signed in; 0 covers both a missing service and a
// sign-in just begun, whose end is reported to OnGoogleDriveSignIn.
int64_t CDV_FileDialog::OpenGoogleDrive()
{
  CDV_CloudDriveBase* service = GetGoogleDriveService();
  if (!ConnectCloudService(service))
    return 0;
  if (service->IsSignedIn())
    return 1;
  service->SetUserValue(1);
  // Stored before SignIn receives a handler bound to this dialog, so the destructor can find the
  // sign-in event and remove that handler.
  m_pSignInService = service;
  service->SignIn(this, CDV_CloudDriveBase::Handler::Bind(this, &CDV_FileDialog::OnGoogleDriveSignIn));
  return 0;
}

// True in every case, so unlike OpenGoogleDrive the answer does not tell whether the service is
// there or signed in.
bool CDV_FileDialog::OpenOneDrive()
{
  CDV_CloudDriveBase* service = GetOneDriveService();
  if (!ConnectCloudService(service))
    return true;
  if (service->IsSignedIn())
    return true;
  service->SetUserValue(1);
  m_pSignInService = service;
  service->SignIn(this, CDV_CloudDriveBase::Handler::Bind(this, &CDV_FileDialog::OnOneDriveSignIn));
  return true;
}

void CDV_FileDialog::OnCloudEvent1(void* value)
{
  (void)value;
}

void CDV_FileDialog::OnCloudEvent2(void* value)
{
  (void)value;
}

void CDV_FileDialog::OnCloudEvent3(void* value)
{
  (void)value;
}

void CDV_FileDialog::OnCloudEvent4(void* value)
{
  (void)value;
}

void CDV_FileDialog::OnCloudEvent5(void* value)
{
  (void)value;
}

void CDV_FileDialog::OnCloudEvent6(void* value)
{
  (void)value;
}

void CDV_FileDialog::OnCloudEvent7(void* value)
{
  (void)value;
}

bool CDV_FileDialog::ReservedHook3()
{
  return true;
}

int64_t CDV_FileDialog::AskReplaceIfExists(const CDV_Path& path, int64_t value)
{
  if (!path.FileExists())
    return -1;
  CDV_FileReplacePrompt prompt = g_replacePrompt.load();
  if (prompt == nullptr)
    return -1;  // no window to ask with
  return prompt(path, value, GetParentHandle());
}

bool CDV_FileDialog::IsFreeName(const CDV_Path& path)
{
  return !path.FileExists();
}

int64_t CDV_FileDialog::GetSelectedTypeIndex() const
{
  return -1;
}

// The type list comes with the parameter record, so this method and GetTypeExtension answer false
// before the first Show and after DeleteParams.
bool CDV_FileDialog::TypeMatches(int64_t index, const char* extension) const
{
  if (!m_pParams)
    return false;
  const CDV_FileTypeEntry* entry = m_pParams->m_FileTypes.GetEntry(index);
  return entry != nullptr && CDV_FileTypeList::EntryMatches(entry, extension);
}

bool CDV_FileDialog::GetTypeExtension(int64_t index, CDV_String& out) const
{
  if (!m_pParams)
    return false;
  const CDV_FileTypeEntry* entry = m_pParams->m_FileTypes.GetEntry(index);
  return entry != nullptr && CDV_FileTypeList::GetFirstExtension(entry, out);
}

void CDV_FileDialog::AskAboutFile(const CDV_Path& path)
{
  // A cloud document link takes the name of the document it holds.
  const std::string name = path.GetFileName();
  CDV_MessageBox box(GetOwner(), kAskAboutFileStyle, nullptr, nullptr);
  box.ShowId(kAskAboutFileTitleId, kAskAboutFileFormatId, name.c_str());
}

CDV_CloudDriveBase* CDV_FileDialog::GetCloudServiceForPath(const CDV_Path* path)
{
  if (path == nullptr)
    return nullptr;
  // A known kind still gives null when no record is registered or the record lacks that service,
  // so the answer needs a null test.
  switch (path->GetCloudKind()) {
    case kDV_CloudDropbox: return GetDropboxService();
    case kDV_CloudGoogleDrive: return GetGoogleDriveService();
    case kDV_CloudOneDrive: return GetOneDriveService();
    default: return nullptr;
  }
}

CDV_CloudDriveBase* CDV_FileDialog::GetDropboxService()
{
  CDV_CloudServiceRecord* record = FindOwnerHandlerRecord(nullptr);
  return record != nullptr ? record->m_pDropbox : nullptr;
}

CDV_CloudDriveBase* CDV_FileDialog::GetGoogleDriveService()
{
  CDV_CloudServiceRecord* record = FindOwnerHandlerRecord(nullptr);
  return record != nullptr ? record->m_pGoogleDrive : nullptr;
}

CDV_CloudDriveBase* CDV_FileDialog::GetOneDriveService()
{
  CDV_CloudServiceRecord* record = FindOwnerHandlerRecord(nullptr);
  return record != nullptr ? record->m_pOneDrive : nullptr;
}
