/*
 * Collects a folder, a file name and the registration mark choice, and passes them to the device
 * once they pass the checks. `DataToControls` fills in a start folder and, for some cutter
 * families, a name made from the barcode number. `ControlsToData` checks the folder first, then
 * the name, then whether the file exists, and returns false at the first refusal, before the
 * device is touched. The last folder is held both in a static shared by all these windows and in
 * the preferences, so the two are updated together.
 */
#include "cutjob/settings/CDV_VrimCutterSaveCutDialog.h"

#include <cstdio>
#include <memory>

#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutjob/runner/CDV_VrimCutWorkspace.h"
#include "cutjob/settings/CDV_VrimCutSettingsUI.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "devices/core/CDV_VrimDevice.h"
#include "transport/CDV_Device.h"
#include "foundation/CDV_PrefsManager.h"
#include "foundation/CDV_Resources.h"
#include "ui/CDV_FileDialog.h"

namespace {

// The preference that keeps the folder last used for the next run.
constexpr const char* kSaveFolderKey = "save_cut_folder";

CDV_VrimCutter* SaveCutCutterOf(CDV_VrimDevice* device)
{
  return device ? device->m_pCutter : nullptr;
}

// Follows device, cutter, settings and marks, and gives null as soon as one is absent. Callers
// need only this one test to learn that there are no marks.
CDV_VrimRegMarksBase* CurrentMarks(CDV_VrimDevice* device)
{
  CDV_VrimCutter* cutter = SaveCutCutterOf(device);
  CDV_VrimCutterSettings* settings = cutter ? cutter->GetCurrentSettings() : nullptr;
  return settings ? settings->GetRegMarks() : nullptr;
}

// Keeps the chosen folder of a folder panel.
class FolderAnswer : public TDV_EventHandler<CDV_FileDialog*>
{
public:
  // Writes through pointers to the caller's variables, so it must be invoked while those are still
  // in scope.
  explicit FolderAnswer(CDV_Path* out, bool* chosen) : m_pOut(out), m_pChosen(chosen) {}
  void Invoke(CDV_FileDialog* dialog) override
  {
    const CDV_FileDialogResult* result = dialog ? dialog->GetResult() : nullptr;
    // A cancelled or empty answer leaves both outputs as they were, which `ChooseFolder` reports
    // as false.
    if (result == nullptr || !result->m_bAccepted || result->m_FirstPath.IsEmpty())
      return;
    *m_pOut = result->m_FirstPath;
    *m_pChosen = true;
  }

private:
  CDV_Path* m_pOut;
  bool* m_pChosen;
};

}  // namespace

CDV_VrimCutterSaveCutDialog::CDV_VrimCutterSaveCutDialog(CDV_VrimCutWorkspace* workspace, CDV_VrimDevice* device)
    : m_pWorkspace(workspace), m_pDevice(device)
{
}

CDV_VrimCutterSaveCutDialog::~CDV_VrimCutterSaveCutDialog() = default;

CDV_Path& CDV_VrimCutterSaveCutDialog::LastSaveFolder()
{
  static CDV_Path folder;
  return folder;
}

void CDV_VrimCutterSaveCutDialog::ForgetLastSaveFolder()
{
  // Both places are cleared: with the static alone emptied, `GetStartFolder` would find the folder
  // again in the preferences.
  LastSaveFolder() = CDV_Path();
  CDV_PrefsManager prefs;
  prefs.DeleteKey(kSaveFolderKey);
}

void CDV_VrimCutterSaveCutDialog::RememberFolder(const CDV_Path& folder)
{
  LastSaveFolder() = folder;
  CDV_PrefsManager prefs;
  prefs.SetString(kSaveFolderKey, folder.GetPathString().c_str());
}

