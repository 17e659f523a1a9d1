// The scan-and-cut window: the user loads a scan of a printed sheet, drags four handles onto the
// sheet's corners and states its size; the scan is straightened to that size at 72 dpi into the
// program's "scancut.jpg", and on finishing the picture becomes an image on the current page
// whose registration marks are then either four marks the user placed on the straightened
// picture (custom marks, page 1) or the sheet's four corners.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "printcut/scan/internal/CDV_VrimControlScanCutPreview.h"
#include "document/CDV_VrimEditingHost.h"
#include "image/CDV_Image.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlGroupBox.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_ControlTextViewBox.h"
#include "foundation/CDV_Path.h"
#include "foundation/TDV_Event.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_LayoutItems.h"

class CDV_VrimDocument;
class CDV_VrimObject;
class CDV_VrimPage;

class CDV_FileDialog;

// The open panel of the scan windows: titled by string id 2172, the picture types under "All
// Images" and one by one; the answer goes to the handler (owned by the panel). False when the
// panel did not show.
bool ShowScanPictureOpenPanel(void* parent, TDV_EventHandler<CDV_FileDialog*>* handler);
// The chosen file of an answered panel (empty when none was chosen); the panel is destroyed.
CDV_Path TakeChosenScanPicture(CDV_FileDialog* panel);

inline constexpr const char* kVrimScanCutWindowClass = "CDVNS_VrimScanCutWindowController";
inline constexpr int64_t kVrimScanCutDialogId = 2998;

// What the window needs from the workspace: the editing services (the image added to the page
// with undo, the mat and panels redrawn, the failure told) and the end reported.
class CDV_VrimScanCutHost : public virtual CDV_VrimEditingHost
{
public:
  virtual void OnDialogEnded(CDV_Dialog* dialog, int64_t code) { (void)dialog, (void)code; }
};

class CDV_VrimScanCutDialog : public CDV_Dialog
{
public:
  CDV_VrimScanCutDialog(CDV_VrimScanCutHost* host, CDV_VrimDocument* document);
  ~CDV_VrimScanCutDialog() override;

  bool AttachControls() override;
  // The hint folder, the size list, the fields' end-of-edit reports.
  bool InitControls() override;
  // The unit, the custom size, custom marks ticked, the mat's size in the fields, page 0.
  void DataToControls() override;
  // The size fields back (divided by the unit factor); a size of 0 or less fails.
  bool ControlsToData() override;
  // Attaches and sets up the controls, records the window's size and the resize rules of its
  // controls, then shows the data.
  bool OnInitDialog() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  // The controls follow the window's growth over its recorded size: the load button and the
  // file name move down, the finish, back and cancel buttons move right and down, the zoom
  // buttons, the magnifier, the size group, the Shift hint and the custom-marks box move right,
  // the preview grows both ways; the hint view and the colour keys stay.
  int64_t OnSize(int64_t width, int64_t height) override;
  int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;

  // ---- own operations
  virtual void ShowPage(int page);
  // Loads the scan (page 0) or the straightened picture (page 1) into the preview and resets
  // that page's handles; false (a missing file blackens the preview) when it does not load.
  virtual bool LoadPicture(const std::string& path);
  // Reads a picture file into an image (the importer of its type); false when none opens it.
  virtual bool ReadPictureFile(const std::string& path, CDV_Image& image);
  // The finish button: page 0 straightens (and with custom marks goes to page 1); then the
  // image goes to the page with its marks and the window ends with OK.
  virtual void OnFinish();
  // Fills the fields from a fixed size (and locks them) or unlocks them for the custom entry.
  virtual void SelectSheetSize(int index);
  virtual void SetCustomMarks(bool on);
  // Straightens the scan into the output picture; false (message 10000/3235) otherwise.
  virtual bool Rectify();
  // "bLod": the open panel for a scan; a chosen scan that loads is kept, its name shown and the
  // finish button enabled.
  virtual void ChooseScan();
  void OnScanChosen(CDV_FileDialog* panel);
  // Loads the scan (page 0) as "bLod" does after the panel; false when it does not load.
  bool LoadScan(const std::string& path);

  int GetPage() const { return m_nPage; }
  double GetUnitFactor() const { return m_dUnitFactor; }
  double GetSheetWidth() const { return m_dWidth; }
  double GetSheetHeight() const { return m_dHeight; }
  bool IsCustomMarks() const { return m_bCustomMarks; }
  const std::string& GetOutputPath() const { return m_strOutput; }
  // The shown text of a size field (what the fields hold while they have no view).
  const std::string& GetWidthText() const { return m_strWidth; }
  const std::string& GetHeightText() const { return m_strHeight; }
  bool AreSizeFieldsEnabled() const { return m_bSizeFieldsEnabled; }
  CDV_VrimControlScanCutPreview& GetPreview() { return m_controlPreview; }
  CDV_VrimControlScanCutZoomPreview& GetMagnifier() { return m_controlZoomPreview; }
  CDV_ControlButton& GetFinishButton() { return m_buttonOk; }
  const CDV_LayoutList& GetLayoutItems() const { return m_vLayout; }

  double m_corners[4][2] = {};
  double m_marks[4][2] = {};
  std::string m_strImagePath;

protected:
  void ShowSizeFields(double width, double height);
  void EnableSizeFields(bool enable);
  void UpdateFinishTitle();
  CDV_VrimPage* GetCurrentPage() const;

  CDV_VrimScanCutHost* m_pHost = nullptr;
  CDV_VrimDocument* m_pDocument = nullptr;
  int m_nPage = 0;
  double m_dWidth = 8.5;
  double m_dHeight = 11.0;
  double m_dUnitFactor = 1.0;
  bool m_bCustomMarks = true;
  bool m_bSizeFieldsEnabled = true;
  std::string m_strWidth, m_strHeight;
  std::string m_strOutput;
  CDV_Image m_Picture;
  CDV_ControlButton m_buttonLoad;
  CDV_ControlButton m_buttonCancel;
  CDV_ControlButton m_buttonPrevious;
  CDV_ControlButton m_buttonOk;
  CDV_ControlButton m_buttonZoomIn;
  CDV_ControlButton m_buttonZoomOut;
  CDV_ControlButton m_buttonZoomFit;
  CDV_ControlStaticText m_staticName;
  CDV_ControlStaticText m_staticShiftKey;
  CDV_ControlGroupBox m_groupSize;
  CDV_ControlDropList m_comboActualSize;
  CDV_ControlEditBox m_editMatWidth;
  CDV_ControlEditBox m_editMatHeight;
  CDV_ControlCheckBox m_checkCustomMarks;
  CDV_ControlTextViewBox m_controlHelp;
  CDV_ControlScrollView m_controlPreviewScrollView;
  CDV_VrimControlScanCutPreview m_controlPreview;
  CDV_VrimControlScanCutZoomPreview m_controlZoomPreview;
  CDV_LayoutList m_vLayout;
  DV_RECT m_rcWindow;  // the client area when the rules were recorded
};
