#include "effects/internal/CDV_VrimGeneratorSizeDialog.h"

#include "document/objects/CDV_VrimObject.h"
#include "effects/CDV_VrimMeasureFieldText.h"
#include "effects/CDV_VrimPathOffsetDialog.h"

namespace {

constexpr int64_t kGeneratorTagPreview = DV_FourCC("uPrv");
constexpr int64_t kGeneratorTagWidth = DV_FourCC("eWid");
constexpr int64_t kGeneratorTagHeight = DV_FourCC("eHei");
constexpr int64_t kGeneratorTagUpdate = DV_FourCC("bUpd");

}  // namespace

CDV_VrimGeneratorSizeDialog::~CDV_VrimGeneratorSizeDialog()
{
    m_preview.SetPreviewObject(nullptr, false, false);
    delete m_pGenerated;
}

void CDV_VrimGeneratorSizeDialog::AttachSizeControls()
{
    AttachControl(kGeneratorTagPreview, &m_preview);
    AttachControl(kGeneratorTagWidth, &m_editWidth);
    AttachControl(kGeneratorTagHeight, &m_editHeight);
}

void CDV_VrimGeneratorSizeDialog::ShowSize(double width, double height)
{
    const int units = m_pHost ? m_pHost->GetDocumentUnits() : 0;
    m_dUnitFactor = ApplyDistanceUnits(m_editWidth, units, m_dUnitFactor);
    ApplyDistanceUnits(m_editHeight, units, m_dUnitFactor);
    m_editWidth.SetDouble(0, 3, width * m_dUnitFactor);
    m_editHeight.SetDouble(0, 3, height * m_dUnitFactor);
}

bool CDV_VrimGeneratorSizeDialog::ReadSize(double& width, double& height) const
{
    double value = 0.0;
    if (const_cast<CDV_ControlEditBoxMeasure&>(m_editWidth).GetDouble(value))
        width = value / m_dUnitFactor;
    if (const_cast<CDV_ControlEditBoxMeasure&>(m_editHeight).GetDouble(value))
        height = value / m_dUnitFactor;
    return width > 0.0 && height > 0.0;
}

void CDV_VrimGeneratorSizeDialog::ShowGenerated(CDV_VrimObject* code)
{
    m_preview.SetPreviewObject(nullptr, false, false);
    m_vPreviewObjects.clear();
    delete m_pGenerated;
    m_pGenerated = code;
    if (!code) {
        m_preview.SetPreviewObject(nullptr, false, true);
        return;
    }
    m_vPreviewObjects.push_back(code);
    m_preview.SetPreviewObject(&m_vPreviewObjects, false, true);
}

bool CDV_VrimGeneratorSizeDialog::PlaceGenerated()
{
    if (!m_pGenerated || !m_pHost)
        return false;
    CDV_VrimObject* code = m_pGenerated;
    m_preview.SetPreviewObject(nullptr, false, false);
    m_vPreviewObjects.clear();
    m_pGenerated = nullptr;
    // The result comes where new objects go in the view, not where the generator drew it.
    m_pHost->AddObjectToPage(code, kDV_PlaceAtPlacementPoint);
    return true;
}

int64_t CDV_VrimGeneratorSizeDialog::OnEditEnd(int64_t id)
{
    CDV_ControlEditBoxMeasure* field =
        id == kGeneratorTagWidth ? &m_editWidth : id == kGeneratorTagHeight ? &m_editHeight : nullptr;
    if (!field)
        return 0;
    ReshowMeasureValue(*field);
    m_bChanged = 1;
    return 1;
}

int64_t CDV_VrimGeneratorSizeDialog::OnEndEditing(CDVNS_Control_Impl*, CDVNS_Control_Impl* edited)
{
    if (!edited)
        return 0;
    if (m_editWidth.GetNativePeer() == edited)
        return OnEditEnd(kGeneratorTagWidth);
    if (m_editHeight.GetNativePeer() == edited)
        return OnEditEnd(kGeneratorTagHeight);
    return 0;
}

bool CDV_VrimGeneratorSizeDialog::OnUpdate()
{
    if (!ControlsToData()) {
        if (m_pHost)
            m_pHost->ShowMessage(GetSizeRefusedMessage());
        return false;
    }
    return Regenerate();
}

bool CDV_VrimGeneratorSizeDialog::OnOK()
{
    // The placed code is the one the fields describe, typed text included.
    if (!ControlsToData()) {
        if (m_pHost)
            m_pHost->ShowMessage(GetSizeRefusedMessage());
        return false;
    }
    if (DiffersFromGenerated() && !Regenerate())
        return false;
    return PlaceGenerated();
}

int64_t CDV_VrimGeneratorSizeDialog::OnCommand(int64_t id, int64_t* /*result*/)
{
    switch (id) {
    case kGeneratorTagUpdate:
        OnUpdate();
        return 1;
    case kDV_EndCancel:
        OnCancel();
        EndDialog(kDV_EndCancel);
        return 1;
    case kDV_EndOK:
        if (OnOK())
            EndDialog(kDV_EndOK);
        return 1;
    default:
        return 0;
    }
}
