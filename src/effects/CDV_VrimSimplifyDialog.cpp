/*
 * Shows the input objects beside simplified clones and, on OK, simplifies the inputs themselves.
 * ControlsToData moves the typed threshold into m_nThreshold, from which RefreshOutput and Apply
 * both derive their tolerance, so preview and result use the same strength. The clones belong to
 * the dialog, while the inputs are the caller's and are not freed here. Previews are detached
 * before the clones they show are deleted.
 */
#include "effects/CDV_VrimSimplifyDialog.h"

#include "document/undo/CDV_UndoAction.h"
#include "document/objects/CDV_VrimObject.h"
#include "effects/CDV_VrimFxWorkspace.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_UiPeerRegistry.h"

const char* const kVrimSimplifyControllerName = "CDVNS_VrimSimplifyWindowController";
const char* const kSettingSimplifyThresh = "simplify_thresh";
const char* const kSettingSimplifyShowNodes = "simplify_show_nodes";

namespace {

constexpr int64_t kThresholdDisplayOption = 4;
constexpr int kCloneGeometry = 1;
constexpr int kCloneEveryAttribute = 0xFFFF;

}  // namespace

void DeclareSimplifyWindow()
{
    DeclareNativeControllerClass(kVrimSimplifyControllerName, CDV_ControllerKind::Window);
}

// Runs the dialog modally and returns its result. The dialog keeps the pointer to inputs, so that
// vector must stay alive for the whole call. The controller class is declared first because
// DoModal refers to it by name.
int64_t ShowSimplifyDialog(CDV_VrimFxWorkspace* workspace, const std::vector<CDV_VrimObject*>* inputs,
                           CDV_AppInstance* instance, void* parent)
{
    DeclareSimplifyWindow();
    CDV_VrimSimplifyDialog dialog(workspace, inputs);
    return dialog.DoModal(instance, kVrimSimplifyControllerName, parent, 0, nullptr);
}

// Threshold steps are hundredths: 25 gives 0.25. Zero is raised to 0.01, the same as 1, so the
// tolerance does not become zero.
double GetSimplifyTolerance(int64_t threshold)
{
    return threshold == 0 ? 0.01 : static_cast<double>(threshold) / 100.0;
}

CDV_VrimSimplifyDialog::CDV_VrimSimplifyDialog(CDV_VrimFxWorkspace* workspace,
                                               const std::vector<CDV_VrimObject*>* inputs)
    : m_pWorkspace(workspace), m_pInputs(inputs)
{
    // Without a workspace or settings store, m_nThreshold keeps its initial value.
    if (m_pWorkspace != nullptr)
        if (CDV_VrimFxSettingsStore* settings = m_pWorkspace->GetFxSettings())
            m_nThreshold = settings->GetInteger(kSettingSimplifyThresh, kDefaultSimplifyThresh);
}

CDV_VrimSimplifyDialog::~CDV_VrimSimplifyDialog()
{
    // Both previews have to let go before the clones are deleted, or the output preview could
    // refer to freed objects.
    m_controlInputPreview.SetPreviewObject(nullptr, false, false);
    m_controlOutputPreview.SetPreviewObject(nullptr, false, false);
    ClearOutputCopies();
    m_copyList.Clear();
}

bool CDV_VrimSimplifyDialog::AttachControls()
{
    AttachControl(kVrimSimplifyTagShowNodes, &m_checkShowNodes);
    AttachControl(kVrimSimplifyTagThreshold, &m_editThreshold);
    AttachControl(kVrimSimplifyTagInputNodes, &m_staticInputNodes);
    AttachControl(kVrimSimplifyTagOutputNodes, &m_staticOutputNodes);
    AttachControl(kVrimSimplifyTagInputPreview, &m_controlInputPreview);
    AttachControl(kVrimSimplifyTagOutputPreview, &m_controlOutputPreview);
    AttachControl(kVrimSimplifyTagSettingsBox, &m_groupSettings);
    AttachControl(kVrimSimplifyTagInputBox, &m_groupInput);
    AttachControl(kVrimSimplifyTagOutputBox, &m_groupOutput);
    AttachControl(kDV_EndOK, &m_buttonOk);
    AttachControl(kDV_EndCancel, &m_buttonCancel);
    AttachControl(kVrimSimplifyTagPreview, &m_buttonPreview);
    return true;
}

