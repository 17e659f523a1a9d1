// The four image-effect dialogs and their shared dither controls.
#include <string>

#include "document/selection/CDV_VrimSelection.h"
#include "foundation/CDV_String.h"
#include "trace/CDV_VrimImageFx.h"
#include "trace/CDV_VrimImageFxDialog.h"

namespace {

// Matrix list entries and the matrix sizes they stand for.
constexpr int64_t kMatrixSizes[] = {2, 4, 8};
// Each name must sit at the position of its size in kMatrixSizes, because the list shows these
// names while MatrixSizeAt turns the chosen position into a size.
constexpr const char* kMatrixNames[] = {"2x2", "4x4", "8x8"};
// The list position is stored as the pattern kind without any mapping, so the order is fixed:
// choosing "Corner" stores 2.
constexpr const char* kPatternNames[] = {"Dot", "Bayer", "Corner", "45 Degree"};
// The position is stored as the dither method. ApplyVisibility relies on "Ordered" being 1 and on
// the last entry being 4.
constexpr const char* kMethodNames[] = {"None", "Ordered", "Floyd", "Jarvis", "Stucki"};
// The position is stored straight into the mode, so moving an entry changes which mode its name
// selects.
constexpr const char* kGreyModeNames[] = {"Average",
                                          "Decomposition (Max)",
                                          "Decomposition (Min)",
                                          "Desaturation",
                                          "Luma",
                                          "Single Color - Red Channel",
                                          "Single Color - Green Channel",
                                          "Single Color - Blue Channel"};
// Position 0 shows the matrix and pattern lists in the halftone dialog, position 1 the kernel
// list.
constexpr const char* kHalftoneTypeNames[] = {"Dithering", "Error Diffusion"};
// Stucki comes before Jarvis here, the reverse of kMethodNames. Both lists store bare positions,
// so the two orders cannot be swapped or shared: Jarvis is kernel 2 here but method 3 there.
constexpr const char* kKernelNames[] = {"Floyd", "Stucki", "Jarvis"};

// The entry count comes from the array type, so a name added to an array needs no count changed.
// Clearing first keeps a second fill from doubling the entries.
template <size_t N>
void FillList(CDV_ControlDropList& list, const char* const (&names)[N])
{
  list.ResetContent();
  for (const char* name : names)
    list.AddString(name);
}

// The list position of a matrix size, or -1 for a size the list does not offer.
int64_t MatrixPosition(int64_t size)
{
  // Size 4 gives position 1 and size 8 gives position 2; a size such as 3 falls through to -1. The
  // bound must follow the length of kMatrixSizes.
  for (int64_t i = 0; i < 3; ++i)
    if (kMatrixSizes[i] == size)
      return i;
  return -1;
}

// The matrix size of a list position; the stored size when the position is not an entry.
int64_t MatrixSizeAt(int64_t position, int64_t stored)
{
  // Position 0 gives 2. With nothing selected the position is -1 and the stored size comes back,
  // which TakeListValue then sees as no change.
  return position >= 0 && position < 3 ? kMatrixSizes[position] : stored;
}

void ShowInt(CDV_ControlEditBox& field, int64_t value)
{
  field.SetInt(value, false);
}

// Reads a field's number; false for an empty field.
bool ReadField(CDV_ControlEditBox& field, int64_t& value)
{
  char text[32] = {0};
  field.GetText(text, sizeof text);
  // The text is tested because the integer alone could not tell an empty field from a typed 0. The
  // caller's value is left untouched in that case.
  if (text[0] == 0)
    return false;
  value = field.GetIntValue();
  return true;
}

// Offers a list's new position (mapped) to a stored value: true when it changed.
bool TakeListValue(CDV_ControlDropList& list, int64_t& stored, int64_t offered)
{
  // A list without a selection changes nothing, and choosing the current entry again answers
  // false, which spares the caller a needless preview run.
  if (list.GetCurSel() < 0 || offered == stored)
    return false;
  stored = offered;
  return true;
}

// A typed field value through a checking setter: accepted values move the slider, refused ones
// put the stored value back into the field and the slider. Answers whether the value was stored.
template <typename Setter>
bool TakeFieldValue(CDV_ControlEditBox& field, CDV_ControlSlider& slider, const int64_t& stored,
                    Setter set)
{
  int64_t value = 0;
  if (!ReadField(field, value))
    return false;
  // The stored parameter refers to the very member that the setter writes, so reading it after the
  // call gives the new value. With a threshold of 128, typing 200 stores 200 and moves the slider
  // there; typing 300 is refused, and field and slider go back to 128.
  if (set(value))
  {
    slider.SetPos(stored, true);
    return true;
  }
  ShowInt(field, stored);
  slider.SetPos(stored, true);
  return false;
}

}  // namespace

