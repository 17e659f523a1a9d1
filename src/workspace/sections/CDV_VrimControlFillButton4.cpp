/*
 * Holds what a fill button shows, as kind 0 for none, 1 for a colour, 2 for a pattern and 3 for a
 * gradient, and answers a press according to that kind. The setters store the button's own copy of
 * the value and redraw, and the picture getters hand out the colour and the gradient stops in
 * packed form. A press with kind 0 or 1 runs the colour window here and then notifies the dialog,
 * while patterns and gradients are passed to the owner.
 */
#include "workspace/sections/internal/CDV_VrimControlFillButton4.h"

#include <cmath>

#include "document/fills/CDV_VrimGradient.h"
#include "document/fills/CDV_VrimPatternFill.h"
#include "ui/CDV_ColorPickerDialog.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_Gradient.h"

namespace {

uint32_t PackedRgb(CDV_Color color)
{
  double r = 0, g = 0, b = 0;
  color.GetRGB(r, g, b);
  // Components are clamped before rounding, so 1.2 gives 255 and 0.5 gives 128. Red ends up in the
  // high byte, the reverse of the colour menus' packing.
  auto byte = [](double v) { return static_cast<uint32_t>(std::lround(std::fmin(1.0, std::fmax(0.0, v)) * 255.0)); };
  return (byte(r) << 16) | (byte(g) << 8) | byte(b);
}

}  // namespace

CDV_VrimControlFillButton4::CDV_VrimControlFillButton4(CDV_VrimFillButtonOwner* owner) : m_pOwner(owner)
{
  m_Color.SetRGBComponents(0.0, 0.0, 0.0);
}

CDV_VrimControlFillButton4::~CDV_VrimControlFillButton4() = default;

void CDV_VrimControlFillButton4::WrapNative(CDV_NativeView view)
{
  WrapNativeView(kDV_PeerClassFillButton, view);
}

void CDV_VrimControlFillButton4::Clear()
{
  // The colour is kept, so the next press opens the colour window with the last one.
  m_nKind = 0;
  m_pPattern.reset();
  m_pGradient.reset();
  Redraw();
}

void CDV_VrimControlFillButton4::SetKind(int64_t kind)
{
  // An unknown kind counts as no fill. The stored pattern and gradient are left in place.
  m_nKind = kind >= 0 && kind <= 3 ? kind : 0;
  Redraw();
}

void CDV_VrimControlFillButton4::SetColor(const CDV_Color& color)
{
  m_Color.Assign(color);
  m_nKind = 1;
  Redraw();
}

void CDV_VrimControlFillButton4::SetPattern(const CDV_VrimPatternFill* pattern)
{
  if (pattern == nullptr)
  {
    m_pPattern.reset();
    m_nKind = 1;
  }
  else
  {
    m_pPattern = std::make_unique<CDV_VrimPatternFill>(*pattern);
    m_nKind = 2;
  }
  Redraw();
}

void CDV_VrimControlFillButton4::SetGradient(const CDV_VrimGradient* gradient)
{
  if (gradient == nullptr)
    m_pGradient.reset();
  else
  {
    if (m_pGradient == nullptr)
      m_pGradient.reset(CDV_VrimGradient::Create(static_cast<int>(gradient->m_nKind)));
    m_pGradient->CopyFrom(*gradient);
    m_nKind = 3;
  }
  Redraw();
}

bool CDV_VrimControlFillButton4::PickColor(CDV_Color& color)
{
  CDV_ColorPickerDialog picker(m_pDialog);
  picker.SetColor(color);
  // The caller's colour is written only after OK; any other ending leaves it as it was.
  if (picker.Run() != kDV_EndOK)
    return false;
  color.Assign(picker.GetColor());
  return true;
}

void CDV_VrimControlFillButton4::OnViewPressed()
{
  if (!IsEnabled())
    return;
  switch (m_nKind)
  {
    // No fill: the colour window too; a colour chosen there fills with it.
    case 0:
    case 1:
    {
      // The window works on a copy, so cancelling changes neither the colour nor the kind.
      CDV_Color color;
      color.Assign(m_Color);
      if (PickColor(color))
      {
        SetColor(color);
        // The colour window took the press's release: the button reports the choice itself.
        if (CDV_Dialog* dialog = GetDialog())
        {
          int64_t result = 0;
          dialog->OnCommand(GetId(), &result);
        }
      }
      break;
    }
    case 2:
      if (m_pOwner != nullptr)
        m_pOwner->ChoosePattern();
      break;
    case 3:
      if (m_pOwner != nullptr)
        m_pOwner->EditGradient();
      break;
    default:
      break;
  }
}

uint32_t CDV_VrimControlFillButton4::GetPictureColor()
{
  return PackedRgb(m_Color);
}

std::vector<std::pair<double, uint32_t>> CDV_VrimControlFillButton4::GetPictureStops()
{
  // Stays empty without a gradient; null stops are skipped.
  std::vector<std::pair<double, uint32_t>> stops;
  if (m_pGradient != nullptr)
    for (const CDV_VrimGradientStop* stop : m_pGradient->m_vStops)
      if (stop != nullptr)
        stops.emplace_back(stop->m_fOffset, PackedRgb(stop->m_color));
  return stops;
}
