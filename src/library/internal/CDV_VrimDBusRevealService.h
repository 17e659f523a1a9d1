// The file manager reached over the session bus: org.freedesktop.FileManager1 at
// /org/freedesktop/FileManager1, method ShowItems(as uris, s startupId), through sd-bus.
#pragma once

#include "library/internal/CDV_VrimRevealService.h"

class CDV_VrimDBusRevealService : public CDV_VrimRevealService
{
public:
  // False when the session bus cannot be reached or the file manager refuses the call.
  bool ShowItems(const std::vector<std::string>& urls, const std::string& startupId) override;
};
