/*
 * Moves image export values between three places: the settings record, the application settings
 * that remember them between exports, and the options a render takes. A record starts at fixed
 * defaults, can be overlaid with the remembered values, and is then either copied into render
 * options or written back group by group. Numbers with a limited range pass through setters that
 * refuse a bad value and keep the old one, so loading after the defaults leaves a usable value in
 * such fields.
 */
#include "export/CDV_VrimExportImageSettings.h"

#include "settings/CDV_VrimApplicationSettings.h"
#include "export/CDV_VrimRenderExportOptions.h"

// The mask drops the top byte, so 0xFFFFFFFF and 0x00FFFFFF both give white. Alpha is set
// afterwards because the packed form carries none; the result is opaque whatever that byte held.
CDV_Color ColorFromPacked(int64_t packed)
{
  CDV_Color color;
  color.SetFromRgbValue(static_cast<uint32_t>(packed) & 0x00FFFFFFu);
  color.fAlpha = 1.0;
  return color;
}

// Alpha is masked off, so the result lies between 0 and 0xFFFFFF and a translucent colour comes
// back from the preferences opaque.
int64_t PackedFromColor(const CDV_Color& color)
{
  CDV_Color copy(color);
  return static_cast<int64_t>(copy.ToARGB() & 0x00FFFFFFu);
}

// Both colours have no initialiser in the class, so they get their white and black from this call.
CDV_VrimExportImageSettings::CDV_VrimExportImageSettings()
{
  InitExportImageOptions(this);
}

// Also resets a record already in use, output path and option flags included. Defaults stand here
// and in the member initialisers; keep the two in step, as the values set here win.
void InitExportImageOptions(CDV_VrimExportImageSettings* settings)
{
  if (settings == nullptr)
    return;
  settings->m_nOptionFlags = 0;
  settings->m_nUnits = 0;
  settings->m_nResolution = 72;
  settings->m_bRegMarks = 0;
  settings->m_bSelectionOnly = 0;
  settings->m_bTransparentBackground = 0;
  settings->m_bDesignSpaceCompatible = 0;
  settings->m_bSpotColor = 0;
  settings->m_bFinalDrawing = 0;
  settings->m_OutputPath = CDV_Path();
  settings->m_bCropToDesign = 0;
  settings->m_dCropBorderX = 0.0;
  settings->m_dCropBorderY = 0.0;
  settings->m_BackgroundColor = ColorFromPacked(0xFFFFFFFF);
  settings->m_ShadowColor = ColorFromPacked(0xFF000000);
  settings->m_bDropShadow = 0;
  settings->m_bShadowPerObject = 0;
  settings->m_dShadowOffsetX = 0.1;
  settings->m_dShadowOffsetY = 0.1;
  settings->m_dShadowOpacity = 0.5;
  settings->m_dShadowBlur = 5.0;
}

bool CDV_VrimExportImageSettings::SetCropBorderX(double inches)
{
  // Written as a negated comparison so that NaN, which fails every comparison, is refused together
  // with negative values. Zero is accepted.
  if (!(inches >= 0.0))
    return false;
  m_dCropBorderX = inches;
  return true;
}

bool CDV_VrimExportImageSettings::SetCropBorderY(double inches)
{
  if (!(inches >= 0.0))
    return false;
  m_dCropBorderY = inches;
  return true;
}

// Negative offsets are valid and move the shadow the opposite way, hence no range check.
bool CDV_VrimExportImageSettings::SetShadowOffsetX(double inches)
{
  m_dShadowOffsetX = inches;
  return true;
}

bool CDV_VrimExportImageSettings::SetShadowOffsetY(double inches)
{
  m_dShadowOffsetY = inches;
  return true;
}

bool CDV_VrimExportImageSettings::SetShadowOpacity(double opacity)
{
  // Both ends are included: 0 and 1 are stored, while 1.01 or NaN leaves the former opacity in
  // place.
  if (!(opacity >= 0.0 && opacity <= 1.0))
    return false;
  m_dShadowOpacity = opacity;
  return true;
}

bool CDV_VrimExportImageSettings::SetShadowBlur(double blur)
{
  if (!(blur >= 0.0))
    return false;
  m_dShadowBlur = blur;
  return true;
}

void CDV_VrimExportImageSettings::CopyToRenderOptions(CDV_VrimRenderExportOptions* options) const
{
  ApplyExportImageOptions(*this, options);
}

