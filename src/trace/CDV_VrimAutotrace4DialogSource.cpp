// The trace window's source picture: a file, the selected image object or the page background;
// what a new source sets up; the mode list; the preparation of the working picture at once or on
// the worker; resampling; the level controls; and picking the colour of the single-colour mode.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <unistd.h>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectImage.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_TempFolder.h"
#include "trace/internal/CDV_TraceObjectDrawing.h"
#include "trace/CDV_VrimAutotrace4Dialog.h"
#include "trace/internal/CDV_VrimAutotrace4Prepare.h"
#include "trace/CDV_VrimAutotraceHost.h"
#include "image/CDV_ImageBmp.h"
#include "image/CDV_ImageJpg.h"
#include "image/CDV_ImagePng.h"
#include "image/CDV_TraceOptions.h"
#include "ui/CDV_DrawContext.h"

namespace
{

// A picture file through the decoder its extension names; null when none reads it.
std::unique_ptr<CDV_Image> DecodePictureFile(const CDV_Path& file)
{
  // The extension is what follows the last dot, so "scan.v2.JPG" gives "JPG" and a name without a
  // dot gives an empty string, which matches no decoder.
  std::string extension = file.GetFileName();
  const size_t dot = extension.rfind('.');
  extension = dot == std::string::npos ? std::string() : extension.substr(dot + 1);
  // Only the ASCII capitals are folded, so the comparison below does not depend on the locale:
  // "JPG" becomes "jpg".
  for (char& c : extension)
    c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  std::unique_ptr<CDV_Image> picture;
  if (extension == "png")
    picture = std::make_unique<CDV_ImagePng>();
  else if (extension == "jpg" || extension == "jpeg")
    picture = std::make_unique<CDV_ImageJpg>();
  else if (extension == "bmp")
    picture = std::make_unique<CDV_ImageBmp>();
  // A file its decoder cannot read counts the same as an unknown extension: the caller gets null
  // and tries LoadSourceFile next.
  if (picture && !picture->LoadFile(file))
    picture.reset();
  return picture;
}

// Red is in the lowest byte and blue in the third, the order PrepareWorkingImage packs palette
// entries in: 0x0080FF gives "R: 255; G: 128; B: 0".
std::string RgbText(uint32_t colour)
{
  char text[48];
  std::snprintf(text, sizeof text, "R: %d; G: %d; B: %d", int(colour & 0xFF), int((colour >> 8) & 0xFF),
                int((colour >> 16) & 0xFF));
  return text;
}

}  // namespace

// Takes a picture into the preparation and records its size, resolution and path, but leaves the
// controls alone. OnSourceLoaded must follow, also after a failure, because it reads m_bLoadFailed
// and shows the message. A failed load returns before the source kind and path are replaced.
bool CDV_VrimAutotrace4Dialog::LoadSourceImage(const CDV_Path& file, bool fromSelection)
{
  CDV_VrimAutotrace4Prepare& prepare = *m_pPrepare;
  int64_t resX = 72, resY = 72;
  if (std::unique_ptr<CDV_Image> picture = DecodePictureFile(file)) {
    // Once a decoder has read the file, a refusal by SetSource is final; LoadSourceFile is tried
    // only when there is no decoded picture.
    if (!prepare.SetSource(*picture)) {
      m_bLoadFailed = true;
      return false;
    }
    resX = picture->m_nResolutionX;
    resY = picture->m_nResolutionY;
  } else if (prepare.LoadSourceFile(file)) {
    resX = prepare.m_nResolutionX;
    resY = prepare.m_nResolutionY;
  } else {
    m_bLoadFailed = true;
    return false;
  }
  // The previous result and mask belong to the previous picture.
  m_controlPreview.SetResultGroup(nullptr, false);
  // The brush's mask pointers are renewed here, before anything can paint into the new picture.
  AdoptPreparation();
  const CDV_Image& source = prepare.m_Source;
  // Kind 2 is a drawing of an object on the page, kind 1 a file the user opened. OnSourceLoaded
  // chooses the label by it.
  SetSource(fromSelection ? 2 : 1, source.GetWidth(), source.GetHeight(), resX, resY);
  m_SourcePath = file;
  m_bLoadFailed = false;
  return true;
}