// ----------------------------------------------------------------------- dither controls

CDV_VrimImageFxDitherBaseSettings* CDV_VrimImageFxDialog_DitherBase::GetDitherSettings() const
{
  // Null before the dialog has adopted its effect, and also when the effect's settings are not a
  // dither record. The methods below that use the settings test for this and then do nothing.
  CDV_VrimImageFx* effect = m_pDialog ? m_pDialog->GetEffect() : nullptr;
  return effect ? dynamic_cast<CDV_VrimImageFxDitherBaseSettings*>(effect->GetSettings()) : nullptr;
}

bool CDV_VrimImageFxDialog_DitherBase::AttachControls()
{
  m_pDialog->AttachControl(DV_FourCC("mDit"), &m_Method);
  m_pDialog->AttachControl(DV_FourCC("mMat"), &m_Matrix);
  m_pDialog->AttachControl(DV_FourCC("mPat"), &m_Pattern);
  m_pDialog->AttachControl(DV_FourCC("sMat"), &m_MatrixLabel);
  m_pDialog->AttachControl(DV_FourCC("sPat"), &m_PatternLabel);
  return true;
}

// Fills the lists without needing an effect, so a dialog may call this before AdoptEffect. It must
// run before DataToControls, which selects entries by position.
bool CDV_VrimImageFxDialog_DitherBase::InitControls()
{
  FillList(m_Method, kMethodNames);
  FillList(m_Matrix, kMatrixNames);
  FillList(m_Pattern, kPatternNames);
  return true;
}

void CDV_VrimImageFxDialog_DitherBase::ApplyVisibility()
{
  CDV_VrimImageFxDitherBaseSettings* settings = GetDitherSettings();
  // A method outside the list leaves the controls as they were, neither shown nor hidden.
  if (!settings || settings->m_nDitherMethod < 0 || settings->m_nDitherMethod > 4)
    return;
  const bool ordered = settings->m_nDitherMethod == 1;
  m_Matrix.Show(ordered);
  m_MatrixLabel.Show(ordered);
  m_Pattern.Show(ordered);
  m_PatternLabel.Show(ordered);
}

// Loads the dither controls without starting a preview, since the dialog that calls it still has
// its own controls to load and runs the preview itself at the end.
void CDV_VrimImageFxDialog_DitherBase::DataToControls()
{
  CDV_VrimImageFxDitherBaseSettings* settings = GetDitherSettings();
  if (!settings)
    return;
  m_Method.SetCurSel(settings->m_nDitherMethod);
  // The record holds the size in cells, not the position: 8 selects the third entry, and a size
  // that is not offered passes -1.
  m_Matrix.SetCurSel(MatrixPosition(settings->m_nMatrixSize));
  m_Pattern.SetCurSel(settings->m_nPatternKind);
  ApplyVisibility();
}

