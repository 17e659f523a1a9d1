#include "effects/CDV_VrimRhinestoneDialog.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "document/undo/CDV_UndoAction.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/fills/CDV_VrimStoneTemplates.h"
#include "effects/CDV_VrimFxWorkspace.h"
#include "effects/CDV_VrimObjectRhinestone.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_Resources.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

constexpr int kStoneAdjustTitles[] = {1479, 1480, 1481};
constexpr int kStoneFillModeTitles[] = {1491, 1487, 1488, 1489, 1490, 1492};
constexpr int kStoneMessageTitle = 1494;
constexpr int kStoneNoPictureMessage = 1493;
constexpr int kStoneCapMessage = 1498;
constexpr int64_t kStoneDigitsInput = 4;
constexpr int64_t kStoneDecimalInput = 6;
constexpr int64_t kStoneSignedDecimalInput = 5;
constexpr double kStoneMmPerInch = 25.4;

// The remembered values and their keys; the scatter window's keys add "_S" and keep the fill
// values and the ring values.
CDV_VrimRhinestoneSettings& RememberedStones()
{
    static CDV_VrimRhinestoneSettings s_settings;
    return s_settings;
}

template <typename T>
struct SDV_StoneKey
{
    const char* key;
    const char* scatterKey;  // null: not kept for the scatter window
    T CDV_VrimRhinestoneSettings::*field;
};

const SDV_StoneKey<double> kStoneDoubleKeys[] = {
    {"rstone_sz", nullptr, &CDV_VrimRhinestoneSettings::m_dStoneSize},
    {"rstone_sp", nullptr, &CDV_VrimRhinestoneSettings::m_dSpacing},
    {"rstone_ol_sp", nullptr, &CDV_VrimRhinestoneSettings::m_dRowSpacing},
    {"rstone_sz_F", "rstone_sz_S", &CDV_VrimRhinestoneSettings::m_dFillStoneSize},
    {"rstone_sp_F", "rstone_sp_S", &CDV_VrimRhinestoneSettings::m_dFillSpacing},
    {nullptr, "rstone_scatter_length_S", &CDV_VrimRhinestoneSettings::m_dOuterExtent},
    {nullptr, "rstone_scatter_coffset_S", &CDV_VrimRhinestoneSettings::m_dOuterStart},
    {nullptr, "rstone_scatter_offset_S", &CDV_VrimRhinestoneSettings::m_dOuterRowGap},
    {nullptr, "rstone_scatter_fade_S", &CDV_VrimRhinestoneSettings::m_dOuterGrowth},
};
const SDV_StoneKey<bool> kStoneBoolKeys[] = {
    {"rstone_auto_adj_sp", nullptr, &CDV_VrimRhinestoneSettings::m_bAdjustSpacing},
    {"rstone_det_crn", nullptr, &CDV_VrimRhinestoneSettings::m_bCornerStones},
    {"rstone_auto_adj_sp_F", "rstone_auto_adj_sp_S", &CDV_VrimRhinestoneSettings::m_bFillAdjustSpacing},
    {"rstone_det_crn_F", "rstone_det_crn_S", &CDV_VrimRhinestoneSettings::m_bFillCornerStones},
};
const SDV_StoneKey<int64_t> kStoneIntKeys[] = {
    {"rstone_auto_adj_th", nullptr, &CDV_VrimRhinestoneSettings::m_nAdjustPercent},
    {"rstone_auto_adj_th_F", "rstone_auto_adj_th_S", &CDV_VrimRhinestoneSettings::m_nFillAdjustPercent},
};

// Enumerations kept as whole numbers (the preference layer writes their codes).
struct SDV_StoneCodeKey
{
    const char* key;
    const char* scatterKey;
    int32_t CDV_VrimRhinestoneSettings::*field;
    int32_t count;
};
const SDV_StoneCodeKey kStoneCodeKeys[] = {
    {"rstone_auto_adj_typ", nullptr, &CDV_VrimRhinestoneSettings::m_nAdjustMode, 3},
    {"rstone_auto_adj_typ_F", "rstone_auto_adj_typ_S", &CDV_VrimRhinestoneSettings::m_nFillAdjustMode, 3},
    {nullptr, "rstone_scatter_typ_S", &CDV_VrimRhinestoneSettings::m_nOuterFrame, 3},
    {nullptr, "rstone_scatter_decay_typ_S", &CDV_VrimRhinestoneSettings::m_nOuterScatter, 2},
};

// The rhinestone window's keys, or with `scatter` those only the scatter window keeps.
const char* StoneKeyToRead(const char* key, const char* scatterKey, bool scatter)
{
    return scatter ? (key ? nullptr : scatterKey) : key;
}

