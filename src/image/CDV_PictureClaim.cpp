#include "image/CDV_PictureClaim.h"

EDV_PictureRefusal JudgePictureClaim(bool pixelsCounted, uint64_t codedBytes, uint64_t dataBytes, uint64_t expansion)
{
  if (!pixelsCounted)
    return EDV_PictureRefusal::LargerThanOpened;
  // dataBytes * expansion without wrapping: the data gives at most that much.
  if (expansion != 0 && dataBytes < codedBytes / expansion + (codedBytes % expansion != 0))
    return EDV_PictureRefusal::MoreThanItsDataHolds;
  return EDV_PictureRefusal::None;
}
