/*
 * Runs the window that scatters rhinestones around the selected objects. On opening, the selection
 * is united into one preview object and the settings are loaded into the controls, with lengths
 * kept in inches and shown in the document's unit. Edits update a working copy of the settings as
 * they end; Preview and OK read all controls again, apply the result to the united object and, for
 * Preview, show it as an overlay. OK breaks that object apart into a folder on the page and
 * remembers the settings. The overlay points at the preview object, so it has to be cleared before
 * that object goes away.
 */
#include "effects/CDV_VrimRhinestoneScatterDialog.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "document/undo/CDV_UndoAction.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/fills/CDV_VrimStoneTemplates.h"
#include "effects/CDV_VrimFxWorkspace.h"
#include "effects/CDV_VrimObjectRhinestone.h"
#include "effects/CDV_VrimObjectUtilsBoolOp.h"
#include "effects/CDV_VrimObjectUtilsBreakApart.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_Resources.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

// The order of the titles in these three lists is the order of the combo entries, and the chosen
// index is stored as the setting. Reordering them would change what stored settings mean.
constexpr int kScatterAdjustTitles[] = {1479, 1480, 1481};
constexpr int kScatterFrameTitles[] = {1491, 1483, 1484};
// Index 0 makes the amount field a percentage, index 1 makes it a step.
constexpr int kScatterDistributionTitles[] = {1485, 1486};
constexpr int kScatterMessageTitle = 1494;
constexpr int kScatterBadFieldMessage = 1495;
constexpr int64_t kScatterDigitsInput = 4;
constexpr int64_t kScatterDecimalInput = 6;
constexpr double kScatterMmPerInch = 25.4;
// The union keeps a single shape as a copy and collects the leaves with the working list.
constexpr int kScatterUnionFlags = 0x140;
constexpr int kScatterOverlayLayer = 1;

}  // namespace

void DeclareRhinestoneScatterWindowController()
{
    DeclareNativeControllerClass(kVrimRhinestoneScatterWindowController, CDV_ControllerKind::Window);
}

CDV_VrimRhinestoneScatterDialog::CDV_VrimRhinestoneScatterDialog(CDV_VrimFxWorkspace* workspace,
                                                                 CDV_VrimSelection* selection)
    // The folder OK adds is a new object of the page: the step records the whole page.
    : CDV_VrimRhinestoneDialog(workspace, selection, kUndoPageSnapshot)
{
}

CDV_VrimRhinestoneScatterDialog::~CDV_VrimRhinestoneScatterDialog()
{
    // The mat must not keep showing the united shape the base deletes.
    if (m_bPreviewShown && m_pWorkspace)
        m_pWorkspace->ClearOverlay(false);
}

bool CDV_VrimRhinestoneScatterDialog::AttachControls()
{
    // The tags used here are also the ids that OnCommand and OnEditEnd compare against, so a
    // control attached under another tag would no longer reach its handler.
    AttachControl(kVrimStoneTagFillSizeList, &m_comboFillSize);
    AttachControl(kVrimStoneTagFillSize, &m_editFillSize);
    AttachControl(kVrimStoneTagFillSpacing, &m_editFillSpacing);
    AttachControl(kVrimStoneTagFillAdjust, &m_checkFillAdjust);
    AttachControl(kVrimStoneTagFillAdjustMode, &m_comboFillAdjust);
    AttachControl(kVrimStoneTagFillAdjustLabel, &m_staticFillAdjust);
    AttachControl(kVrimStoneTagFillAdjustPercent, &m_editFillAdjust);
    AttachControl(kVrimStoneTagFillCorners, &m_checkFillCorners);
    AttachControl(kVrimStoneTagFillCountLabel, &m_staticFillCountLabel);
    AttachControl(kVrimStoneTagFillCount, &m_staticFillCount);
    AttachControl(kVrimStoneTagHint, &m_help);
    AttachControl(kVrimStoneTagStonesScroll, &m_controlStonesScrollView);
    AttachControl(kVrimStoneTagStones, &m_controlStones);
    m_controlStones.AttachScrollView(&m_controlStonesScrollView);
    AttachControl(kVrimScatterTagFrame, &m_comboFrame);
    AttachControl(kVrimScatterTagDistribution, &m_comboDistribution);
    AttachControl(kVrimScatterTagWidthLabel, &m_staticWidth);
    AttachControl(kVrimScatterTagWidth, &m_editWidth);
    AttachControl(kVrimScatterTagHeightLabel, &m_staticHeight);
    AttachControl(kVrimScatterTagHeight, &m_editHeight);
    AttachControl(kVrimScatterTagExtent, &m_editExtent);
    AttachControl(kVrimScatterTagStart, &m_editStart);
    AttachControl(kVrimScatterTagRowGap, &m_editRowGap);
    AttachControl(kVrimScatterTagGrowth, &m_editGrowth);
    AttachControl(kVrimScatterTagAmountLabel, &m_staticAmount);
    AttachControl(kVrimScatterTagAmount, &m_editAmount);
    AttachControl(kVrimScatterTagColour, &m_buttonColour);
    return true;
}

