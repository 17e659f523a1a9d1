// The pattern library window: the user chooses a pattern (from the pattern collection or from
// pictures opened in the image pane) and its placement (origin, size, rotation, skew, row or
// column offset, mirroring) for a pattern fill.
//
// The window is given what it works on: the fill to start from, the document's unit, and, when
// the selection may show the pattern before it is chosen, a preview and its undoing. Preview
// shows the settings on the selection; Cancel (and closing the window) undoes every preview; OK
// undoes them too and hands the chosen fill back, so the opener makes the change as one undo
// step. Without a preview the window only chooses and leaves the selection alone.
//
// Lengths are stored in inches and shown in the document's unit (1 in shows "25.400" in a
// millimetre document); a length typed with a unit ("2 in") is read in that unit.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/fills/CDV_VrimPatternFill.h"
#include "library/internal/CDV_VrimControlMyCollectionTabs.h"
#include "library/CDV_VrimMyCollectionView.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlComboBox.h"
#include "ui/CDV_ControlEditBoxMeasure.h"
#include "ui/CDV_ControlGroupBox.h"
#include "ui/CDV_ControlImage.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"

inline constexpr const char* kVrimPatternsWindowLayout = "CDVNS_VrimMyPatternsWindowController";
// The pane area: top and height of the panes under the settings.
inline constexpr int64_t kVrimPatternsPaneTop = 266;
inline constexpr int64_t kVrimPatternsPaneHeight = 224;
// The menu of the tab bar's menu button ("bMym") and its commands.
inline constexpr const char* kVrimPatternsTabMenu = "IDR_BMENU_MY_PATTERNS";
inline constexpr int64_t kVrimPatternsImportCommand = DV_FourCC("mLIm");
inline constexpr int64_t kVrimPatternsReloadCommand = DV_FourCC("mLRl");

class CDV_VrimObject;
class CDV_VrimMyPatternsDialog;

// The pattern fill a window starts from: the first pattern met visiting the objects in order,
// each object's parts before the object itself (null when none has a pattern).
const CDV_VrimPatternFill* GetPatternFill(const std::vector<CDV_VrimObject*>& objects);
// Visits the object's parts depth first, then the object; the first pattern fill met goes to
// `found`. Changes nothing; true once a pattern is found.
bool VisitObject(CDV_VrimObject* object, const CDV_VrimPatternFill*& found);

// What the window works on.
struct SDV_PatternWindowTarget
{
  // The fill the window starts from (null: the record's defaults).
  const CDV_VrimPatternFill* initial = nullptr;
  // The document's unit: 0 inches, 1 millimetres, 2 centimetres.
  int64_t documentUnit = 0;
  // Shows the fill on the selection (and redraws); empty: the window only chooses.
  std::function<void(const CDV_VrimPatternFill& fill)> preview;
  // Undoes every preview.
  std::function<void()> restore;
  // The pattern collection (not owned; null: the collection pane stays empty).
  CDV_VrimMyLibraryViewManager* patterns = nullptr;
  // Runs the pattern import window; its end code (empty: the import is not
  // offered).
  std::function<int64_t()> importPatterns;
  // Called once the window is set up (the program lets it take dropped files).
  std::function<void(CDV_VrimMyPatternsDialog& window)> opened;
};

class CDV_VrimMyPatternsDialog : public CDV_Dialog, public CDV_VrimMyCollectionTabsOwner
{
public:
  explicit CDV_VrimMyPatternsDialog(SDV_PatternWindowTarget target);
  ~CDV_VrimMyPatternsDialog() override;

