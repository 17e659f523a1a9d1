/*
 * Runs a modal question that shows the stored path of a CSV file and lets the user pick a
 * replacement, then reloads the sources that depend on it. AskMissingCsvFile drives the window:
 * the replace button opens a file panel, whose handler stores the choice and ends the dialog, and
 * the choice is read back once DoModal returns. Reloading is a separate step that works from the
 * location recorded in the missing-file record.
 */
#include "online/CDV_VrimDataSourceCsvMissingDialog.h"

#include "foundation/CDV_Resources.h"
#include "online/CDV_VrimTemplateDataSource.h"
#include "online/internal/CDV_VrimTemplateWindowUtils.h"
#include "projectfile/CDV_VrimJurnContext.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/CDV_UiTypes.h"

namespace
{
constexpr int64_t kCsvNameTag = DV_FourCC("sFnt");
constexpr int64_t kCsvReplaceTag = DV_FourCC("bRep");
}  // namespace

// A null path is held as an empty string, so the name field then shows no text.
CDV_VrimDataSourceCsvMissingDialog::CDV_VrimDataSourceCsvMissingDialog(CDV_VrimWorkspaceUI* workspace,
                                                                       const char* storedPath)
    : m_pWorkspace(workspace), m_strStoredPath(storedPath ? storedPath : "")
{
}

CDV_VrimDataSourceCsvMissingDialog::~CDV_VrimDataSourceCsvMissingDialog() = default;

bool CDV_VrimDataSourceCsvMissingDialog::OnInitDialog()
{
    // The controls are attached first because DataToControls writes into one of them.
    AttachControls();
    InitControls();
    DataToControls();
    return true;
}

bool CDV_VrimDataSourceCsvMissingDialog::AttachControls()
{
    AttachControl(kCsvNameTag, &m_staticName);
    AttachControl(kCsvReplaceTag, &m_buttonReplace);
    return true;
}

bool CDV_VrimDataSourceCsvMissingDialog::InitControls()
{
    return true;
}

void CDV_VrimDataSourceCsvMissingDialog::DataToControls()
{
    m_staticName.SetTextString(m_strStoredPath, true);
}

bool CDV_VrimDataSourceCsvMissingDialog::ControlsToData()
{
    return true;
}

int64_t CDV_VrimDataSourceCsvMissingDialog::OnCommand(int64_t id, int64_t*)
{
    if (id == kCsvReplaceTag)
        ChooseFile();
    else if (id == kDV_EndCancel)
        EndDialog(kDV_EndCancel);
    return 0;
}

void CDV_VrimDataSourceCsvMissingDialog::ChooseFile()
{
    // The result arrives through OnFileChosen, bound to this dialog, so the dialog has to outlive
    // the panel.
    VrimShowTemplateFilePanel(false, "*.csv", nullptr, false, GetParentHandle(),
                              CDV_FileDialog::ResultHandler::Bind(this, &CDV_VrimDataSourceCsvMissingDialog::OnFileChosen));
}

void CDV_VrimDataSourceCsvMissingDialog::OnFileChosen(CDV_FileDialog* dialog)
{
    const CDV_Path chosen = VrimTakeChosenPath(dialog);
    // With no path chosen the question stays open, and the user can try again or cancel.
    if (chosen.IsEmpty())
        return;
    m_pathChosen = chosen;
    EndDialog(kDV_EndOK);
}

bool DeclareDataSourceCsvMissingWindowController()
{
    return DeclareNativeControllerClass(kDV_CsvMissingControllerClass, CDV_ControllerKind::Window);
}

int64_t AskMissingCsvFile(CDV_VrimWorkspaceUI* workspace, void* parent, const std::string& storedPath,
                          std::string& chosen)
{
    DeclareDataSourceCsvMissingWindowController();
    CDV_VrimDataSourceCsvMissingDialog dialog(workspace, storedPath.c_str());
    const int64_t code =
        dialog.DoModal(GetAppInstance(), kDV_CsvMissingControllerClass, parent, kDV_CsvMissingDialogId, nullptr);
    // On any other end code `chosen` keeps what the caller put there.
    if (code == kDV_EndOK)
        chosen = dialog.GetChosenLocation().GetPathString();
    return code;
}

int64_t VrimReloadMissingCsvSources(CDV_VrimJurnMissingCsv& missing)
{
    int64_t loaded = 0;
    if (missing.newLocation.IsEmpty())
        return 0;
    for (CDV_VrimTemplateDataSource* source : missing.sources)
    {
        // Sources of another kind, and CSV sources without a file object, are passed over and not
        // counted.
        auto* csv = dynamic_cast<CDV_VrimTemplateDataSourceCsv*>(source);
        if (!csv || !csv->m_pCsvFile)
            continue;
        CDV_VrimCsvSeparator separator;
        csv->GetSeparator(separator);
        // A failed load does not stop the loop: of three sources, one not CSV and one failing to
        // load, the answer is 1.
        if (csv->m_pCsvFile->Load(missing.newLocation, separator, false))
            ++loaded;
    }
    return loaded;
}
