// The duplicate windows: the selected objects replaced by copies in rows and columns (grid) or
// turned step by step about a centre (rotated). Every change previews the copies in the page's
// overlay; OK puts them into the page, deletes the sources and records one undo step.
#pragma once

#include <cstdint>
#include <vector>

#include "effects/CDV_VrimObjectUtilsDuplicate.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlEditBoxMeasure.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

class CDV_AppInstance;
class CDV_UndoAction_Vrim;
class CDV_VrimFxWorkspace;
class CDV_VrimObject;
class CDV_VrimPage;

extern const char* const kVrimDuplicateControllerName;  // "CDVNS_VrimDuplicateWindowController"
extern const char* const kVrimDuplicateRotatedControllerName;  // "CDVNS_VrimDuplicateRotatedWindowController"
constexpr int64_t kVrimDuplicateDialogId = 2130;
constexpr int64_t kVrimDuplicateRotatedDialogId = 2962;

constexpr int64_t kVrimDuplicateTagColumns = DV_FourCC("eCol");
constexpr int64_t kVrimDuplicateTagRows = DV_FourCC("eRow");
constexpr int64_t kVrimDuplicateTagHSpacing = DV_FourCC("eHsp");
constexpr int64_t kVrimDuplicateTagVSpacing = DV_FourCC("eVsp");
constexpr int64_t kVrimDuplicateTagGroup = DV_FourCC("cGrp");
constexpr int64_t kVrimDuplicateTagCopies = DV_FourCC("eDup");
constexpr int64_t kVrimDuplicateTagDirection = DV_FourCC("mDir");
constexpr int64_t kVrimDuplicateTagRotateMode = DV_FourCC("mRot");
constexpr int64_t kVrimDuplicateTagAngle = DV_FourCC("eDeg");

// String ids: the undo step, the refused counts, the large-total question and the list entries.
constexpr int kDuplicateUndoStringId = 4082;
constexpr int kDuplicateColumnsStringId = 3066;
constexpr int kDuplicateRowsStringId = 3067;
constexpr int kDuplicateManyCopiesStringId = 3240;
// Totals above this many copies are not previewed, and OK asks before making them.
constexpr int64_t kDuplicateConfirmTotal = 10000;

// The angle a typed value stands for: values above 360 lose whole turns (725 gives 5, 720 gives
// 360); a value that is not finite gives 0.
double NormalizeDuplicateAngle(double angle);

// The two windows' shared frame: the workspace, the page, the undo action and the unit factor,
// the preview in the overlay and the end of the run.
class CDV_VrimDuplicateDialogFrame : public CDV_Dialog
{
public:
    // Lets the tools finish, resets the change counter and starts the undo action.
    CDV_VrimDuplicateDialogFrame(CDV_VrimFxWorkspace* workspace, CDV_VrimPage* page);
    // Deletes an action still owned and clears a preview still shown (the close button).
    ~CDV_VrimDuplicateDialogFrame() override;

    bool OnInitDialog() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    int64_t OnCommand(int64_t id) { return OnCommand(id, nullptr); }
    int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;
    int64_t OnStepper(int64_t id, int64_t step) override;

    // ---- Own operations, in slot order ----
    virtual void EndWithCode(int64_t code);
    virtual bool ReadSettings(bool normalize) = 0;
    // Whether a layout of the current selection can be made (the copies are discarded).
    virtual bool CheckLayout();
    virtual void UpdatePreview();
    virtual void OnOK();
    virtual bool OnEditEnd(int64_t id);

    double GetUnitFactor() const { return m_dUnitFactor; }
    CDV_UndoAction_Vrim* GetUndoAction() const { return m_pUndoAction; }

protected:
    // The layout of the objects into out; false when nothing could be made.
    virtual bool MakeLayout(const std::vector<CDV_VrimObject*>& objects, std::vector<CDV_VrimObject*>& out) = 0;
    // Copies the layout would make for the objects.
    virtual int64_t CountLayout(size_t objects) const = 0;
    // Whether the copies go into one new group.
    virtual bool GroupsCopies() const = 0;
    virtual int GetPreviewLayer() const = 0;
    virtual bool IsPreviewField(int64_t id) const = 0;