bool CDV_VrimRhinestoneScatterDialog::InitControls()
{
    // Any earlier folder is freed first, so a second initialisation does not leak it.
    delete m_pHintFolder;
    m_pHintFolder = new CDV_Path(GetResourceFolderPath() + "/Hints/RhinestonesScatter");
    ShowHint("index");
    m_comboFillAdjust.ResetContent();
    for (int title : kScatterAdjustTitles)
        m_comboFillAdjust.AddStringId(title);
    m_editFillAdjust.SetDisplayOption(kScatterDigitsInput);
    m_editFillAdjust.SetRange(0.0, 100.0, 1.0);
    m_editFillAdjust.AttachSpinArrows(0.0, 100.0, 1.0);
    m_comboFrame.ResetContent();
    for (int title : kScatterFrameTitles)
        m_comboFrame.AddStringId(title);
    m_comboDistribution.ResetContent();
    for (int title : kScatterDistributionTitles)
        m_comboDistribution.AddStringId(title);
    // These are starting ranges. ApplyDocumentUnits replaces them for the length fields once the
    // document's unit is known, but not for the stone size.
    for (CDV_ControlEditBox* field : std::initializer_list<CDV_ControlEditBox*>{
             &m_editFillSize, &m_editFillSpacing, &m_editWidth, &m_editHeight, &m_editExtent, &m_editStart,
             &m_editRowGap, &m_editGrowth}) {
        field->SetDisplayOption(kScatterDecimalInput);
        field->SetRange(0.001, 99.0, 0.1);
        field->AttachSpinArrows(0.001, 99.0, 0.1);
    }
    // The stone size stays in millimetres whatever the document's unit is, and is never scaled by
    // the unit factor.
    m_editFillSize.SetUnit(kDV_MeasureMillimetres, false);
    m_editAmount.SetDisplayOption(kScatterDigitsInput);
    m_editAmount.SetRange(1.0, 100.0, 1.0);
    m_editAmount.AttachSpinArrows(1.0, 100.0, 1.0);
    m_staticFillCount.SetNumber(0);
    // The table is built before the list is filled from it; SettingsToControls later looks up the
    // stone size's index.
    BuildSizeTable();
    FillSizeList(m_comboFillSize);
    m_controlStones.SelectTemplate(nullptr, true);
    return true;
}

bool CDV_VrimRhinestoneScatterDialog::OnInitDialog()
{
    // The order matters: controls must be attached before they are set up, and the combos need
    // their entries before DataToControls selects one.
    AttachControls();
    InitControls();
    DataToControls();
    return true;
}

void CDV_VrimRhinestoneScatterDialog::DataToControls()
{
    // The union is made only once, so loading the data again keeps the object that a preview may
    // already be showing.
    if (!m_pPreviewGroup && m_pSelection) {
        const CDV_VrimFxSettingsStore* store = m_pWorkspace ? m_pWorkspace->GetFxSettings() : nullptr;
        const int64_t hundredths = store ? store->GetInteger(kSettingAutoSimplifyThresh, kDefaultAutoSimplifyThresh)
                                         : kDefaultAutoSimplifyThresh;
        CDV_VrimObjectUtilsBoolOp op;
        op.AddInputs(m_pSelection->GetObjects(), 0);
        // The threshold is stored in hundredths, so a setting of 25 is passed as 0.25.
        m_pPreviewGroup = op.Union(kScatterUnionFlags, static_cast<double>(hundredths) / 100.0);
    }
    // A zero count makes OnOK apply the settings even if Preview is never pressed.
    m_nPreviewCount = 0;
    // The last used settings are the base, and the selection's common values are laid over them.
    m_working = LastRhinestoneSettings();
    if (m_pSelection) {
        uint8_t mixed = 0;
        m_pSelection->GetCommonRhinestone(m_working, mixed);
    }
    m_scatter = m_working;
    if (m_pPreviewGroup) {
        const CDV_Box2d box = m_pPreviewGroup->GetBounds();
        // The frame size starts as the size of the united object, replacing any remembered one. At
        // 96 units to the inch, bounds 192 wide give 2 inches.
        m_scatter.m_dOuterWidth = (box.maxX - box.minX) / g_dUnitsPerInch;
        m_scatter.m_dOuterHeight = (box.maxY - box.minY) / g_dUnitsPerInch;
    }
    SettingsToControls(&m_scatter);
}