// Answers 1 for its three lists even when the choice changed nothing, so the dialog stops looking
// for another handler.
int64_t CDV_VrimImageFxDialog_DitherBase::OnCommand(int64_t id)
{
  if (id == DV_FourCC("mDit"))
    OnMethodChanged();
  else if (id == DV_FourCC("mMat"))
    OnMatrixChanged();
  else if (id == DV_FourCC("mPat"))
    OnPatternChanged();
  else
    return 0;
  return 1;
}

void CDV_VrimImageFxDialog_DitherBase::OnMethodChanged()
{
  CDV_VrimImageFxDitherBaseSettings* settings = GetDitherSettings();
  if (!settings)
    return;
  if (TakeListValue(m_Method, settings->m_nDitherMethod, m_Method.GetCurSel()))
  {
    // Only the method decides whether matrix and pattern apply, so this is the one handler here
    // that updates the visibility.
    ApplyVisibility();
    m_pDialog->ApplyPreviewIfLive();
  }
}

void CDV_VrimImageFxDialog_DitherBase::OnMatrixChanged()
{
  CDV_VrimImageFxDitherBaseSettings* settings = GetDitherSettings();
  // The position is turned into cells before the comparison: with 8 stored, choosing "4x4" offers
  // 4, which is stored and previewed.
  if (settings && TakeListValue(m_Matrix, settings->m_nMatrixSize,
                                MatrixSizeAt(m_Matrix.GetCurSel(), settings->m_nMatrixSize)))
    m_pDialog->ApplyPreviewIfLive();
}

void CDV_VrimImageFxDialog_DitherBase::OnPatternChanged()
{
  CDV_VrimImageFxDitherBaseSettings* settings = GetDitherSettings();
  if (settings && TakeListValue(m_Pattern, settings->m_nPatternKind, m_Pattern.GetCurSel()))
    m_pDialog->ApplyPreviewIfLive();
}

// ---------------------------------------------------------------------- black and white

CDV_VrimImageFxDialog_BlackWhite::CDV_VrimImageFxDialog_BlackWhite(CDV_VrimImageFxHost* host,
                                                                   CDV_VrimSelection* selection)
    : CDV_VrimImageFxDialog(host, selection, kVrimImageFxBlackWhite),
      CDV_VrimImageFxDialog_DitherBase(this)
{
}

// Both base classes have their own version, so each is called by its qualified name; an
// unqualified call would come back to this method.
bool CDV_VrimImageFxDialog_BlackWhite::AttachControls()
{
  CDV_VrimImageFxDialog::AttachControls();
  CDV_VrimImageFxDialog_DitherBase::AttachControls();
  AttachControl(DV_FourCC("eThr"), &m_Threshold);
  AttachControl(DV_FourCC("slTh"), &m_ThresholdSlider);
  return true;
}

bool CDV_VrimImageFxDialog_BlackWhite::InitControls()
{
  CDV_VrimImageFxDialog::InitControls();
  CDV_VrimImageFxDialog_DitherBase::InitControls();
  // Adopted after the shared controls are ready and before DataToControls runs. The effect's class
  // matters, because the methods below cast GetEffect() to it without a check.
  AdoptEffect(new CDV_VrimImageFxBlackWhite);
  // Slider and arrows use the range that SetThreshold accepts, so neither can offer a refused
  // value; only typing can.
  m_ThresholdSlider.SetRange(0, 255, true);
  m_Threshold.SetDisplayOption(4);
  m_Threshold.AttachSpinArrows(0, 255, 1);
  return true;
}

void CDV_VrimImageFxDialog_BlackWhite::DataToControls()
{
  CDV_VrimImageFxDialog::DataToControls();
  CDV_VrimImageFxDialog_DitherBase::DataToControls();
  // The cast and the use without a null test rely on InitControls having adopted this class of
  // effect.
  auto* effect = static_cast<CDV_VrimImageFxBlackWhite*>(GetEffect());
  ShowInt(m_Threshold, effect->m_Settings.m_nThreshold);
  m_ThresholdSlider.SetPos(effect->m_Settings.m_nThreshold, true);
  // Runs last, so the first picture is made once the controls show the settings it uses.
  ApplyPreviewIfLive();
}