    // The unit row of the document's unit index on a measure field (unit, range, step); sets
    // the factor.
    void ApplyDocumentUnits(CDV_ControlEditBoxMeasure& field);
    // A measure field in its unit; a number followed by "in", "mm" or "cm" is converted. An
    // empty or unreadable field counts as 1.
    double ReadMeasure(CDV_ControlEditBoxMeasure& field) const;
    // A whole-number field; 0 when it is empty or unreadable.
    static int64_t ReadWhole(CDV_ControlEditBox& field);
    void ShowMeasure(CDV_ControlEditBoxMeasure& field, double inches);
    const std::vector<CDV_VrimObject*>* GetSelectedObjects() const;
    void ClearPreview();

    CDV_VrimFxWorkspace* m_pWorkspace = nullptr;  // not owned
    CDV_VrimPage* m_pPage = nullptr;  // not owned
    CDV_UndoAction_Vrim* m_pUndoAction = nullptr;  // owned until OK hands it over
    double m_dUnitFactor = 1.0;
    bool m_bMadeCopies = false;
    bool m_bPreviewShown = false;
};

class CDV_VrimDuplicateDialog : public CDV_VrimDuplicateDialogFrame
{
public:
    CDV_VrimDuplicateDialog(CDV_VrimFxWorkspace* workspace, CDV_VrimPage* page);
    ~CDV_VrimDuplicateDialog() override;

    bool AttachControls() override;
    bool InitControls() override;
    void DataToControls() override;
    bool ReadSettings(bool normalize) override;

    const CDV_VrimDuplicateSettings& GetSettings() const { return m_settings; }

    CDV_ControlEditBox m_editColumns;
    CDV_ControlEditBox m_editRows;
    CDV_ControlEditBoxMeasure m_editHSpacing;
    CDV_ControlEditBoxMeasure m_editVSpacing;
    CDV_ControlCheckBox m_checkGroup;

protected:
    bool MakeLayout(const std::vector<CDV_VrimObject*>& objects, std::vector<CDV_VrimObject*>& out) override;
    int64_t CountLayout(size_t objects) const override;
    bool GroupsCopies() const override { return m_settings.m_bGroup == 1; }
    int GetPreviewLayer() const override { return 0; }
    bool IsPreviewField(int64_t id) const override;

private:
    CDV_VrimDuplicateSettings m_settings;
};

class CDV_VrimRotatedDuplicateDialog : public CDV_VrimDuplicateDialogFrame
{
public:
    CDV_VrimRotatedDuplicateDialog(CDV_VrimFxWorkspace* workspace, CDV_VrimPage* page);
    ~CDV_VrimRotatedDuplicateDialog() override;

    bool AttachControls() override;
    bool InitControls() override;
    void DataToControls() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    using CDV_VrimDuplicateDialogFrame::OnCommand;
    bool ReadSettings(bool normalize) override;

    const CDV_VrimRotatedDuplicateSettings& GetSettings() const { return m_settings; }

    CDV_ControlEditBox m_editTotalCopies;
    CDV_ControlDropList m_comboDirection;
    CDV_ControlDropList m_comboRotate;
    CDV_ControlEditBox m_editRotate;
    CDV_ControlEditBoxMeasure m_editRotateHOffset;
    CDV_ControlEditBoxMeasure m_editRotateVOffset;
    CDV_ControlCheckBox m_checkGroup;

protected:
    bool MakeLayout(const std::vector<CDV_VrimObject*>& objects, std::vector<CDV_VrimObject*>& out) override;
    int64_t CountLayout(size_t objects) const override;
    bool GroupsCopies() const override { return m_settings.m_bGroup == 1; }
    int GetPreviewLayer() const override { return 2; }
    bool IsPreviewField(int64_t id) const override;

private:
    CDV_VrimRotatedDuplicateSettings m_settings;
};

void DeclareDuplicateWindows();
// Runs the grid (rotated: the rotated) window modally over the page's selection; answers the end
// code. Nothing is shown without a page.
int64_t ShowDuplicateDialog(bool rotated, CDV_VrimFxWorkspace* workspace, CDV_VrimPage* page,
                            CDV_AppInstance* instance, void* parent);