// Second half of a load: brings the options, the edit state and the controls in line with the
// picture now in the preparation. It can run while the window is still being initialised, through
// DataToControls and TraceSelection, so a preview trace is only noted here and StartPendingTrace
// starts it later.
void CDV_VrimAutotrace4Dialog::OnSourceLoaded()
{
  if (m_bLoadFailed) {
    ShowTraceMessage(kDV_StringIdTraceLoadFailedTitle, kDV_StringIdTraceLoadFailed);
    return;
  }
  CDV_TraceOptions& options = Options();
  CDV_VrimAutotrace4Prepare& prepare = *m_pPrepare;
  CDV_Image& source = prepare.m_Source;
  if (!source.HasTransparency()) {
    options.useAlpha = false;
    m_checkUseAlphaChannel.SetCheck(false);
  }
  // The switched-off colours belonged to the old picture's palette, so every colour layer starts
  // switched on.
  options.colourSelected.fill(true);
  // This and the preview refer to the preparation's own picture, so the preparation has to outlive
  // both uses.
  m_Edit.m_pSource = &source;
  m_controlPreview.SetSourceImage(&source);
  if (source.IsEmpty()) {
    EnableSettings(false);
    return;
  }
  m_bDirty = true;
  // The middle pixel becomes the proposed colour for the single-colour mode: in a 101 x 50 picture
  // that is pixel (50, 25). If it cannot be read, the earlier colour stays.
  uint32_t centre = 0;
  if (source.GetPixelColor(source.GetWidth() / 2, source.GetHeight() / 2, centre)) {
    options.pickedColour = centre;
    CDV_Color colour;
    colour.SetFromRgbValue(centre);
    m_buttonColor.SetColor(colour);
  }
  m_controlImageInput.SetImage(source);
  if (m_nSourceKind == 2)
    m_staticInput.SetNativeText(kDV_TraceSelectionLabel, true);
  else
    m_staticInput.SetNativeText(m_SourcePath.GetFileName().c_str(), true);
  char size[64];
  std::snprintf(size, sizeof size, "(%lld x %lld)", static_cast<long long>(source.GetWidth()),
                static_cast<long long>(source.GetHeight()));
  m_staticInputSize.SetNativeText(size, true);
  // The crop starts as the whole picture, with right and bottom equal to the width and height, not
  // to the last pixel's index.
  m_Edit.m_nCropLeft = m_Edit.m_nCropTop = 0;
  m_Edit.m_nCropRight = source.GetWidth();
  m_Edit.m_nCropBottom = source.GetHeight();
  EnableSettings(true);
  SetupModeControls(options.traceMode);
  m_controlPreview.Zoom(2, true, 0.1);
  // Colour layers need a preparation first, because it yields the palette. Mode 4 starts nothing
  // by itself. The other modes mark a preview trace as pending.
  if (options.traceMode == 1)
    StartPreprocessing(true);
  else if (options.traceMode != 4)
    m_bTracePending = true;
}

