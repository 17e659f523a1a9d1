/*
 * Turns a dialog's parameter record into a panel request, runs it through a panel from an
 * installed factory, and writes the answer into the result record. The save, open and folder
 * variants share MakeRequest and RunPanel and differ in flags, formats and the number of paths
 * they keep. The factory and the project-folder source are process-wide hooks behind one mutex.
 * Without a factory no panel appears and the run counts as cancelled.
 */
#include "ui/CDV_FileDialogPanels.h"

#include <mutex>

#include "foundation/CDV_Path.h"
#include "ui/CDV_FileDialog.h"
#include "ui/internal/CDV_FileTypeList.h"
#include "ui/CDV_UiTypes.h"

namespace {

std::mutex& FactoryMutex()
{
  static std::mutex mutex;
  return mutex;
}

CDV_FilePanelFactory& Factory()
{
  static auto* factory = new CDV_FilePanelFactory;  // kept for the process's life
  return *factory;
}

CDV_FilePanelProjectFolder& ProjectFolderSource()
{
  static auto* source = new CDV_FilePanelProjectFolder;  // kept for the process's life
  return *source;
}

bool IsExistingFolder(const std::string& folder)
{
  return !folder.empty() && CDV_Path(folder).FolderExists();
}

bool AllowsAnyType(const std::string& extension)
{
  return extension.empty() || extension == "*";
}

// What every panel reads of the parameter record.
CDV_FilePanelRequest MakeRequest(const CDV_FileDialogParams* params, CDV_FilePanelKind kind)
{
  CDV_FilePanelRequest request;
  request.m_Kind = kind;
  // Chosen even for null parameters, so such a panel still gets a starting folder, though no
  // title, name or formats.
  request.m_strFolder = ChooseFilePanelFolder(params);
  if (params == nullptr)
    return request;
  if ((params->m_nFlags & kDV_FileDialogFileTypes) != 0)
    request.m_vFormats = MakePanelFormats(params->m_FileTypes, kind);
  if ((params->m_nFlags & kDV_FileDialogTitle) != 0) {
    request.m_bHasTitle = true;
    request.m_strTitle = params->m_strTitle.GetBuffer();
  }
  // Only the last component goes into the name field: "/work/plan.txt" gives "plan.txt". Its
  // folder part is used by ChooseFilePanelFolder.
  if ((params->m_nFlags & kDV_FileDialogDefaultName) != 0)
    request.m_strName = CDV_Path(params->m_strDefaultName.GetBuffer()).GetFileName();
  return request;
}

// Runs the request through a new panel; false (nothing shown) without one.
bool RunPanel(const CDV_FilePanelRequest& request, CDV_FilePanelAnswer& answer)
{
  std::unique_ptr<CDV_FilePanel> panel = CreateFilePanel();
  if (!panel)
    return false;
  return panel->Run(request, answer) && answer.m_bConfirmed;
}

void StoreFormatIndex(const CDV_FileDialogParams* params, const CDV_FilePanelAnswer& answer,
                      CDV_FileDialogResult* result)
{
  // Without the file-types flag the panel had no formats to pick from, so the result keeps its
  // index of 0.
  if (params != nullptr && (params->m_nFlags & kDV_FileDialogFileTypes) != 0)
    result->m_nFormatIndex = answer.m_nFormatIndex;
}

// The end of a run that yields one path (save and folder panels).
int64_t FinishSinglePath(const CDV_FileDialogParams* params, bool confirmed, const CDV_FilePanelAnswer& answer,
                         CDV_FileDialogResult* result)
{
  // The index is stored before the confirmation test, so a cancelled run still reports the format
  // picked.
  StoreFormatIndex(params, answer, result);
  // A confirmed answer without a usable path counts as cancelled, so an accepted result has a
  // first path.
  if (!confirmed || answer.m_vPaths.empty() || answer.m_vPaths.front().empty())
    return 0;
  result->AddPath(CDV_Path(answer.m_vPaths.front()));
  result->m_bAccepted = 1;
  return 1;
}

}  // namespace

CDV_FilePanelFactory SetFilePanelFactory(CDV_FilePanelFactory factory)
{
  std::lock_guard<std::mutex> lock(FactoryMutex());
  CDV_FilePanelFactory previous = std::move(Factory());
  Factory() = std::move(factory);
  return previous;
}

std::unique_ptr<CDV_FilePanel> CreateFilePanel()
{
  CDV_FilePanelFactory factory;
  {
    // The hook is copied under the lock but called after it is released. The mutex is not
    // recursive, so a factory that called SetFilePanelFactory under the lock would block itself.
    std::lock_guard<std::mutex> lock(FactoryMutex());
    factory = Factory();
  }
  return factory ? factory() : nullptr;
}