void CDV_VrimRhinestoneScatterDialog::ApplyDocumentUnits(int64_t unit)
{
    // How many of the shown unit make one inch, indexed by the document's unit. An inch value is
    // multiplied by it for display and divided by it when read: 2 inches show as 50.8 in
    // millimetres and come back as 2.
    static constexpr double kFactors[] = {1.0, 25.4, 2.54};
    int64_t shown = kDV_MeasureMillimetres;
    const bool known = unit >= 0 && unit <= 2;
    if (known) {
        m_dUnitFactor = kFactors[unit];
        shown = unit + 1;
    }
    for (CDV_ControlEditBoxMeasure* field : {&m_editFillSpacing, &m_editWidth, &m_editHeight, &m_editExtent,
                                             &m_editStart, &m_editRowGap, &m_editGrowth}) {
        if (known) {
            // The limits are in the shown unit, so the larger numbers of the metric units get a
            // higher maximum and a coarser step.
            const double maximum = unit == 0 ? 99.0 : 300.0;
            const double step = unit == 0 ? 0.1 : 1.0;
            field->SetRange(0.001, maximum, step);
            field->AttachSpinArrows(0.001, maximum, step);
        }
        field->SetUnit(shown, true);
    }
}

void CDV_VrimRhinestoneScatterDialog::ShowFrameSize(int64_t frame)
{
    // An index outside the three frames, such as -1 for no selection, leaves the controls as they
    // are.
    if (frame < 0 || frame > 2)
        return;
    // Frame 0 has no size of its own to enter, so the width and height controls are hidden for it.
    const bool shown = frame != 0;
    for (CDV_Control* control :
         std::initializer_list<CDV_Control*>{&m_staticWidth, &m_editWidth, &m_staticHeight, &m_editHeight})
        control->Show(shown);
}

void CDV_VrimRhinestoneScatterDialog::SettingsToControls(CDV_VrimRhinestoneSettings* settings)
{
    CDV_VrimRhinestoneSettings defaults;
    // Null shows the initial settings. The local copy lives until the end of the method, so the
    // pointer stays valid throughout.
    if (!settings) {
        InitRhinestoneSettings(defaults);
        settings = &defaults;
    }
    // This must run before any length is shown, since it sets the factor that the multiplications
    // below use.
    ApplyDocumentUnits(DocumentUnit());
    // The default template is written into the caller's settings as well, so m_scatter has one
    // after opening if a template list exists.
    if (!settings->m_pStoneTemplate)
        if (CDV_VrimStoneTemplateList* list = FindStoneTemplates(nullptr))
            settings->m_pStoneTemplate = list->m_pDefault;
    m_controlStones.SelectTemplate(settings->m_pStoneTemplate, true);
    m_comboFillSize.SetCurSel(FindSizeIndex(settings->m_dFillStoneSize));
    m_editFillSize.SetDouble(0, 2, settings->m_dFillStoneSize);
    ShowSpacing(m_editFillSpacing, settings->m_dFillSpacing);
    CDV_Color colour;
    if (m_pPreviewGroup)
        m_pPreviewGroup->GetFillColor(colour);
    m_buttonColour.SetColor(colour);
    m_checkFillCorners.SetCheck(settings->m_bFillCornerStones);
    m_checkFillAdjust.SetCheck(settings->m_bFillAdjustSpacing);
    m_comboFillAdjust.SetCurSel(settings->m_nFillAdjustMode);
    m_editFillAdjust.SetInt(settings->m_nFillAdjustPercent, false);
    // These options depend on the adjust checkbox; OnCommand switches the same four controls when
    // it is clicked, so both lists must stay alike.
    for (CDV_Control* control : std::initializer_list<CDV_Control*>{&m_comboFillAdjust, &m_staticFillAdjust,
                                                                    &m_editFillAdjust, &m_checkFillCorners})
        control->Show(settings->m_bFillAdjustSpacing);
    m_comboFrame.SetCurSel(settings->m_nOuterFrame);
    ShowFrameSize(settings->m_nOuterFrame);
    m_comboDistribution.SetCurSel(settings->m_nOuterScatter);
    // One field serves two settings: the percentage for distribution 0, the step otherwise.
    m_editAmount.SetInt(settings->m_nOuterScatter == 0 ? settings->m_nOuterPercent : settings->m_nOuterStep, false);
    m_editWidth.SetDouble(0, 3, settings->m_dOuterWidth * m_dUnitFactor);
    m_editHeight.SetDouble(0, 3, settings->m_dOuterHeight * m_dUnitFactor);
    m_editExtent.SetDouble(0, 3, settings->m_dOuterExtent * m_dUnitFactor);
    m_editStart.SetDouble(0, 3, settings->m_dOuterStart * m_dUnitFactor);
    m_editRowGap.SetDouble(0, 3, settings->m_dOuterRowGap * m_dUnitFactor);
    m_editGrowth.SetDouble(0, 3, settings->m_dOuterGrowth * m_dUnitFactor);
}

