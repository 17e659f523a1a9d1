// The tiling dialog: column and row rules (even count, fixed size or custom), overlaps, and
// hand edits of the tile borders in a large preview. It works on a copy of the page's tile set
// and writes it back only on confirm or export; the tile-pages command makes one page per tile
// of the copy and leaves the page's tile set as it was.
#pragma once

#include <cstdint>

#include "cutjob/tiling/CDV_VrimControlTilePreview.h"
#include "document/CDV_VrimTileSet.h"
#include "foundation/CDV_Path.h"
#include "ui/CDV_ControlButtonSticky.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

class CDV_VrimTilingHost;

inline constexpr int64_t kVrimTilingDialogId = 2960;
inline constexpr const char* kVrimTilingWindowClass = "CDVNS_VrimTilingWindowController";

// Controls of the layout (outlet names in brackets).
constexpr int64_t kVrimTilingHelpTag = DV_FourCC("uHlp");            // m_controlHtmlHelp
constexpr int64_t kVrimTilingPreviewTag = DV_FourCC("uPrv");         // m_controlPreview
constexpr int64_t kVrimTilingResetTag = DV_FourCC("bRst");           // m_buttonReset
constexpr int64_t kVrimTilingExportTag = DV_FourCC("bExp");          // m_buttonExport
constexpr int64_t kVrimTilingPagesTag = DV_FourCC("bPag");
constexpr int64_t kVrimTilingModeLongHTag = DV_FourCC("bWnh");       // m_buttonTileNormalH
constexpr int64_t kVrimTilingModeShortHTag = DV_FourCC("bWsh");      // m_buttonTileShortH
constexpr int64_t kVrimTilingModeLongVTag = DV_FourCC("bWnv");       // m_buttonTileNormalV
constexpr int64_t kVrimTilingModeShortVTag = DV_FourCC("bWsv");      // m_buttonTileShortV
constexpr int64_t kVrimTilingModeRemoveTag = DV_FourCC("bWrm");      // m_buttonTileToggle
constexpr int64_t kVrimTilingColTypeTag = DV_FourCC("mCol");         // m_comboColumns
constexpr int64_t kVrimTilingRowTypeTag = DV_FourCC("mRow");         // m_comboRows
constexpr int64_t kVrimTilingColValueTag = DV_FourCC("eCol");        // m_editColumns
constexpr int64_t kVrimTilingRowValueTag = DV_FourCC("eRow");        // m_editRows
constexpr int64_t kVrimTilingColOverlapTag = DV_FourCC("cCov");      // m_checkOverlapColumns
constexpr int64_t kVrimTilingRowOverlapTag = DV_FourCC("cRov");      // m_checkOverlapRows
constexpr int64_t kVrimTilingColOverlapValueTag = DV_FourCC("eCov");  // m_editColumnsOverlap
constexpr int64_t kVrimTilingRowOverlapValueTag = DV_FourCC("eRov");  // m_editRowsOverlap
constexpr int64_t kVrimTilingColOverlapUnitTag = DV_FourCC("sUco");   // m_staticColumnsOverlapUnit
constexpr int64_t kVrimTilingRowOverlapUnitTag = DV_FourCC("sUro");   // m_staticRowsOverlapUnit

// Display units of a value field.
constexpr int32_t kVrimTilingUnitNone = -1;
constexpr int32_t kVrimTilingUnitInches = 0;
constexpr int32_t kVrimTilingUnitMillimetres = 1;
constexpr int32_t kVrimTilingUnitCentimetres = 2;

class CDV_VrimTilingDialog;

// A value field of the tiling window: a step of its arrows is taken like the end of editing.
class CDV_VrimTilingValueField : public CDV_ControlEditBox
{
public:
  explicit CDV_VrimTilingValueField(CDV_VrimTilingDialog* dialog) : m_pTilingDialog(dialog) {}
  void Step(int64_t direction) override;

private:
  CDV_VrimTilingDialog* m_pTilingDialog;  // not owned
};

