// The Text section: font, size and layout of the selected text objects and of the text tool.
//
// The section shows the current text style (filled from the selected texts whenever the selection
// changes, with a mixed flag per property) and applies every change at once: to the selected
// texts as one undo step, and to the text style that new text takes. Sizes, line spacing and the
// vertical offset are shown in the document's units, width and letter spacing in percent.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/CDV_ControlButtonSticky.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlEditBoxMeasure.h"
#include "ui/CDV_ControlStaticText.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4.h"

class CDV_UndoAction;
class CDV_VrimFont;
class CDV_VrimTextStyle;

// The entry shown first in the font list while the selected texts use different fonts.
inline constexpr const char* kVrimTextFontPlaceholder = "----------------";
// The entry a mode list gains while the selected texts differ in that mode.
inline constexpr const char* kVrimTextMixedEntry = "-- mixed --";
// The smallest text size a typed value gives, in inches.
inline constexpr double kVrimTextSmallestSize = 0.05;

class CDV_VrimPropertiesSectionUI4Text : public CDV_VrimPropertiesSectionUI4
{
public:
  explicit CDV_VrimPropertiesSectionUI4Text(CDV_VrimPropertiesUI4* owner);
  ~CDV_VrimPropertiesSectionUI4Text() override;

  // ---- section operations
  bool AttachSectionControls() override;
  bool InitSectionControls() override;
  void DataToControls() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  bool OnFieldEdited(CDV_Control* field) override;
  void OnSectionUnitsChanged() override;

  // ---- fonts
  // Shows the font (null: the selected texts use different fonts, the placeholder is shown);
  // with `apply` a font found in the shown list is applied through the workspace.
  virtual void SelectStyleFont(const CDV_VrimFont* font, bool apply);
  // Fills the font list with the fonts of the kind (0 all fonts, 1 favourites, 2 the document's).
  virtual void FillFontList(int kind);
  // A font list changed (a favourite added or removed, a font recorded as used): the shown list
  // is filled again when it is that one, keeping the chosen font.
  virtual void OnFontListChanged(int kind, int64_t index, bool added);
  virtual void SetSectionUnits(int32_t units);

  // ---- edits: each is one undo step over the selected texts (none without a text selection)
  virtual bool ApplyTextSize();
  virtual bool ApplySizeMode();
  virtual bool ApplyTextWidth();
  virtual bool ApplyTextTracking();
  virtual bool ApplyTextLeading();
  virtual bool ApplyTextVOffset();
  virtual bool ApplyTextRotate();
  virtual bool ApplyTextSkew();
  virtual bool ApplyRotateMode();
  virtual bool ApplyBold();
  virtual bool ApplyItalic();
  virtual bool ApplyJustification(int justification);
  virtual bool OnFontChosen();
  virtual bool OnFontViewChosen();
  virtual bool ToggleFavouriteFont();
  // "Load font files": the workspace's open panel for font files (the same as File > Install
  // Font); a chosen file joins the font lists.
  virtual bool LoadFontFiles();

  // ---- reading the fields: false (the field shows its last value again) when not a number
  bool ReadTextSize(double& inches);
  bool ReadTextWidth(double& ratio);
  bool ReadTextTracking(double& ratio);
  bool ReadTextLeading(double& inches);
  bool ReadTextVOffset(double& inches);

  // ---- state
  int64_t GetPlaceholderCount() const { return m_nPlaceholders; }
  double GetUnitFactor() const { return m_dUnitFactor; }
  // The font-list kind shown (0 when nothing is chosen).
  int ShownFontKind();
  // The font at a font-list entry (the placeholder counted); null when the entry names none.
  CDV_VrimFont* FontAtEntry(int64_t entry);

  CDV_ControlDropList m_comboView;
  CDV_ControlDropList m_comboFonts;
  CDV_ControlButton m_buttonAddFavorite;
  CDV_ControlButtonSticky m_buttonBold;
  CDV_ControlButtonSticky m_buttonItalic;
  CDV_ControlButton m_buttonReload;
  CDV_ControlButton m_buttonLoadFont;
  CDV_ControlButtonSticky m_buttonJustify[4];  // left, centre, right, full
  CDV_ControlButton m_buttonJustifySettings;
  CDV_ControlDropList m_comboSize;
  CDV_ControlEditBoxMeasure m_editSize;
  CDV_ControlEditBoxMeasure m_editWidth;
  CDV_ControlEditBoxMeasure m_editTracking;
  CDV_ControlEditBoxMeasure m_editLeading;
  CDV_ControlEditBoxMeasure m_editVOffset;
  CDV_ControlDropList m_comboRotate;
  CDV_ControlEditBox m_editRotate;
  CDV_ControlEditBox m_editSkew;

private:
  // The selection when it holds only texts (or text-on-path pairs); null otherwise.
  CDV_VrimSelection* GetTextSelection() const;
  // Whether whole texts change: the select and node tools; the text tool changes only the
  // chosen characters. `selectOnly` narrows it to the select tool.
  bool WholeText(bool selectOnly = false) const;
  // The undoable change: the operation runs over the text selection inside one undo step with
  // the description id; the step is kept only when something changed. True when it was kept.
  bool EditTexts(int descriptionId, bool refreshOwner,
                 const std::function<void(CDV_VrimSelection&, CDV_UndoAction*, bool whole)>& operation,
                 bool redraw = true);
  void ShowLength(CDV_ControlEditBoxMeasure& field, double inches);
  void ShowPercent(CDV_ControlEditBoxMeasure& field, double ratio);
  void ShowDegrees(CDV_ControlEditBox& field, double degrees);
  bool ReadLength(CDV_ControlEditBoxMeasure& field, double& inches);
  bool ReadPercent(CDV_ControlEditBoxMeasure& field, double& ratio);
  bool ReadDegrees(CDV_ControlEditBox& field, double& degrees);
  // The field shows its last shown value again.
  void RestoreField(CDV_ControlEditBox& field);
  void SetJustificationToggles(int justification, bool refresh);
  void RemovePlaceholder();
  // Bold (true) or italic from its toggle, to the style and the selected texts.
  bool ApplyFontFace(bool bold);
  // Adds or removes the mixed entry of a mode list (at `index`).
  void ShowMode(CDV_ControlDropList& list, int64_t index, bool mixed, int mode);

  int64_t m_nPlaceholders = 0;
  double m_dUnitFactor = 1.0;
  int64_t m_nUnit = kDV_MeasureInches;
  std::vector<CDV_VrimFont*> m_vShownFonts;
};
