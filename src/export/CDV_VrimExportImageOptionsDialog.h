// The SVG/PDF export options window: units, resolution, registration marks, selection only,
// transparent background, the design-space compatible form and the spot colour. It edits a copy
// of the export settings, writes the confirmed values back to the remembered export values and,
// when it was given an export target, writes the file through the render export before it ends.
#pragma once

#include <cstdint>
#include <memory>

#include "export/CDV_VrimExportImageSettings.h"
#include "export/CDV_VrimRenderExportOptions.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

class CDV_VrimExportHost;

// The window's layout and controller class, and its dialog id.
inline constexpr const char* kVrimExportImageOptionsControllerClass = "CDVNS_VrimExportImageOptionsWindowController";
constexpr int64_t kVrimExportOptionsDialogId = 2921;

// Resolutions of the resolution lists, in list order, and their labels.
inline constexpr int64_t kVrimExportResolutions[7] = {72, 90, 96, 150, 172, 300, 600};
inline constexpr const char* kVrimExportResolutionLabels[7] = {"72 DPI", "90 DPI", "96 DPI", "150 DPI",
                                                               "172 DPI", "300 DPI", "600 DPI"};
// The list position of a resolution; 0 (72 dpi) for any other value.
int64_t FindExportResolutionIndex(int64_t dpi);

// Control ids of the window.
constexpr int64_t kVrimTagUnitsLabel = DV_FourCC("sUni");
constexpr int64_t kVrimTagUnits = DV_FourCC("mUni");
constexpr int64_t kVrimTagResolutionLabel = DV_FourCC("sDpi");
constexpr int64_t kVrimTagResolution = DV_FourCC("mDpi");
constexpr int64_t kVrimTagRegMarks = DV_FourCC("cRgm");
constexpr int64_t kVrimExportTagSelectionOnly = DV_FourCC("cSel");
constexpr int64_t kVrimTagTransparent = DV_FourCC("cAbg");
constexpr int64_t kVrimTagDesignSpace = DV_FourCC("cDsp");
constexpr int64_t kVrimTagSpotColor = DV_FourCC("cVsW");

class CDV_VrimExportImageOptionsDialog : public CDV_Dialog
{
public:
  // Copies the settings and the target (null: the window only edits the settings). The units
  // flag is read from the host now.
  CDV_VrimExportImageOptionsDialog(CDV_VrimExportHost* host, const CDV_VrimExportImageSettings& settings,
                                   const CDV_VrimExportTarget* target);
  ~CDV_VrimExportImageOptionsDialog() override;

  bool AttachControls() override;
  bool InitControls() override;
  void DataToControls() override;
  bool ControlsToData() override;
  bool OnInitDialog() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;

  // Ends the window with the code; confirmed with a target, exports first.
  virtual void EndWithCode(int64_t code);
  void OnDesignSpaceChanged();
  void OnUnitsChanged();
  // Render options from the window's settings (ApplyExportImageOptions).
  void GetRenderOptions(CDV_VrimRenderExportOptions* options) const;

  const CDV_VrimExportImageSettings& GetSettings() const { return m_Settings; }
  bool HasUnits() const { return m_bUnits; }
  // The result of the export made when confirmed with a target (false before).
  bool GetExportResult() const { return m_bExportResult; }

  CDV_ControlStaticText m_staticUnits;
  CDV_ControlDropList m_comboUnits;
  CDV_ControlStaticText m_staticResolution;
  CDV_ControlDropList m_comboResolution;
  CDV_ControlCheckBox m_checkShowRegistrationMarks;
  CDV_ControlCheckBox m_checkSelectionOnly;
  CDV_ControlCheckBox m_checkTransparentBackground;
  CDV_ControlCheckBox m_checkDesignSpaceCompatible;
  CDV_ControlCheckBox m_checkSpotColor;

private:
  CDV_VrimExportHost* m_pHost;
  CDV_VrimExportImageSettings m_Settings;
  std::unique_ptr<CDV_VrimExportTarget> m_pTarget;
  bool m_bUnits = false;
  bool m_bExportResult = false;
};

// Declares the window's controller class as served by its layout; whether it was declared.
bool DeclareExportImageOptionsWindowController();