bool CDV_VrimRhinestoneScatterDialog::ControlsToSettings(CDV_VrimRhinestoneSettings& settings)
{
    double value = 0.0;
    // Reading stops at the first field that fails, and what was stored before it stays in the
    // settings. Callers must not apply the settings after a false result.
    if (!m_editFillSize.GetDouble(value) || !std::isfinite(value))
        return false;
    settings.m_dFillStoneSize = value;
    if (!ReadSpacing(m_editFillSpacing, value))
        return false;
    settings.m_dFillSpacing = value;
    // Mode 7 is the scatter fill, outside the 0 to 6 that the line-fill record accepts.
    settings.m_nFillMode = 7;
    settings.m_bFillCornerStones = m_checkFillCorners.GetCheck() != 0;
    settings.m_bFillAdjustSpacing = m_checkFillAdjust.GetCheck() != 0;
    if (settings.m_bFillAdjustSpacing) {
        const int64_t mode = m_comboFillAdjust.GetCurSel();
        // With nothing selected the previous mode is kept; the frame and distribution below are
        // treated the same way.
        if (mode >= 0)
            settings.m_nFillAdjustMode = static_cast<int32_t>(mode);
        ReadPercent(m_editFillAdjust, settings.m_nFillAdjustPercent);
    }
    settings.m_pStoneTemplate = m_controlStones.GetSelected();
    // With no template picked, the first entry of the list is used, unlike on opening, where the
    // list's default is taken.
    if (!settings.m_pStoneTemplate)
        if (CDV_VrimStoneTemplateList* list = FindStoneTemplates(nullptr))
            settings.m_pStoneTemplate = list->m_vEntries.empty() ? nullptr : list->m_vEntries.front();
    if (!settings.m_pStoneTemplate) {
        ReportNoStonePicture();
        return false;
    }
    const int64_t frame = m_comboFrame.GetCurSel();
    if (frame >= 0)
        settings.m_nOuterFrame = static_cast<int32_t>(frame);
    const int64_t distribution = m_comboDistribution.GetCurSel();
    if (distribution >= 0)
        settings.m_nOuterScatter = static_cast<int32_t>(distribution);
    // The lengths below are divided by the factor, so zero, negative and NaN are refused first.
    if (!(m_dUnitFactor > 0.0))
        return false;
    for (CDV_ControlEditBoxMeasure* field : {&m_editWidth, &m_editHeight}) {
        if (!field->GetDouble(value) || !std::isfinite(value))
            return false;
        (field == &m_editWidth ? settings.m_dOuterWidth : settings.m_dOuterHeight) = value / m_dUnitFactor;
    }
    int64_t amount = 0;
    if (!m_editAmount.GetInt(amount))
        return false;
    // This has to follow the reading of the distribution, because the new distribution decides
    // whether the amount is stored as percentage or step.
    amount = std::clamp<int64_t>(amount, 0, 100);
    (settings.m_nOuterScatter == 0 ? settings.m_nOuterPercent : settings.m_nOuterStep) = amount;
    const struct
    {
        CDV_ControlEditBoxMeasure* field;
        double CDV_VrimRhinestoneSettings::*target;
    } lengths[] = {{&m_editExtent, &CDV_VrimRhinestoneSettings::m_dOuterExtent},
                   {&m_editStart, &CDV_VrimRhinestoneSettings::m_dOuterStart},
                   {&m_editRowGap, &CDV_VrimRhinestoneSettings::m_dOuterRowGap},
                   {&m_editGrowth, &CDV_VrimRhinestoneSettings::m_dOuterGrowth}};
    // Pointers to members pair each field with its setting, so all four lengths get the same check
    // and conversion to inches.
    for (const auto& length : lengths) {
        if (!length.field->GetDouble(value) || !std::isfinite(value))
            return false;
        settings.*length.target = value / m_dUnitFactor;
    }
    // A scatter places fill stones only, so an outline taken over from the loaded settings is
    // switched off.
    settings.m_bOutline = false;
    settings.m_bFill = true;
    settings.m_nFillMode = 7;
    // The size field is written again so that it shows the value that will be used.
    if (ClampRhinestoneSettings(settings))
        m_editFillSize.SetDouble(0, 2, settings.m_dFillStoneSize);
    // The colour lives on the object, not in the settings. It is set last, so a failed read leaves
    // the object's colour alone.
    if (m_pPreviewGroup)
        m_pPreviewGroup->SetFillColor(m_buttonColour.GetColor());
    return true;
}

