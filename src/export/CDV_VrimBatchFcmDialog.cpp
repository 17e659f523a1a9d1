#include "export/CDV_VrimBatchFcmDialog.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "export/internal/CDV_VrimExportTemp.h"
#include "foundation/CDV_Resources.h"
#include "foundation/CDV_String.h"
#include "foundation/CDV_TempFolder.h"
#include "foundation/CDV_Zip.h"
#include "ui/CDV_FileDialog.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace fs = std::filesystem;

namespace {

bool HasExtension(const std::string& name, const char* ext)
{
  const size_t dot = name.rfind('.');
  return dot != std::string::npos && AsciiEqualNoCase(std::string_view(name).substr(dot + 1), ext);
}

bool IsSvgName(const std::string& name)
{
  return HasExtension(name, "svg") || HasExtension(name, "svgz");
}

// True for an entry that is a folder and not a link to one.
bool IsRealFolder(const CDV_Path& path)
{
  std::error_code error;
  return fs::symlink_status(path.GetPathString(), error).type() == fs::file_type::directory;
}

CDV_String Localized(int stringId, const char* fallback)
{
  std::string text;
  if (!LookupLocalizedString(stringId, text) || text.empty())
    text = fallback;
  return CDV_String(text.c_str());
}

class FolderAnswer : public TDV_EventHandler<CDV_FileDialog*>
{
public:
  explicit FolderAnswer(CDV_Path* out) : m_pOut(out) {}
  void Invoke(CDV_FileDialog* dialog) override
  {
    const CDV_FileDialogResult* result = dialog ? dialog->GetResult() : nullptr;
    if (result != nullptr && result->m_bAccepted && !result->m_FirstPath.IsEmpty())
      *m_pOut = result->m_FirstPath;
  }

private:
  CDV_Path* m_pOut;
};

void BatchBegin(int64_t count, void* user)
{
  static_cast<CDV_VrimBatchFcmDialog*>(user)->OnBatchBegin(count);
}

void BatchFile(int64_t index, const CDV_Path& path, void* user)
{
  static_cast<CDV_VrimBatchFcmDialog*>(user)->OnBatchFile(index, path);
}

void BatchFileDone(int64_t, const CDV_Path& path, bool converted, void* user)
{
  static_cast<CDV_VrimBatchFcmDialog*>(user)->OnBatchFileDone(path, converted);
}

void BatchEnd(void* user)
{
  static_cast<CDV_VrimBatchFcmDialog*>(user)->OnBatchEnd();
}

}  // namespace

bool CDV_VrimBatchFcmDialog::s_bRememberedSubfolders = false;
bool CDV_VrimBatchFcmDialog::s_bRememberedStructure = false;

bool DeclareBatchFcmWindowController()
{
  return DeclareNativeControllerClass(kVrimBatchFcmControllerClass, CDV_ControllerKind::Window);
}

CDV_VrimControlBatchFcmDrop::~CDV_VrimControlBatchFcmDrop()
{
  // A late drop on the view must not reach this control.
  ReleaseNative();
}

void CDV_VrimControlBatchFcmDrop::WrapNative(CDV_NativeView view)
{
  if (view != nullptr)
    WrapNativeView(kVrimBatchFcmViewPeerClass, view);
}

CDV_VrimBatchFcmDialog::CDV_VrimBatchFcmDialog(void (*onClosed)(CDV_VrimBatchFcmDialog*, void*), void* owner)
    : m_bIncludeSubfolders(s_bRememberedSubfolders),
      m_bPreserveStructure(s_bRememberedStructure),
      m_pfnClosed(onClosed),
      m_pOwner(owner)
{
  m_OutputFolder.SetToDesktop();
}

CDV_VrimBatchFcmDialog::~CDV_VrimBatchFcmDialog()
{
  DestroyPathVector(m_vInputs);
  RemoveUnpackedFolders();
}

bool CDV_VrimBatchFcmDialog::AttachControls()
{
  AttachControl(kVrimBatchFcmSubfoldersTag, &m_checkIncludeSubfolders);
  AttachControl(kVrimBatchFcmOutputButtonTag, &m_buttonOutput);
  AttachControl(kVrimBatchFcmOutputTextTag, &m_staticOutput);
  AttachControl(kVrimBatchFcmStructureTag, &m_checkPreserveFolderStructure);
  AttachControl(kVrimBatchFcmNumberTag, &m_staticStatusNumber);
  AttachControl(kVrimBatchFcmStatusTag, &m_staticStatusMessage);
  AttachControl(kVrimBatchFcmProgressTag, &m_progressBar);
  AttachControl(kVrimBatchFcmDropViewTag, &m_dropView);
  m_bAttached = true;
  return true;
}