CDV_FilePanelProjectFolder SetFilePanelProjectFolder(CDV_FilePanelProjectFolder source)
{
  std::lock_guard<std::mutex> lock(FactoryMutex());
  CDV_FilePanelProjectFolder previous = std::move(ProjectFolderSource());
  ProjectFolderSource() = std::move(source);
  return previous;
}

// Tries candidates in a fixed order and takes the first that exists: the given folder, the default
// name's folder, the project folder, the last folder, then Documents and Home. An empty answer
// means that none of them exists.
std::string ChooseFilePanelFolder(const CDV_FileDialogParams* params)
{
  if (params != nullptr) {
    const std::string given = params->m_pathFolder.GetPathString();
    if (IsExistingFolder(given))
      return given;
    if ((params->m_nFlags & kDV_FileDialogDefaultName) != 0) {
      const std::string name = params->m_strDefaultName.GetBuffer() ? params->m_strDefaultName.GetBuffer() : "";
      const size_t slash = name.rfind('/');
      if (slash != std::string::npos) {
        // "/work/plan.txt" has its last slash at 5 and gives "/work". "/plan.txt" has it at 0,
        // where cutting would leave an empty string, so the root is named outright. A bare
        // "plan.txt" has no slash and falls through to the next candidate.
        const std::string folder = slash == 0 ? std::string("/") : name.substr(0, slash);
        if (IsExistingFolder(folder))
          return folder;
      }
    }
  }
  CDV_FilePanelProjectFolder source;
  {
    std::lock_guard<std::mutex> lock(FactoryMutex());
    source = ProjectFolderSource();
  }
  if (source) {
    const std::string project = source();
    if (IsExistingFolder(project))
      return project;
  }
  if (params != nullptr) {
    const std::string last = params->m_pathLastFolder.GetPathString();
    if (IsExistingFolder(last))
      return last;
  }
  for (int kind : {kDV_FolderDocuments, kDV_FolderHome}) {
    std::string folder;
    if (GetSpecialFolderPath(kind, kDV_UserDomain, folder) && IsExistingFolder(folder))
      return folder;
  }
  return std::string();
}

std::vector<CDV_FilePanelFormat> MakePanelFormats(const CDV_FileTypeList& list, CDV_FilePanelKind kind)
{
  std::vector<CDV_FilePanelFormat> formats;
  // Each entry yields one format in list order, even one without extensions, so a format's
  // position equals the entry's index. Skipping an entry would shift the index later used to pick
  // a format object.
  for (int64_t index = 0; index < list.GetCount(); ++index) {
    const CDV_FileTypeEntry* entry = list.GetEntry(index);
    CDV_FilePanelFormat format;
    format.m_strDescription = entry->m_strDescription;
    // With groups {jpg, jpeg} and {png}, a save panel gets jpg alone, while the other kinds get
    // all three.
    if (kind == CDV_FilePanelKind::Save) {
      // The entry's first extension only.
      if (!entry->m_vGroups.empty() && !entry->m_vGroups.front()->m_vExtensions.empty()) {
        const std::string& first = entry->m_vGroups.front()->m_vExtensions.front();
        if (AllowsAnyType(first))
          format.m_bAnyType = true;
        else
          format.m_vExtensions.push_back(first);
      } else {
        format.m_bAnyType = true;
      }
    } else {
      for (const auto& group : entry->m_vGroups) {
        for (const std::string& extension : group->m_vExtensions) {
          if (AllowsAnyType(extension))
            format.m_bAnyType = true;
          else
            format.m_vExtensions.push_back(extension);
        }
      }
      if (format.m_vExtensions.empty())
        format.m_bAnyType = true;
    }
    // One wildcard outweighs the named extensions: "txt" together with "*" becomes any type with
    // an empty list.
    if (format.m_bAnyType)
      format.m_vExtensions.clear();
    formats.push_back(std::move(format));
  }
  return formats;
}

// A format "Images" with png and jpg gives "Images (*.png *.jpg)"; without a description only the
// patterns remain.
std::string MakeFileNameFilter(const CDV_FilePanelFormat& format)
{
  std::string patterns;
  if (format.m_bAnyType || format.m_vExtensions.empty()) {
    patterns = "*";
  } else {
    for (const std::string& extension : format.m_vExtensions) {
      if (!patterns.empty())
        patterns += ' ';
      patterns += "*." + extension;
    }
  }
  if (format.m_strDescription.empty())
    return patterns;
  return format.m_strDescription + " (" + patterns + ")";
}