void ReadStoneKeys(const CDV_VrimFxSettingsStore* store, CDV_VrimRhinestoneSettings& settings, bool scatter)
{
    for (const auto& entry : kStoneDoubleKeys)
        if (const char* key = StoneKeyToRead(entry.key, entry.scatterKey, scatter))
            settings.*entry.field = store->GetDouble(key, settings.*entry.field);
    for (const auto& entry : kStoneBoolKeys)
        if (const char* key = StoneKeyToRead(entry.key, entry.scatterKey, scatter))
            settings.*entry.field = store->GetBool(key, settings.*entry.field);
    for (const auto& entry : kStoneIntKeys)
        if (const char* key = StoneKeyToRead(entry.key, entry.scatterKey, scatter))
            settings.*entry.field = store->GetInteger(key, settings.*entry.field);
    for (const SDV_StoneCodeKey& entry : kStoneCodeKeys) {
        const char* key = StoneKeyToRead(entry.key, entry.scatterKey, scatter);
        if (!key)
            continue;
        const int64_t value = store->GetInteger(key, settings.*entry.field);
        // A value that names no entry leaves the field as it is.
        if (value >= 0 && value < entry.count)
            settings.*entry.field = static_cast<int32_t>(value);
    }
}

// Whether the rhinestone layout of the object or of one of its descendants stopped at the cap.
bool StoneCapReachedUnder(CDV_VrimObject* object)
{
    if (!object)
        return false;
    if (auto* stones = dynamic_cast<CDV_VrimObjectRhinestone*>(object->Rare().m_pRhinestoneObject))
        if (stones->StoneCapReached())
            return true;
    for (CDV_VrimObject* child : object->m_vecChildren)
        if (StoneCapReachedUnder(child))
            return true;
    return false;
}

}  // namespace

CDV_VrimRhinestoneSettings& LastRhinestoneSettings()
{
    return RememberedStones();
}

void LoadRhinestoneKeys(const CDV_VrimFxSettingsStore* store)
{
    if (!store)
        return;
    CDV_VrimRhinestoneSettings& settings = RememberedStones();
    ReadStoneKeys(store, settings, false);
    ReadStoneKeys(store, settings, true);
    ClampRhinestoneSettings(settings);
}

void SaveRhinestoneKeys(CDV_VrimFxSettingsStore* store, const CDV_VrimRhinestoneSettings& settings, bool scatter)
{
    if (!store)
        return;
    for (const auto& entry : kStoneDoubleKeys)
        if (const char* key = scatter ? entry.scatterKey : entry.key)
            store->SetDouble(key, settings.*entry.field);
    for (const auto& entry : kStoneBoolKeys)
        if (const char* key = scatter ? entry.scatterKey : entry.key)
            store->SetBool(key, settings.*entry.field);
    for (const auto& entry : kStoneIntKeys)
        if (const char* key = scatter ? entry.scatterKey : entry.key)
            store->SetInteger(key, settings.*entry.field);
    for (const SDV_StoneCodeKey& entry : kStoneCodeKeys)
        if (const char* key = scatter ? entry.scatterKey : entry.key)
            store->SetInteger(key, settings.*entry.field);
}

void DeclareRhinestoneWindowControllers()
{
    DeclareNativeControllerClass(kVrimRhinestoneWindowController, CDV_ControllerKind::Window);
    DeclareRhinestoneSectionControllers();
}

// ------------------------------------------------------------------------------ the window

CDV_VrimRhinestoneDialog::CDV_VrimRhinestoneDialog(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection,
                                                   uint64_t snapshotFlags)
    : m_controlStonesScrollView(workspace), m_controlStones(workspace, this), m_pSelection(selection), m_pWorkspace(workspace),
      m_nSnapshotFlags(snapshotFlags)
{
    if (!m_pWorkspace)
        return;
    m_pWorkspace->FinishTools();
    ResetObjectChangeCounter();
    std::string name;
    if (!LookupLocalizedString(kVrimRhinestoneUndoName, name))
        name = std::to_string(kVrimRhinestoneUndoName);
    m_pUndoAction = m_pWorkspace->NewUndoAction(name.c_str(), 0);
    if (m_pUndoAction) {
        if (m_pSelection)
            m_pSelection->AddAppearanceUndoItems(m_pUndoAction);
        m_pUndoAction->WriteSnapshotBefore(m_nSnapshotFlags);
        m_pUndoAction->CreateTempFile();
    }
}

CDV_VrimRhinestoneDialog::~CDV_VrimRhinestoneDialog()
{
    delete m_pUndoAction;
    delete m_pPreviewGroup;
    delete m_pHintFolder;
}

void CDV_VrimRhinestoneDialog::BuildSections()
{
    m_sections[0] = std::make_unique<CDV_VrimRhinestoneSectionUI_Contour>(this);
    m_sections[1] = std::make_unique<CDV_VrimRhinestoneSectionUI_FadeLinear>(this);
    m_sections[2] = std::make_unique<CDV_VrimRhinestoneSectionUI_FadeRadial>(this);
    m_sections[3] = std::make_unique<CDV_VrimRhinestoneSectionUI_Grid>(this);
    m_sections[4] = std::make_unique<CDV_VrimRhinestoneSectionUI_Linear>(this);
    m_sections[5] = std::make_unique<CDV_VrimRhinestoneSectionUI_Ray>(this);
    m_sections[6] = std::make_unique<CDV_VrimRhinestoneSectionUI_InnerScatter>(this);
}

