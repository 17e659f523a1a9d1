/*
 * Keeps one process-wide pointer to a reveal service and asks that service to show a path in the
 * file manager. Until SetRevealService installs one, RevealInFileManager returns false.
 */
#include "library/internal/CDV_VrimRevealService.h"

#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"

namespace {

CDV_VrimRevealService*& InstalledService()
{
  static CDV_VrimRevealService* service = nullptr;
  return service;
}

}  // namespace

void SetRevealService(CDV_VrimRevealService* service)
{
  InstalledService() = service;
}

CDV_VrimRevealService* GetRevealService()
{
  return InstalledService();
}

bool RevealInFileManager(const CDV_Path& path)
{
  CDV_VrimRevealService* service = GetRevealService();
  const std::string text = path.GetPathString();
  // Only an absolute path that exists goes on to be turned into a URL.
  if (service == nullptr || text.empty() || text[0] != '/' || !path.Exists())
    return false;
  const std::string url = path.CreateCFURL();
  if (url.empty())
    return false;
  return service->ShowItems({url}, std::string());
}