CDV_Path CDV_VrimCutterSaveCutDialog::GetStartFolder()
{
  const CDV_Path& last = LastSaveFolder();
  // Each candidate must still exist on disk, so a deleted folder or one on a drive that is gone
  // falls through to the next.
  if (!last.IsEmpty() && last.FolderExists())
    return last;
  CDV_PrefsManager prefs;
  std::string kept;
  if (prefs.GetString(kSaveFolderKey, kept) && !kept.empty() && CDV_Path(kept).FolderExists())
    return CDV_Path(kept);
  for (int kind : {kDV_FolderDocuments, kDV_FolderHome})
  {
    std::string folder;
    if (GetSpecialFolderPath(kind, kDV_UserDomain, folder) && !folder.empty() && CDV_Path(folder).FolderExists())
      return CDV_Path(folder);
  }
  return CDV_Path();
}

std::string CDV_VrimCutterSaveCutDialog::BarcodeFileName(int64_t number)
{
  // Zero means no barcode and gives no name. Otherwise six digits are the minimum width: 42
  // becomes "000042.plt", while 1234567 keeps all seven digits.
  if (number == 0)
    return std::string();
  char name[64];
  std::snprintf(name, sizeof name, "%06lld.plt", static_cast<long long>(number));
  return name;
}

bool CDV_VrimCutterSaveCutDialog::IsPlainFileName(const std::string& name)
{
  // The empty test comes first because `front()` needs at least one character. "a/b", ".plot" and
  // ".." are refused; "c0.5" is accepted.
  return !name.empty() && name.find('/') == std::string::npos && name.front() != '.';
}

bool CDV_VrimCutterSaveCutDialog::OnInitDialog()
{
  AttachControls();
  InitControls();
  DataToControls();
  return true;
}

bool CDV_VrimCutterSaveCutDialog::AttachControls()
{
  AttachControl(kVrimSaveCutChooseTag, &m_buttonChoose);
  AttachControl(kVrimSaveCutFolderTag, &m_staticFolder);
  AttachControl(kVrimSaveCutNameTag, &m_editName);
  AttachControl(kVrimSaveCutMarksTag, &m_checkMarks);
  return true;
}

bool CDV_VrimCutterSaveCutDialog::InitControls()
{
  if (CurrentMarks(m_pDevice) == nullptr)
    m_checkMarks.Show(false);
  return true;
}

void CDV_VrimCutterSaveCutDialog::DataToControls()
{
  CDV_VrimCutter* cutter = SaveCutCutterOf(m_pDevice);
  // Without a cutter the traits of company id 0 are used, so the window can still be filled in.
  const TDV_VrimFamilyTraits traits = GetCutterFamilyTraits(cutter ? cutter->GetCompanyId() : 0);
  if (traits.m_bSaveCutTicksMarks)
    m_checkMarks.SetCheck(true);
  if (traits.m_bSaveCutNamesBarcodeFile)
  {
    CDV_VrimRegMarksBase* marks = CurrentMarks(m_pDevice);
    const std::string name = BarcodeFileName(marks ? marks->GetBarcodeNumber() : 0);
    if (!name.empty())
    {
      m_editName.SetText(name.c_str(), false);
      // Kept apart from the edit box so that `OnMarksChecked` can restore the proposal after the
      // user has typed over it.
      m_strDefaultName = name;
    }
  }
  // The start folder is only shown here. It is remembered once the user picks a folder or the
  // checks in `ControlsToData` pass.
  m_Folder = GetStartFolder();
  m_staticFolder.SetTextString(CDV_String(m_Folder.GetPathString().c_str()));
}

void CDV_VrimCutterSaveCutDialog::SetChosenFolder(const CDV_Path& folder)
{
  m_Folder = folder;
  m_staticFolder.SetTextString(CDV_String(m_Folder.GetPathString().c_str()));
  RememberFolder(folder);
}

