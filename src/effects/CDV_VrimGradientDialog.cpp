#include "effects/CDV_VrimGradientDialog.h"

#include <memory>
#include <string>
#include <vector>

#include "document/undo/CDV_UndoAction.h"
#include "document/fills/CDV_VrimGradientPresets.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/selection/CDV_VrimSelection.h"
#include "effects/CDV_VrimFxWorkspace.h"
#include "foundation/CDV_Resources.h"
#include "foundation/CDV_VrimAppFolders.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/CDV_VrimRenameDialog.h"

namespace {

constexpr int kSettingsPageTitle = 1192;
constexpr int kPresetsPageTitle = 1163;
constexpr int kLinearItem = 1288;
constexpr int kRadialItem = 1289;
constexpr int kPresetNameTitle = 1118;
constexpr int kPresetNamePrompt = 1119;
constexpr int kPresetMessageTitle = 10000;

CDV_Path ProgramGradientFolder()
{
    if (CDV_VrimAppFolders* folders = FindFolderPathsRecord(nullptr))
        return folders->GetFolder(kDV_AppFolderGradients);
    return CDV_Path();
}

// A copy of every selected object's gradient (null for none), in selection order.
std::vector<std::unique_ptr<CDV_VrimGradient>> CopyGradients(CDV_VrimSelection& selection)
{
    std::vector<std::unique_ptr<CDV_VrimGradient>> copies;
    for (CDV_VrimObject* object : selection.GetObjects())
    {
        CDV_VrimGradient* gradient = nullptr;
        object->GetGradient(gradient);
        std::unique_ptr<CDV_VrimGradient> copy;
        if (gradient)
        {
            copy = std::make_unique<CDV_VrimGradient>();
            copy->CopyFrom(*gradient);
        }
        copies.push_back(std::move(copy));
    }
    return copies;
}

bool SelectionGradientsChanged(const std::vector<std::unique_ptr<CDV_VrimGradient>>& before, CDV_VrimSelection& selection)
{
    const std::vector<std::unique_ptr<CDV_VrimGradient>> after = CopyGradients(selection);
    if (after.size() != before.size())
        return true;
    for (size_t i = 0; i < after.size(); ++i)
    {
        if (!after[i] != !before[i])
            return true;
        if (after[i] && !(*after[i] == *before[i]))
            return true;
    }
    return false;
}

}  // namespace

void DeclareGradientWindowControllers()
{
    DeclareNativeControllerClass(kVrimGradientWindowController, CDV_ControllerKind::Window);
    DeclareNativeControllerClass(kVrimGradientSettingsView, CDV_ControllerKind::Pane);
    DeclareNativeControllerClass(kVrimGradientPresetsView, CDV_ControllerKind::Pane);
}

// ---- settings pane

CDV_VrimGradientSettingsPane::CDV_VrimGradientSettingsPane(CDV_VrimGradientDialog* owner)
    : m_controlGradient(&owner->GetGradient(), &m_controlGradientSlider, &m_buttonColor, &m_editPosition,
                        &owner->GetPreview()),
      m_pOwner(owner)
{
    m_controlGradientSlider.SetStrip(&m_controlGradient);
}

CDV_VrimGradientSettingsPane::~CDV_VrimGradientSettingsPane() = default;

bool CDV_VrimGradientSettingsPane::AttachControls()
{
    AttachControl(kVrimGradientTagType, &m_comboType);
    AttachControl(kVrimGradientTagPosition, &m_editPosition);
    AttachControl(kVrimGradientTagColor, &m_buttonColor);
    AttachControl(kVrimGradientTagStrip, &m_controlGradient);
    AttachControl(kVrimGradientTagSlider, &m_controlGradientSlider);
    AttachControl(kVrimGradientTagReverse, &m_buttonReverse);
    return true;
}

bool CDV_VrimGradientSettingsPane::InitControls()
{
    m_comboType.ResetContent();
    m_comboType.AddStringId(kLinearItem);
    m_comboType.AddStringId(kRadialItem);
    m_controlGradient.SetDrawAsLinear(true);
    return true;
}

void CDV_VrimGradientSettingsPane::DataToControls()
{
    m_controlGradient.Refresh();
    m_comboType.SetCurSel(m_pOwner->GetGradient().m_nKind == 1 ? 1 : 0);
}

bool CDV_VrimGradientSettingsPane::OnInitDialog()
{
    AttachControls();
    InitControls();
    return true;
}