  bool OnInitDialog() override;
  bool AttachControls() override;
  bool InitControls() override;
  void DataToControls() override;
  // Reads the fields into the settings; false (the window stays open) without a chosen pattern
  // or when its picture cannot be taken.
  bool ControlsToData() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  int64_t OnSize(int64_t width, int64_t height) override;
  // Closing the window cancels.
  bool OnClose() override;
  // The end of editing of a length field: see OnEditEnd.
  int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;
  // A length field ("eOrx", "eOry", "eSzw", "eSzh") whose editing ended shows its value again
  // with three decimals in its unit ("2 in" in millimetres shows "50.800"; text that is no
  // length stays). True for those fields, false for any other.
  bool OnEditEnd(int64_t id);
  // A file dropped on the window: see OnFileDropped.
  void OnDropFile(const CDV_Path& path) override;

  // ---- the settings controls
  // Binds the chosen pattern's picture, name and size line and the placement fields.
  bool AttachSettingsControls();
  // Empties the name and size line, gives the fields their filters and spin ranges and fills the
  // offset list (none, row, column; none selected). True.
  bool InitSettingsControls();
  // The top of the offset box "xOff" in the window (0 before it is bound).
  int64_t GetSettingsTop();
  // The unit labels and factor of a document unit: 0 "inch" (1.0), 1 "mm" (25.4), 2 "cm"
  // (2.54); another code clears the labels and keeps the factor.
  void UpdateUnitLabels(int64_t documentUnit);
  // Writes the settings into the fields (in the unit shown) and shows the chosen pattern, or,
  // without one, looks for the stored pattern in the panes.
  void ShowStoredSettings();
  // Shows an entry's name and picture without choosing it; null clears the name and size line.
  void ShowEntryPreview(CDV_VrimFileEntry* entry);
  // Shows the entry's picture in "uPrv" (a white picture for null).
  void SetPatternImage(CDV_VrimFileEntry* entry);
  // Finds the stored pattern (a picture file in the image pane, else a collection file, else the
  // picture opened in the image pane) and chooses it; false when there is none.
  bool BringStoredPatternIntoView();
  // OK: the fields read into the settings; false keeps the window open.
  bool OnApply();

  // ---- the tab menu
  // Pops up the tab menu under the menu button and runs the chosen command.
  void UpdateTabMenu();
  // Runs a tab menu command: "mLIm" the pattern import window (the collection is read again
  // after it), "mLRl" reads the collection again. 1 when handled.
  int64_t OnMenuButton(int64_t tag);
  // A dropped file: a ".vrimpat" file is copied into the collection folder chosen in the tree
  // (else the user's folder); a picture is opened in the image pane and chosen. 0.
  int64_t OnFileDropped(const CDV_Path& file);

  // ---- the window's logic
  // The unit of the fields: 0 inches (factor 1), 1 millimetres (25.4), 2 centimetres (2.54);
  // another code keeps the factor.
  void SetUnits(int64_t documentUnit);
  // A length in inches as the fields show it (three decimals, the unit factor applied).
  std::string FormatLength(double inches) const;
  // A field's text (a number, optionally followed by "in", "mm", "cm" or '"') in inches; false
  // for text that is no number.
  bool ReadLength(const std::string& text, double& inches) const;
  // A pattern chosen in a pane (null is ignored): its name and picture are shown.
  void OnEntryChosen(CDV_VrimFileEntry* entry);
  // The settings on the selection (through the target's preview); false when they cannot be read.
  bool OnPreview();
  // Ends with OK (the settings read) or Cancel; every preview is undone first.
  void OnEnd(int64_t code);
  // Makes the pane of the index current (0 the collection, 1 the pictures); false for another.
  bool SelectPane(int64_t index) override;

  // ---- the tab bar's panes: "My Patterns" and "Images"
  int64_t GetPaneCount() const override { return 2; }
  const char* GetPaneTitle(int64_t index) const override;
  int64_t GetCurrentPaneIndex() const override;
  // Shows the offset field only for a row or column offset.
  void UpdateOffsetControls();

