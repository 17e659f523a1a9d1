/*
 * Keeps an address in memory; Create ignores its arguments and answers false.
 */
#include "ui/internal/CDV_ControlUrl.h"

CDV_ControlUrl::CDV_ControlUrl() = default;

CDV_ControlUrl::~CDV_ControlUrl() = default;

bool CDV_ControlUrl::Create(CDV_Dialog* parent, int64_t id, const DV_RECT& frame, const char* text)
{
  (void)parent;
  (void)id;
  (void)frame;
  (void)text;
  return false;
}

bool CDV_ControlUrl::OnInit()
{
  return true;
}

bool CDV_ControlUrl::SetUrl(const char* url)
{
  // A null address is refused and leaves the stored one as it was.
  if (url == nullptr)
    return false;
  m_strUrl = url;
  return true;
}