int64_t CDV_VrimImageFxDialog_BlackWhite::OnCommand(int64_t id, int64_t* result)
{
  if (CDV_VrimImageFxDialog::OnCommand(id, result))
    return 1;
  // The qualified name is essential: OnCommand(id) is overridden in this class to call the
  // two-argument form, so an unqualified call here would recurse without end.
  if (CDV_VrimImageFxDialog_DitherBase::OnCommand(id))
    return 1;
  if (id != DV_FourCC("slTh"))
    return 0;
  auto& settings = static_cast<CDV_VrimImageFxBlackWhite*>(GetEffect())->m_Settings;
  const int64_t value = m_ThresholdSlider.GetPos();
  // The field follows the slider even when the position equals the stored threshold and nothing is
  // stored.
  ShowInt(m_Threshold, value);
  // An unchanged position skips both the setter and the preview, so the effect does not process
  // the pictures again for the same value.
  if (value != settings.m_nThreshold && settings.SetThreshold(value))
    ApplyPreviewIfLive();
  return 1;
}

int64_t CDV_VrimImageFxDialog_BlackWhite::OnEditEnd(CDV_ControlEditBox* field)
{
  // The frame passes in whichever edit box was stepped or edited; any other box is answered with
  // 0.
  if (field != &m_Threshold)
    return 0;
  auto& settings = static_cast<CDV_VrimImageFxBlackWhite*>(GetEffect())->m_Settings;
  int64_t value = 0;
  // Tested here because TakeFieldValue answers false both for an empty field and for a refused
  // number. An empty field keeps the stored threshold and still runs the live preview.
  if (!ReadField(m_Threshold, value))
  {
    ApplyPreviewIfLive();
    return 1;
  }
  // An accepted number runs the live preview even when it equals the stored one, unlike the
  // slider. A refused number runs none, as the stored threshold has not changed.
  if (TakeFieldValue(m_Threshold, m_ThresholdSlider, settings.m_nThreshold,
                     [&](int64_t v) { return settings.SetThreshold(v); }))
    ApplyPreviewIfLive();
  return 1;
}

// --------------------------------------------------------------------------- grey levels

CDV_VrimImageFxDialog_Grayscale::CDV_VrimImageFxDialog_Grayscale(CDV_VrimImageFxHost* host,
                                                                 CDV_VrimSelection* selection)
    : CDV_VrimImageFxDialog(host, selection, kVrimImageFxGrayscale),
      CDV_VrimImageFxDialog_DitherBase(this)
{
}

bool CDV_VrimImageFxDialog_Grayscale::AttachControls()
{
  CDV_VrimImageFxDialog::AttachControls();
  CDV_VrimImageFxDialog_DitherBase::AttachControls();
  AttachControl(DV_FourCC("mTyp"), &m_Mode);
  AttachControl(DV_FourCC("sMax"), &m_LevelsLabel);
  AttachControl(DV_FourCC("eMax"), &m_Levels);
  AttachControl(DV_FourCC("slMx"), &m_LevelsSlider);
  return true;
}

bool CDV_VrimImageFxDialog_Grayscale::InitControls()
{
  CDV_VrimImageFxDialog::InitControls();
  CDV_VrimImageFxDialog_DitherBase::InitControls();
  AdoptEffect(new CDV_VrimImageFxGrayscale);
  FillList(m_Mode, kGreyModeNames);
  // Starts at 2 because SetLevels refuses fewer levels; the arrows below keep to the same range.
  m_LevelsSlider.SetRange(2, 255, true);
  m_Levels.SetDisplayOption(4);
  m_Levels.AttachSpinArrows(2, 255, 1);
  return true;
}