CDV_VrimRhinestoneSectionUI* CDV_VrimRhinestoneDialog::GetSection(int index) const
{
    return index >= 0 && index < kSectionCount ? m_sections[static_cast<size_t>(index)].get() : nullptr;
}

void CDV_VrimRhinestoneDialog::AttachSection(CDV_VrimRhinestoneSectionUI* pane)
{
    if (!pane || pane == m_pSection)
        return;
    DV_RECT frame{0, 0, 574, 214};
    if (m_SectionView.GetFrame(frame))
        frame = DV_RECT{frame.left, frame.top, frame.left + 574, frame.top + 214};
    if (!pane->IsCreated())
        pane->CreateChildFromNib(GetAppInstance(), pane->GetLayoutName(), kVrimStoneTagSection, &frame, this,
                                 GetDialogId(), true);
    else
        AddChildPane(pane, &frame);
    pane->ApplyDocumentUnits(DocumentUnit());
    pane->LoadSettings(m_working);
    pane->EnableControls(true);
    pane->ShowWindow(true);
    m_pSection = pane;
}

void CDV_VrimRhinestoneDialog::CloseSection()
{
    if (!m_pSection)
        return;
    m_pSection->ShowWindow(false);
    m_pSection = nullptr;
}

void CDV_VrimRhinestoneDialog::StoreSection()
{
    if (!m_pSection)
        return;
    m_pSection->SaveSettings(m_working);
    m_pSection->EnableControls(false);
    CloseSection();
}

void CDV_VrimRhinestoneDialog::SelectSection(int64_t index)
{
    if (index == m_nSection)
        return;
    StoreSection();
    m_nSection = index;
    AttachSection(GetSection(static_cast<int>(index)));
}

int64_t CDV_VrimRhinestoneDialog::DocumentUnit() const
{
    CDV_VrimDocument* document = m_pWorkspace ? m_pWorkspace->GetDocument() : nullptr;
    return document ? document->m_nMatUnits : 0;
}

const CDV_VrimStoneSize* CDV_VrimRhinestoneDialog::GetSizeRow(int64_t index) const
{
    return index >= 0 && index < GetSizeCount() ? &m_vSizes[static_cast<size_t>(index)] : nullptr;
}

int64_t CDV_VrimRhinestoneDialog::FindSizeIndex(double diameterMm) const
{
    return FindStoneSizeIndex(diameterMm);
}

void CDV_VrimRhinestoneDialog::BuildSizeTable()
{
    m_vSizes = GetStoneSizes();
}

void CDV_VrimRhinestoneDialog::FillSizeList(CDV_ControlDropList& list)
{
    list.ResetContent();
    for (int64_t i = 0; i < GetSizeCount(); ++i)
        list.AddString(StoneSizeText(static_cast<int>(i)).c_str());
}

void CDV_VrimRhinestoneDialog::ShowHint(const char* name)
{
    if (!m_pHintFolder)
        return;
    CDV_Path page;
    if (ResolveLocalizedHtmlFile(name, *m_pHintFolder, page))
        LoadHint(page);
}

void CDV_VrimRhinestoneDialog::LoadHint(const CDV_Path& location)
{
    m_help.LoadFile(location);
}

void CDV_VrimRhinestoneDialog::EnableOutlineControls(bool enable)
{
    for (CDV_Control* control : std::initializer_list<CDV_Control*>{&m_comboSize, &m_editStoneSize, &m_editStoneSpacing,
                                                                    &m_checkAutoAdjustSpacing, &m_comboAutoAdjustSpacing, &m_editAutoAdjustSpacingThreshold,
                                                                    &m_checkCorners, &m_editRows, &m_editRowSpacing})
        control->Enable(enable);
}

void CDV_VrimRhinestoneDialog::EnableFillControls(bool enable)
{
    for (CDV_Control* control : std::initializer_list<CDV_Control*>{&m_comboFillSize, &m_editFillSize,
                                                                    &m_editFillSpacing, &m_checkFillAdjust,
                                                                    &m_comboFillAdjust, &m_checkFillCorners,
                                                                    &m_editFillAdjust, &m_comboFillMode})
        control->Enable(enable);
    if (m_pSection)
        m_pSection->EnableControls(enable);
}