std::string ReplaceFileNameExtension(const std::string& name, const std::string& extension)
{
  if (name.empty() || AllowsAnyType(extension))
    return name;
  const size_t slash = name.rfind('/');
  const size_t start = slash == std::string::npos ? 0 : slash + 1;
  if (start >= name.size())
    return name;  // no last component
  const size_t dot = name.rfind('.');
  // A dot counts only after the first character of the last component. With "pdf", "plan.old.txt"
  // becomes "plan.old.pdf", but ".profile" becomes ".profile.pdf", and "a.b/plan" becomes
  // "a.b/plan.pdf" because its dot belongs to the folder.
  if (dot == std::string::npos || dot <= start)
    return name + "." + extension;
  return name.substr(0, dot + 1) + extension;
}

int64_t CDVNS_NSSavePanel::DoModal(CDV_FileDialogParams* params, CDV_FileDialogResult* result)
{
  if (result == nullptr)
    return 0;
  CDV_FilePanelRequest request = MakeRequest(params, CDV_FilePanelKind::Save);
  request.m_bCanCreateFolders = true;
  CDV_FilePanelAnswer answer;
  const bool confirmed = RunPanel(request, answer);
  return FinishSinglePath(params, confirmed, answer, result);
}

int64_t CDVNS_NSOpenPanel::DoModal(CDV_FileDialogParams* params, CDV_FileDialogResult* result)
{
  if (result == nullptr)
    return 0;
  CDV_FilePanelRequest request = MakeRequest(params, CDV_FilePanelKind::Open);
  request.m_bCanCreateFolders = false;
  request.m_bMultipleSelection = params != nullptr && (params->m_nFlags & kDV_FileDialogMultiple) != 0;
  CDV_FilePanelAnswer answer;
  const bool confirmed = RunPanel(request, answer);
  StoreFormatIndex(params, answer, result);
  if (!confirmed)
    return 0;
  // A single-choice panel keeps its first choice only.
  const size_t wanted = request.m_bMultipleSelection ? answer.m_vPaths.size() : std::min<size_t>(1, answer.m_vPaths.size());
  // Empty paths are skipped, not replaced by later ones: a single-choice panel whose first path is
  // empty yields nothing.
  for (size_t i = 0; i < wanted; ++i) {
    if (!answer.m_vPaths[i].empty())
      result->AddPath(CDV_Path(answer.m_vPaths[i]));
  }
  // Relies on the count being 0 on entry, as in the new record Show makes; a count left from
  // before would pass for a choice.
  if (result->m_nPathCount == 0)
    return 0;
  result->m_bAccepted = 1;
  return 1;
}

int64_t CDVNS_NSOpenFolderPanel::DoModal(CDV_FileDialogParams* params, CDV_FileDialogResult* result)
{
  if (result == nullptr)
    return 0;
  CDV_FilePanelRequest request = MakeRequest(params, CDV_FilePanelKind::Folder);
  request.m_bCanCreateFolders = true;
  // Only the folder panel reads the prompt; the flag has no effect on the save and open panels.
  if (params != nullptr && (params->m_nFlags & kDV_FileDialogPrompt) != 0)
    request.m_strPrompt = params->m_strPrompt.GetBuffer();
  CDV_FilePanelAnswer answer;
  const bool confirmed = RunPanel(request, answer);
  return FinishSinglePath(params, confirmed, answer, result);
}

int64_t CDVNS_FileDialog::ShowSaveDialog(CDV_FileDialog* dialog)
{
  if (dialog == nullptr)
    return kDV_EndCancel;
  CDVNS_NSSavePanel panel;
  // The outcome travels in the dialog's result record; Show ignores this end code. A dialog that
  // has no result record yet gets the cancel code without a panel being shown.
  return panel.DoModal(dialog->GetParams(), dialog->GetResult()) == 1 ? kDV_EndOK : kDV_EndCancel;
}

int64_t CDVNS_FileDialog::ShowOpenDialog(CDV_FileDialog* dialog)
{
  if (dialog == nullptr)
    return kDV_EndCancel;
  CDVNS_NSOpenPanel panel;
  return panel.DoModal(dialog->GetParams(), dialog->GetResult()) == 1 ? kDV_EndOK : kDV_EndCancel;
}

int64_t CDVNS_FileDialog::ShowChooseFolderDialog(CDV_FileDialog* dialog)
{
  if (dialog == nullptr)
    return kDV_EndCancel;
  CDVNS_NSOpenFolderPanel panel = CDVNS_NSOpenFolderPanel::openPanel();
  return panel.DoModal(dialog->GetParams(), dialog->GetResult()) == 1 ? kDV_EndOK : kDV_EndCancel;
}
