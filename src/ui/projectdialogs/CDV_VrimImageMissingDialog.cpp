/*
 * Asks the user what to do about an image that can't be found: pick a replacement, ignore all, or
 * cancel. AskMissingImage runs the dialog modally and returns its end code. Choosing a replacement
 * opens a file chooser whose callback stores the path and ends the dialog with the OK code; the
 * other two buttons end it directly with their own codes.
 */
#include "ui/projectdialogs/CDV_VrimImageMissingDialog.h"

#include "foundation/CDV_Resources.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/CDV_UiTypes.h"

namespace {
constexpr int64_t kNameTag = DV_FourCC("sFnt");
constexpr int64_t kReplaceTag = DV_FourCC("bRep");
constexpr int64_t kIgnoreAllTag = DV_FourCC("bIgA");
constexpr int kChooserTitleId = 2172;
}  // namespace

CDV_VrimImageMissingDialog::CDV_VrimImageMissingDialog(CDV_VrimWorkspaceUI* workspace, const char* name)
    : m_pWorkspace(workspace), m_strName(name ? name : "")
{
  m_bSpareFlag = 1;
}

CDV_VrimImageMissingDialog::~CDV_VrimImageMissingDialog() = default;

bool CDV_VrimImageMissingDialog::OnInitDialog()
{
  // Attaching comes first, because DataToControls writes the name through the attached static
  // control.
  AttachControls();
  InitControls();
  DataToControls();
  return true;
}

bool CDV_VrimImageMissingDialog::AttachControls()
{
  AttachControl(kNameTag, &m_staticName);
  AttachControl(kReplaceTag, &m_buttonReplace);
  return true;
}

bool CDV_VrimImageMissingDialog::InitControls()
{
  return true;
}

void CDV_VrimImageMissingDialog::DataToControls()
{
  m_staticName.SetTextString(m_strName, true);
}

bool CDV_VrimImageMissingDialog::ControlsToData()
{
  return true;
}

int64_t CDV_VrimImageMissingDialog::OnCommand(int64_t id, int64_t*)
{
  // Replace alone doesn't end the dialog here; that waits for the chooser's result. Unrecognised
  // ids are ignored.
  if (id == kReplaceTag)
    ChooseReplacement();
  else if (id == kDV_EndCancel)
    EndDialog(kDV_EndCancel);
  else if (id == kIgnoreAllTag)
    EndDialog(kDV_ImageMissingIgnoreAll);
  return 0;
}

void CDV_VrimImageMissingDialog::FillChooserParams(CDV_FileDialogParams& params)
{
  // OR-ed in, so flags the parameters already carry are kept.
  params.m_nFlags |= kDV_FileDialogFileTypes | kDV_FileDialogTitle;
  params.m_FileTypes.BeginGroup("All Images");
  for (const char* pattern : {"*.bmp", "*.gif", "*.jpg", "*.pct", "*.png", "*.psd", "*.tiff", "*.tga"})
    params.m_FileTypes.AddPattern(pattern);
  params.m_FileTypes.AddPattern(nullptr);
  for (const char* pattern : {"*.bmp", "*.gif", "*.jpg", "*.png"})
    params.m_FileTypes.AddFilterSpec(pattern, false, 0, kDV_FileTypeAppend);
  params.m_FileTypes.AddAllFiles(kDV_FileTypeAppend);
  std::string title;
  // The English title is used when the string lookup fails.
  if (!LookupLocalizedString(kChooserTitleId, title))
    title = "Locate the missing image";
  params.m_strTitle = title.c_str();
}

// The chooser is heap-allocated because its result comes through a callback. OnReplacementChosen
// destroys it after a successful Show; when Show fails, it is destroyed here.
void CDV_VrimImageMissingDialog::ChooseReplacement()
{
  auto* params = new CDV_FileDialogParams;
  FillChooserParams(*params);
  auto* chooser = new CDV_FileOpenDialog();
  if (!chooser->Show(params, GetParentHandle(),
                     CDV_FileDialog::ResultHandler::Bind(this, &CDV_VrimImageMissingDialog::OnReplacementChosen)))
    chooser->Destroy();
}

void CDV_VrimImageMissingDialog::OnReplacementChosen(CDV_FileDialog* dialog)
{
  CDV_FileDialogResult* result = dialog ? dialog->GetResult() : nullptr;
  // An accepted result with an empty path counts as no choice.
  const bool chosen = result && result->m_bAccepted && !result->m_FirstPath.IsEmpty();
  // The path is copied before Destroy, since the result was obtained from the chooser and must not
  // be used after it.
  if (chosen)
    m_pathReplacement = result->m_FirstPath;
  if (dialog)
    dialog->Destroy();
  // A cancelled chooser leaves this dialog open, so the user can try again or press another
  // button.
  if (chosen)
    EndDialog(kDV_EndOK);
}

std::string MakeMissingImageText(const std::string& fileName, const std::string& objectName)
{
  // The object name is added only when it says something new: "cat.png" with "Logo" gives "cat.png
  // (Logo)", while an empty or identical name gives just "cat.png".
  if (objectName.empty() || objectName == fileName)
    return fileName;
  return fileName + " (" + objectName + ")";
}

bool DeclareImageMissingWindowController()
{
  return DeclareNativeControllerClass(kDV_ImageMissingControllerClass, CDV_ControllerKind::Window);
}

int64_t AskMissingImage(CDV_VrimWorkspaceUI* workspace, void* parent, const std::string& text, std::string& chosen)
{
  // Declared before DoModal, which refers to the controller class by name.
  DeclareImageMissingWindowController();
  CDV_VrimImageMissingDialog dialog(workspace, text.c_str());
  const int64_t code =
      dialog.DoModal(GetAppInstance(), kDV_ImageMissingControllerClass, parent, kDV_ImageMissingDialogId, nullptr);
  // For any other end code the caller's string is left untouched, so the code must be checked
  // before using it.
  if (code == kDV_EndOK)
    chosen = dialog.GetReplacement().GetPathString();
  return code;
}
