// The pen colour window: the pen sets in a drop list, the pens of the chosen set in the pen
// list, OK giving the selected pen to every selected object as one undo step, and a settings
// menu ("IDR_MENU_PENS_SETTINGS") that makes, renames and deletes sets and pens. Sets are saved
// as NAME.pens in the pen-set folder.
#pragma once

#include <cstdint>
#include <string>

#include "effects/internal/CDV_VrimControlPenColors.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_Menu.h"
#include "ui/CDV_UiTypes.h"

class CDV_Color;
class CDV_Path;
class CDV_VrimFxWorkspace;
class CDV_VrimPen;
class CDV_VrimPenColorDialog;
class CDV_VrimPenSet;
class CDV_VrimPenSetList;

constexpr const char* kVrimPenColorWindowName = "CDVNS_VrimPenColorWindowController";
constexpr int64_t kVrimPenColorDialogId = 2159;
constexpr const char* kVrimPenSettingsMenu = "IDR_MENU_PENS_SETTINGS";

constexpr int64_t kVrimPenTagSets = DV_FourCC("mShw");
constexpr int64_t kVrimPenTagList = DV_FourCC("uPtv");
constexpr int64_t kVrimPenTagScroll = DV_FourCC("uPts");
constexpr int64_t kVrimPenTagSettings = DV_FourCC("bSet");
// Settings menu commands.
constexpr int64_t kVrimPenNewSet = DV_FourCC("cPsN");
constexpr int64_t kVrimPenDeleteSet = DV_FourCC("cPsD");
constexpr int64_t kVrimPenRenameSet = DV_FourCC("cPsR");
constexpr int64_t kVrimPenNewPen = DV_FourCC("cPnN");
constexpr int64_t kVrimPenDeletePen = DV_FourCC("cPnD");
constexpr int64_t kVrimPenRenamePen = DV_FourCC("cPnR");

// Name entry modes and the texts of the name window and of the refusals.
enum : int
{
    kVrimPenNameNewPen = 1,
    kVrimPenNameRenamePen = 2,
    kVrimPenNameNewSet = 3,
    kVrimPenNameRenameSet = 4,
};
constexpr int kVrimPenNameTitle = 1056;
constexpr int kVrimPenNamePrompt = 1057;
constexpr int kVrimPenSetNameTitle = 1058;
constexpr int kVrimPenSetNamePrompt = 1059;
constexpr int kVrimPenNameEmpty = 3088;
constexpr int kVrimPenNameTaken = 3089;
constexpr int kVrimPenSetNameEmpty = 3090;
constexpr int kVrimPenSetNameTaken = 3091;
constexpr int kVrimPenDeletePenText = 3184;
constexpr int kVrimPenDeletePenTitle = 3185;
constexpr int kVrimPenDeleteSetText = 3186;
constexpr int kVrimPenDeleteSetTitle = 3187;
constexpr int kVrimPenUndoName = 4095;

// What the pen colour window asks of the program around it: a name (through the rename window),
// a colour (through the colour picker), a yes-or-no question, and the appearance section's stroke
// button to show the applied pen. The workspace implements it; tests use fakes.
class CDV_VrimPenColorServices
{
public:
    virtual ~CDV_VrimPenColorServices() = default;
    // Runs the name window with the texts, the mode and the starting name; every name typed is
    // checked with the dialog's ValidateName, and a refusal is shown (title 10000) with the window
    // kept open. True with the accepted name, false when cancelled.
    virtual bool AskName(CDV_VrimPenColorDialog& dialog, int titleId, int promptId, int mode, std::string& name) = 0;
    // The colour picker starting at the colour; true with the picked colour.
    virtual bool PickColor(CDV_Color& color) = 0;
    // A two-button question; true when confirmed.
    virtual bool Confirm(int titleId, const std::string& message) = 0;
    // Moves a deleted set's file to the trash; the real trash unless replaced.
    virtual bool MoveToTrash(const CDV_Path& path);
    // The selection's pen was set: the stroke button shows the pen and whether it is mixed.
    virtual void OnPenApplied(const CDV_VrimPen* pen, bool mixed) { (void)pen, (void)mixed; }
};

class CDV_VrimPenColorDialog : public CDV_Dialog
{
public:
    // The list of sets, the pen chosen so far (null for none), the workspace of the selection and
    // the undo step, and the services.
    CDV_VrimPenColorDialog(CDV_VrimPenSetList* sets, CDV_VrimPen* chosen, CDV_VrimFxWorkspace* workspace,
                           CDV_VrimPenColorServices* services);
    ~CDV_VrimPenColorDialog() override;

    bool AttachControls() override;
    bool InitControls() override { return true; }
    // Refills the set list, selects the chosen pen's set (else the first) and shows it.
    void DataToControls() override;
    bool ControlsToData() override { return true; }
    bool OnInitDialog() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    virtual void EndWith(int64_t code) { EndDialog(code); }

    void ShowSelectedSet();
    // Gives the pen list's selected pen to the selection as one undo step; false without one.
    bool ApplyPen();
    // Enables the settings menu's items for the shown set and pen.
    void UpdateSettingsMenu();
    // Runs a settings menu command.
    void OnMenuCommand(int64_t command);
    // 0 when the name may be taken in the mode, else the id of the refusal's text.
    int ValidateName(int mode, const char* name) const;

    CDV_VrimPenSet* GetSelectedSet() const;
    CDV_VrimPen* GetChosenPen() const { return m_pChosen; }
    CDV_VrimControlPenColors& GetPenList() { return m_controlPens; }
    CDV_Menu& GetSettingsMenu() { return m_menuSettings; }

private:
    void PopUpSettingsMenu();
    void NewSet();
    void DeleteSet();
    void RenameSet();
    void NewPen();
    void DeletePen();
    void RenamePen();
    bool SaveSet(CDV_VrimPenSet* set, const CDV_Path* path);

    CDV_VrimPenSetList* m_pSets;
    CDV_VrimPen* m_pChosen;
    CDV_VrimFxWorkspace* m_pWorkspace;
    CDV_VrimPenColorServices* m_pServices;
    CDV_ControlDropList m_comboPenSet;
    CDV_ControlScrollView m_controlPensScrollView;
    CDV_VrimControlPenColors m_controlPens;
    CDV_Control m_buttonMenu;
    CDV_Menu m_menuSettings;
    bool m_bMenuAttached = false;
};

// The localised format with its first "%s" replaced by the text.
std::string FillPenMessage(int formatId, const std::string& text);
