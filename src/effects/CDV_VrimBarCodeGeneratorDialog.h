// The bar code window: a symbology (Code 39, Code 128, EAN, GS1-128, UPC-A, UPC-E), the text to
// encode and the code's size; a preview of the bars, Update to read the fields again, and OK to
// place the code on the current page.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "effects/internal/CDV_VrimGeneratorSizeDialog.h"
#include "effects/CDV_ZintBarcode.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

class CDV_VrimObject;

constexpr const char* kVrimBarCodeWindowName = "CDVNS_VrimBarCodeWindowController";
constexpr int64_t kVrimBarCodeDialogId = 2243;
// Message: a width or height that is not above 0.
constexpr int kVrimBarCodeSizeRefused = 3996;
constexpr int kVrimBarCodeRows = 3;

class CDV_VrimBarCodeGeneratorDialog : public CDV_VrimGeneratorSizeDialog
{
public:
    explicit CDV_VrimBarCodeGeneratorDialog(CDV_VrimGeneratorHost* host) : CDV_VrimGeneratorSizeDialog(host) {}

    bool AttachControls() override;
    bool InitControls() override;
    // Shows the size in the document's units and selects the symbology; makes no code yet.
    void DataToControls() override;
    // Reads the size, the symbology and the text; false (nothing changed) for a size not above 0.
    bool ControlsToData() override;
    bool OnInitDialog() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;

    // Makes the bars of the request and shows them; false (an error box told why) when zint
    // refuses the text. A refusal leaves the preview and the changed flag as they were.
    bool Regenerate() override;

    const CDV_ZintBarcodeRequest& GetRequest() const { return m_request; }

protected:
    bool DiffersFromGenerated() const override;
    int GetSizeRefusedMessage() const override { return kVrimBarCodeSizeRefused; }

private:

    CDV_ControlDropList m_comboDataType;
    CDV_ControlStaticText m_staticVal[kVrimBarCodeRows];
    CDV_ControlEditBox m_editVal[kVrimBarCodeRows];
    CDV_ZintBarcodeRequest m_request;
    // The request of the code shown.
    CDV_ZintBarcodeRequest m_generatedRequest;
};
