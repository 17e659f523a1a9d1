// The QR code window: a kind of information (contact card, e-mail, location, text, SMS,
// telephone, web address), its fields and the code's size; a preview of the code, Update to read
// the fields again, and OK to place the code on the current page as one outline named "QR".
#pragma once

#include <cstdint>
#include <vector>

#include "document/CDV_QRCode.h"
#include "effects/internal/CDV_VrimGeneratorSizeDialog.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

class CDV_VrimObject;

constexpr const char* kVrimQRCodeWindowName = "CDVNS_VrimQRCodeWindowController";
constexpr int64_t kVrimQRCodeDialogId = 2231;
// Messages: a width or height that is not above 0; a payload no version can hold.
constexpr int kVrimQRCodeSizeRefused = 3994;
constexpr int kVrimQRCodeTooLong = 3995;
// The contact rows, in field order of the contact record's use.
constexpr int kVrimQRContactRows = 13;
constexpr int kVrimQRGeneralRows = 3;

class CDV_VrimQRCodeGeneratorDialog : public CDV_VrimGeneratorSizeDialog
{
public:
    explicit CDV_VrimQRCodeGeneratorDialog(CDV_VrimGeneratorHost* host) : CDV_VrimGeneratorSizeDialog(host) {}

    bool AttachControls() override;
    bool InitControls() override;
    void DataToControls() override;
    // Reads the size and the current kind's fields; false (nothing changed) for a size not
    // above 0.
    bool ControlsToData() override;
    bool OnInitDialog() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;

    // Shows the rows of the record's kind with their labels.
    void ShowFieldsForKind();
    // Makes the code of the record and shows it; false (a message told why) when the payload
    // does not fit any version.
    bool Regenerate() override;

    const CDV_QRPayload& GetPayload() const { return m_payload; }

protected:
    bool DiffersFromGenerated() const override;
    int GetSizeRefusedMessage() const override { return kVrimQRCodeSizeRefused; }

private:
    CDV_ControlEditBox& ContactField(int row) { return m_editContact[row]; }
    void ShowRow(CDV_ControlStaticText& label, CDV_Control& field, bool show);

    CDV_ControlDropList m_comboKind;
    CDV_ControlStaticText m_staticGeneral[kVrimQRGeneralRows];
    CDV_ControlEditBox m_editGeneral[kVrimQRGeneralRows];
    CDV_ControlStaticText m_staticContact[kVrimQRContactRows];
    CDV_ControlEditBox m_editContact[kVrimQRContactRows];
    CDV_QRPayload m_payload;
    // The payload text and size of the code shown.
    std::string m_strGeneratedText;
    double m_dGeneratedWidth = 0.0;
    double m_dGeneratedHeight = 0.0;
};