// Draws the object into a PNG in a private folder and loads that file like any other picture, so
// both kinds of source share one path. False means there is no new source to trace.
bool CDV_VrimAutotrace4Dialog::LoadSelectionImage(CDV_VrimObject* object)
{
  // Null fails the cast as well, so it is rejected here before its kind is read.
  auto* image = dynamic_cast<CDV_VrimObjectImage*>(object);
  if (image == nullptr || object->m_nKind != kVrimKindImage)
    return false;
  // The drawing goes into a folder of this window's own, so it keeps its plain name.
  if (m_SelectionFolder.empty()) {
    std::string root;
    if (!GetPrivateTempRoot(root))
      return false;
    std::string folder = root + "/trace-XXXXXX";
    // mkdtemp writes the final name over the six X characters in place. The member is set only
    // after it succeeds, so a later call can try again, and a folder once made is reused for
    // further drawings.
    if (mkdtemp(folder.data()) == nullptr)
      return false;
    m_SelectionFolder = folder;
  }
  const CDV_Path file(m_SelectionFolder + "/" + kDV_TraceSelectionFileName);
  // Its size in inches at its own resolution.
  const double scale = double(image->m_nDpiX > 0 ? image->m_nDpiX : 72) / 96.0;
  double used = 0.0;
  {
    CDV_DrawContext ctx;
    // The picture itself: the opacity images show with on screen does not reach the trace.
    const double displayAlpha = GetImageDisplayAlpha();
    SetImageDisplayAlpha(1.0);
    used = DrawObjectForTrace(*image, scale, kVrimTraceSelectionDrawFlags, false, ctx);
    // The display opacity is put back before the result is tested, so the early returns below
    // cannot leave the page showing images at full opacity.
    SetImageDisplayAlpha(displayAlpha);
    if (used <= 0.0)
      return false;
    // The scale that was really drawn sets the resolution: a value of 1.5 in used gives 1.5 * 96 =
    // 144 dots per inch.
    ctx.m_fResolutionX = ctx.m_fResolutionY = std::round(used * 96.0);
    if (!ctx.SavePng(file))
      return false;
  }
  const bool loaded = LoadSourceImage(file, true);
  if (loaded) {
    // The drawing's own resolution, which the file keeps only to whole dots per metre.
    const int64_t resolution = std::max<int64_t>(1, std::llround(used * 96.0));
    // PNG stores whole pixels per metre: 96 per inch is 3779.5 per metre, kept as 3780. This
    // second SetSource replaces the value read back from the file with the exact one, and the
    // lower limit of 1 keeps it from being zero.
    SetSource(2, m_nSourceWidth, m_nSourceHeight, resolution, resolution);
  }
  // Called after a failed load too, since the message for it is shown there.
  OnSourceLoaded();
  m_nSourceKind = 2;
  if (!loaded)
    return false;
  m_pTracedImageObject = object;
  m_pPrepare->m_Working.Create(m_nSourceWidth, m_nSourceHeight, 8, nullptr, false);
  // Does something only if the mode list and options.traceMode disagree; otherwise what
  // OnSourceLoaded has started or marked pending stands.
  ApplyMode();
  return true;
}

namespace {

// The picture to trace for a selected object: the object itself, or for a group (an imported
// picture comes in grouped with its cut outline) the first picture inside it.
CDV_VrimObject* PictureToTrace(CDV_VrimObject* object)
{
  // Null is handed back here as it is, so the lines below can use the pointer.
  if (object == nullptr || object->m_nKind == kVrimKindImage)
    return object;
  if (!object->IsContainerKind())
    return nullptr;
  // Depth first and in child order: a picture inside a nested group comes before a later direct
  // child.
  for (int64_t i = 0; i < object->GetChildCount(); ++i)
    if (CDV_VrimObject* picture = PictureToTrace(object->GetChild(i)))
      return picture;
  return nullptr;
}

}  // namespace

// Looks at the first selected object alone. Finding no picture there is no error: it returns false
// without a message, and DataToControls relies on that when the window opens with nothing suitable
// selected.
bool CDV_VrimAutotrace4Dialog::TraceSelection()
{
  CDV_VrimObject* selected = PictureToTrace(m_pHost->GetFirstSelectedObject());
  if (selected == nullptr)
    return false;
  return LoadSelectionImage(selected);
}

bool CDV_VrimAutotrace4Dialog::TraceBackground()
{
  CDV_VrimObject* background = m_pHost->GetPageBackgroundImage();
  // A page without a background picture and one that could not be loaded end in the same message.
  if (background == nullptr || !LoadSelectionImage(background)) {
    ShowTraceMessage(kDV_StringIdTraceTitle, kDV_StringIdTraceNoBackground);
    return false;
  }
  // Set after the load has succeeded, so a failed attempt does not mark the present source as the
  // background. OnImageFileChosen clears it again.
  m_bSourceIsBackground = 1;
  return true;
}

