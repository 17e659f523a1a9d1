#include "effects/CDV_VrimBarCodeGeneratorDialog.h"

#include "document/objects/CDV_VrimObject.h"
#include "effects/CDV_VrimMeasureFieldText.h"

namespace {

constexpr int64_t kBarTagSymbology = DV_FourCC("mDat");
constexpr int64_t kBarRowLabels[kVrimBarCodeRows] = {DV_FourCC("sVl1"), DV_FourCC("sVl2"), DV_FourCC("sVl3")};
constexpr int64_t kBarRowFields[kVrimBarCodeRows] = {DV_FourCC("eVl1"), DV_FourCC("eVl2"), DV_FourCC("eVl3")};
// The most bytes read from the data field.
constexpr size_t kBarDataBytes = 512;

}  // namespace

bool CDV_VrimBarCodeGeneratorDialog::AttachControls()
{
    AttachSizeControls();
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
    ShowSize(m_request.width, m_request.height);
    m_comboDataType.SetCurSel(m_request.symbology);
}

bool CDV_VrimBarCodeGeneratorDialog::ControlsToData()
{
    double width = m_request.width, height = m_request.height;
    if (!ReadSize(width, height))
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
    int64_t error = 0;
    ShowGenerated(MakeBarcodeObject(m_request, error));
    if (!GetGenerated()) {
        if (m_pHost)
            m_pHost->ShowErrorText(CDV_ZintBarcode::ErrorText(error));
        return false;
    }
    m_generatedRequest = m_request;
    m_bChanged = 0;
    return true;
}

bool CDV_VrimBarCodeGeneratorDialog::DiffersFromGenerated() const
{
    return m_bChanged != 0 || !GetGenerated() || m_request.symbology != m_generatedRequest.symbology ||
           m_request.data != m_generatedRequest.data || m_request.width != m_generatedRequest.width ||
           m_request.height != m_generatedRequest.height;
}

int64_t CDV_VrimBarCodeGeneratorDialog::OnCommand(int64_t id, int64_t* result)
{
    switch (id) {
    case kBarTagSymbology: {
        const int64_t entry = m_comboDataType.GetCurSel();
        if (entry >= kZintCode39 && entry <= kZintUpcE)
            m_request.symbology = static_cast<int32_t>(entry);
        m_bChanged = 1;
        return 1;
    }
    default:
        return CDV_VrimGeneratorSizeDialog::OnCommand(id, result);
    }
}
