#include "effects/CDV_VrimBarCodeGeneratorDialog.h"

#include "document/CDV_VrimObject.h"
#include "effects/CDV_VrimMeasureFieldText.h"
#include "effects/CDV_VrimPathOffsetDialog.h"

namespace {

constexpr int64_t kBarTagPreview = DV_FourCC("uPrv");
constexpr int64_t kBarTagWidth = DV_FourCC("eWid");
constexpr int64_t kBarTagHeight = DV_FourCC("eHei");
constexpr int64_t kBarTagSymbology = DV_FourCC("mDat");
constexpr int64_t kBarTagUpdate = DV_FourCC("bUpd");
constexpr int64_t kBarRowLabels[kVrimBarCodeRows] = {DV_FourCC("sVl1"), DV_FourCC("sVl2"), DV_FourCC("sVl3")};
constexpr int64_t kBarRowFields[kVrimBarCodeRows] = {DV_FourCC("eVl1"), DV_FourCC("eVl2"), DV_FourCC("eVl3")};
// The most bytes read from the data field.
constexpr size_t kBarDataBytes = 512;

}  // namespace

CDV_VrimBarCodeGeneratorDialog::CDV_VrimBarCodeGeneratorDialog(CDV_VrimGeneratorHost* host) : m_pHost(host) {}

CDV_VrimBarCodeGeneratorDialog::~CDV_VrimBarCodeGeneratorDialog()
{
    m_preview.SetPreviewObject(nullptr, false, false);
    delete m_pGenerated;
}

bool CDV_VrimBarCodeGeneratorDialog::AttachControls()
{
    AttachControl(kBarTagPreview, &m_preview);
    AttachControl(kBarTagWidth, &m_editWidth);
    AttachControl(kBarTagHeight, &m_editHeight);
    AttachControl(kBarTagSymbology, &m_comboDataType);
    for (int row = 0; row < kVrimBarCodeRows; ++row) {
        AttachControl(kBarRowLabels[row], &m_staticVal[row]);
        AttachControl(kBarRowFields[row], &m_editVal[row]);
    }
    return true;
}

bool CDV_VrimBarCodeGeneratorDialog::InitControls()
{
    m_comboDataType.ResetContent();
    for (int32_t index = kZintCode39; index <= kZintUpcE; ++index)
        m_comboDataType.AddString(CDV_ZintBarcode::SymbologyName(index));
    for (int row = 1; row < kVrimBarCodeRows; ++row) {
        m_staticVal[row].Show(false);
        m_editVal[row].Show(false);
    }
    return true;
}

bool CDV_VrimBarCodeGeneratorDialog::OnInitDialog()
{
    AttachControls();
    InitControls();
    DataToControls();
    return true;
}

void CDV_VrimBarCodeGeneratorDialog::DataToControls()
{
    const int units = m_pHost ? m_pHost->GetDocumentUnits() : 0;
    m_dUnitFactor = ApplyDistanceUnits(m_editWidth, units, m_dUnitFactor);
    ApplyDistanceUnits(m_editHeight, units, m_dUnitFactor);
    m_editWidth.SetDouble(0, 3, m_request.width * m_dUnitFactor);
    m_editHeight.SetDouble(0, 3, m_request.height * m_dUnitFactor);
    m_comboDataType.SetCurSel(m_request.symbology);
}

bool CDV_VrimBarCodeGeneratorDialog::ControlsToData()
{
    double width = m_request.width, height = m_request.height, value = 0.0;
    if (m_editWidth.GetDouble(value))
        width = value / m_dUnitFactor;
    if (m_editHeight.GetDouble(value))
        height = value / m_dUnitFactor;
    if (!(width > 0.0) || !(height > 0.0))
        return false;
    m_request.SetWidth(width);
    m_request.SetHeight(height);
    const int64_t entry = m_comboDataType.GetCurSel();
    if (entry >= kZintCode39 && entry <= kZintUpcE)
        m_request.symbology = static_cast<int32_t>(entry);
    m_request.data = ReadBoundedFieldText(m_editVal[0], kBarDataBytes);
    return true;
}

bool CDV_VrimBarCodeGeneratorDialog::Regenerate()
{
    m_preview.SetPreviewObject(nullptr, false, false);
    m_vPreviewObjects.clear();
    delete m_pGenerated;
    m_pGenerated = nullptr;
    int64_t error = 0;
    m_pGenerated = MakeBarcodeObject(m_request, error);
    if (!m_pGenerated) {
        if (m_pHost)
            m_pHost->ShowErrorText(CDV_ZintBarcode::ErrorText(error));
        return false;
    }
    m_generatedRequest = m_request;
    m_vPreviewObjects.push_back(m_pGenerated);
    m_preview.SetPreviewObject(&m_vPreviewObjects, false, true);
    m_bChanged = 0;
    return true;
}

bool CDV_VrimBarCodeGeneratorDialog::OnUpdate()
{
    if (!ControlsToData()) {
        if (m_pHost)
            m_pHost->ShowMessage(kVrimBarCodeSizeRefused);
        return false;
    }
    return Regenerate();
}

bool CDV_VrimBarCodeGeneratorDialog::DiffersFromGenerated() const
{
    return m_bChanged != 0 || !m_pGenerated || m_request.symbology != m_generatedRequest.symbology ||
           m_request.data != m_generatedRequest.data || m_request.width != m_generatedRequest.width ||
           m_request.height != m_generatedRequest.height;
}

bool CDV_VrimBarCodeGeneratorDialog::OnOK()
{
    // The placed code is the one the fields describe, typed text included.
    if (!ControlsToData()) {
        if (m_pHost)
            m_pHost->ShowMessage(kVrimBarCodeSizeRefused);
        return false;
    }
    if (DiffersFromGenerated() && !Regenerate())
        return false;
    if (!m_pGenerated || !m_pHost)
        return false;
    CDV_VrimObject* code = m_pGenerated;
    m_preview.SetPreviewObject(nullptr, false, false);
    m_vPreviewObjects.clear();
    m_pGenerated = nullptr;
    m_pHost->AddObjectToPage(code, 0);
    return true;
}

int64_t CDV_VrimBarCodeGeneratorDialog::OnEditEnd(int64_t id)
{
    CDV_ControlEditBoxMeasure* field =
        id == kBarTagWidth ? &m_editWidth : id == kBarTagHeight ? &m_editHeight : nullptr;
    if (!field)
        return 0;
    ReshowMeasureValue(*field);
    m_bChanged = 1;
    return 1;
}

int64_t CDV_VrimBarCodeGeneratorDialog::OnEndEditing(CDVNS_Control_Impl*, CDVNS_Control_Impl* edited)
{
    if (!edited)
        return 0;
    if (m_editWidth.GetNativePeer() == edited)
        return OnEditEnd(kBarTagWidth);
    if (m_editHeight.GetNativePeer() == edited)
        return OnEditEnd(kBarTagHeight);
    return 0;
}

int64_t CDV_VrimBarCodeGeneratorDialog::OnCommand(int64_t id, int64_t* /*result*/)
{
    switch (id) {
    case kBarTagUpdate:
        OnUpdate();
        return 1;
    case kBarTagSymbology: {
        const int64_t entry = m_comboDataType.GetCurSel();
        if (entry >= kZintCode39 && entry <= kZintUpcE)
            m_request.symbology = static_cast<int32_t>(entry);
        m_bChanged = 1;
        return 1;
    }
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
