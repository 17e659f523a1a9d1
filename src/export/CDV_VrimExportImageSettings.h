// The image-export settings record that every export started from the workspace carries:
// resolution, units, registration marks, selection, background, crop and drop-shadow values.
// The workspace fills it from the remembered export values of the application settings, one of
// the two export option windows edits it and writes the confirmed values back, and
// ApplyExportImageOptions turns it into render options.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/CDV_Color.h"
#include "foundation/CDV_Path.h"

class CDV_VrimApplicationSettings;
struct CDV_VrimRenderExportOptions;

// Option flags: which optional controls a window offers.
constexpr int64_t kVrimExportOfferSelection = 4;     // "cSel"
constexpr int64_t kVrimExportOfferTransparent = 8;   // "cAbg" / "Transparent"
constexpr int64_t kVrimExportOfferDesignSpace = 16;  // "cDsp"
constexpr int64_t kVrimExportOfferSpotColor = 32;    // "cVsW"

struct CDV_VrimExportImageSettings
{
  int64_t m_nOptionFlags = 0;
  int64_t m_nUnits = 0;        // 0 pixels, 1 inches, 2 centimetres, 3 millimetres
  int64_t m_nResolution = 72;  // dots per inch
  uint8_t m_bRegMarks = 0;
  uint8_t m_bSelectionOnly = 0;
  uint8_t m_bTransparentBackground = 0;
  uint8_t m_bDesignSpaceCompatible = 0;  // SVG
  uint8_t m_bSpotColor = 0;              // PDF
  uint8_t m_bFinalDrawing = 0;           // the workspace sets it to 1
  CDV_Path m_OutputPath;                 // the proposed file
  uint8_t m_bCropToDesign = 0;
  double m_dCropBorderX = 0.0;  // inches
  double m_dCropBorderY = 0.0;
  CDV_Color m_BackgroundColor;  // white
  CDV_Color m_ShadowColor;      // black
  uint8_t m_bDropShadow = 0;
  uint8_t m_bShadowPerObject = 0;
  double m_dShadowOffsetX = 0.1;  // inches
  double m_dShadowOffsetY = 0.1;
  double m_dShadowOpacity = 0.5;  // 0 to 1
  double m_dShadowBlur = 5.0;     // pixels

  CDV_VrimExportImageSettings();

  // Each setter answers whether it stored the value.
  bool SetCropBorderX(double inches);   // 0 or more
  bool SetCropBorderY(double inches);
  bool SetShadowOffsetX(double inches); // any value
  bool SetShadowOffsetY(double inches);
  bool SetShadowOpacity(double opacity);  // 0 to 1
  bool SetShadowBlur(double blur);        // 0 or more

  // The same operations under their second names.
  bool SetCropMarginX(double inches) { return SetCropBorderX(inches); }
  bool SetCropMarginY(double inches) { return SetCropBorderY(inches); }
  void CopyToRenderOptions(CDV_VrimRenderExportOptions* options) const;
};

// The record under its second name.
using CDV_VrimImageExportOptions = CDV_VrimExportImageSettings;

// Every field to its default.
void InitExportImageOptions(CDV_VrimExportImageSettings* settings);
// Copies the settings into render options: units (when 3 or less), resolution as x and y, marks,
// selection, transparent background, final drawing, background colour, crop and borders, and
// the shadow values. The design-space and spot-colour flags are not copied.
void ApplyExportImageOptions(const CDV_VrimExportImageSettings& settings, CDV_VrimRenderExportOptions* options);

// The remembered export values ("export_*" keys of the application settings): read into a
// settings record, and the single values written back.
void LoadRememberedExportSettings(const CDV_VrimApplicationSettings& app, CDV_VrimExportImageSettings* settings);
// Which values RememberExportSettings writes back.
constexpr uint32_t kVrimRememberResolution = 0x1;
constexpr uint32_t kVrimRememberRegMarks = 0x2;
constexpr uint32_t kVrimRememberSelection = 0x4;
constexpr uint32_t kVrimRememberBackground = 0x8;     // transparent flag and colour
constexpr uint32_t kVrimRememberDesignSpace = 0x10;
constexpr uint32_t kVrimRememberSpotColor = 0x20;
constexpr uint32_t kVrimRememberCrop = 0x40;
constexpr uint32_t kVrimRememberCropBorders = 0x80;
constexpr uint32_t kVrimRememberShadow = 0x100;
constexpr uint32_t kVrimRememberShadowValues = 0x200;  // per object, offsets, opacity, blur, colour
void RememberExportSettings(CDV_VrimApplicationSettings& app, const CDV_VrimExportImageSettings& settings,
                            uint32_t which);
// A packed colour of the preferences (0x00BBGGRR, red in the low byte) as an opaque colour
// record, and back.
CDV_Color ColorFromPacked(int64_t packed);
int64_t PackedFromColor(const CDV_Color& color);

// Preference keys of the remembered values.
namespace VrimExportKeys {
constexpr const char* kDpi = "export_dpi";
constexpr const char* kDesignSpace = "export_svg_ds";
constexpr const char* kSpotColor = "export_pdf_vw";
constexpr const char* kRegMarks = "export_reg_marks";
constexpr const char* kSelection = "export_selection";
constexpr const char* kTransparent = "export_bg_transparent";
constexpr const char* kBackgroundColor = "export_bg_color";
constexpr const char* kCrop = "export_crop";
constexpr const char* kCropBorderX = "export_crop_bx";
constexpr const char* kCropBorderY = "export_crop_by";
constexpr const char* kDropShadow = "export_drop_shadow";
constexpr const char* kShadowPerObject = "export_drop_shadow_layers";
constexpr const char* kShadowColor = "export_drop_shadow_color";
constexpr const char* kShadowX = "export_drop_shadow_x";
constexpr const char* kShadowY = "export_drop_shadow_y";
constexpr const char* kShadowBlur = "export_drop_shadow_blur";
constexpr const char* kShadowOpacity = "export_drop_shadow_opacity";
}  // namespace VrimExportKeys

// Export target kinds.
constexpr int64_t kVrimExportTargetSvg = 0;
constexpr int64_t kVrimExportTargetBmp = 1;
constexpr int64_t kVrimExportTargetJpeg = 2;
constexpr int64_t kVrimExportTargetPng = 3;
constexpr int64_t kVrimExportTargetTiff = 4;
constexpr int64_t kVrimExportTargetFcm = 5;
constexpr int64_t kVrimExportTargetPdf = 6;
constexpr int64_t kVrimExportTargetEps = 8;

// Where a confirmed export window writes: the format kind, a flag word (bit 0: one file per
// tile), the output path and further paths.
struct CDV_VrimExportTarget
{
  int64_t m_nKind = 0;
  uint64_t m_nFlags = 0;
  CDV_Path m_Path;
  std::vector<CDV_Path> m_vMorePaths;
};
