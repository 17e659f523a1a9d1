// The monogram dialog: a frame page and a text page over one set of monogram settings, with a
// live preview; OK builds the monogram and places it on the current page.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "document/CDV_VrimControlObjectPreview.h"
#include "text/internal/CDV_VrimControlMonogramThumbnails.h"
#include "text/CDV_VrimFontPreview.h"
#include "text/CDV_VrimMonogram.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlColorButton.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlEditBoxMeasure.h"
#include "ui/CDV_ControlSlider.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_ControlTab.h"
#include "ui/CDV_Dialog.h"

class CDV_VrimMonogramDialog;
class CDV_VrimObjectGroup;

inline constexpr const char* kVrimMonogramWindow = "CDVNS_VrimMonogramWindowController";
inline constexpr const char* kVrimMonogramFrameView = "CDVNS_VrimMonogramFrameViewController";
inline constexpr const char* kVrimMonogramTextView = "CDVNS_VrimMonogramTextViewController";
inline constexpr int64_t kVrimMonogramDialogId = 2983;
inline constexpr int64_t kVrimMonogramPaneId = 2201;
inline constexpr int64_t kVrimMonogramOk = 0x6F6B2020;

// The keep-ratio boxes of the two pages, kept for the program's life.
bool& MonogramFrameKeepRatio();
bool& MonogramTextKeepRatio();

class CDV_VrimMonogramPane_Frame : public CDV_Dialog
{
public:
    explicit CDV_VrimMonogramPane_Frame(CDV_VrimMonogramDialog* dialog);
    ~CDV_VrimMonogramPane_Frame() override;

    bool AttachControls() override;
    bool InitControls() override;
    void DataToControls() override;
    bool ControlsToData() override;
    bool OnInitDialog() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    virtual void OnEditEnd(int64_t id);
    virtual void OnControlEvent(CDV_Control* control);
    virtual void SelectEntry(CDV_VrimMonogramSource* entry);
    // Shows category item n of the list (0: no folder and no frame).
    void ShowCategory(int64_t item);

    // What an edit of a field does with the typed value (in the field's units); each answers the
    // value the field shows afterwards.
    double EditWidth(double typed) { return EditSide(true, typed); }
    double EditHeight(double typed) { return EditSide(false, typed); }
    double EditThickness(double typedPercent);
    // ControlsToData over values in the fields' units: false for a width or height of 0 or less.
    bool TakeValues(double width, double height, double thicknessPercent);
    // The factor of the document's units (1.0 inches, 25.4 millimetres, 2.54 centimetres).
    double GetUnitFactor() const { return m_dUnitFactor; }
    double GetNaturalWidth() const { return m_dNaturalWidth; }
    double GetNaturalHeight() const { return m_dNaturalHeight; }
    CDV_VrimControlMonogramThumbnails& GetThumbnails() { return m_Thumbnails; }

private:
    CDV_VrimMonogramSettings& Settings();
    void RefreshDialogPreview();
    // The width (or height) edit; with the keep-ratio box the other side follows the frame.
    double EditSide(bool width, double typed);

    CDV_VrimMonogramFolder* m_pFolder = nullptr;
    double m_dNaturalWidth = 0.0;
    double m_dNaturalHeight = 0.0;
    CDV_ControlDropList m_Categories;
    CDV_ControlSlider m_Size;
    CDV_ControlEditBoxMeasure m_Thickness;
    CDV_ControlEditBoxMeasure m_Width;
    CDV_ControlEditBoxMeasure m_Height;
    CDV_VrimControlMonogramThumbnails m_Thumbnails;
    CDV_ControlCheckBox m_KeepRatio;
    CDV_ControlColorButton m_Color;
    CDV_VrimMonogramDialog* m_pDialog;
    double m_dUnitFactor = 1.0;
};

class CDV_VrimMonogramPane_Text : public CDV_Dialog
{
public:
    explicit CDV_VrimMonogramPane_Text(CDV_VrimMonogramDialog* dialog);
    ~CDV_VrimMonogramPane_Text() override;

    bool AttachControls() override;
    bool InitControls() override;
    void DataToControls() override;
    bool ControlsToData() override;
    bool OnInitDialog() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    virtual void OnEditEnd(int64_t id);
    virtual void OnControlEvent(CDV_Control* control);
    virtual void SelectEntry(CDV_VrimMonogramSource* entry);
    // The font of list item `index` becomes the settings' font.
    virtual void SelectFont(int64_t index);

