#include "library/CDV_VrimLibraryNotice.h"

#include <mutex>

namespace {

std::mutex g_noticeMutex;
LibraryNoticeFunction g_noticeHook;

}  // namespace

void SetLibraryNoticeHook(LibraryNoticeFunction hook)
{
  std::lock_guard<std::mutex> lock(g_noticeMutex);
  g_noticeHook = std::move(hook);
}

void ShowLibraryNotice(const std::string& text)
{
  LibraryNoticeFunction hook;
  {
    std::lock_guard<std::mutex> lock(g_noticeMutex);
    hook = g_noticeHook;
  }
  if (hook)
    hook(text);
}