  const CDV_VrimPatternFill& GetSettings() const { return m_Settings; }
  double GetUnitFactor() const { return m_dUnitFactor; }
  CDV_VrimFileEntry* GetChosenEntry() const { return m_pChosen; }
  CDV_VrimMyCollectionView& GetLibraryPane() { return m_LibraryPane; }
  CDV_VrimMyCollectionView& GetImagePane() { return m_ImagePane; }
  CDV_VrimMyCollectionView* GetCurrentPane() const { return m_pCurrentPane; }
  CDV_VrimControlMyPatternsTabs& GetTabBar() { return m_TabBar; }
  int64_t GetPreviewCount() const { return m_nPreviews; }
  // The measure field of "eOrx", "eOry", "eSzw" or "eSzh" (origin x for any other id).
  CDV_ControlEditBoxMeasure& GetLengthField(int64_t id);
  CDV_ControlEditBox& GetOffsetField() { return m_editOffset; }
  CDV_ControlComboBox& GetOffsetTypeList() { return m_comboOffset; }
  CDV_ControlStaticText& GetNameText() { return m_staticName; }
  CDV_ControlImage& GetPatternImage() { return m_controlImagePattern; }
  CDV_ControlButton& GetTabMenuButton() { return m_buttonTabMenu; }

private:
  // Reads a length field into `value` (inches); unchanged when empty or unreadable.
  void ReadLengthField(CDV_ControlEditBox& field, double& value) const;
  // Writes the settings into the fields.
  void WriteSettingsToFields();
  // The collection entry of a file, its folder read from disk; null when none.
  CDV_VrimFileEntry* FindLibraryEntry(const CDV_Path& file);
  // The picture's entry in the image pane, opened there when missing; null when it cannot be read.
  CDV_VrimFileEntry* OpenPicture(const CDV_Path& file);

  SDV_PatternWindowTarget m_Target;
  CDV_VrimPatternFill m_Settings;
  double m_dUnitFactor = 1.0;
  int64_t m_nFieldUnit = kDV_MeasureInches;
  CDV_VrimFileEntry* m_pChosen = nullptr;  // not owned
  int64_t m_nPreviews = 0;
  bool m_bEnded = false;
  DV_RECT m_InitialClient;
  CDV_VrimMyPatternsView_MyLibrary m_LibraryPane;
  CDV_VrimMyPatternsView_Image m_ImagePane;
  CDV_VrimMyCollectionView* m_pCurrentPane = nullptr;

  CDV_ControlButton m_buttonOk;
  CDV_ControlButton m_buttonCancel;
  CDV_ControlButton m_buttonPreview;
  CDV_ControlImage m_controlImagePattern;
  CDV_ControlStaticText m_staticName;
  CDV_ControlStaticText m_staticSize;
  CDV_ControlEditBoxMeasure m_editOriginX;
  CDV_ControlEditBoxMeasure m_editOriginY;
  CDV_ControlEditBoxMeasure m_editW;
  CDV_ControlEditBoxMeasure m_editH;
  CDV_ControlEditBox m_editRotate;
  CDV_ControlEditBox m_editSkew;
  CDV_ControlComboBox m_comboOffset;
  CDV_ControlEditBox m_editOffset;
  CDV_ControlStaticText m_staticOffset;
  CDV_ControlCheckBox m_checkMirrorH;
  CDV_ControlCheckBox m_checkMirrorV;
  CDV_ControlCheckBox m_checkTile;
  CDV_ControlCheckBox m_checkTransformFill;
  CDV_ControlGroupBox m_boxOffset;
  CDV_ControlGroupBox m_boxSize;
  CDV_ControlGroupBox m_boxRotate;
  CDV_ControlGroupBox m_boxRow;
  CDV_ControlButton m_buttonTabMenu;
  CDV_VrimControlMyPatternsTabs m_TabBar;
  CDV_ControlStaticText m_unitLabels[4];
  CDV_String m_PaneTitles[2];
};

// Declares the window's layout with the window layer (and the panes').
bool DeclareMyPatternsWindowLayout();

// Runs the window modally over `parent`; on OK `chosen` takes the chosen fill. The end code.
int64_t RunMyPatternsDialog(SDV_PatternWindowTarget target, CDV_VrimPatternFill& chosen, void* parent);
