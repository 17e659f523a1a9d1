#include "effects/CDV_VrimQRCodeGeneratorDialog.h"

#include <string>

#include "document/objects/CDV_VrimObject.h"
#include "effects/CDV_VrimMeasureFieldText.h"

namespace {

constexpr int64_t kQRTagKind = DV_FourCC("mDat");
constexpr int64_t kQRGeneralLabels[kVrimQRGeneralRows] = {DV_FourCC("sVl1"), DV_FourCC("sVl2"), DV_FourCC("sVl3")};
constexpr int64_t kQRGeneralFields[kVrimQRGeneralRows] = {DV_FourCC("eVl1"), DV_FourCC("eVl2"), DV_FourCC("eVl3")};
// Contact rows: first name, last name, company, title, address, city, state, zip, country, work
// telephone, cell telephone, e-mail, website.
constexpr const char* kQRContactKeys[kVrimQRContactRows] = {"fn", "ln", "cm", "jt", "ad", "ci", "st",
                                                            "zp", "cn", "pw", "pc", "em", "wb"};
constexpr int kQRRowTitle = 3;
constexpr int kQRRowCellPhone = 10;
// The most bytes read from one field.
constexpr size_t kQRFieldBytes = 512;

int64_t ContactTag(char kind, int row)
{
    const char* key = kQRContactKeys[row];
    const char letters[5] = {kind, 'V', key[0], key[1], 0};
    return DV_FourCC(letters);
}

std::string* ContactMember(CDV_QRContact& contact, int row)
{
    std::string* members[kVrimQRContactRows] = {
        &contact.firstName, &contact.lastName, &contact.company,   &contact.title, &contact.address,
        &contact.city,      &contact.state,    &contact.zip,       &contact.country, &contact.workPhone,
        &contact.cellPhone, &contact.email,    &contact.website};
    return members[row];
}

CDV_QRContact* ContactOfKind(CDV_QRPayload& payload, int32_t kind)
{
    switch (kind) {
    case kQRKindBizCard: return &payload.bizCard;
    case kQRKindMeCard: return &payload.meCard;
    case kQRKindVCard: return &payload.vCard;
    default: return nullptr;
    }
}

std::string FieldText(CDV_ControlEditBox& field)
{
    return ReadBoundedFieldText(field, kQRFieldBytes);
}

// The labels of the general rows of kinds 3 to 8 (null: the row is hidden).
struct QRGeneralLabels
{
    const char* first;
    const char* second;
};

QRGeneralLabels GeneralLabelsOf(int32_t kind)
{
    switch (kind) {
    case kQRKindEmail: return {"Email Address:", "Message:"};
    case kQRKindGeo: return {"Latitude:", "Longitude:"};
    case kQRKindText: return {"Text:", nullptr};
    case kQRKindSms: return {"Telephone Number:", "Message:"};
    case kQRKindPhone: return {"Telphone Number:", nullptr};
    case kQRKindUrl: return {"URL:", nullptr};
    default: return {nullptr, nullptr};
    }
}

// The payload strings that rows 1 and 2 fill for kinds 3 to 8 (null: not used).
void GeneralMembersOf(CDV_QRPayload& payload, int32_t kind, std::string*& first, std::string*& second)
{
    first = second = nullptr;
    switch (kind) {
    case kQRKindEmail: first = &payload.emailAddress; second = &payload.emailMessage; break;
    case kQRKindGeo: first = &payload.latitude; second = &payload.longitude; break;
    case kQRKindText: first = &payload.text; break;
    case kQRKindSms: first = &payload.smsNumber; second = &payload.smsMessage; break;
    case kQRKindPhone: first = &payload.phone; break;
    case kQRKindUrl: first = &payload.url; break;
    default: break;
    }
}

}  // namespace

bool CDV_VrimQRCodeGeneratorDialog::AttachControls()
{
    AttachSizeControls();
    AttachControl(kQRTagKind, &m_comboKind);
    for (int row = 0; row < kVrimQRGeneralRows; ++row) {
        AttachControl(kQRGeneralLabels[row], &m_staticGeneral[row]);
        AttachControl(kQRGeneralFields[row], &m_editGeneral[row]);
    }
    for (int row = 0; row < kVrimQRContactRows; ++row) {
        AttachControl(ContactTag('s', row), &m_staticContact[row]);
        AttachControl(ContactTag('e', row), &m_editContact[row]);
    }
    return true;
}

