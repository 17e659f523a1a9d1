#include "import/pdf/internal/CDV_PdfStencilOutline.h"

#include "image/CDV_Image.h"

namespace {

// Directions along the pixel grid, turning right (clockwise on the rows shown top down) as
// they count up: across, down, back, up.
constexpr int kStep[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};

}  // namespace

std::vector<TDV_StencilPolygon> TracePdfStencil(const CDV_Image& stencil)
{
  std::vector<TDV_StencilPolygon> polygons;
  if (stencil.GetBitsPerPixel() != 32 || stencil.GetWidth() <= 0 || stencil.GetHeight() <= 0)
    return polygons;
  const int64_t w = stencil.GetWidth(), h = stencil.GetHeight();
  const uint8_t* pixels = stencil.GetPixels();
  const auto painted = [&](int64_t x, int64_t y) {
    return x >= 0 && y >= 0 && x < w && y < h && pixels[(y * w + x) * 4 + 3] >= 128;
  };
  // The border edges leaving each grid corner, one bit a direction: each painted pixel's sides
  // that face an unpainted one, walked with the pixel on the right.
  const int64_t across = w + 1;
  std::vector<uint8_t> leaving(static_cast<size_t>(across * (h + 1)), 0);
  const auto corner = [&](int64_t x, int64_t y) { return static_cast<size_t>(y * across + x); };
  int64_t edges = 0;
  for (int64_t y = 0; y < h; ++y)
    for (int64_t x = 0; x < w; ++x)
    {
      if (!painted(x, y))
        continue;
      const bool sides[4] = {!painted(x, y - 1), !painted(x + 1, y), !painted(x, y + 1), !painted(x - 1, y)};
      // Top from the top left corner across, right down, bottom back, left up.
      const int64_t starts[4][2] = {{x, y}, {x + 1, y}, {x + 1, y + 1}, {x, y + 1}};
      for (int d = 0; d < 4; ++d)
        if (sides[d])
        {
          leaving[corner(starts[d][0], starts[d][1])] |= static_cast<uint8_t>(1u << d);
          ++edges;
        }
    }
  // Each border followed round from the first corner (in the rows' order) that still has an edge
  // leaving it, a top left corner; where two leave one corner (pixels that touch at that corner
  // alone) the walk turns right, keeping them apart.
  for (int64_t y = 0; y <= h && edges > 0; ++y)
    for (int64_t x = 0; x <= w && edges > 0; ++x)
    {
      while (leaving[corner(x, y)] != 0)
      {
        TDV_StencilPolygon polygon;
        int64_t cx = x, cy = y;
        int direction = -1;
        while (true)
        {
          uint8_t& out = leaving[corner(cx, cy)];
          int next = -1;
          if (direction < 0)
          {
            for (int d = 0; d < 4 && next < 0; ++d)
              if (out & (1u << d))
                next = d;
          }
          else
            for (const int turn : {1, 0, 3})
              if (next < 0 && (out & (1u << ((direction + turn) % 4))))
                next = (direction + turn) % 4;
          if (next < 0)
            break;
          if (next != direction)
            polygon.emplace_back(static_cast<int32_t>(cx), static_cast<int32_t>(cy));
          out = static_cast<uint8_t>(out & ~(1u << next));
          --edges;
          cx += kStep[next][0];
          cy += kStep[next][1];
          direction = next;
          if (cx == x && cy == y)
            break;  // round: another border that touches this corner is a polygon of its own
        }
        if (polygon.size() >= 3)
          polygons.push_back(std::move(polygon));
      }
    }
  return polygons;
}
