/*
 * Holds a single process-wide pointer that starts as null and is simply overwritten by each later
 * install.
 */
#include "library/CDV_VrimMyLibraryHost.h"

namespace {

CDV_VrimMyLibraryHost*& InstalledHost()
{
  static CDV_VrimMyLibraryHost* host = nullptr;
  return host;
}

}  // namespace

void SetMyLibraryHost(CDV_VrimMyLibraryHost* host)
{
  InstalledHost() = host;
}

CDV_VrimMyLibraryHost* GetMyLibraryHost()
{
  return InstalledHost();
}
