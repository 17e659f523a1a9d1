// The part the code generator windows (QR code, bar code) share: the code's width and height in
// the document's units, the preview of the code made last, and handing that code to the page.
#pragma once

#include <cstdint>
#include <vector>

#include "document/CDV_VrimControlObjectPreview.h"
#include "effects/CDV_VrimPuzzleGeneratorDialog.h"
#include "ui/CDV_ControlEditBoxMeasure.h"
#include "ui/CDV_Dialog.h"

class CDV_VrimObject;

class CDV_VrimGeneratorSizeDialog : public CDV_Dialog
{
public:
    explicit CDV_VrimGeneratorSizeDialog(CDV_VrimGeneratorHost* host) : m_pHost(host) {}
    // Deletes a code still owned.
    ~CDV_VrimGeneratorSizeDialog() override;

    // "bUpd" (OnUpdate), Cancel and OK (which ends the window only when OnOK succeeds).
    int64_t OnCommand(int64_t id, int64_t* result) override;
    int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;
    // Reads the fields and makes the code; false (a message told why) when they are refused.
    virtual bool OnUpdate();
    // Reads the fields and makes the code again when they differ from the one shown; places it.
    // False keeps the window open.
    virtual bool OnOK();
    virtual bool OnCancel() { return true; }
    // Makes the code of the fields read last and shows it; false (a message told why) when
    // none can be made.
    virtual bool Regenerate() = 0;
    // The width or height field shows its number again and the code counts as changed.
    virtual int64_t OnEditEnd(int64_t id);

    CDV_VrimObject* GetGenerated() const { return m_pGenerated; }
    CDV_VrimControlObjectPreview& GetPreview() { return m_preview; }
    double GetUnitFactor() const { return m_dUnitFactor; }
    bool IsChanged() const { return m_bChanged != 0; }

protected:
    // Whether the fields read last describe another code than the one shown.
    virtual bool DiffersFromGenerated() const = 0;
    // The message refusing a size that is not above 0.
    virtual int GetSizeRefusedMessage() const = 0;
    // Binds the preview ("uPrv") and the width and height fields ("eWid", "eHei").
    void AttachSizeControls();
    // Takes the document's units and shows the size (inches) in them.
    void ShowSize(double width, double height);
    // The fields' size in inches (a field that does not parse keeps the value given); false when
    // either is not above 0.
    bool ReadSize(double& width, double& height) const;
    // The code becomes the one shown (null: none; a message told why) and is owned here.
    void ShowGenerated(CDV_VrimObject* code);
    // Hands the code to the current page (one undo step, position kept); false without one.
    bool PlaceGenerated();

    CDV_VrimGeneratorHost* m_pHost;
    uint8_t m_bChanged = 0;

private:
    double m_dUnitFactor = 1.0;
    CDV_VrimControlObjectPreview m_preview;
    CDV_ControlEditBoxMeasure m_editWidth;
    CDV_ControlEditBoxMeasure m_editHeight;
    CDV_VrimObject* m_pGenerated = nullptr;  // owned until handed to the page
    std::vector<CDV_VrimObject*> m_vPreviewObjects;
};