bool CDV_VrimRhinestoneDialog::AttachControls()
{
    AttachControl(kVrimStoneTagOutline, &m_checkOutline);
    AttachControl(kVrimStoneTagSizeList, &m_comboSize);
    AttachControl(kVrimStoneTagSize, &m_editStoneSize);
    AttachControl(kVrimStoneTagSpacing, &m_editStoneSpacing);
    AttachControl(kVrimStoneTagCorners, &m_checkCorners);
    AttachControl(kVrimStoneTagCountLabel, &m_staticCountLabel);
    AttachControl(kVrimStoneTagCount, &m_staticStoneCount);
    AttachControl(kVrimStoneTagAdjust, &m_checkAutoAdjustSpacing);
    AttachControl(kVrimStoneTagAdjustMode, &m_comboAutoAdjustSpacing);
    AttachControl(kVrimStoneTagAdjustLabel, &m_staticAutoAdjustSpacingThreshold);
    AttachControl(kVrimStoneTagAdjustPercent, &m_editAutoAdjustSpacingThreshold);
    AttachControl(kVrimStoneTagRows, &m_editRows);
    AttachControl(kVrimStoneTagRowSpacing, &m_editRowSpacing);
    AttachControl(kVrimStoneTagFill, &m_checkFillShape);
    AttachControl(kVrimStoneTagFillMode, &m_comboFillMode);
    AttachControl(kVrimStoneTagFillSizeList, &m_comboFillSize);
    AttachControl(kVrimStoneTagFillSize, &m_editFillSize);
    AttachControl(kVrimStoneTagFillSpacing, &m_editFillSpacing);
    AttachControl(kVrimStoneTagSpacingUnit, &m_staticSpacingUnit);
    AttachControl(kVrimStoneTagRowSpacingUnit, &m_staticRowSpacingUnit);
    AttachControl(kVrimStoneTagFillSpacingUnit, &m_staticFillSpacingUnit);
    AttachControl(kVrimStoneTagFillCountLabel, &m_staticFillCountLabel);
    AttachControl(kVrimStoneTagFillCount, &m_staticFillCount);
    AttachControl(kVrimStoneTagFillAdjust, &m_checkFillAdjust);
    AttachControl(kVrimStoneTagFillAdjustMode, &m_comboFillAdjust);
    AttachControl(kVrimStoneTagFillAdjustLabel, &m_staticFillAdjust);
    AttachControl(kVrimStoneTagFillAdjustPercent, &m_editFillAdjust);
    AttachControl(kVrimStoneTagFillCorners, &m_checkFillCorners);
    AttachControl(kVrimStoneTagSection, &m_SectionView);
    AttachControl(kVrimStoneTagHint, &m_help);
    AttachControl(kVrimStoneTagStonesScroll, &m_controlStonesScrollView);
    AttachControl(kVrimStoneTagStones, &m_controlStones);
    m_controlStones.AttachScrollView(&m_controlStonesScrollView);
    return true;
}

bool CDV_VrimRhinestoneDialog::InitControls()
{
    delete m_pHintFolder;
    m_pHintFolder = new CDV_Path(GetResourceFolderPath() + "/Hints/Rhinestones");
    ShowHint("index");
    for (CDV_ControlDropList* list : {&m_comboAutoAdjustSpacing, &m_comboFillAdjust}) {
        list->ResetContent();
        for (int title : kStoneAdjustTitles)
            list->AddStringId(title);
    }
    struct FieldRange
    {
        CDV_ControlEditBox* field;
        int64_t input;
        double minimum, maximum, step;
    };
    const FieldRange ranges[] = {
        {&m_editAutoAdjustSpacingThreshold, kStoneDigitsInput, 0.0, 100.0, 1.0},
        {&m_editFillAdjust, kStoneDigitsInput, 0.0, 100.0, 1.0},
        {&m_editStoneSize, kStoneDecimalInput, 0.001, 99.0, 0.1},
        {&m_editFillSize, kStoneDecimalInput, 0.001, 99.0, 0.1},
        {&m_editStoneSpacing, kStoneDecimalInput, 0.001, 99.0, 0.1},
        {&m_editFillSpacing, kStoneDecimalInput, 0.001, 99.0, 0.1},
        {&m_editRows, kStoneDigitsInput, 1.0, 100.0, 1.0},
        {&m_editRowSpacing, kStoneSignedDecimalInput, -99.0, 99.0, 0.1},
    };
    for (const FieldRange& r : ranges) {
        r.field->SetDisplayOption(r.input);
        r.field->SetRange(r.minimum, r.maximum, r.step);
        r.field->AttachSpinArrows(r.minimum, r.maximum, r.step);
    }
    m_editStoneSize.SetUnit(kDV_MeasureMillimetres, false);
    m_editFillSize.SetUnit(kDV_MeasureMillimetres, false);
    m_comboFillMode.ResetContent();
    for (int title : kStoneFillModeTitles)
        m_comboFillMode.AddStringId(title);
    BuildSizeTable();
    m_controlStones.SelectTemplate(nullptr, true);
    FillSizeList(m_comboSize);
    FillSizeList(m_comboFillSize);
    return true;
}