void CDV_VrimAutotrace4Dialog::ApplyMode()
{
  CDV_TraceOptions& options = Options();
  const int64_t entry = m_comboMode.GetCurSel();
  // The row in the list is the mode itself; no selection (-1) or a row past 4 falls back to mode
  // 0.
  const int32_t mode = entry >= 1 && entry <= 4 ? static_cast<int32_t>(entry) : 0;
  // Choosing the current mode again must not discard the painted mask or start another trace.
  if (mode == options.traceMode)
    return;
  m_bDirty = true;
  options.traceMode = mode;
  if (mode == 4) {
    // The matrix has to hold the source before StartPreprocessing, which may prepare on the spot.
    m_pPrepare->CopySourceToMatrix();
    SetupModeControls(mode);
    StartPreprocessing(true);
    return;
  }
  SetupModeControls(mode);
  // Mode 1 is only prepared, which brings up its palette. Modes 0, 2 and 3 go straight to a
  // preview trace; DoWork prepares the picture first because m_bDirty was set above.
  if (mode == 1)
    StartPreprocessing(true);
  else if (m_nSourceKind != 0 && !m_pPrepare->m_Source.IsEmpty())
    StartTask(kVrimTraceTaskPreview);
}

void CDV_VrimAutotrace4Dialog::StartPreprocessing(bool refreshPreview)
{
  if (m_pPrepare->m_Source.IsEmpty())
    return;
  // A costly preparation goes to the worker and this call returns before it is done; OnWorkDone
  // then refreshes the preview whatever refreshPreview says. If a task is already running,
  // StartTask refuses and m_bDirty stays set, so the next trace still prepares.
  if (m_pPrepare->NeedsWorker()) {
    StartTask(kVrimTraceTaskPrepare);
    return;
  }
  PrepareWorkingImage();
  // Cleared after the preparation, not before: PrepareWorkingImage reads the flag to tell the
  // preparation that its picture is stale.
  m_bDirty = false;
  AdoptPreparation();
  if (refreshPreview)
    RefreshPreview();
}

// Shows the newly prepared picture as the overlay. The old traced result no longer fits it, so
// that is removed and the out-of-date message appears until the next preview trace.
void CDV_VrimAutotrace4Dialog::RefreshPreview()
{
  CDV_VrimAutotrace4Prepare& prepare = *m_pPrepare;
  ShowOutOfDate(true);
  if (m_bResampleChanged) {
    // Resampling changes the size of the source, so the preview must take the picture again before
    // the overlay is laid over it.
    m_Edit.m_pSource = &prepare.m_Source;
    m_controlPreview.SetSourceImage(&prepare.m_Source);
  }
  AdoptPreparation();
  if (IsCropping())
    m_controlPreview.SetMaskOverlayCropped(&prepare.m_Working);
  else
    m_controlPreview.SetMaskOverlay(&prepare.m_Working);
  if (Options().traceMode == 1)
    m_controlPalette.Redraw();
  // A picture of a new size is zoomed to fit; otherwise the user's zoom and position are kept.
  if (m_bResampleChanged)
    m_controlPreview.Zoom(2, true, 0.1);
  else
    m_controlPreview.RefreshFlags(0);
  // Reset last, because it is tested twice above.
  m_bResampleChanged = false;
}

// Takes over on the window's thread what PrepareWorkingImage left behind, possibly on the worker.
// The two pending flags are cleared as they are served, so calling it again does no harm;
// StartPreprocessing followed by RefreshPreview does just that.
void CDV_VrimAutotrace4Dialog::AdoptPreparation()
{
  if (m_bPreparationPending) {
    CDV_VrimAutotrace4Prepare& prepare = *m_pPrepare;
    m_nSourceWidth = prepare.m_Source.GetWidth();
    m_nSourceHeight = prepare.m_Source.GetHeight();
    m_Edit.m_nCropLeft = prepare.m_Crop.left;
    m_Edit.m_nCropTop = prepare.m_Crop.top;
    m_Edit.m_nCropRight = prepare.m_Crop.right;
    m_Edit.m_nCropBottom = prepare.m_Crop.bottom;
    m_bPreparationPending = false;
  }
  if (m_bPalettePrepared) {
    SetTracePalette(m_PreparedPalette);
    m_bPalettePrepared = false;
  }
  // The brush paints into the picture the overlay shows, and into the label mask of the
  // foreground mode; a preparation may have made either afresh.
  CDV_VrimAutotrace4Prepare& prepare = *m_pPrepare;
  m_Edit.m_nTraceMode = Options().traceMode;
  m_Edit.m_pMask = &prepare.m_Working;
  // Only an 8-bit single-channel matrix is a label mask the brush can write to. With anything else
  // the pointer is null and the sizes are zero.
  const bool labels = !prepare.m_Mask.empty() && prepare.m_Mask.type() == CV_8UC1;
  m_Edit.m_pMaskBuffer = labels ? prepare.m_Mask.data : nullptr;
  // The row length comes from the matrix's step, which can be larger than its width.
  m_Edit.m_nMaskBufferRowBytes = labels ? int64_t(prepare.m_Mask.step[0]) : 0;
  m_Edit.m_nMaskBufferHeight = labels ? prepare.m_Mask.rows : 0;
}

