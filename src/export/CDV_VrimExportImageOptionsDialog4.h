// The image export options window of the raster exports (PNG, JPEG, BMP, TIFF) and of EPS:
// resolution, registration marks, selection only, background colour or transparency, cropping
// to the design with a border, a drop shadow, and a live preview of the result. It edits a copy
// of the export settings, keeps the remembered export values up to date and, confirmed with an
// export target, renders the current page into the target file.
#pragma once

#include <cstdint>
#include <memory>

#include "export/CDV_VrimExportImageSettings.h"
#include "export/CDV_VrimRenderExportOptions.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlColorButton.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlEditBoxMeasure.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"
#include "ui/CDV_VrimControlPreview.h"

class CDV_VrimExportHost;

// Control ids of the window besides those it shares with the SVG/PDF window ("mDpi", "cRgm",
// "cSel").
constexpr int64_t kVrimTagBackground = DV_FourCC("mBgt");
constexpr int64_t kVrimTagBackgroundColor = DV_FourCC("bBgc");
constexpr int64_t kVrimTagCrop = DV_FourCC("cCrp");
constexpr int64_t kVrimTagBorderX = DV_FourCC("eBrx");
constexpr int64_t kVrimTagBorderY = DV_FourCC("eBry");
constexpr int64_t kVrimTagDropShadow = DV_FourCC("cShd");
constexpr int64_t kVrimTagShadowPerObject = DV_FourCC("cLay");
constexpr int64_t kVrimTagShadowX = DV_FourCC("eShx");
constexpr int64_t kVrimTagShadowY = DV_FourCC("eShy");
constexpr int64_t kVrimTagShadowAlpha = DV_FourCC("eSha");
constexpr int64_t kVrimTagShadowBlur = DV_FourCC("eShb");
constexpr int64_t kVrimTagShadowColor = DV_FourCC("bShc");
constexpr int64_t kVrimTagPreview = DV_FourCC("uPrv");
constexpr int64_t kVrimTagAutoPreview = DV_FourCC("cPrv");
constexpr int64_t kVrimTagPreviewNow = DV_FourCC("bPrv");

// The window's layout and controller class (dialog id kVrimExportOptionsDialogId).
inline constexpr const char* kVrimExportImageOptions4ControllerClass = "CDVNS_VrimExportImageOptions4WindowController";

class CDV_VrimExportImageOptionsDialog4 : public CDV_Dialog
{
public:
  CDV_VrimExportImageOptionsDialog4(CDV_VrimExportHost* host, const CDV_VrimExportImageSettings& settings,
                                    const CDV_VrimExportTarget* target);
  ~CDV_VrimExportImageOptionsDialog4() override;

  bool AttachControls() override;
  bool InitControls() override;
  void DataToControls() override;
  bool ControlsToData() override;
  bool OnInitDialog() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  // Routes the end of an edit in one of the six fields to OnEditEnd.
  int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;

  // Ends the window with the code; confirmed with a target, exports first.
  virtual void EndWithCode(int64_t code);
  // The end of an edit in one of the six value fields.
  virtual int64_t OnEditEnd(CDV_Control* control);
  // The document's units: 0 inches, 1 millimetres, 2 centimetres.
  void SetUnits(int64_t units);
  void OnCropChanged();
  void OnDropShadowChanged();
  void OnBackgroundChanged();
  // Stores the controls, renders the page at 96 dpi and shows it in the preview.
  void UpdatePreview();
  void GetRenderOptions(CDV_VrimRenderExportOptions* options) const;

  const CDV_VrimExportImageSettings& GetSettings() const { return m_Settings; }
  double GetUnitFactor() const { return m_dUnitFactor; }
  bool GetAutoPreview() const { return m_bAutoPreview; }
  int64_t GetPreviewCount() const { return m_nPreviewCount; }
  bool GetExportResult() const { return m_bExportResult; }

  CDV_ControlDropList m_comboResolution;
  CDV_ControlCheckBox m_checkShowRegistrationMarks;
  CDV_ControlCheckBox m_checkSelectionOnly;
  CDV_ControlDropList m_comboBackground;
  CDV_ControlColorButton m_buttonBackgroundColor;
  CDV_ControlCheckBox m_checkCrop;
  CDV_ControlEditBoxMeasure m_editBorderX;
  CDV_ControlEditBoxMeasure m_editBorderY;
  CDV_ControlCheckBox m_checkDropShadow;
  CDV_ControlCheckBox m_checkApplyToLayers;
  CDV_ControlEditBoxMeasure m_editDropShadowX;
  CDV_ControlEditBoxMeasure m_editDropShadowY;
  CDV_ControlEditBoxMeasure m_editDropShadowAlpha;
  CDV_ControlEditBox m_editDropShadowBlur;
  CDV_ControlColorButton m_buttonDropShadowColor;
  CDV_VrimControlPreview m_controlPreview;
  CDV_ControlCheckBox m_checkAutoPreview;
  CDV_ControlButton m_buttonPreview;

private:
  // Whether "Transparent" is chosen in the background list.
  bool IsTransparentChosen();
  void UpdatePreviewIfAuto();
  void OnPreviewChanged(CDV_VrimControlPreview* preview);
  // Shows a stored value in its field again.
  void ShowFieldValue(CDV_Control* control);

  CDV_VrimExportHost* m_pHost;
  CDV_VrimExportImageSettings m_Settings;
  std::unique_ptr<CDV_VrimExportTarget> m_pTarget;
  bool m_bAutoPreview = true;
  double m_dUnitFactor = 1.0;
  int64_t m_nPreviewCount = 0;
  bool m_bExportResult = false;
};

// Declares the window's controller class as served by its layout; whether it was declared.
bool DeclareExportImageOptions4WindowController();