void CDV_VrimImageFxDialog_Grayscale::DataToControls()
{
  CDV_VrimImageFxDialog::DataToControls();
  CDV_VrimImageFxDialog_DitherBase::DataToControls();
  auto& settings = static_cast<CDV_VrimImageFxGrayscale*>(GetEffect())->m_Settings;
  // The mode is selected by its stored number, which works because InitControls has already filled
  // the list in mode order.
  m_Mode.SetCurSel(settings.m_nMode);
  ShowInt(m_Levels, settings.m_nLevels);
  m_LevelsSlider.SetPos(settings.m_nLevels, true);
  ApplyPreviewIfLive();
}

int64_t CDV_VrimImageFxDialog_Grayscale::OnCommand(int64_t id, int64_t* result)
{
  if (CDV_VrimImageFxDialog::OnCommand(id, result))
    return 1;
  if (CDV_VrimImageFxDialog_DitherBase::OnCommand(id))
    return 1;
  // Fetched before the id is known, so any command that the frame and the dither controls leave
  // unclaimed needs the effect to exist.
  auto& settings = static_cast<CDV_VrimImageFxGrayscale*>(GetEffect())->m_Settings;
  if (id == DV_FourCC("mTyp"))
  {
    // The list is the only check on the mode here: its position is written to the settings
    // directly, not through SetMode.
    if (TakeListValue(m_Mode, settings.m_nMode, m_Mode.GetCurSel()))
      ApplyPreviewIfLive();
    return 1;
  }
  if (id != DV_FourCC("slMx"))
    return 0;
  const int64_t value = m_LevelsSlider.GetPos();
  ShowInt(m_Levels, value);
  // With 255 stored, dragging to 16 stores 16 and previews; a command that arrives with the slider
  // still at 255 does neither.
  if (value != settings.m_nLevels && settings.SetLevels(value))
    ApplyPreviewIfLive();
  return 1;
}

int64_t CDV_VrimImageFxDialog_Grayscale::OnEditEnd(CDV_ControlEditBox* field)
{
  if (field != &m_Levels)
    return 0;
  auto& settings = static_cast<CDV_VrimImageFxGrayscale*>(GetEffect())->m_Settings;
  int64_t value = 0;
  // An empty field keeps the stored level count, which the live preview then uses.
  if (!ReadField(m_Levels, value))
  {
    ApplyPreviewIfLive();
    return 1;
  }
  // Typing 1 with 255 stored is refused by SetLevels, so field and slider show 255 again and no
  // preview runs.
  if (TakeFieldValue(m_Levels, m_LevelsSlider, settings.m_nLevels,
                     [&](int64_t v) { return settings.SetLevels(v); }))
    ApplyPreviewIfLive();
  return 1;
}

// ------------------------------------------------------------------- brightness/contrast

CDV_VrimImageFxDialog_Brightness::CDV_VrimImageFxDialog_Brightness(CDV_VrimImageFxHost* host,
                                                                   CDV_VrimSelection* selection)
    : CDV_VrimImageFxDialog(host, selection, kVrimImageFxBrightness)
{
}

bool CDV_VrimImageFxDialog_Brightness::AttachControls()
{
  CDV_VrimImageFxDialog::AttachControls();
  AttachControl(DV_FourCC("eBri"), &m_Brightness);
  AttachControl(DV_FourCC("eCon"), &m_Contrast);
  AttachControl(DV_FourCC("slBr"), &m_BrightnessSlider);
  AttachControl(DV_FourCC("slCn"), &m_ContrastSlider);
  return true;
}

bool CDV_VrimImageFxDialog_Brightness::InitControls()
{
  CDV_VrimImageFxDialog::InitControls();
  AdoptEffect(new CDV_VrimImageFxBrightness);
  // Both settings share the range -100 to 100 that their setters accept, so sliders and arrows are
  // set up in pairs.
  for (CDV_ControlSlider* slider : {&m_BrightnessSlider, &m_ContrastSlider})
    slider->SetRange(-100, 100, true);
  for (CDV_ControlEditBox* field : {&m_Brightness, &m_Contrast})
  {
    field->SetDisplayOption(3);
    field->AttachSpinArrows(-100, 100, 1);
  }
  return true;
}