void CDV_VrimRhinestoneScatterDialog::ShowPreviewObject()
{
    if (!m_pWorkspace || !m_pPreviewGroup)
        return;
    // Clearing first keeps repeated previews from stacking the same object on the overlay.
    m_pWorkspace->ClearOverlay(false);
    m_pWorkspace->AddOverlayObject(m_pPreviewGroup, kScatterOverlayLayer);
    // The destructor, OnOK and EndWithUndo check this flag to know whether there is an overlay to
    // clear.
    m_bPreviewShown = true;
}

void CDV_VrimRhinestoneScatterDialog::OnPreview()
{
    // A field that cannot be read ends the preview with the mat unchanged; the message about bad
    // fields belongs to OnOK.
    if (!m_pPreviewGroup || !ControlsToSettings(m_scatter))
        return;
    m_pPreviewGroup->SetRhinestoneFill(&m_scatter, true);
    ShowPreviewObject();
    int64_t outline = 0, fill = 0;
    TotalRhinestones({m_pPreviewGroup}, outline, fill);
    m_staticFillCount.SetNumber(fill);
    ReportStoneCap({m_pPreviewGroup});
    ++m_nPreviewCount;
    ++m_nApplyCount;
    // Remembered so that OnOK can tell whether the object already carries the current stones.
    m_lastPreview = m_scatter;
    if (m_pWorkspace)
        m_pWorkspace->RedrawMat(0);
}

