// What a cut preview is told by the settings controls beside it: the cut mode shown.
#pragma once

#include <cstdint>

class CDV_VrimCutModeTarget
{
public:
  virtual ~CDV_VrimCutModeTarget() = default;
  virtual void SetPreviewCutMode(int64_t mode) = 0;
};