bool CDV_VrimQRCodeGeneratorDialog::InitControls()
{
    m_comboKind.ResetContent();
    for (int32_t kind = kQRKindBizCard; kind <= kQRKindUrl; ++kind)
        m_comboKind.AddString(QRKindName(kind));
    return true;
}

bool CDV_VrimQRCodeGeneratorDialog::OnInitDialog()
{
    AttachControls();
    InitControls();
    DataToControls();
    return true;
}

void CDV_VrimQRCodeGeneratorDialog::DataToControls()
{
    ShowSize(m_payload.width, m_payload.height);
    m_comboKind.SetCurSel(m_payload.kind);
    ShowFieldsForKind();
    Regenerate();
}

void CDV_VrimQRCodeGeneratorDialog::ShowRow(CDV_ControlStaticText& label, CDV_Control& field, bool show)
{
    label.Show(show);
    field.Show(show);
}

void CDV_VrimQRCodeGeneratorDialog::ShowFieldsForKind()
{
    const int32_t kind = m_payload.kind;
    const bool contact = kind == kQRKindBizCard || kind == kQRKindMeCard || kind == kQRKindVCard;
    for (int row = 0; row < kVrimQRContactRows; ++row) {
        const bool meCardGap = kind == kQRKindMeCard && (row == kQRRowTitle || row == kQRRowCellPhone);
        ShowRow(m_staticContact[row], m_editContact[row], contact && !meCardGap);
    }
    const QRGeneralLabels labels = GeneralLabelsOf(kind);
    const char* texts[kVrimQRGeneralRows] = {labels.first, labels.second, nullptr};
    for (int row = 0; row < kVrimQRGeneralRows; ++row) {
        const bool shown = !contact && texts[row] != nullptr;
        if (shown)
            m_staticGeneral[row].SetText(texts[row], true);
        ShowRow(m_staticGeneral[row], m_editGeneral[row], shown);
    }
}

bool CDV_VrimQRCodeGeneratorDialog::ControlsToData()
{
    double width = m_payload.width, height = m_payload.height;
    if (!ReadSize(width, height))
        return false;
    m_payload.SetWidth(width);
    m_payload.SetHeight(height);
    const int64_t entry = m_comboKind.GetCurSel();
    if (entry >= kQRKindBizCard && entry <= kQRKindUrl)
        m_payload.kind = static_cast<int32_t>(entry);
    if (CDV_QRContact* contact = ContactOfKind(m_payload, m_payload.kind)) {
        for (int row = 0; row < kVrimQRContactRows; ++row)
            *ContactMember(*contact, row) = FieldText(m_editContact[row]);
        return true;
    }
    std::string* first = nullptr;
    std::string* second = nullptr;
    GeneralMembersOf(m_payload, m_payload.kind, first, second);
    if (first)
        *first = FieldText(m_editGeneral[0]);
    if (second)
        *second = FieldText(m_editGeneral[1]);
    return true;
}

bool CDV_VrimQRCodeGeneratorDialog::Regenerate()
{
    ShowGenerated(MakeQRObject(m_payload));
    m_strGeneratedText = BuildQRPayload(m_payload);
    m_dGeneratedWidth = m_payload.width;
    m_dGeneratedHeight = m_payload.height;
    m_bChanged = 0;
    if (!GetGenerated()) {
        if (m_pHost)
            m_pHost->ShowMessage(kVrimQRCodeTooLong);
        return false;
    }
    return true;
}

bool CDV_VrimQRCodeGeneratorDialog::DiffersFromGenerated() const
{
    return m_bChanged != 0 || !GetGenerated() || BuildQRPayload(m_payload) != m_strGeneratedText ||
           m_payload.width != m_dGeneratedWidth || m_payload.height != m_dGeneratedHeight;
}

int64_t CDV_VrimQRCodeGeneratorDialog::OnCommand(int64_t id, int64_t* result)
{
    switch (id) {
    case kQRTagKind: {
        const int64_t entry = m_comboKind.GetCurSel();
        if (entry >= kQRKindBizCard && entry <= kQRKindUrl)
            m_payload.kind = static_cast<int32_t>(entry);
        ShowFieldsForKind();
        m_bChanged = 1;
        return 1;
    }
    default:
        return CDV_VrimGeneratorSizeDialog::OnCommand(id, result);
    }
}