void CDV_VrimAutotrace4Dialog::OnResampleChanged()
{
  CDV_TraceOptions& options = Options();
  const int64_t entry = m_comboResample.GetCurSel();
  if (entry < 0 || entry > 3)
    return;
  // Rows 0 to 3 stand for 100, 200, 300 and 400 percent.
  const int64_t percent = (entry + 1) * 100;
  if (CDV_TraceOptions::ResampleFactorOf(percent) == options.GetResampleFactor())
    return;
  CDV_VrimAutotrace4Prepare& prepare = *m_pPrepare;
  // The crop is kept as fractions of the picture before the factor changes, because its pixel
  // coordinates mean nothing at the new size. The window's copy is taken first, as it is the one
  // the user edits.
  prepare.m_Crop = CDV_TraceCropRect{m_Edit.m_nCropLeft, m_Edit.m_nCropTop, m_Edit.m_nCropRight, m_Edit.m_nCropBottom};
  prepare.StoreCropFractions();
  options.resamplePercent = percent;
  // Two flags for two readers: the window's own tells RefreshPreview to reload and fit the
  // picture, the other tells the preparation to resample.
  m_bResampleChanged = true;
  prepare.m_bResampleChanged = 1;
  m_bDirty = true;
  StartPreprocessing(true);
}

// One field serves several settings, and the mode decides which: the black level in modes 0 and 3,
// the number of colours in mode 1, the tolerance in mode 2, nothing in mode 4. An unreadable or
// unchanged value starts no work.
void CDV_VrimAutotrace4Dialog::OnLevelChanged()
{
  CDV_TraceOptions& options = Options();
  int64_t value = 0;
  if (!m_editBrightness.GetInt(value))
    return;
  bool changed = false;
  switch (options.traceMode) {
    case 0:
    case 3:
      if (value >= 0 && value != options.GetThreshold255())
        changed = options.SetThreshold255(static_cast<uint64_t>(value));
      break;
    case 1:
      if (value >= 0 && value != options.GetColourCount())
        changed = options.SetColourCount(static_cast<uint64_t>(value));
      break;
    case 2:
      // The tolerance has no checking setter, so its range is tested here: 100 is taken, 101 is
      // ignored.
      if (value >= 0 && value <= 100 && double(value) != options.colourTolerance) {
        options.colourTolerance = double(value);
        changed = true;
      }
      break;
    default:
      break;
  }
  if (changed) {
    m_bDirty = true;
    StartPreprocessing(true);
  }
}

// Swaps the level controls for the swatch and the colour text while the user points at a colour,
// and back again.
void CDV_VrimAutotrace4Dialog::SetPickingMode(bool on)
{
  m_bPicking = on;
  m_staticChooseAColorFromImage.Show(on);
  m_staticColorPreviewRgb.Show(on);
  m_Swatch.Show(on);
  m_staticBrightness.Show(!on);
  m_sliderBrightness.Show(!on);
  m_editBrightness.Show(!on);
  m_staticBrightness.Enable(!on);
  m_sliderBrightness.Enable(!on);
  m_editBrightness.Enable(!on);
  // The input button stays off once a trace has been kept for continuing, because further traces
  // are collected from the same picture.
  m_buttonInput.Enable(!on && m_nTraceCount < 1);
  if (on) {
    const uint32_t colour = static_cast<uint32_t>(Options().pickedColour);
    CDV_Color shown;
    shown.SetFromRgbValue(colour);
    m_Swatch.SetBitmap(shown);
    m_staticColorPreviewRgb.SetNativeText(RgbText(colour).c_str(), true);
    // A click and a hover arrive at the same method, and the flag tells them apart.
    m_Edit.m_OnColorPicked = [this](uint32_t c) { OnColourPicked(c, true); };
    m_Edit.m_OnColorHover = [this](uint32_t c) { OnColourPicked(c, false); };
    // The picture itself, without the prepared overlay.
    m_controlPreview.SetMaskOverlay(nullptr);
    m_controlPreview.SetMode(kVrimTracePreviewPickColor);
  } else {
    // Goes back to what the edit mode asks for: the brush for edit mode 2, the normal pointer
    // otherwise.
    m_controlPreview.SetMode(m_Edit.m_nCropMode == 2 ? kVrimTracePreviewPaintMask : kVrimTracePreviewNormal);
  }
  m_controlPreview.RefreshFlags(0);
}

