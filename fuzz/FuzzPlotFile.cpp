// Plot and firmware files the user loads into a cutter (KNK Orbit and SkyCut): the file is
// searched for its header marker and split into header and body. The first byte picks the
// device; the rest is the file.
#include <cstddef>
#include <cstdint>

#include "FuzzInputFile.h"
#include "brands/knk/machine/CDV_VrimDeviceKnkOrbit.h"
#include "brands/skycut/machine/CDV_VrimDeviceSkyCut.h"
#include "foundation/CDV_Path.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size == 0)
    return 0;
  FuzzInputFile file(data + 1, size - 1);
  if (file.Path().empty())
    return 0;
  if (data[0] % 2 == 0)
  {
    CDV_VrimDeviceKnkOrbit orbit;
    if (orbit.LoadPlotFile(CDV_Path(file.Path())) &&
        (orbit.m_HeaderData.size() > size || orbit.m_BodyData.size() > size))
      __builtin_trap();  // the parts come from the file: never larger than it
  }
  else
  {
    CDV_VrimDeviceSkyCut skycut;
    skycut.LoadPlotFile(CDV_Path(file.Path()));
  }
  return 0;
}
