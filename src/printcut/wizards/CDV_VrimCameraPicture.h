// The picture of a print-and-cut camera view: the last camera picture enlarged 1.5 times, the
// place that centres it in the view, and the red aiming cross over it.
#pragma once

#include <cstdint>
#include <memory>

#include "ui/CDV_UiTypes.h"

class CDV_DrawContext;
class CDV_Image;

class CDV_VrimCameraPicture
{
public:
  static constexpr double kScale = 1.5;
  static constexpr double kCrossArm = 12.0;
  static constexpr double kCrossWidth = 5.0;
  static constexpr uint32_t kCrossColor = 0x4343FF;  // red 255, green 67, blue 67 (0x00BBGGRR)
  static constexpr uint32_t kWhite = 0xFFFFFF;

  CDV_VrimCameraPicture();
  ~CDV_VrimCameraPicture();
  CDV_VrimCameraPicture(const CDV_VrimCameraPicture&) = delete;
  CDV_VrimCameraPicture& operator=(const CDV_VrimCameraPicture&) = delete;

  // Holds the picture enlarged with the cross at its centre; null (or an empty picture) drops
  // the held one. Answers whether a picture is held.
  bool SetPicture(const CDV_Image* image);
  // Paints the view white, then the held picture centred along each axis where it fits (at 0
  // where it does not) and the cross over it.
  void Render(CDV_DrawContext& view);
  // Paints a view surface at the origin of a view's graphics context (nothing without either).
  static void PaintSurface(CDV_DrawContext& surface, CDV_NativeGraphicsContext context);
  // Puts the cross on a view point.
  void MoveCrossTo(double viewX, double viewY);
  void MoveCrossBy(double dx, double dy);

  bool HasPicture() const { return m_bHasPicture; }
  double GetWidth() const { return m_dWidth; }
  double GetHeight() const { return m_dHeight; }
  double GetCrossX() const { return m_dCrossX; }
  double GetCrossY() const { return m_dCrossY; }
  double GetOriginX() const { return m_dOriginX; }
  double GetOriginY() const { return m_dOriginY; }
  CDV_DrawContext* GetSurface() const { return m_pSurface.get(); }

private:
  std::unique_ptr<CDV_DrawContext> m_pSurface;
  bool m_bHasPicture = false;
  double m_dWidth = 0.0;
  double m_dHeight = 0.0;
  double m_dCrossX = 0.0;
  double m_dCrossY = 0.0;
  double m_dOriginX = 0.0;
  double m_dOriginY = 0.0;
};