bool CDV_VrimRhinestoneScatterDialog::OnOK()
{
    if (!ControlsToSettings(m_scatter)) {
        // The window stays open: closing it would look like success and add nothing.
        std::string title, text;
        LookupLocalizedString(kScatterMessageTitle, title);
        LookupLocalizedString(kScatterBadFieldMessage, text);
        ShowMessageBox(GetOwner(), title.c_str(), "%s", text.c_str());
        return false;
    }
    // Without a united object there is nothing to add, and true lets the window close.
    if (!m_pPreviewGroup)
        return true;
    // The stones are generated again only if nothing was previewed or a setting has changed since,
    // so OK straight after Preview reuses the result.
    if (m_nPreviewCount == 0 || RhinestoneSettingsDiffer(m_scatter, m_lastPreview)) {
        m_pPreviewGroup->SetRhinestoneFill(&m_scatter, true);
        ++m_nApplyCount;
        ReportStoneCap({m_pPreviewGroup});
    }
    // The overlay is cleared before the object is broken apart, so the mat does not go on showing
    // an object that is being taken to pieces.
    if (m_pWorkspace && m_bPreviewShown) {
        m_pWorkspace->ClearOverlay(false);
        m_bPreviewShown = false;
    }
    CDV_VrimObjectUtilsBreakApart breaker;
    breaker.AddInput(m_pPreviewGroup, 0);
    CDV_VrimObject* folder = breaker.BreakApartToFolder(0);
    // Dropped at once, so that neither the base's delete nor a later handler touches the object
    // after the breaker has had it.
    m_pPreviewGroup = nullptr;
    CDV_VrimPage* page = m_pWorkspace ? m_pWorkspace->GetCurrentPage() : nullptr;
    if (folder) {
        folder->SetName(kVrimRhinestoneScatterFolderName);
        if (page && page->AddObject(folder, 0, nullptr)) {
            if (CDV_VrimSelection* selection = page->GetSelection())
                selection->AddToList(folder, true);
        } else {
            // The folder belongs to this method until the page accepts it. With no page, or when
            // adding fails, it is deleted here.
            delete folder;
        }
    }
    // Kept for the next time the window opens, where DataToControls starts from it, and also saved
    // to the settings store below.
    LastRhinestoneSettings() = m_scatter;
    if (m_pWorkspace) {
        SaveRhinestoneKeys(m_pWorkspace->GetFxSettings(), m_scatter, true);
        m_pWorkspace->RedrawMat(0);
    }
    return true;
}

void CDV_VrimRhinestoneScatterDialog::EndWithUndo(int64_t code)
{
    // Both OK and Cancel end here. The code is passed on so that the undo step is finished
    // according to the outcome, and the dialog is ended last, after everything that still uses its
    // members.
    FinishUndoStep(code);
    if (m_pWorkspace) {
        // After Cancel the overlay may still be up; after OK it has already been cleared and the
        // flag is false.
        if (m_bPreviewShown) {
            m_pWorkspace->ClearOverlay(false);
            m_bPreviewShown = false;
        }
        m_pWorkspace->RedrawMat(0);
    }
    EndDialog(code);
}

void CDV_VrimRhinestoneScatterDialog::OnColor()
{
    // Only the object is recoloured, without asking for a redraw. ControlsToSettings sets the
    // colour again, so Preview and OK use it too.
    if (m_pPreviewGroup)
        m_pPreviewGroup->SetFillColor(m_buttonColour.GetColor());
}

void CDV_VrimRhinestoneScatterDialog::OnFrameChanged()
{
    const int64_t frame = m_comboFrame.GetCurSel();
    if (frame < 0)
        return;
    m_scatter.m_nOuterFrame = static_cast<int32_t>(frame);
    ShowFrameSize(frame);
}

void CDV_VrimRhinestoneScatterDialog::OnDistributionChanged()
{
    const int64_t distribution = m_comboDistribution.GetCurSel();
    if (distribution < 0)
        return;
    m_scatter.m_nOuterScatter = static_cast<int32_t>(distribution);
    // The shared field now shows the stored value of the new distribution. With a percentage of 40
    // and a step of 5, switching from 0 to 1 changes it from 40 to 5.
    m_editAmount.SetInt(distribution == 0 ? m_scatter.m_nOuterPercent : m_scatter.m_nOuterStep, false);
}

CDV_ControlEditBoxMeasure* CDV_VrimRhinestoneScatterDialog::LengthOf(int64_t id)
{
    // This must cover the same ids as LengthFieldOf: OnEditEnd checks only this result for null
    // before it dereferences the other.
    switch (id) {
    case kVrimScatterTagWidth: return &m_editWidth;
    case kVrimScatterTagHeight: return &m_editHeight;
    case kVrimScatterTagExtent: return &m_editExtent;
    case kVrimScatterTagStart: return &m_editStart;
    case kVrimScatterTagRowGap: return &m_editRowGap;
    case kVrimScatterTagGrowth: return &m_editGrowth;
    default: return nullptr;
    }
}

double* CDV_VrimRhinestoneScatterDialog::LengthFieldOf(int64_t id)
{
    // The targets hold inches, while the matching fields hold the document's unit.
    switch (id) {
    case kVrimScatterTagWidth: return &m_scatter.m_dOuterWidth;
    case kVrimScatterTagHeight: return &m_scatter.m_dOuterHeight;
    case kVrimScatterTagExtent: return &m_scatter.m_dOuterExtent;
    case kVrimScatterTagStart: return &m_scatter.m_dOuterStart;
    case kVrimScatterTagRowGap: return &m_scatter.m_dOuterRowGap;
    case kVrimScatterTagGrowth: return &m_scatter.m_dOuterGrowth;
    default: return nullptr;
    }
}