void CDV_VrimImageFxDialog_Brightness::DataToControls()
{
  CDV_VrimImageFxDialog::DataToControls();
  auto& settings = static_cast<CDV_VrimImageFxBrightness*>(GetEffect())->m_Settings;
  ShowInt(m_Brightness, settings.m_nBrightness);
  ShowInt(m_Contrast, settings.m_nContrast);
  m_BrightnessSlider.SetPos(settings.m_nBrightness, true);
  m_ContrastSlider.SetPos(settings.m_nContrast, true);
  // One run after both pairs are loaded, rather than one for each setting.
  ApplyPreviewIfLive();
}

int64_t CDV_VrimImageFxDialog_Brightness::OnCommand(int64_t id, int64_t* result)
{
  if (CDV_VrimImageFxDialog::OnCommand(id, result))
    return 1;
  auto& settings = static_cast<CDV_VrimImageFxBrightness*>(GetEffect())->m_Settings;
  // This flag picks the slider, the field, the stored value and the setter below; the four choices
  // must agree, or one setting would be written from the other's control.
  const bool brightness = id == DV_FourCC("slBr");
  if (!brightness && id != DV_FourCC("slCn"))
    return 0;
  CDV_ControlSlider& slider = brightness ? m_BrightnessSlider : m_ContrastSlider;
  const int64_t value = slider.GetPos();
  ShowInt(brightness ? m_Brightness : m_Contrast, value);
  const int64_t stored = brightness ? settings.m_nBrightness : settings.m_nContrast;
  // Moving the contrast slider from 0 to 30 shows 30 in the contrast field, calls SetContrast(30)
  // and previews, with the brightness left alone.
  if (value != stored &&
      (brightness ? settings.SetBrightness(value) : settings.SetContrast(value)))
    ApplyPreviewIfLive();
  return 1;
}

int64_t CDV_VrimImageFxDialog_Brightness::OnEditEnd(CDV_ControlEditBox* field)
{
  if (field != &m_Brightness && field != &m_Contrast)
    return 0;
  auto& settings = static_cast<CDV_VrimImageFxBrightness*>(GetEffect())->m_Settings;
  int64_t value = 0;
  // Reads the box that was edited, so an empty contrast field is noticed whatever the brightness
  // field holds.
  if (!ReadField(*field, value))
  {
    ApplyPreviewIfLive();
    return 1;
  }
  // Each branch keeps field, slider, stored member and setter of one setting together, so a
  // refused number restores that setting only.
  const bool taken =
      field == &m_Brightness
          ? TakeFieldValue(m_Brightness, m_BrightnessSlider, settings.m_nBrightness,
                           [&](int64_t v) { return settings.SetBrightness(v); })
          : TakeFieldValue(m_Contrast, m_ContrastSlider, settings.m_nContrast,
                           [&](int64_t v) { return settings.SetContrast(v); });
  if (taken)
    ApplyPreviewIfLive();
  return 1;
}

// ------------------------------------------------------------------------------- halftone

CDV_VrimImageFxDialog_Halftone::CDV_VrimImageFxDialog_Halftone(CDV_VrimImageFxHost* host,
                                                               CDV_VrimSelection* selection)
    : CDV_VrimImageFxDialog(host, selection, kVrimImageFxHalftone)
{
}

bool CDV_VrimImageFxDialog_Halftone::AttachControls()
{
  CDV_VrimImageFxDialog::AttachControls();
  // The grey-level dialog uses this id for its mode list, and the matrix and pattern ids below
  // also serve the dither controls. Each dialog has its own layout, so an id has one meaning
  // within a window.
  AttachControl(DV_FourCC("mTyp"), &m_Type);
  AttachControl(DV_FourCC("sDif"), &m_KernelLabel);
  AttachControl(DV_FourCC("mDif"), &m_Kernel);
  AttachControl(DV_FourCC("sMat"), &m_MatrixLabel);
  AttachControl(DV_FourCC("mMat"), &m_Matrix);
  AttachControl(DV_FourCC("sPat"), &m_PatternLabel);
  AttachControl(DV_FourCC("mPat"), &m_Pattern);
  return true;
}

