#include "online/CDV_VrimOnlineNames.h"

#include "projectfile/CDV_VrimProjectNotes.h"

bool SanitizeOnlineFileName(const char* name, std::string& out)
{
  return SanitizeFileNameComponent(name, kDV_OnlineNameMaxBytes, out);
}