bool CDV_VrimSimplifyDialog::InitControls()
{
    // The layout shares the width between the two previews and keeps the buttons bottom right.
    m_editThreshold.SetDisplayOption(kThresholdDisplayOption);
    m_editThreshold.AttachSpinArrows(0.0, static_cast<double>(kMaxSimplifyThresh), 1.0);
    return true;
}

bool CDV_VrimSimplifyDialog::ShowNodes()
{
    return m_checkShowNodes.GetCheck() != 0;
}

void CDV_VrimSimplifyDialog::DataToControls()
{
    m_editThreshold.SetInt(m_nThreshold, false);
    bool showNodes = false;
    if (m_pWorkspace != nullptr)
        if (CDV_VrimFxSettingsStore* settings = m_pWorkspace->GetFxSettings())
            showNodes = settings->GetBool(kSettingSimplifyShowNodes, false);
    // Has to be set before RefreshOutput, which reads the box back through ShowNodes.
    m_checkShowNodes.SetCheck(showNodes);
    m_staticInputNodes.SetNumber(m_pInputs != nullptr ? CountNodes(*m_pInputs) : 0);
    m_controlInputPreview.SetPreviewObject(m_pInputs, showNodes, true);
    RefreshOutput();
}

// Returns false only for a threshold above the maximum; the user then gets a message and nothing
// is stored. A negative number is raised to 0, so -5 ends up with a tolerance of 0.01.
bool CDV_VrimSimplifyDialog::ControlsToData()
{
    // A text that does not read as a number reads as 0.
    int64_t threshold = 0;
    if (!m_editThreshold.GetInt(threshold))
        threshold = 0;
    if (threshold > kMaxSimplifyThresh) {
        ShowMessageBoxId(GetOwner(), kSimplifyRefusedTitleId, kSimplifyRefusedMessageId);
        return false;
    }
    if (threshold < 0)
        threshold = 0;
    m_nThreshold = threshold;
    if (m_pWorkspace != nullptr)
        if (CDV_VrimFxSettingsStore* settings = m_pWorkspace->GetFxSettings()) {
            // Preview comes through here as well, so a later Cancel does not take back the saved
            // settings.
            settings->SetBool(kSettingSimplifyShowNodes, ShowNodes());
            settings->SetInteger(kSettingSimplifyThresh, m_nThreshold);
        }
    return true;
}

bool CDV_VrimSimplifyDialog::OnInitDialog()
{
    AttachControls();
    InitControls();
    DataToControls();
    return true;
}

int64_t CDV_VrimSimplifyDialog::OnCommand(int64_t id, int64_t*)
{
    if (id == kVrimSimplifyTagPreview) {
        if (ControlsToData())
            RefreshOutput();
    } else if (id == kVrimSimplifyTagShowNodes) {
        OnShowNodesChanged();
    } else if (id == kDV_EndCancel) {
        m_controlInputPreview.SetPreviewObject(nullptr, false, false);
        Close(kDV_EndCancel);
    } else if (id == kDV_EndOK) {
        // A refused threshold stops before Apply, so the inputs stay unchanged and the dialog
        // stays open.
        if (ControlsToData() && Apply()) {
            m_controlInputPreview.SetPreviewObject(nullptr, false, false);
            Close(kDV_EndOK);
        }
    } else if (id == kVrimSimplifyTagSlider) {
        OnSliderChanged();
    } else {
        return 0;
    }
    return 1;
}

// Hands both previews their objects again after a size change; the clones are reused, not
// simplified anew.
int64_t CDV_VrimSimplifyDialog::OnSize(int64_t, int64_t)
{
    const bool showNodes = ShowNodes();
    m_controlInputPreview.SetPreviewObject(m_pInputs, showNodes, true);
    m_controlOutputPreview.SetPreviewObject(&m_vecOutputs, showNodes, true);
    return 0;
}

int64_t CDV_VrimSimplifyDialog::OnEndEditing(CDVNS_Control_Impl*, CDVNS_Control_Impl* edited)
{
    if (edited != nullptr && edited == m_editThreshold.GetNativePeer())
        return OnEditEnd(kVrimSimplifyTagThreshold);
    return 0;
}

