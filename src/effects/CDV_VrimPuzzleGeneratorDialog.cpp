#include "effects/CDV_VrimPuzzleGeneratorDialog.h"

#include <cmath>

#include "document/objects/CDV_VrimObjectShape.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

constexpr int64_t kTagPreview = DV_FourCC("uPrv");
constexpr int64_t kTagWidth = DV_FourCC("ePzw");
constexpr int64_t kTagHeight = DV_FourCC("ePzh");
constexpr int64_t kTagRadius = DV_FourCC("ePzr");
constexpr int64_t kTagColumns = DV_FourCC("eCol");
constexpr int64_t kTagRows = DV_FourCC("eRow");
constexpr int64_t kTagVariance = DV_FourCC("eVar");
constexpr int64_t kTagUpdate = DV_FourCC("bUpd");

bool SameSettings(const CDV_VrimPuzzleSettings& a, const CDV_VrimPuzzleSettings& b)
{
    return a.m_dWidth == b.m_dWidth && a.m_dHeight == b.m_dHeight && a.m_dCornerRadius == b.m_dCornerRadius &&
           a.m_nRows == b.m_nRows && a.m_nColumns == b.m_nColumns && a.m_dVariance == b.m_dVariance &&
           a.m_dJitterX == b.m_dJitterX && a.m_dJitterY == b.m_dJitterY;
}

}  // namespace

void DeclarePuzzleGeneratorWindowController()
{
    DeclareNativeControllerClass(kVrimPuzzleWindowName, CDV_ControllerKind::Window);
}

void CDV_VrimGeneratorHost::ShowErrorText(const char* text)
{
    ShowMessageBox(nullptr, "Error", "%s", text ? text : "");
}

CDV_VrimPuzzleGeneratorDialog::CDV_VrimPuzzleGeneratorDialog(CDV_VrimGeneratorHost* host, TDV_PuzzleRandom random)
    : m_pHost(host), m_random(std::move(random))
{
    InitPuzzleSettings(m_settings);
}

CDV_VrimPuzzleGeneratorDialog::~CDV_VrimPuzzleGeneratorDialog()
{
    m_preview.SetPreviewObject(nullptr, false, false);
    delete m_pShape;
}

bool CDV_VrimPuzzleGeneratorDialog::AttachControls()
{
    AttachControl(kTagPreview, &m_preview);
    AttachControl(kTagWidth, &m_editWidth);
    AttachControl(kTagHeight, &m_editHeight);
    AttachControl(kTagRadius, &m_editRadius);
    AttachControl(kTagColumns, &m_editColumns);
    AttachControl(kTagRows, &m_editRows);
    AttachControl(kTagVariance, &m_editVariance);
    return true;
}

bool CDV_VrimPuzzleGeneratorDialog::InitControls()
{
    m_editWidth.SetRange(0.1, 99999, 1);
    m_editHeight.SetRange(0.1, 99999, 1);
    m_editRadius.SetRange(0, 10, 0.5);
    m_editColumns.SetRange(1, 200, 1);
    m_editRows.SetRange(1, 200, 1);
    m_editVariance.SetRange(0, 100, 0.5);
    return true;
}

bool CDV_VrimPuzzleGeneratorDialog::OnInitDialog()
{
    AttachControls();
    InitControls();
    DataToControls();
    return true;
}

void CDV_VrimPuzzleGeneratorDialog::ApplyDocumentUnits(int units)
{
    int64_t unit = 1;
    if (units == 0) {
        m_dFactor = 1.0;
    } else if (units == 1) {
        m_dFactor = 25.4;
        unit = 2;
    } else if (units == 2) {
        m_dFactor = 2.54;
        unit = 3;
    }
    for (CDV_ControlEditBoxMeasure* field : {&m_editWidth, &m_editHeight, &m_editRadius})
        field->SetUnit(unit, true);
}

