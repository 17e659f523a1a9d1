// The rename window: asks for a name, showing a label and a starting name, and lets its caller
// judge the entered name before the window closes.
//
// The caller fills a request and runs the dialog modally under kVrimRenameWindowController. OK
// reads the field; a validator, when set, is asked first and may refuse the name (it shows its
// own message), which keeps the window open. After OK the request holds the accepted name.
#pragma once

#include <cstdint>

#include "foundation/CDV_String.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

constexpr const char* kVrimRenameWindowController = "CDVNS_VrimRenameWindowController";
constexpr int64_t kVrimRenameDialogId = 2162;
constexpr int64_t kVrimRenameTagLabel = DV_FourCC("sNam");
constexpr int64_t kVrimRenameTagName = DV_FourCC("eNam");

struct CDV_VrimRenameRequest
{
    // Answers whether the entered name is accepted; called with the name, the request's argument,
    // the dialog's owner window and the request's context.
    using Validator = bool (*)(const CDV_String& name, int64_t argument, void* ownerWindow, void* context);

    Validator m_pValidator = nullptr;  // null accepts every name
    void* m_pContext = nullptr;
    int m_nTitleId = 0;
    int m_nLabelId = 0;
    CDV_String m_strName;  // shown at start; the accepted name after OK
    int64_t m_nArgument = 0;
};

class CDV_VrimRenameDialog : public CDV_Dialog
{
public:
    // Keeps a pointer to the request (not owned; it must outlive the dialog).
    explicit CDV_VrimRenameDialog(CDV_VrimRenameRequest* request);
    ~CDV_VrimRenameDialog() override;

    // Title from the request's title id, then the label and the field bound and filled.
    bool OnInitDialog() override;
    bool AttachControls() override;
    // The label's text from the label id; the field shows the request's name.
    void DataToControls() override;
    // Reads the field; false when the validator refuses the name (the request keeps its name).
    bool ControlsToData() override;
    // "not!" ends with "not!"; OK ends with OK when ControlsToData accepts; nothing else.
    int64_t OnCommand(int64_t id, int64_t* result) override;

    CDV_VrimRenameRequest* GetRequest() const { return m_pRequest; }
    CDV_ControlEditBox& GetNameField() { return m_editName; }

private:
    CDV_VrimRenameRequest* m_pRequest;
    CDV_ControlStaticText m_staticName;
    CDV_ControlEditBox m_editName;
};

// Makes the rename window's controller known to the window layer.
void DeclareRenameWindowController();