int64_t CDV_VrimGradientSettingsPane::OnCommand(int64_t id, int64_t* /*result*/)
{
    CDV_VrimGradient& gradient = m_pOwner->GetGradient();
    if (id == kVrimGradientTagColor)
    {
        if (CDV_VrimGradientStop* stop = m_controlGradient.GetSelectedStop())
        {
            stop->m_color = m_buttonColor.GetColor();
            m_controlGradient.Refresh();
        }
        return 1;
    }
    if (id == kVrimGradientTagReverse)
    {
        gradient.Reverse();
        m_controlGradient.Refresh();
        return 1;
    }
    if (id == kVrimGradientTagType)
    {
        const int64_t kind = m_comboType.GetCurSel();
        if (kind == 0 || kind == 1)
            gradient.SetKind(int(kind));
        m_controlGradient.Refresh();
        return 1;
    }
    return 0;
}

// ---- presets pane

CDV_VrimGradientPresetsPane::CDV_VrimGradientPresetsPane(CDV_VrimGradientDialog* owner)
    : m_controlPresetsView(owner), m_pOwner(owner)
{
    m_controlPresetsView.AttachScrollView(&m_controlPresetsScrollView);
}

CDV_VrimGradientPresetsPane::~CDV_VrimGradientPresetsPane() = default;

bool CDV_VrimGradientPresetsPane::AttachControls()
{
    AttachControl(kVrimGradientTagPresetsScroll, &m_controlPresetsScrollView);
    AttachControl(kVrimGradientTagPresetsList, &m_controlPresetsView);
    // The list's view becomes the scroll view's document.
    m_controlPresetsScrollView.SetContent(&m_controlPresetsView);
    AttachControl(kVrimGradientTagRemove, &m_buttonRemove);
    return true;
}

bool CDV_VrimGradientPresetsPane::InitControls()
{
    m_buttonRemove.Enable(false);
    return true;
}

bool CDV_VrimGradientPresetsPane::OnInitDialog()
{
    AttachControls();
    InitControls();
    return true;
}

int64_t CDV_VrimGradientPresetsPane::OnCommand(int64_t id, int64_t* /*result*/)
{
    if (id == kVrimGradientTagRemove)
    {
        RemoveSelectedPreset();
        return 1;
    }
    return id == kVrimGradientTagPresetsList ? 1 : 0;
}

void CDV_VrimGradientPresetsPane::RefreshList()
{
    m_controlPresetsScrollView.FitDocumentView();
    m_controlPresetsView.Refresh(true);
}

void CDV_VrimGradientPresetsPane::RemoveSelectedPreset()
{
    CDV_VrimGradient* preset = m_controlPresetsView.GetSelected();
    if (!preset || preset->m_bBuiltIn)
        return;
    CDV_VrimGradientPresetSet* set = FindGradientPresetSet(nullptr);
    if (!set || !RemoveGradientPreset(set, preset, m_pOwner->GetPresetFolder()))
        return;
    m_controlPresetsView.SetSelected(nullptr);
    m_buttonRemove.Enable(false);
    RefreshList();
}

// ---- dialog

CDV_VrimGradientDialog::CDV_VrimGradientDialog(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection,
                                               const CDV_VrimGradient* initial, CDV_VrimGradientDialogListener* opener)
    : CDV_VrimGradientDialog(initial, opener)
{
    m_pWorkspace = workspace;
    m_pSelection = selection;
}

CDV_VrimGradientDialog::CDV_VrimGradientDialog(const CDV_VrimGradient* initial, CDV_VrimGradientDialogListener* opener)
    : m_gradient(false),
      m_controlGradientPreview(&m_gradient, nullptr, nullptr, nullptr, nullptr),
      m_pOpener(opener),
      m_presetFolder(ProgramGradientFolder())
{
    if (initial)
        m_gradient.CopyFrom(*initial);
    m_pSettings = std::make_unique<CDV_VrimGradientSettingsPane>(this);
    m_pPresets = std::make_unique<CDV_VrimGradientPresetsPane>(this);
}

CDV_VrimGradientDialog::~CDV_VrimGradientDialog() = default;

bool CDV_VrimGradientDialog::AttachControls()
{
    AttachControl(kVrimGradientTagTab, &m_controlTab);
    AttachControl(kVrimGradientTagPreview, &m_controlGradientPreview);
    return true;
}

void CDV_VrimGradientDialog::DataToControls()
{
    m_pSettings->DataToControls();
    m_pPresets->DataToControls();
}

bool CDV_VrimGradientDialog::ControlsToData()
{
    const bool settings = m_pSettings->ControlsToData();
    const bool presets = m_pPresets->ControlsToData();
    return settings && presets;
}