void CDV_VrimPuzzleGeneratorDialog::DataToControls()
{
    double w = 0, h = 0;
    if (m_pHost && m_pHost->GetOrientedMatSize(w, h)) {
        m_settings.SetWidth(w);
        SetPositiveValue(m_settings.m_dHeight, h);
        m_settings.SetColumns(static_cast<int64_t>(w));
        m_settings.SetRows(static_cast<int64_t>(h));
    }
    ApplyDocumentUnits(m_pHost ? m_pHost->GetDocumentUnits() : 0);
    m_editWidth.SetDouble(0, 2, m_settings.m_dWidth * m_dFactor);
    m_editHeight.SetDouble(0, 2, m_settings.m_dHeight * m_dFactor);
    m_editRadius.SetDouble(0, 2, m_settings.m_dCornerRadius * m_dFactor);
    m_editColumns.SetInt(m_settings.m_nColumns, false);
    m_editRows.SetInt(m_settings.m_nRows, false);
    m_editVariance.SetDouble(0, 1, false, m_settings.m_dVariance);
    RebuildPreview();
}

bool CDV_VrimPuzzleGeneratorDialog::ControlsToData()
{
    double value = 0;
    int64_t count = 0;
    if (m_editWidth.GetDouble(value) && !m_settings.SetWidth(value / m_dFactor))
        return false;
    if (m_editHeight.GetDouble(value) && !SetPositiveValue(m_settings.m_dHeight, value / m_dFactor))
        return false;
    if (m_editRadius.GetDouble(value) && !m_settings.SetCornerRadius(value / m_dFactor))
        return false;
    if (m_editColumns.GetInt(count) && !m_settings.SetColumns(count))
        return false;
    if (m_editRows.GetInt(count) && !m_settings.SetRows(count))
        return false;
    if (m_editVariance.GetDouble(value) && !m_settings.SetVariance(value))
        return false;
    return true;
}

bool CDV_VrimPuzzleGeneratorDialog::OnEditEnd(int64_t id)
{
    CDV_ControlEditBoxMeasure* field = id == kTagWidth ? &m_editWidth : id == kTagHeight ? &m_editHeight : nullptr;
    if (!field)
        return false;
    double value = 0;
    if (field->GetDouble(value))
        field->SetDouble(0, 3, value / m_dFactor * m_dFactor);
    return true;
}

void CDV_VrimPuzzleGeneratorDialog::RebuildPreview()
{
    m_preview.SetPreviewObject(nullptr, false, false);
    delete m_pShape;
    m_pShape = nullptr;
    m_vPreviewObjects.clear();
    CDV_VrimPuzzleGenerator generator(m_random);
    m_pShape = generator.Generate(m_settings);
    m_previewSettings = m_settings;
    m_bHasPreview = m_pShape != nullptr;
    if (!m_pShape) {
        m_preview.SetPreviewObject(nullptr, false, true);
        return;
    }
    m_vPreviewObjects.push_back(m_pShape);
    m_preview.SetPreviewObject(&m_vPreviewObjects, false, true);
}

bool CDV_VrimPuzzleGeneratorDialog::OnUpdate()
{
    if (!ControlsToData()) {
        if (m_pHost)
            m_pHost->ShowMessage(kVrimPuzzleRefusedMessage);
        return false;
    }
    RebuildPreview();
    return true;
}

bool CDV_VrimPuzzleGeneratorDialog::OnOK()
{
    // The placed puzzle is the one the fields describe, also when they changed after Update.
    if (!ControlsToData()) {
        if (m_pHost)
            m_pHost->ShowMessage(kVrimPuzzleRefusedMessage);
        return false;
    }
    if (!m_pShape || !m_bHasPreview || !SameSettings(m_settings, m_previewSettings))
        RebuildPreview();
    if (!m_pShape || !m_pHost)
        return false;
    CDV_VrimObject* shape = m_pShape;
    m_preview.SetPreviewObject(nullptr, false, false);
    m_vPreviewObjects.clear();
    m_pShape = nullptr;
    m_bHasPreview = false;
    // The result comes where new objects go in the view, not where the generator drew it.
    m_pHost->AddObjectToPage(shape, kDV_PlaceAtPlacementPoint);
    return true;
}

int64_t CDV_VrimPuzzleGeneratorDialog::OnCommand(int64_t id, int64_t* result)
{
    (void)result;
    if (id == kTagUpdate) {
        OnUpdate();
        return 1;
    }
    if (id == kDV_EndCancel) {
        OnCancel();
        Close(kDV_EndCancel);
        return 1;
    }
    if (id == kDV_EndOK) {
        if (OnOK())
            Close(kDV_EndOK);
        return 1;
    }
    return 0;
}
