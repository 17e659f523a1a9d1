// A button that shows one fill: none (kind 0), a colour (1), a pattern (2) or a gradient (3).
//
// A press on an enabled button changes what it shows: a colour is chosen in the colour picker,
// a pattern through its owner's ChoosePattern, a gradient through its owner's EditGradient. A
// colour chosen in the picker is reported at once to the owner dialog's OnCommand with the
// button's id (the picker's window took the press's release, so no click follows it).
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/CDV_Color.h"
#include "ui/CDV_Control.h"
#include "ui/CDV_CustomView.h"
#include "ui/CDV_FillButtonPicture.h"

class CDV_VrimGradient;
class CDV_VrimPatternFill;

// What a fill button asks of its owner for the kinds it cannot edit itself.
class CDV_VrimFillButtonOwner
{
public:
  virtual ~CDV_VrimFillButtonOwner() = default;
  virtual bool ChoosePattern() = 0;
  virtual bool EditGradient() = 0;
};

class CDV_VrimControlFillButton4 : public CDV_Control, public CDV_CustomViewEvents, public CDV_FillButtonPicture
{
public:
  explicit CDV_VrimControlFillButton4(CDV_VrimFillButtonOwner* owner = nullptr);
  ~CDV_VrimControlFillButton4() override;

  void WrapNative(CDV_NativeView view) override;

  // No fill, nothing kept.
  void Clear();
  // The kind only (what the button keeps stays).
  void SetKind(int64_t kind);
  void SetNone() { SetKind(0); }
  void SetColor(const CDV_Color& color);
  // A copy of the pattern (null: none, and the button shows a colour).
  void SetPattern(const CDV_VrimPatternFill* pattern);
  // A copy of the gradient (null: none).
  void SetGradient(const CDV_VrimGradient* gradient);
  int64_t GetKind() const { return m_nKind; }
  const CDV_Color& GetColor() const { return m_Color; }
  const CDV_VrimPatternFill* GetPattern() const { return m_pPattern.get(); }
  const CDV_VrimGradient* GetGradient() const { return m_pGradient.get(); }

  // A press: colour picker, ChoosePattern or EditGradient by the kind; nothing when disabled.
  void OnViewPressed() override;
  // The colour picker of a colour press (tests answer in its place); true with a colour chosen.
  virtual bool PickColor(CDV_Color& color);

  // CDV_FillButtonPicture
  int64_t GetPictureKind() override { return m_nKind; }
  uint32_t GetPictureColor() override;
  std::vector<std::pair<double, uint32_t>> GetPictureStops() override;

private:
  CDV_VrimFillButtonOwner* m_pOwner;  // not owned
  int64_t m_nKind = 0;
  CDV_Color m_Color;
  std::unique_ptr<CDV_VrimPatternFill> m_pPattern;
  std::unique_ptr<CDV_VrimGradient> m_pGradient;
};
