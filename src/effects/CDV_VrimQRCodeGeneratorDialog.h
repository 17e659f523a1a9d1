// The QR code window: a kind of information (contact card, e-mail, location, text, SMS,
// telephone, web address), its fields and the code's size; a preview of the code, Update to read
// the fields again, and OK to place the code on the current page as one outline named "QR".
#pragma once

#include <cstdint>
#include <vector>

#include "document/CDV_VrimControlObjectPreview.h"
#include "effects/CDV_QRCode.h"
#include "effects/CDV_VrimPuzzleGeneratorDialog.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlEditBoxMeasure.h"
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

class CDV_VrimQRCodeGeneratorDialog : public CDV_Dialog
{
public:
    explicit CDV_VrimQRCodeGeneratorDialog(CDV_VrimGeneratorHost* host);
    ~CDV_VrimQRCodeGeneratorDialog() override;

    bool AttachControls() override;
    bool InitControls() override;
    void DataToControls() override;
    // Reads the size and the current kind's fields; false (nothing changed) for a size not
    // above 0.
    bool ControlsToData() override;
    bool OnInitDialog() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;
    virtual int64_t OnEditEnd(int64_t id);
    // Reads the fields and regenerates when they differ from the code shown; places the code.
    // False keeps the window open.
    virtual bool OnOK();
    virtual bool OnCancel() { return true; }
    virtual bool OnUpdate();

    // Shows the rows of the record's kind with their labels.
    void ShowFieldsForKind();
    // Makes the code of the record and shows it; false (a message told why) when the payload
    // does not fit any version.
    bool Regenerate();

    const CDV_QRPayload& GetPayload() const { return m_payload; }
    CDV_VrimObject* GetGenerated() const { return m_pGenerated; }
    CDV_VrimControlObjectPreview& GetPreview() { return m_preview; }
    double GetUnitFactor() const { return m_dUnitFactor; }
    bool IsChanged() const { return m_bChanged != 0; }

private:
    CDV_ControlEditBox& ContactField(int row) { return m_editContact[row]; }
    void ShowRow(CDV_ControlStaticText& label, CDV_Control& field, bool show);

    double m_dUnitFactor = 1.0;
    CDV_VrimControlObjectPreview m_preview;
    CDV_ControlEditBoxMeasure m_editWidth;
    CDV_ControlEditBoxMeasure m_editHeight;
    CDV_ControlDropList m_comboKind;
    CDV_ControlStaticText m_staticGeneral[kVrimQRGeneralRows];
    CDV_ControlEditBox m_editGeneral[kVrimQRGeneralRows];
    CDV_ControlStaticText m_staticContact[kVrimQRContactRows];
    CDV_ControlEditBox m_editContact[kVrimQRContactRows];
    CDV_VrimGeneratorHost* m_pHost;
    CDV_VrimObject* m_pGenerated = nullptr;  // owned until handed to the page
    std::vector<CDV_VrimObject*> m_vPreviewObjects;
    CDV_QRPayload m_payload;
    // The payload text and size of the code shown.
    std::string m_strGeneratedText;
    double m_dGeneratedWidth = 0.0;
    double m_dGeneratedHeight = 0.0;
    uint8_t m_bChanged = 0;
};