bool CDV_VrimCutterSaveCutDialog::ChooseFolder(CDV_Path& folder)
{
  auto* panel = new CDV_FolderChooseDialog();
  auto* params = new CDV_FileDialogParams();
  params->m_nFlags |= 0x10;
  params->m_pathLastFolder =
      m_Folder.IsEmpty() ? GetStartFolder() : m_Folder;  // when the project has no folder of its own
  std::string title;
  // The title flag is set only together with a title, so a string that is not found leaves the
  // panel's own heading.
  if (LookupLocalizedString(kVrimStringChooseSaveFolder, title))
  {
    params->m_strTitle = CDV_String(title.c_str());
    params->m_nFlags |= kDV_FileDialogTitle;
  }
  bool chosen = false;
  panel->Show(params, GetOwner(), new FolderAnswer(&folder, &chosen));
  panel->Destroy();
  return chosen;
}

void CDV_VrimCutterSaveCutDialog::OnMarksChecked()
{
  // With no proposed name, ticking the marks box neither changes nor locks the name.
  if (m_strDefaultName.empty())
    return;
  const bool checked = m_checkMarks.GetCheck() != 0;
  // Ticking restores the barcode name and locks the box, so the name matches the number. Unticking
  // unlocks it and leaves the text in place for editing.
  if (checked)
    m_editName.SetText(m_strDefaultName.c_str(), false);
  m_editName.Enable(!checked);
}

int64_t CDV_VrimCutterSaveCutDialog::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  if (id == kVrimSaveCutChooseTag)
  {
    CDV_Path folder;
    if (ChooseFolder(folder))
      SetChosenFolder(folder);
    return 1;
  }
  if (id == kVrimSaveCutMarksTag)
  {
    OnMarksChecked();
    return 1;
  }
  return HandleOkCancel(id);
}

bool CDV_VrimCutterSaveCutDialog::ControlsToData()
{
  auto message = [this](int textId, uint64_t style) -> int64_t {
    // Without a workspace no question can be asked, and the answer counts as cancel. An existing
    // file is then not replaced.
    return m_pWorkspace ? m_pWorkspace->ShowMessage(kVrimStringTitleApp, textId, style) : kDV_EndCancel;
  };
  // Told, not blamed: the folder shown is gone (no folder to start in was found, or it was
  // removed while the window was open).
  if (m_Folder.IsEmpty() || !m_Folder.FolderExists())
  {
    message(kVrimStringNoSaveFolder, kVrimStyleNotice);
    return false;
  }
  CDV_String text;
  m_editName.GetTextString(text);
  m_strName = text.GetBuffer() ? text.GetBuffer() : "";
  if (m_strName.empty())
  {
    message(kVrimStringNoSaveName, kVrimStyleNotice);
    return false;
  }
  // The name must stay inside the chosen folder.
  if (!IsPlainFileName(m_strName) || m_strName == "..")
  {
    message(kVrimStringBadSaveName, kVrimStyleWarning);
    return false;
  }
  // The plot file keeps the whole name typed ("c0.5" is "c0.5.plt", not "c0.plt"): ".plt" is added
  // unless the name ends with it.
  std::string name = m_strName;
  // Names under four characters skip `substr`, as `size() - 4` would wrap round to a huge
  // position. Only the comparison is in lower case: "Plot.PLT" stays as typed, and "c0" becomes
  // "c0.plt".
  const std::string ending = name.size() >= 4 ? LowerCaseText(name.substr(name.size() - 4).c_str()) : std::string();
  if (ending != ".plt")
    name += ".plt";
  CDV_Path file;
  file.SetChildPath(name.c_str(), m_Folder);
  // The question is asked only when the file exists, and any answer but OK stops here with the
  // device unchanged.
  if (file.Exists() && message(kVrimStringReplaceFile, kVrimStyleQuestion) != kDV_EndOK)
    return false;
  // Reached only after every check has passed, so a refused attempt does not alter the remembered
  // folder.
  RememberFolder(m_Folder);
  if (m_pDevice)
  {
    m_pDevice->SetOutputFile(&file);
    m_pDevice->SetUseRegMarks(m_checkMarks.GetCheck() != 0);
  }
  return true;
}
