// Fitting a picture of iw x ih pixels into a box of W x H pixels with its proportions kept.
#pragma once

struct CDV_VrimThumbnailFit
{
  double width = 0;   // drawn size
  double height = 0;
  double scaleX = 0;  // drawn size over the picture's size
  double scaleY = 0;
};

// The height decides when H < ih * W / iw, else the width. A picture without pixels gives a
// zero fit.
inline CDV_VrimThumbnailFit FitThumbnail(double pictureWidth, double pictureHeight,
                                         double boxWidth, double boxHeight)
{
  CDV_VrimThumbnailFit fit;
  if (pictureWidth <= 0 || pictureHeight <= 0)
    return fit;
  if (boxHeight < pictureHeight * boxWidth / pictureWidth)
  {
    fit.width = pictureWidth * boxHeight / pictureHeight;
    fit.height = boxHeight;
  }
  else
  {
    fit.width = boxWidth;
    fit.height = pictureHeight * boxWidth / pictureWidth;
  }
  fit.scaleX = fit.width / pictureWidth;
  fit.scaleY = fit.height / pictureHeight;
  return fit;
}
