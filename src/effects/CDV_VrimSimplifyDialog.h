// The simplify window: the selected objects before and after refitting side by side with their
// node counts, a threshold, and on OK the selection's paths replaced by their simplified copies
// as one undo step "Simplify".
#pragma once

#include <cstdint>
#include <vector>

#include "document/CDV_VrimControlObjectPreview.h"
#include "effects/internal/CDV_VrimObjectSimplify.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlGroupBox.h"
#include "ui/CDV_ControlSlider.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

class CDV_AppInstance;
class CDV_VrimFxWorkspace;
class CDV_VrimObject;

// Window controller (layout) name.
extern const char* const kVrimSimplifyControllerName;  // "CDVNS_VrimSimplifyWindowController"

constexpr int64_t kVrimSimplifyTagThreshold = DV_FourCC("eSth");
constexpr int64_t kVrimSimplifyTagShowNodes = DV_FourCC("cSnd");
constexpr int64_t kVrimSimplifyTagSlider = DV_FourCC("slTh");
constexpr int64_t kVrimSimplifyTagInputNodes = DV_FourCC("sSin");
constexpr int64_t kVrimSimplifyTagOutputNodes = DV_FourCC("sSon");
constexpr int64_t kVrimSimplifyTagInputPreview = DV_FourCC("uSin");
constexpr int64_t kVrimSimplifyTagOutputPreview = DV_FourCC("uSon");
constexpr int64_t kVrimSimplifyTagSettingsBox = DV_FourCC("xSet");
constexpr int64_t kVrimSimplifyTagInputBox = DV_FourCC("xSin");
constexpr int64_t kVrimSimplifyTagOutputBox = DV_FourCC("xSon");
constexpr int64_t kVrimSimplifyTagPreview = DV_FourCC("bSpr");

// Stored settings and their defaults.
extern const char* const kSettingSimplifyThresh;  // "simplify_thresh"
extern const char* const kSettingSimplifyShowNodes;  // "simplify_show_nodes"
constexpr int64_t kDefaultSimplifyThresh = 10;
constexpr int64_t kMaxSimplifyThresh = 100;
// Message ids of a refused threshold.
constexpr int kSimplifyRefusedTitleId = 10001;
constexpr int kSimplifyRefusedMessageId = 3043;

// Declares the window's controller class (the layout of that name).
void DeclareSimplifyWindow();
// Runs the window modally over the inputs (the selection's top-level objects); answers the end
// code (0 when closed with the close button, which changes nothing).
int64_t ShowSimplifyDialog(CDV_VrimFxWorkspace* workspace, const std::vector<CDV_VrimObject*>* inputs,
                           CDV_AppInstance* instance, void* parent);

// The refit tolerance of a threshold: threshold / 100 document units, 0.01 for 0.
double GetSimplifyTolerance(int64_t threshold);

class CDV_VrimSimplifyDialog : public CDV_Dialog
{
public:
    // The inputs are the selection's top-level objects (not owned); the threshold comes from the
    // workspace's settings.
    CDV_VrimSimplifyDialog(CDV_VrimFxWorkspace* workspace, const std::vector<CDV_VrimObject*>* inputs);
    // Deletes the output copies and frees the copy list.
    ~CDV_VrimSimplifyDialog() override;

    bool AttachControls() override;
    bool InitControls() override;
    void DataToControls() override;
    bool ControlsToData() override;
    bool OnInitDialog() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    int64_t OnCommand(int64_t id) { return OnCommand(id, nullptr); }
    int64_t OnSize(int64_t width, int64_t height) override;
    int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;
    virtual int64_t OnEditEnd(int64_t id);

    // ---- Own operations, in slot order ----
    // Empties the output preview, then ends the dialog with the code.
    virtual void Close(int64_t code);
    virtual CDV_VrimControlObjectPreview* GetInputPreview();
    virtual CDV_VrimControlObjectPreview* GetOutputPreview();
    // Deletes the previous copies, then clones every input with every path flag.
    virtual void MakeOutputCopies();
    virtual void ClearOutputCopies();
    // The sum of the objects' node counts (a closed subpath counts one anchor fewer).
    virtual int64_t CountNodes(const std::vector<CDV_VrimObject*>& objects);
    virtual void OnSliderChanged();
    // Both previews get their objects again with the box's show-nodes flag.
    virtual void OnShowNodesChanged();
    // One undo step "Simplify" over the inputs; true (also with no input).
    virtual bool Apply();
    // Fresh simplified copies in the output preview and their node count.
    virtual void RefreshOutput();

    int64_t GetThreshold() const { return m_nThreshold; }
    const std::vector<CDV_VrimObject*>& GetOutputCopies() const { return m_vecOutputs; }

    CDV_ControlEditBox m_editThreshold;
    CDV_ControlCheckBox m_checkShowNodes;
    CDV_ControlSlider m_sliderThreshold;  // bound to no window control
    CDV_ControlStaticText m_staticInputNodes;
    CDV_ControlStaticText m_staticOutputNodes;
    CDV_VrimControlObjectPreview m_controlInputPreview;
    CDV_VrimControlObjectPreview m_controlOutputPreview;
    CDV_ControlGroupBox m_groupSettings;
    CDV_ControlGroupBox m_groupInput;
    CDV_ControlGroupBox m_groupOutput;
    CDV_ControlButton m_buttonOk;
    CDV_ControlButton m_buttonCancel;
    CDV_ControlButton m_buttonPreview;

private:
    bool ShowNodes();

    CDV_VrimFxWorkspace* m_pWorkspace = nullptr;  // not owned
    const std::vector<CDV_VrimObject*>* m_pInputs = nullptr;  // not owned
    std::vector<CDV_VrimObject*> m_vecOutputs;  // owned
    CDV_VrimObjectSimplifyRecord m_copyList;
    int64_t m_nThreshold = kDefaultSimplifyThresh;
};