void CDV_VrimRhinestoneDialog::DataToControls()
{
    m_nPreviewCount = 0;
    m_initial = LastRhinestoneSettings();
    if (m_pSelection) {
        uint8_t mixed = 0;
        m_pSelection->GetCommonRhinestone(m_initial, mixed);
    }
    m_working = m_initial;
    SettingsToControls(&m_working);
}

bool CDV_VrimRhinestoneDialog::OnInitDialog()
{
    BuildSections();
    AttachControls();
    InitControls();
    ShowWindow(true);
    DataToControls();
    return true;
}

void CDV_VrimRhinestoneDialog::ApplyDocumentUnits(int64_t unit)
{
    static constexpr double kFactors[] = {1.0, 25.4, 2.54};
    int64_t shown = kDV_MeasureMillimetres;
    if (unit >= 0 && unit <= 2) {
        m_dUnitFactor = kFactors[unit];
        shown = unit + 1;
        const bool inches = unit == 0;
        for (CDV_ControlEditBox* field : {&m_editStoneSpacing, &m_editFillSpacing}) {
            field->SetRange(0.001, inches ? 99.0 : 300.0, inches ? 0.1 : 1.0);
            field->AttachSpinArrows(0.001, inches ? 99.0 : 300.0, inches ? 0.1 : 1.0);
        }
    }
    for (CDV_ControlEditBoxMeasure* field : {&m_editStoneSpacing, &m_editFillSpacing, &m_editRowSpacing})
        field->SetUnit(shown, false);
    // The spacings read in the document's unit, named beside their fields.
    for (CDV_ControlStaticText* label : {&m_staticSpacingUnit, &m_staticFillSpacingUnit, &m_staticRowSpacingUnit})
        label->SetText(CDV_ControlEditBoxMeasure::UnitName(shown), false);
    for (auto& pane : m_sections)
        if (pane)
            pane->ApplyDocumentUnits(unit);
}

void CDV_VrimRhinestoneDialog::ShowSpacing(CDV_ControlEditBoxMeasure& field, double mm)
{
    field.SetDouble(0, 3, mm / kStoneMmPerInch * m_dUnitFactor);
}

bool CDV_VrimRhinestoneDialog::ReadSpacing(CDV_ControlEditBoxMeasure& field, double& mm) const
{
    double value = 0.0;
    if (!field.GetDouble(value) || !std::isfinite(value) || !(m_dUnitFactor > 0.0))
        return false;
    mm = value / m_dUnitFactor * kStoneMmPerInch;
    return true;
}

bool CDV_VrimRhinestoneDialog::ReadPercent(CDV_ControlEditBox& field, int64_t& percent)
{
    int64_t value = 0;
    if (!field.GetInt(value))
        return false;
    percent = std::clamp<int64_t>(value, 0, 100);
    if (percent != value)
        field.SetInt(percent, false);
    return true;
}

void CDV_VrimRhinestoneDialog::SettingsToControls(CDV_VrimRhinestoneSettings* settings)
{
    CDV_VrimRhinestoneSettings defaults;
    if (!settings) {
        InitRhinestoneSettings(defaults);
        settings = &defaults;
    }
    ApplyDocumentUnits(DocumentUnit());
    m_staticStoneCount.SetText("", true);
    m_staticFillCount.SetText("", true);
    if (!settings->m_pStoneTemplate)
        if (CDV_VrimStoneTemplateList* list = FindStoneTemplates(nullptr))
            settings->m_pStoneTemplate = list->m_pDefault;
    if (settings->m_dFadeLength == 0.0 && m_pSelection) {
        double w = 0.0, h = 0.0;
        m_pSelection->GetSize(w, h);
        settings->m_dFadeLength = std::sqrt(w * w + h * h);
    }
    // Outline stones.
    m_checkOutline.SetCheck(settings->m_bOutline);
    EnableOutlineControls(settings->m_bOutline);
    m_comboSize.SetCurSel(FindSizeIndex(settings->m_dStoneSize));
    m_editStoneSize.SetDouble(0, 2, settings->m_dStoneSize);
    ShowSpacing(m_editStoneSpacing, settings->m_dSpacing);
    m_editRows.SetInt(settings->m_nOutlineRows, false);
    ShowSpacing(m_editRowSpacing, settings->m_dRowSpacing);
    m_checkCorners.SetCheck(settings->m_bCornerStones);
    OnOutlineToggled();
    // Fill stones.
    m_comboFillMode.SetCurSel(settings->m_nFillMode);
    SelectSection(settings->m_nFillMode);
    m_checkFillShape.SetCheck(settings->m_bFill);
    EnableFillControls(settings->m_bFill);
    m_comboFillSize.SetCurSel(FindSizeIndex(settings->m_dFillStoneSize));
    m_editFillSize.SetDouble(0, 2, settings->m_dFillStoneSize);
    ShowSpacing(m_editFillSpacing, settings->m_dFillSpacing);
    m_checkFillCorners.SetCheck(settings->m_bFillCornerStones);
    OnFillToggled();
    // Spacing adjustment.
    m_checkAutoAdjustSpacing.SetCheck(settings->m_bAdjustSpacing);
    m_comboAutoAdjustSpacing.SetCurSel(settings->m_nAdjustMode);
    m_editAutoAdjustSpacingThreshold.SetInt(settings->m_nAdjustPercent, false);
    OnOutlineAdjustToggled();
    m_checkFillAdjust.SetCheck(settings->m_bFillAdjustSpacing);
    m_comboFillAdjust.SetCurSel(settings->m_nFillAdjustMode);
    m_editFillAdjust.SetInt(settings->m_nFillAdjustPercent, false);
    OnFillAdjustToggled();
    m_controlStones.SelectTemplate(settings->m_pStoneTemplate, true);
}