int64_t CDV_VrimRhinestoneScatterDialog::OnEditEnd(int64_t id)
{
    double value = 0.0;
    // For the ids handled here the result is 1 even when the text is refused, in which case the
    // stored setting keeps its last good value. Zero means the id is not one of these fields.
    if (id == kVrimStoneTagFillSize) {
        if (m_editFillSize.GetDouble(value) && std::isfinite(value)) {
            m_editFillSize.SetDouble(0, 2, value);
            m_scatter.m_dFillStoneSize = value;
        }
        return 1;
    }
    if (id == kVrimStoneTagFillSpacing) {
        if (ReadSpacing(m_editFillSpacing, value)) {
            m_scatter.m_dFillSpacing = value;
            ShowSpacing(m_editFillSpacing, value);
        }
        return 1;
    }
    if (id == kVrimScatterTagAmount) {
        int64_t amount = 0;
        if (!m_editAmount.GetInt(amount))
            return 1;
        amount = std::clamp<int64_t>(amount, 0, 100);
        m_editAmount.SetInt(amount, false);
        (m_scatter.m_nOuterScatter == 1 ? m_scatter.m_nOuterStep : m_scatter.m_nOuterPercent) = amount;
        return 1;
    }
    if (id == kVrimStoneTagFillAdjustPercent) {
        // The number goes no further than this local; ControlsToSettings reads the field into the
        // settings when spacing adjustment is on.
        int64_t percent = 0;
        ReadPercent(m_editFillAdjust, percent);
        return 1;
    }
    CDV_ControlEditBoxMeasure* field = LengthOf(id);
    if (!field)
        return 0;
    // The typed value is stored in inches but written back in the shown unit: 50.8 in a millimetre
    // document stores 2.
    if (field->GetDouble(value) && std::isfinite(value) && m_dUnitFactor > 0.0) {
        *LengthFieldOf(id) = value / m_dUnitFactor;
        field->SetDouble(0, 3, value);
    }
    return 1;
}

int64_t CDV_VrimRhinestoneScatterDialog::OnEndEditing(CDVNS_Control_Impl* /*focused*/, CDVNS_Control_Impl* edited)
{
    if (!edited)
        return 0;
    // The event brings only the native control, so the field is found by its peer and its id is
    // passed on. An edit field left out of this list would not update m_scatter when its editing
    // ends.
    for (CDV_ControlEditBox* field : std::initializer_list<CDV_ControlEditBox*>{
             &m_editFillSize, &m_editFillSpacing, &m_editAmount, &m_editFillAdjust, &m_editWidth, &m_editHeight,
             &m_editExtent, &m_editStart, &m_editRowGap, &m_editGrowth})
        if (field->GetNativePeer() == edited)
            return OnEditEnd(field->GetId());
    return 0;
}

int64_t CDV_VrimRhinestoneScatterDialog::OnCommand(int64_t id, int64_t* /*result*/)
{
    switch (id) {
    case kVrimScatterTagColour: OnColor(); return 1;
    case kVrimStoneTagPreview: OnPreview(); return 1;
    case kVrimScatterTagFrame: OnFrameChanged(); return 1;
    case kVrimScatterTagDistribution: OnDistributionChanged(); return 1;
    case kVrimStoneTagFillAdjust: {
        // Only visibility changes here; the checkbox itself is read into the settings by
        // ControlsToSettings.
        const bool on = m_checkFillAdjust.GetCheck() != 0;
        for (CDV_Control* control : std::initializer_list<CDV_Control*>{&m_comboFillAdjust, &m_staticFillAdjust,
                                                                        &m_editFillAdjust, &m_checkFillCorners})
            control->Show(on);
        return 1;
    }
    case kVrimStoneTagFillSizeList: OnFillSizeChosen(); return 1;
    case kDV_EndCancel: EndWithUndo(kDV_EndCancel); return 1;
    case kDV_EndOK:
        // A false result keeps the window and its undo step open for correction; the command still
        // counts as handled.
        if (OnOK())
            EndWithUndo(kDV_EndOK);
        return 1;
    default: return 0;
    }
}