bool CDV_VrimImageFxDialog_Halftone::InitControls()
{
  CDV_VrimImageFxDialog::InitControls();
  // Must come before DataToControls and ApplyVisibility, which use the effect without testing for
  // null.
  AdoptEffect(new CDV_VrimImageFxHalftone);
  FillList(m_Type, kHalftoneTypeNames);
  FillList(m_Kernel, kKernelNames);
  FillList(m_Matrix, kMatrixNames);
  FillList(m_Pattern, kPatternNames);
  return true;
}

void CDV_VrimImageFxDialog_Halftone::ApplyVisibility()
{
  const int64_t type = static_cast<CDV_VrimImageFxHalftone*>(GetEffect())->m_Settings.m_nType;
  // Any other type leaves the visibility of the six controls unchanged.
  if (type != 0 && type != 1)
    return;
  // The two groups exclude each other: type 0 shows matrix and pattern with their labels, type 1
  // shows the kernel with its label.
  const bool ordered = type == 0;
  m_Matrix.Show(ordered);
  m_MatrixLabel.Show(ordered);
  m_Pattern.Show(ordered);
  m_PatternLabel.Show(ordered);
  m_Kernel.Show(!ordered);
  m_KernelLabel.Show(!ordered);
}

void CDV_VrimImageFxDialog_Halftone::DataToControls()
{
  CDV_VrimImageFxDialog::DataToControls();
  auto& settings = static_cast<CDV_VrimImageFxHalftone*>(GetEffect())->m_Settings;
  m_Type.SetCurSel(int32_t(settings.m_nType));
  m_Kernel.SetCurSel(settings.m_nKernel);
  // Matrix is the one list whose stored value is not its position: size 2 selects entry 0.
  m_Matrix.SetCurSel(MatrixPosition(settings.m_nMatrixSize));
  m_Pattern.SetCurSel(settings.m_nPatternKind);
  // Follows the loading of the lists and depends on the stored type, not on the selection in the
  // type list.
  ApplyVisibility();
  ApplyPreviewIfLive();
}

int64_t CDV_VrimImageFxDialog_Halftone::OnCommand(int64_t id, int64_t* result)
{
  if (CDV_VrimImageFxDialog::OnCommand(id, result))
    return 1;
  auto& settings = static_cast<CDV_VrimImageFxHalftone*>(GetEffect())->m_Settings;
  // Collects the outcome of whichever list was used, so that the preview is started in one place
  // below.
  bool changed = false;
  if (id == DV_FourCC("mTyp"))
  {
    changed = TakeListValue(m_Type, settings.m_nType, m_Type.GetCurSel());
    // The new type is already stored here, which ApplyVisibility needs because it reads the
    // settings.
    if (changed)
      ApplyVisibility();
  }
  else if (id == DV_FourCC("mDif"))
    changed = TakeListValue(m_Kernel, settings.m_nKernel, m_Kernel.GetCurSel());
  else if (id == DV_FourCC("mMat"))
    changed = TakeListValue(m_Matrix, settings.m_nMatrixSize,
                            MatrixSizeAt(m_Matrix.GetCurSel(), settings.m_nMatrixSize));
  else if (id == DV_FourCC("mPat"))
    changed = TakeListValue(m_Pattern, settings.m_nPatternKind, m_Pattern.GetCurSel());
  else
    return 0;
  if (changed)
    ApplyPreviewIfLive();
  // A known list answers 1 even when its value stayed the same; only an unknown id gives 0.
  return 1;
}