bool CDV_VrimRhinestoneDialog::ControlsToSettings(CDV_VrimRhinestoneSettings& settings)
{
    settings.m_bOutline = m_checkOutline.GetCheck() != 0;
    double value = 0.0;
    if (!m_editStoneSize.GetDouble(value) || !std::isfinite(value))
        return false;
    settings.m_dStoneSize = value;
    if (ReadSpacing(m_editStoneSpacing, value))
        settings.m_dSpacing = value;
    int64_t whole = 0;
    if (m_editRows.GetInt(whole))
        settings.m_nOutlineRows = std::max<int64_t>(whole, 1);
    if (ReadSpacing(m_editRowSpacing, value))
        settings.m_dRowSpacing = value;
    settings.m_bCornerStones = m_checkCorners.GetCheck() != 0;
    settings.m_bFill = m_checkFillShape.GetCheck() != 0;
    if (m_editFillSize.GetDouble(value) && std::isfinite(value))
        settings.m_dFillStoneSize = value;
    if (ReadSpacing(m_editFillSpacing, value))
        settings.m_dFillSpacing = value;
    const int64_t mode = m_comboFillMode.GetCurSel();
    if (mode >= 0)
        settings.m_nFillMode = static_cast<int32_t>(mode);
    settings.m_bFillCornerStones = m_checkFillCorners.GetCheck() != 0;
    if (m_pSection && !m_pSection->SaveSettings(settings))
        return false;
    settings.m_bAdjustSpacing = m_checkAutoAdjustSpacing.GetCheck() != 0;
    if (settings.m_bAdjustSpacing) {
        const int64_t adjust = m_comboAutoAdjustSpacing.GetCurSel();
        if (adjust >= 0)
            settings.m_nAdjustMode = static_cast<int32_t>(adjust);
        ReadPercent(m_editAutoAdjustSpacingThreshold, settings.m_nAdjustPercent);
    }
    settings.m_bFillAdjustSpacing = m_checkFillAdjust.GetCheck() != 0;
    if (settings.m_bFillAdjustSpacing) {
        const int64_t adjust = m_comboFillAdjust.GetCurSel();
        if (adjust >= 0)
            settings.m_nFillAdjustMode = static_cast<int32_t>(adjust);
        ReadPercent(m_editFillAdjust, settings.m_nFillAdjustPercent);
    }
    settings.m_pStoneTemplate = m_controlStones.GetSelected();
    if (!settings.m_pStoneTemplate)
        if (CDV_VrimStoneTemplateList* list = FindStoneTemplates(nullptr))
            settings.m_pStoneTemplate = list->m_pDefault;
    if (!settings.m_pStoneTemplate) {
        ReportNoStonePicture();
        return false;
    }
    // Sizes below the smallest stone would make layouts of countless stones: the fields show
    // what is applied.
    if (ClampRhinestoneSettings(settings)) {
        m_editStoneSize.SetDouble(0, 2, settings.m_dStoneSize);
        m_editFillSize.SetDouble(0, 2, settings.m_dFillStoneSize);
    }
    return true;
}

void CDV_VrimRhinestoneDialog::ReportNoStonePicture()
{
    std::string title, text;
    LookupLocalizedString(kStoneMessageTitle, title);
    LookupLocalizedString(kStoneNoPictureMessage, text);
    ShowMessageBox(GetOwner(), title.c_str(), "%s", text.c_str());
}

bool CDV_VrimRhinestoneDialog::ReportStoneCap(const std::vector<CDV_VrimObject*>& objects)
{
    bool reached = false;
    for (CDV_VrimObject* object : objects)
        reached = reached || StoneCapReachedUnder(object);
    if (!reached)
        return false;
    std::string title, format;
    LookupLocalizedString(kStoneMessageTitle, title);
    LookupLocalizedString(kStoneCapMessage, format);
    const std::string count = std::to_string(CDV_VrimStoneSets::kMaxStones);
    std::string text = format;
    const size_t at = text.find("%s");
    if (at != std::string::npos)
        text.replace(at, 2, count);
    ShowMessageBox(GetOwner(), title.c_str(), "%s", text.c_str());
    return true;
}