void CDV_VrimAutotrace4Dialog::OnColourPicked(uint32_t colour, bool clicked)
{
  CDV_Color shown;
  shown.SetFromRgbValue(colour);
  m_Swatch.SetBitmap(shown);
  m_staticColorPreviewRgb.SetNativeText(RgbText(colour).c_str(), true);
  // Hovering updates the swatch and its text but leaves the options alone.
  if (!clicked)
    return;
  Options().pickedColour = colour;
  m_buttonColor.SetColor(shown);
  m_staticChooseAColorFromImage.Show(false);
  m_bDirty = true;
  // This may run inside the preview's click handler. Switching picking off leaves both handlers in
  // place, so the running one is not replaced under itself.
  SetPickingMode(false);
  // Besides applying the colour, the refresh after the preparation puts back the overlay that
  // picking had taken off.
  StartPreprocessing(true);
}

void CDV_VrimAutotrace4Dialog::EnableSettings(bool on)
{
  // The input, background, zoom and Cancel buttons are not in this list, so a picture can still be
  // chosen while the settings are off.
  for (CDV_Control* control : std::initializer_list<CDV_Control*>{
         &m_comboMode, &m_checkShowNodes, &m_staticBrightness, &m_sliderBrightness, &m_editBrightness, &m_editCorner, &m_editDespeckle, &m_sliderImageAlpha,
         &m_checkUseAlphaChannel, &m_buttonColor, &m_comboResample, &m_checkDespeckle, &m_checkHighPass, &m_checkLowPass, &m_editRemoveDoubleLines,
         &m_checkBreakApart, &m_checkAddImageLayer, &m_checkBlackout, &m_comboEditMode, &m_editEditMaskSize, &m_comboEditMask, &m_buttonUpdateMask,
         &m_OffsetKind, &m_buttonPreview, &m_buttonSave, &m_buttonRestoreSettings})
    control->Enable(on);
  // Switched after the loop, because these fields also depend on another control: a filter's
  // radius on its check box, the offset fields on the chosen kind. With no kind chosen (-1) they
  // stay off.
  m_editHighPass.Enable(on && m_checkHighPass.GetCheck() != 0);
  m_editLowPass.Enable(on && m_checkLowPass.GetCheck() != 0);
  const int64_t kind = m_OffsetKind.GetCurSel();
  m_Inset.Enable(on && kind >= 1 && kind <= 3);
  m_Distance.Enable(on && kind >= 1 && kind <= 3);
  m_Miter.Enable(on && kind == 1);
  m_MiterLabel.Enable(on && kind == 1);
}

void CDV_VrimAutotrace4Dialog::OnOffsetKindChanged()
{
  const int64_t kind = m_OffsetKind.GetCurSel();
  if (kind < 0 || kind > 3)
    return;
  Options().auxMode = kind;
  // Any kind but 0 has an inset flag and a distance; the miter limit applies to kind 1 alone and
  // is hidden for the others.
  m_Inset.Enable(kind != 0);
  m_Distance.Enable(kind != 0);
  m_Miter.Enable(kind == 1);
  m_Miter.Show(kind == 1);
  m_MiterLabel.Enable(kind == 1);
  m_MiterLabel.Show(kind == 1);
}

void CDV_VrimAutotrace4Dialog::ShowOutOfDate(bool show)
{
  m_staticUpdatePreviewMessage.Show(show);
  // Hiding the message does not touch the result, so a finished preview can hide it and then set
  // its own group.
  if (show)
    m_controlPreview.SetResultGroup(nullptr, false);
}
