// What a fill button's native view paints: the fill its control shows.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

class CDV_FillButtonPicture
{
public:
  virtual ~CDV_FillButtonPicture() = default;
  // 0 none, 1 colour, 2 pattern, 3 gradient.
  virtual int64_t GetPictureKind() = 0;
  // The colour as 0x00RRGGBB (kind 1).
  virtual uint32_t GetPictureColor() = 0;
  // The gradient's stops: offset 0..1 and colour 0x00RRGGBB (kind 3).
  virtual std::vector<std::pair<double, uint32_t>> GetPictureStops() = 0;
};
