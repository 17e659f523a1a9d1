#include "CDV_VrimProjectReaderFlags.h"

#include <utility>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace {

FDV_CutterReaderSwitch& ReaderSwitchQuery()
{
  static FDV_CutterReaderSwitch query;
  return query;
}

}  // namespace

void SetCutterReaderSwitchQuery(FDV_CutterReaderSwitch query)
{
  ReaderSwitchQuery() = std::move(query);
}

const FDV_CutterReaderSwitch& GetCutterReaderSwitchQuery()
{
  return ReaderSwitchQuery();
}

void InstallCutterReaderSwitch()
{
  SetCutterReaderSwitchQuery([](CDV_VrimCutterSettings* settings) { return settings && settings->m_bModelSwitch; });
}

uint64_t ProjectReaderFlags(int64_t openFlags, CDV_VrimCutter* cutter)
{
  const bool inserting = (openFlags & kDV_OpenIntoCurrent) != 0;
  uint64_t flags = inserting ? (1 | static_cast<uint64_t>(openFlags & kDV_OpenReadIntoCurrent)) : 0;
  if (cutter == nullptr)
    return flags | 16;
  const FDV_CutterReaderSwitch& query = ReaderSwitchQuery();
  if (query && !query(cutter->GetCurrentSettings()))
    flags |= 16;
  return flags;
}