class CDV_VrimTilingDialog : public CDV_Dialog
{
public:
  CDV_VrimTilingDialog(CDV_VrimTilingHost* host, CDV_VrimTileSet* pageTiles);
  ~CDV_VrimTilingDialog() override;

  bool AttachControls() override;
  bool InitControls() override;
  void DataToControls() override;
  bool ControlsToData() override;
  bool OnInitDialog() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  int64_t OnSize(int64_t width, int64_t height) override;
  // Editing ended in the field of that id.
  virtual int64_t OnEditEnd(int64_t id);
  // Mat units 0 inches, 1 millimetres, 2 centimetres: the overlap fields' unit, range and step.
  virtual void SetUnits(int32_t units);

  // The toolkit's end-of-editing and stepper notices, routed to OnEditEnd.
  int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;
  int64_t OnStepper(int64_t id, int64_t step) override;

  // Shows the working copy's types and values again after an edit in the preview.
  void UpdateTypeControls();
  int32_t GetMode() const { return m_nMode; }
  CDV_VrimTileSet* GetWorkingCopy() { return &m_WorkingCopy; }
  double GetUnitFactor() const { return m_dUnitFactor; }
  // The unit the value field of the column (true) or row list shows; kVrimTilingUnitNone for a
  // count or a hidden field.
  int32_t GetValueFieldUnit(bool columns) const { return columns ? m_nColValueUnit : m_nRowValueUnit; }
  // The help page found for the dialog (empty when none).
  const CDV_Path& GetHelpPage() const { return m_pathHelp; }
  // Makes one page per tile of the working copy; answers the number of pages added.
  int64_t MakeTilePages();

  // ================= Members =================
  double m_dUnitFactor = 1.0;
  CDV_ControlDropList m_comboColumns;
  CDV_ControlDropList m_comboRows;
  CDV_ControlCheckBox m_checkOverlapColumns;
  CDV_ControlCheckBox m_checkOverlapRows;
  CDV_VrimTilingValueField m_editColumnsOverlap{this};
  CDV_VrimTilingValueField m_editRowsOverlap{this};
  // The overlaps' unit ("in", "mm", "cm"), beside their fields.
  CDV_ControlStaticText m_staticColumnsOverlapUnit;
  CDV_ControlStaticText m_staticRowsOverlapUnit;
  CDV_VrimTilingValueField m_editColumns{this};
  CDV_VrimTilingValueField m_editRows{this};
  CDV_VrimControlTilePreview m_controlPreview;
  CDV_ControlButton m_buttonOk;
  CDV_ControlButton m_buttonCancel;
  CDV_ControlButton m_buttonReset;
  CDV_ControlButton m_buttonExport;
  CDV_ControlButton m_buttonPages;
  CDV_ControlButtonSticky m_buttonTileNormalH;
  CDV_ControlButtonSticky m_buttonTileShortH;
  CDV_ControlButtonSticky m_buttonTileNormalV;
  CDV_ControlButtonSticky m_buttonTileShortV;
  CDV_ControlButtonSticky m_buttonTileToggle;
  CDV_ControlStaticText m_controlHtmlHelp;
  CDV_VrimTilingHost* m_pHost;   // not owned
  CDV_VrimTileSet* m_pPageTiles;  // not owned
  CDV_VrimTileSet m_WorkingCopy;
  int32_t m_nMode = 0;

private:
  // Sets up the value field of one direction for the type and shows its value.
  void SetUpValueField(bool columns);
  // Shows one overlap field's value and shows or hides it with its check box.
  void ShowOverlap(bool columns);
  void SetMode(int32_t mode);
  void RedrawOverlay();
  int32_t MatUnits() const;
  void LoadHelpPage();
  // The spin arrows beside the four fields, made once the window has laid the fields out.
  void AttachArrows();

  int32_t m_nColValueUnit = kVrimTilingUnitNone;
  int32_t m_nRowValueUnit = kVrimTilingUnitNone;
  CDV_Path m_pathHelp;
  bool m_bArrowsAttached = false;
};