void CDV_VrimRhinestoneDialog::ApplyToSelection(const CDV_VrimRhinestoneSettings& settings)
{
    int64_t outline = 0, fill = 0;
    if (m_pSelection)
        m_pSelection->ApplyRhinestone(&settings, &outline, &fill);
    ++m_nApplyCount;
    m_staticStoneCount.SetNumber(outline);
    m_staticFillCount.SetNumber(fill);
    if (m_pSelection)
        ReportStoneCap(m_pSelection->GetObjects());
}

void CDV_VrimRhinestoneDialog::OnPreview()
{
    if (!ControlsToSettings(m_working))
        return;
    ApplyToSelection(m_working);
    ++m_nPreviewCount;
    m_lastPreview = m_working;
    if (m_pWorkspace)
        m_pWorkspace->RedrawMat(0);
}

bool CDV_VrimRhinestoneDialog::OnOK()
{
    if (!ControlsToSettings(m_working))
        return false;
    if (m_nPreviewCount == 0 || !RhinestoneSettingsEqual(m_lastPreview, m_working))
        ApplyToSelection(m_working);
    LastRhinestoneSettings() = m_working;
    if (m_pWorkspace) {
        SaveRhinestoneKeys(m_pWorkspace->GetFxSettings(), m_working, false);
        m_pWorkspace->RedrawMat(0);
    }
    return true;
}

void CDV_VrimRhinestoneDialog::FinishUndoStep(int64_t code)
{
    if (code == kDV_EndOK && m_pUndoAction && m_pWorkspace) {
        // The page snapshot taken when the window opened is what a whole-page step goes back
        // to; a step of the selected objects no longer needs it.
        if (!(m_nSnapshotFlags & kUndoPageSnapshot))
            m_pUndoAction->DeleteTempFile();
        m_pUndoAction->WriteSnapshotAfter(m_nSnapshotFlags);
        m_pWorkspace->AddUndoAction(m_pUndoAction);
    } else if (m_pUndoAction) {
        // Taking the step back gives every object the appearance and the rhinestones it had when
        // the window opened (objects that had none get none).
        if (!m_pUndoAction->HasWriteFailed())
            m_pUndoAction->Undo();
        delete m_pUndoAction;
    }
    m_pUndoAction = nullptr;
}

void CDV_VrimRhinestoneDialog::EndWithUndo(int64_t code)
{
    FinishUndoStep(code);
    if (m_pWorkspace) {
        m_pWorkspace->RedrawMat(0);
        m_pWorkspace->RefreshPanels(0);
    }
    EndDialog(code);
}

bool CDV_VrimRhinestoneDialog::OnClose()
{
    EndWithUndo(kDV_EndCancel);
    return true;
}

void CDV_VrimRhinestoneDialog::OnOutlineAdjustToggled()
{
    // The dependent controls stay off while their whole group is off.
    const bool on = m_checkOutline.GetCheck() != 0 && m_checkAutoAdjustSpacing.GetCheck() != 0;
    for (CDV_Control* control :
         std::initializer_list<CDV_Control*>{&m_comboAutoAdjustSpacing, &m_staticAutoAdjustSpacingThreshold, &m_editAutoAdjustSpacingThreshold, &m_checkCorners})
        control->Enable(on);
}

void CDV_VrimRhinestoneDialog::OnFillAdjustToggled()
{
    const bool on = m_checkFillShape.GetCheck() != 0 && m_checkFillAdjust.GetCheck() != 0;
    for (CDV_Control* control : std::initializer_list<CDV_Control*>{&m_comboFillAdjust, &m_staticFillAdjust,
                                                                    &m_editFillAdjust, &m_checkFillCorners})
        control->Enable(on);
}

void CDV_VrimRhinestoneDialog::OnOutlineToggled()
{
    m_working.m_bOutline = m_checkOutline.GetCheck() != 0;
    EnableOutlineControls(m_working.m_bOutline);
    if (m_working.m_bOutline)
        OnOutlineAdjustToggled();
}

void CDV_VrimRhinestoneDialog::OnFillToggled()
{
    m_working.m_bFill = m_checkFillShape.GetCheck() != 0;
    EnableFillControls(m_working.m_bFill);
    if (m_working.m_bFill)
        OnFillAdjustToggled();
}

void CDV_VrimRhinestoneDialog::OnFillModeChanged()
{
    const int64_t index = m_comboFillMode.GetCurSel();
    if (index < 0)
        return;
    m_working.m_nFillMode = static_cast<int32_t>(index);
    SelectSection(index);
}

void CDV_VrimRhinestoneDialog::OnOutlineSizeChosen()
{
    if (const CDV_VrimStoneSize* row = GetSizeRow(m_comboSize.GetCurSel()))
        m_editStoneSize.SetDouble(0, 2, row->m_dNominal);
}