bool CDV_VrimBatchFcmDialog::InitControls()
{
  m_staticStatusNumber.Show(false);
  m_staticStatusMessage.Show(false);
  m_progressBar.Show(false);
  return true;
}

void CDV_VrimBatchFcmDialog::DataToControls()
{
  m_bIncludeSubfolders = s_bRememberedSubfolders;
  m_bPreserveStructure = s_bRememberedStructure;
  m_checkIncludeSubfolders.SetCheck(m_bIncludeSubfolders);
  m_checkPreserveFolderStructure.SetCheck(m_bPreserveStructure);
  m_OutputFolder.SetToDesktop();
  m_staticOutput.SetTextString(CDV_String(m_OutputFolder.GetPathString().c_str()));
}

bool CDV_VrimBatchFcmDialog::ControlsToData()
{
  if (!m_OutputFolder.FolderExists())
    ChooseOutputFolder();
  return m_OutputFolder.FolderExists();
}

bool CDV_VrimBatchFcmDialog::OnInitDialog()
{
  AttachControls();
  InitControls();
  DataToControls();
  return true;
}

bool CDV_VrimBatchFcmDialog::OnClose()
{
  Close(kDV_EndCancel);
  return true;
}

int64_t CDV_VrimBatchFcmDialog::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  if (id == DV_FourCC("not!"))
  {
    Close(kDV_EndCancel);
    return 1;
  }
  if (id == kVrimBatchFcmOutputButtonTag)
  {
    ChooseOutputFolder();
    return 1;
  }
  if (id == kVrimBatchFcmSubfoldersTag)
  {
    m_bIncludeSubfolders = m_checkIncludeSubfolders.GetCheck() != 0;
    return 1;
  }
  if (id == kVrimBatchFcmStructureTag)
  {
    m_bPreserveStructure = m_checkPreserveFolderStructure.GetCheck() != 0;
    return 1;
  }
  return 0;
}

void CDV_VrimBatchFcmDialog::OnDropFile(const CDV_Path& path)
{
  OnFilesDropped(path);
}

void CDV_VrimBatchFcmDialog::SetIncludeSubfolders(bool value)
{
  m_bIncludeSubfolders = value;
  if (m_bAttached)
    m_checkIncludeSubfolders.SetCheck(value);
}

void CDV_VrimBatchFcmDialog::SetPreserveStructure(bool value)
{
  m_bPreserveStructure = value;
  if (m_bAttached)
    m_checkPreserveFolderStructure.SetCheck(value);
}

void CDV_VrimBatchFcmDialog::OnFilesDropped(const CDV_Path& path)
{
  ClearPathVector(m_vInputs);
  m_vInputBases.clear();
  if (path.IsDirectory())
  {
    m_BaseFolder = path;
    AddInputFolder(path, m_bIncludeSubfolders);
  }
  else
  {
    path.GetFolder(m_BaseFolder);
    AddInputFile(path);
  }
  RunBatch();
  RemoveUnpackedFolders();
}

void CDV_VrimBatchFcmDialog::AddInputFolder(const CDV_Path& folder, bool recursive)
{
  std::vector<CDV_Path*> children;
  if (!folder.GetChildPaths(children))
    return;
  for (CDV_Path* child : children)
  {
    if (!child->IsDirectory())
      AddInputFile(*child);
    else if (recursive && IsRealFolder(*child))
      AddInputFolder(*child, true);
  }
  DestroyPathVector(children);
}

void CDV_VrimBatchFcmDialog::AddInputFile(const CDV_Path& path)
{
  const std::string name = path.GetFileName();
  if (IsSvgName(name))
  {
    AppendPathCopy(m_vInputs, path);
    m_vInputBases.push_back(m_BaseFolder);
    return;
  }
  if (!HasExtension(name, "zip"))
    return;
  CDV_ZipFileList list;
  if (!ZipListEntries(path, list) || list.GetNameCount() == 0 || list.GetCount() > kVrimBatchFcmMaxZipMembers)
    return;
  bool hasSvg = false;
  for (const CDV_String& entry : list.m_vNames)
    hasSvg = hasSvg || IsSvgName(entry.GetBuffer());
  if (!hasSvg)
    return;
  CDV_Path folder;
  if (!CreateExportTempFolder("batch-zip-", folder))
    return;
  m_vUnpacked.push_back(folder);
  CDV_Path archiveFolder = folder;
  CDV_String root;
  if (ZipGetSingleRootFolder(list, root) && IsPlainFileName(root.GetBuffer()))
    archiveFolder.SetChildPath(root.GetBuffer(), folder);
  if (!ZipExtractAll(path, folder, 0, kVrimBatchFcmMaxZipBytes) || !IsRealFolder(archiveFolder))
    return;
  const CDV_Path savedBase = m_BaseFolder;
  m_BaseFolder = archiveFolder;
  AddInputFolder(archiveFolder, true);
  m_BaseFolder = savedBase;
}