// Leaving the field neither stores the threshold nor refreshes the output; that waits for Preview
// or OK.
int64_t CDV_VrimSimplifyDialog::OnEditEnd(int64_t id)
{
    if (id != kVrimSimplifyTagThreshold)
        return 0;
    int64_t value = 0;
    m_editThreshold.GetInt(value);
    return 1;
}

// Detaches the output preview only. Callers detach the input preview themselves before calling.
void CDV_VrimSimplifyDialog::Close(int64_t code)
{
    m_controlOutputPreview.SetPreviewObject(nullptr, false, false);
    EndDialog(code);
}

CDV_VrimControlObjectPreview* CDV_VrimSimplifyDialog::GetInputPreview()
{
    return &m_controlInputPreview;
}

CDV_VrimControlObjectPreview* CDV_VrimSimplifyDialog::GetOutputPreview()
{
    return &m_controlOutputPreview;
}

// Clones the inputs so that the preview can be simplified without touching the real objects. The
// old clones are freed first, so no preview may still show them.
void CDV_VrimSimplifyDialog::MakeOutputCopies()
{
    ClearOutputCopies();
    if (m_pInputs == nullptr)
        return;
    for (CDV_VrimObject* input : *m_pInputs) {
        CDV_VrimObject* copy = input->Clone(kCloneGeometry, kCloneEveryAttribute);
        // A failed clone is left out, so m_vecOutputs can be shorter than the inputs and must not
        // be matched to them by index.
        if (copy == nullptr)
            continue;
        copy->RefreshTopLevelTransform();
        m_vecOutputs.push_back(copy);
    }
}

void CDV_VrimSimplifyDialog::ClearOutputCopies()
{
    // The copy list refers to the copies; it goes first.
    m_copyList.Clear();
    for (CDV_VrimObject* copy : m_vecOutputs)
        delete copy;
    m_vecOutputs.clear();
}

// Entries must not be null; an empty list gives 0.
int64_t CDV_VrimSimplifyDialog::CountNodes(const std::vector<CDV_VrimObject*>& objects)
{
    int64_t total = 0;
    for (CDV_VrimObject* object : objects)
        total += object->CountNodes(true);
    return total;
}

void CDV_VrimSimplifyDialog::OnSliderChanged()
{
    m_editThreshold.SetInt(m_sliderThreshold.Step(0), false);
}

// Changes only how the previews are drawn. The choice reaches the settings later, through
// ControlsToData.
void CDV_VrimSimplifyDialog::OnShowNodesChanged()
{
    const bool showNodes = ShowNodes();
    m_controlInputPreview.SetPreviewObject(m_pInputs, showNodes, true);
    m_controlOutputPreview.SetPreviewObject(&m_vecOutputs, showNodes, true);
}

bool CDV_VrimSimplifyDialog::Apply()
{
    // Nothing to do counts as success, so OK still closes the dialog.
    if (m_pInputs == nullptr || m_pInputs->empty() || m_pWorkspace == nullptr)
        return true;
    // The action is created before the change, passed through it and added to the workspace
    // afterwards. If none is created, the inputs are still simplified, but without an undo step.
    CDV_UndoAction_Vrim* action = m_pWorkspace->NewUndoAction("Simplify", 0);
    CDV_VrimObjectSimplifyRecord record;
    // The action records the pages before and after the change.
    BuildObjectCopyList(record, *m_pInputs, true, action, GetSimplifyTolerance(m_nThreshold));
    if (action != nullptr)
        m_pWorkspace->AddUndoAction(action);
    return true;
}

// Uses the stored m_nThreshold, not the text in the field, so ControlsToData has to run first for
// a new number to count.
void CDV_VrimSimplifyDialog::RefreshOutput()
{
    m_controlOutputPreview.SetPreviewObject(nullptr, false, false);
    // Starts from fresh clones each time; simplifying the old ones again would add up the losses
    // of earlier previews.
    MakeOutputCopies();
    // Works on the clones only, so no undo action is passed.
    BuildObjectCopyList(m_copyList, m_vecOutputs, true, nullptr, GetSimplifyTolerance(m_nThreshold));
    m_controlOutputPreview.SetPreviewObject(&m_vecOutputs, ShowNodes(), true);
    // Counted after simplifying, to be compared with the input count from DataToControls.
    m_staticOutputNodes.SetNumber(CountNodes(m_vecOutputs));
}