void CDV_VrimRhinestoneDialog::OnFillSizeChosen()
{
    if (const CDV_VrimStoneSize* row = GetSizeRow(m_comboFillSize.GetCurSel()))
        m_editFillSize.SetDouble(0, 2, row->m_dNominal);
}

void CDV_VrimRhinestoneDialog::ReloadFromSelection()
{
    CDV_VrimRhinestoneSettings settings;
    InitRhinestoneSettings(settings);
    if (m_pSelection) {
        uint8_t mixed = 0;
        m_pSelection->GetCommonRhinestone(settings, mixed);
    }
    m_working = settings;
    SettingsToControls(&m_working);
}

CDV_ControlEditBox* CDV_VrimRhinestoneDialog::EditOf(int64_t id)
{
    switch (id) {
    case kVrimStoneTagSize: return &m_editStoneSize;
    case kVrimStoneTagFillSize: return &m_editFillSize;
    case kVrimStoneTagSpacing: return &m_editStoneSpacing;
    case kVrimStoneTagFillSpacing: return &m_editFillSpacing;
    case kVrimStoneTagRowSpacing: return &m_editRowSpacing;
    case kVrimStoneTagRows: return &m_editRows;
    case kVrimStoneTagAdjustPercent: return &m_editAutoAdjustSpacingThreshold;
    case kVrimStoneTagFillAdjustPercent: return &m_editFillAdjust;
    default: return nullptr;
    }
}

int64_t CDV_VrimRhinestoneDialog::OnEditEnd(int64_t id)
{
    double value = 0.0;
    int64_t whole = 0;
    switch (id) {
    case kVrimStoneTagSize:
    case kVrimStoneTagFillSize: {
        CDV_ControlEditBoxMeasure& field = id == kVrimStoneTagSize ? m_editStoneSize : m_editFillSize;
        if (field.GetDouble(value) && std::isfinite(value)) {
            (id == kVrimStoneTagSize ? m_working.m_dStoneSize : m_working.m_dFillStoneSize) = value;
            field.SetDouble(0, 2, value);
        }
        return 1;
    }
    case kVrimStoneTagSpacing:
    case kVrimStoneTagFillSpacing:
    case kVrimStoneTagRowSpacing: {
        CDV_ControlEditBoxMeasure& field = static_cast<CDV_ControlEditBoxMeasure&>(*EditOf(id));
        if (ReadSpacing(field, value)) {
            (id == kVrimStoneTagSpacing       ? m_working.m_dSpacing
             : id == kVrimStoneTagFillSpacing ? m_working.m_dFillSpacing
                                              : m_working.m_dRowSpacing) = value;
            ShowSpacing(field, value);
        }
        return 1;
    }
    case kVrimStoneTagRows:
        if (m_editRows.GetInt(whole)) {
            if (whole <= 0) {
                whole = 1;
                m_editRows.SetInt(whole, false);
            }
            m_working.m_nOutlineRows = whole;
        }
        return 1;
    case kVrimStoneTagAdjustPercent:
    case kVrimStoneTagFillAdjustPercent:
        ReadPercent(*EditOf(id), whole);
        return 1;
    default: return 0;
    }
}

int64_t CDV_VrimRhinestoneDialog::OnEndEditing(CDVNS_Control_Impl* /*focused*/, CDVNS_Control_Impl* edited)
{
    if (!edited)
        return 0;
    for (int64_t id : {kVrimStoneTagSize, kVrimStoneTagFillSize, kVrimStoneTagSpacing, kVrimStoneTagFillSpacing,
                       kVrimStoneTagRowSpacing, kVrimStoneTagRows, kVrimStoneTagAdjustPercent,
                       kVrimStoneTagFillAdjustPercent})
        if (EditOf(id)->GetNativePeer() == edited)
            return OnEditEnd(id);
    if (m_pSection)
        return m_pSection->OnEndEditing(nullptr, edited);
    return 0;
}

int64_t CDV_VrimRhinestoneDialog::OnCommand(int64_t id, int64_t* /*result*/)
{
    switch (id) {
    case kVrimStoneTagPreview: OnPreview(); return 1;
    case kDV_EndOK:
        if (OnOK())
            EndWithUndo(kDV_EndOK);
        return 1;
    case kDV_EndCancel: EndWithUndo(kDV_EndCancel); return 1;
    case kVrimStoneTagFillAdjust: OnFillAdjustToggled(); return 1;
    case kVrimStoneTagAdjust: OnOutlineAdjustToggled(); return 1;
    case kVrimStoneTagFill: OnFillToggled(); return 1;
    case kVrimStoneTagOutline: OnOutlineToggled(); return 1;
    case kVrimStoneTagFillMode: OnFillModeChanged(); return 1;
    case kVrimStoneTagSizeList: OnOutlineSizeChosen(); return 1;
    case kVrimStoneTagFillSizeList: OnFillSizeChosen(); return 1;
    default: return m_pSection ? m_pSection->OnCommand(id, nullptr) : 0;
    }
}