bool CDV_VrimBatchFcmDialog::RunBatch()
{
  if (m_vInputs.empty())
    return false;
  if (!m_OutputFolder.FolderExists())
    ChooseOutputFolder();
  if (!m_OutputFolder.FolderExists())
    return false;
  CDV_VrimBatchFcmCallbacks callbacks;
  callbacks.OnBegin = &BatchBegin;
  callbacks.OnFile = &BatchFile;
  callbacks.OnFileDone = &BatchFileDone;
  callbacks.OnEnd = &BatchEnd;
  callbacks.m_pUserData = this;
  callbacks.m_bMirrorFolders = m_bPreserveStructure;
  callbacks.m_BaseFolder = m_BaseFolder;
  callbacks.m_vInputBaseFolders = m_vInputBases;
  return m_Converter.Run(m_vInputs, m_OutputFolder, &callbacks);
}

bool CDV_VrimBatchFcmDialog::ChooseOutputFolder()
{
  auto* panel = new CDV_FolderChooseDialog();
  auto* params = new CDV_FileDialogParams();
  params->m_nFlags |= 0x2 | 0x8;
  params->m_strTitle = "Choose output folder";
  CDV_Path desktop;
  desktop.SetToDesktop();
  params->m_strDefaultName = desktop.GetPathString().c_str();
  CDV_Path chosen;
  panel->Show(params, GetOwner(), new FolderAnswer(&chosen));
  panel->Destroy();
  if (chosen.IsEmpty() || !chosen.FolderExists())
    return false;
  OnOutputFolderChosen(chosen);
  return true;
}

void CDV_VrimBatchFcmDialog::OnOutputFolderChosen(const CDV_Path& folder)
{
  m_OutputFolder = folder;
  if (m_bAttached)
    m_staticOutput.SetTextString(CDV_String(folder.GetPathString().c_str()));
}

void CDV_VrimBatchFcmDialog::Close(int64_t code)
{
  s_bRememberedSubfolders = m_bAttached ? m_checkIncludeSubfolders.GetCheck() != 0 : m_bIncludeSubfolders;
  s_bRememberedStructure = m_bAttached ? m_checkPreserveFolderStructure.GetCheck() != 0 : m_bPreserveStructure;
  EndDialog(code);
  if (m_pfnClosed)
    m_pfnClosed(this, m_pOwner);
}

void CDV_VrimBatchFcmDialog::OnBatchBegin(int64_t fileCount)
{
  m_nFileCount = fileCount;
  if (!m_bAttached)
    return;
  m_progressBar.SetRange(0, fileCount, true);
  m_progressBar.SetPos(0, true);
  m_progressBar.Show(true);
  m_staticStatusMessage.Show(true);
}

void CDV_VrimBatchFcmDialog::OnBatchFile(int64_t index, const CDV_Path& path)
{
  if (m_bAttached)
    m_progressBar.SetPos(index, true);
  SetStatus(CDV_String(path.GetFileName().c_str()));
}

void CDV_VrimBatchFcmDialog::OnBatchFileDone(const CDV_Path&, bool)
{
}

void CDV_VrimBatchFcmDialog::OnBatchEnd()
{
  if (m_bAttached)
    m_progressBar.SetPos(m_nFileCount, true);
  CDV_String text = Localized(kVrimStringBatchFcmFinished, "Conversion finished.");
  const std::vector<CDV_Path>& failed = m_Converter.GetFailedFiles();
  if (!failed.empty())
  {
    text.Append(" ");
    text.AppendString(Localized(kVrimStringBatchFcmFailed, "Not converted:"));
    for (size_t i = 0; i < failed.size(); ++i)
    {
      text.Append(i == 0 ? " " : ", ");
      text.Append(failed[i].GetFileName().c_str());
    }
  }
  SetStatus(text);
}

void CDV_VrimBatchFcmDialog::SetStatus(const CDV_String& text)
{
  m_strStatus = text;
  if (m_bAttached)
    m_staticStatusMessage.SetTextString(text);
}

void CDV_VrimBatchFcmDialog::RemoveUnpackedFolders()
{
  for (const CDV_Path& folder : m_vUnpacked)
  {
    std::error_code error;
    fs::remove_all(folder.GetPathString(), error);
  }
  m_vUnpacked.clear();
}