void ApplyExportImageOptions(const CDV_VrimExportImageSettings& settings, CDV_VrimRenderExportOptions* options)
{
  if (options == nullptr)
    return;
  // A unit code outside 0 to 3 leaves the unit already in the options, so the caller's options
  // should hold a valid one beforehand.
  if (settings.m_nUnits >= 0 && settings.m_nUnits <= 3)
    options->m_nUnits = settings.m_nUnits;
  options->m_dResolutionX = static_cast<double>(settings.m_nResolution);
  options->m_dResolutionY = static_cast<double>(settings.m_nResolution);
  options->m_bRegMarks = settings.m_bRegMarks;
  options->m_bSelectionOnly = settings.m_bSelectionOnly;
  options->m_bTransparentBackground = settings.m_bTransparentBackground;
  options->m_bFinalDrawing = settings.m_bFinalDrawing;
  options->m_BackgroundColor = settings.m_BackgroundColor;
  options->m_bCropToDesign = settings.m_bCropToDesign;
  options->m_dCropBorderX = settings.m_dCropBorderX;
  options->m_dCropBorderY = settings.m_dCropBorderY;
  options->m_bDropShadow = settings.m_bDropShadow;
  options->m_bShadowPerObject = settings.m_bShadowPerObject;
  options->m_dShadowOffsetX = settings.m_dShadowOffsetX;
  options->m_dShadowOffsetY = settings.m_dShadowOffsetY;
  options->m_dShadowOpacity = settings.m_dShadowOpacity;
  options->m_dShadowBlur = settings.m_dShadowBlur;
  options->m_ShadowColor = settings.m_ShadowColor;
}

// Units, option flags, final drawing flag and output path are not remembered values and keep what
// the record held before the call.
void LoadRememberedExportSettings(const CDV_VrimApplicationSettings& app, CDV_VrimExportImageSettings* settings)
{
  using namespace VrimExportKeys;
  if (settings == nullptr)
    return;
  settings->m_nResolution = app.GetInt(kDpi);
  settings->m_bDesignSpaceCompatible = app.GetBool(kDesignSpace) ? 1 : 0;
  settings->m_bSpotColor = app.GetBool(kSpotColor) ? 1 : 0;
  settings->m_bRegMarks = app.GetBool(kRegMarks) ? 1 : 0;
  settings->m_bSelectionOnly = app.GetBool(kSelection) ? 1 : 0;
  settings->m_bTransparentBackground = app.GetBool(kTransparent) ? 1 : 0;
  settings->m_BackgroundColor = ColorFromPacked(app.GetInt(kBackgroundColor));
  settings->m_bCropToDesign = app.GetBool(kCrop) ? 1 : 0;
  // The setters' answers are ignored on purpose of keeping the field: a stored opacity of 1.5 is
  // refused, and a freshly built record stays at 0.5.
  settings->SetCropBorderX(app.GetDouble(kCropBorderX));
  settings->SetCropBorderY(app.GetDouble(kCropBorderY));
  settings->m_bDropShadow = app.GetBool(kDropShadow) ? 1 : 0;
  settings->m_bShadowPerObject = app.GetBool(kShadowPerObject) ? 1 : 0;
  settings->m_ShadowColor = ColorFromPacked(app.GetInt(kShadowColor));
  settings->SetShadowOffsetX(app.GetDouble(kShadowX));
  settings->SetShadowOffsetY(app.GetDouble(kShadowY));
  settings->SetShadowBlur(app.GetDouble(kShadowBlur));
  settings->SetShadowOpacity(app.GetDouble(kShadowOpacity));
}

// Bits combine, and values whose bit is missing keep their stored state: 0x88 writes the
// background pair and both crop borders but not the crop switch.
void RememberExportSettings(CDV_VrimApplicationSettings& app, const CDV_VrimExportImageSettings& s, uint32_t which)
{
  using namespace VrimExportKeys;
  if (which & kVrimRememberResolution)
    app.SetInt(kDpi, s.m_nResolution);
  if (which & kVrimRememberRegMarks)
    app.SetBool(kRegMarks, s.m_bRegMarks != 0);
  if (which & kVrimRememberSelection)
    app.SetBool(kSelection, s.m_bSelectionOnly != 0);
  if (which & kVrimRememberBackground)
  {
    app.SetBool(kTransparent, s.m_bTransparentBackground != 0);
    app.SetInt(kBackgroundColor, PackedFromColor(s.m_BackgroundColor));
  }
  if (which & kVrimRememberDesignSpace)
    app.SetBool(kDesignSpace, s.m_bDesignSpaceCompatible != 0);
  if (which & kVrimRememberSpotColor)
    app.SetBool(kSpotColor, s.m_bSpotColor != 0);
  if (which & kVrimRememberCrop)
    app.SetBool(kCrop, s.m_bCropToDesign != 0);
  if (which & kVrimRememberCropBorders)
  {
    app.SetDouble(kCropBorderX, s.m_dCropBorderX);
    app.SetDouble(kCropBorderY, s.m_dCropBorderY);
  }
  if (which & kVrimRememberShadow)
    app.SetBool(kDropShadow, s.m_bDropShadow != 0);
  // Separate from the on/off bit above, so the shadow can be switched off without overwriting its
  // remembered details.
  if (which & kVrimRememberShadowValues)
  {
    app.SetBool(kShadowPerObject, s.m_bShadowPerObject != 0);
    app.SetDouble(kShadowX, s.m_dShadowOffsetX);
    app.SetDouble(kShadowY, s.m_dShadowOffsetY);
    app.SetDouble(kShadowOpacity, s.m_dShadowOpacity);
    app.SetDouble(kShadowBlur, s.m_dShadowBlur);
    app.SetInt(kShadowColor, PackedFromColor(s.m_ShadowColor));
  }
}