    // The letter slots of the chosen layout and how many letter fields show (0 shows the name).
    int64_t GetSlotCount() const { return m_nSlots; }
    int64_t GetVisibleLetterFields() const;
    bool IsNameShown() const;
    // Stores the letters of the first `slots` fields (the first character of each, as a code
    // point), or the name when there are none.
    void TakeLetters(const CDV_String fields[4], const CDV_String& name);
    // A percentage field's edit: clamped to 0.1 .. 200; answers the shown value (and, through
    // `other`, what the partner field shows when the keep-ratio box couples width and height).
    double EditPercent(int64_t id, double typed, double* other = nullptr);
    CDV_VrimControlMonogramThumbnails& GetThumbnails() { return m_Thumbnails; }
    CDV_VrimFontPreviewList& GetPreviewList() { return m_Previews; }

private:
    CDV_VrimMonogramSettings& Settings();
    void RefreshDialogPreview();
    void ShowSlots();

    CDV_VrimMonogramFolder* m_pFolder = nullptr;
    CDV_ControlDropList m_Fonts;
    CDV_ControlSlider m_Size;
    CDV_VrimControlMonogramThumbnails m_Thumbnails;
    CDV_ControlEditBox m_Letters[4];
    CDV_ControlEditBox m_Name;
    CDV_ControlStaticText m_LettersLabel;
    CDV_ControlStaticText m_NameLabel;
    CDV_ControlEditBoxMeasure m_Tracking, m_CharWidth, m_CharHeight, m_TextWidth, m_TextHeight;
    CDV_ControlCheckBox m_KeepRatio;
    CDV_ControlStaticText m_MiddleLabel;
    CDV_ControlEditBoxMeasure m_Middle;
    CDV_ControlColorButton m_Color;
    CDV_VrimMonogramDialog* m_pDialog;
    CDV_VrimFontPreviewList m_Previews;
    int64_t m_nFirstFont = 0;
    int64_t m_nSlots = 0;
};

class CDV_VrimMonogramDialog : public CDV_Dialog
{
public:
    explicit CDV_VrimMonogramDialog(void* workspace);
    ~CDV_VrimMonogramDialog() override;

    bool AttachControls() override;
    bool InitControls() override;
    void DataToControls() override;
    bool ControlsToData() override;
    bool OnInitDialog() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    int64_t OnSize(int64_t width, int64_t height) override;
    void* GetOwner() override { return m_pWorkspace; }

    virtual void OnControlEvent(CDV_Control* control) {}
    virtual void RefreshPreview();
    // Builds the final monogram and hands it to the workspace; true.
    virtual bool OnOK();
    virtual bool OnCancel() { return true; }
    // Builds the preview monogram and shows it.
    void BuildPreview();
    // A thumbnail was clicked: frames go to the frame page, text layouts to the text page.
    void OnThumbnailChosen(CDV_VrimMonogramSource* entry);

    CDV_VrimMonogramSettings& GetSettings() { return m_Settings; }
    CDV_VrimMonogramPane_Frame& GetFramePane() { return *m_pFramePane; }
    CDV_VrimMonogramPane_Text& GetTextPane() { return *m_pTextPane; }
    CDV_VrimObjectGroup* GetPreviewGroup() const { return m_pPreviewGroup.get(); }

private:
    CDV_VrimControlObjectPreview m_Preview;
    CDV_ControlTab m_Tab;
    CDV_ControlButton m_Ok;
    CDV_ControlButton m_Cancel;
    CDV_ControlButton m_PreviewButton;
    std::unique_ptr<CDV_VrimMonogramPane_Frame> m_pFramePane;
    std::unique_ptr<CDV_VrimMonogramPane_Text> m_pTextPane;
    DV_RECT m_ClientRect;
    void* m_pWorkspace;
    std::unique_ptr<CDV_VrimObjectGroup> m_pPreviewGroup;
    std::vector<CDV_VrimObject*> m_vPreviewList;
    CDV_VrimMonogramSettings m_Settings;
};

// Runs the monogram dialog modally for the workspace (command 'mOMo') over the parent window;
// answers the end code.
int64_t RunMonogramDialog(void* workspace, void* parentWindow);
