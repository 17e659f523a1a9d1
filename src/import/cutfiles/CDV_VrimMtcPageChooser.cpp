/*
 * Keeps one shared page chooser behind a mutex and consults it only for files of two pages or
 * more; otherwise page 0 is chosen without asking.
 */
#include "import/cutfiles/internal/CDV_VrimMtcPageChooser.h"

#include <mutex>

#include "import/cutfiles/CDV_VrimObjectImporterMtc.h"

namespace {

std::mutex g_ChooserLock;
std::unique_ptr<CDV_VrimMtcPageChooser> g_pChooser;

}  // namespace

void SetMtcPageChooser(std::unique_ptr<CDV_VrimMtcPageChooser> chooser)
{
  std::lock_guard<std::mutex> lock(g_ChooserLock);
  g_pChooser = std::move(chooser);
}

// The pointer is borrowed and ends with the next SetMtcPageChooser, which destroys the old
// chooser.
CDV_VrimMtcPageChooser* GetMtcPageChooser()
{
  std::lock_guard<std::mutex> lock(g_ChooserLock);
  return g_pChooser.get();
}

bool ChooseMtcPage(const CDV_Path& path, int64_t& page)
{
  page = 0;
  CDV_VrimObjectImporterMtc importer;
  const int count = importer.GetPageCount(path);
  CDV_VrimMtcPageChooser* chooser = GetMtcPageChooser();
  if (count < 2 || !chooser)
    return true;
  return chooser->ChoosePage(path, count, kDV_ImportMtcTitle, page);
}
