#include "workspace/tools/internal/CDV_VrimToolFeedback.h"

#include <algorithm>

#include "workspace/mat/CDV_VrimControlMatUI.h"

void RestoreSceneArea(CDV_VrimControlMatUI& view, double x1, double y1, double x2, double y2, int64_t margin)
{
  CDV_DrawContext& screen = view.GetBuffer(kDV_MatBufferScreen);
  CDV_DrawContext& scene = view.GetBuffer(kDV_MatBufferScene);
  const double r = view.GetPixelRatio();
  const double m = static_cast<double>(margin);
  const double left = (std::min(x1, x2) - m) * r, top = (std::min(y1, y2) - m) * r;
  const double width = (std::max(x1, x2) - std::min(x1, x2) + 2 * m) * r;
  const double height = (std::max(y1, y2) - std::min(y1, y2) + 2 * m) * r;
  scene.BlitTo(screen, left, top, left, top, width, height);
}

void RestoreSceneAll(CDV_VrimControlMatUI& view)
{
  DV_RECT client;
  view.GetClientRect(client);
  RestoreSceneArea(view, static_cast<double>(client.left), static_cast<double>(client.top),
                   static_cast<double>(client.right), static_cast<double>(client.bottom), 0);
}