bool CDV_VrimGradientDialog::OnInitDialog()
{
    AttachControls();
    InitControls();
    m_pSettings->CreateChildFromNib(GetAppInstance(), kVrimGradientSettingsView, DV_FourCC("vGen"), nullptr, this,
                                    kVrimGradientSettingsPaneId, true);
    m_pPresets->CreateChildFromNib(GetAppInstance(), kVrimGradientPresetsView, DV_FourCC("vEdt"), nullptr, this,
                                   kVrimGradientPresetsPaneId, true);
    m_controlTab.AddPageId(m_pSettings.get(), "vGen", kSettingsPageTitle);
    m_controlTab.AddPageId(m_pPresets.get(), "vEdt", kPresetsPageTitle);
    m_controlTab.SetCurSel(0);
    DataToControls();
    return true;
}

int64_t CDV_VrimGradientDialog::OnCommand(int64_t id, int64_t* /*result*/)
{
    if (id == kVrimGradientTagAddPreset)
    {
        AddPreset();
        return 1;
    }
    if (id == kDV_EndCancel || id == kDV_EndOK)
    {
        EndWith(id);
        return 1;
    }
    return 0;
}

void CDV_VrimGradientDialog::EndWith(int64_t code)
{
    if (code == kDV_EndOK && m_pWorkspace && m_pSelection)
    {
        CDV_VrimSelection* selection = m_pSelection;
        {
            ResetObjectChangeCounter();
            std::string name;
            LookupLocalizedString(kVrimGradientUndoName, name);
            CDV_UndoAction_Vrim* action = m_pWorkspace->NewUndoAction(name.c_str(), 0);
            if (action)
                action->WriteSnapshotBefore(kUndoPageSnapshot);
            // Setting a gradient always marks the objects changed; compare so that OK on objects
            // that already had exactly this gradient records no step.
            std::vector<std::unique_ptr<CDV_VrimGradient>> before = CopyGradients(*selection);
            selection->SetGradient(&m_gradient, 0);
            const bool differs = SelectionGradientsChanged(before, *selection);
            if (m_pOpener)
                m_pOpener->OnGradientConfirmed(m_gradient);
            if (ReadObjectChangeCounter(true) != 0 && differs && action)
            {
                action->DeleteTempFile();
                action->WriteSnapshotAfter(kUndoPageSnapshot);
                m_pWorkspace->AddUndoAction(action);
                m_pWorkspace->RedrawMat(0);
                m_pWorkspace->RefreshPanels(0);
            }
            else
                delete action;
        }
    }
    else if (code == kDV_EndOK && m_pOpener)
        m_pOpener->OnGradientConfirmed(m_gradient);
    EndDialog(code);
}

void CDV_VrimGradientDialog::OnPresetPicked(CDV_VrimGradient* preset)
{
    if (!preset)
    {
        m_pPresets->m_buttonRemove.Enable(false);
        return;
    }
    m_gradient.CopyFrom(*preset);
    m_pSettings->m_controlGradient.SelectStop(nullptr);
    m_controlGradientPreview.Redraw();
    m_pSettings->DataToControls();
    m_pPresets->m_buttonRemove.Enable(!preset->m_bBuiltIn);
}

int CDV_VrimGradientDialog::AddPresetNamed(const CDV_String& name)
{
    CDV_VrimGradientPresetSet* set = FindGradientPresetSet(nullptr);
    if (!set)
        return -1;
    if (const int refused = CheckGradientPresetName(set, name))
        return refused;
    AddGradientPreset(set, m_gradient, name, m_presetFolder);
    m_pPresets->RefreshList();
    return 0;
}

bool CDV_VrimGradientDialog::ValidatePresetName(const CDV_String& name, int64_t argument, void* ownerWindow,
                                                void* /*context*/)
{
    if (argument != 1 && argument != 2)
        return true;
    CDV_VrimGradientPresetSet* set = FindGradientPresetSet(nullptr);
    const int refused = set ? CheckGradientPresetName(set, name) : 0;
    if (refused == 0)
        return true;
    ShowMessageBoxId(ownerWindow, kPresetMessageTitle, refused);
    return false;
}

void CDV_VrimGradientDialog::AddPreset()
{
    if (m_namePrompt)
    {
        CDV_VrimGradientPresetSet* set = FindGradientPresetSet(nullptr);
        const auto check = [set](const CDV_String& name) { return set ? CheckGradientPresetName(set, name) : -1; };
        CDV_String name;
        if (m_namePrompt(*this, check, name))
            OnPresetNamed(name);
        return;
    }
    CDV_VrimRenameRequest request;
    request.m_pValidator = &CDV_VrimGradientDialog::ValidatePresetName;
    request.m_pContext = this;
    request.m_nTitleId = kPresetNameTitle;
    request.m_nLabelId = kPresetNamePrompt;
    request.m_nArgument = 1;
    CDV_VrimRenameDialog rename(&request);
    if (rename.DoModal(GetAppInstance(), kVrimRenameWindowController, this, kVrimRenameDialogId, nullptr) == kDV_EndOK)
        OnPresetNamed(request.m_strName);
}
