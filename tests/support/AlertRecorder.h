// Desktop services that show no window but record every message box asked for (answering 0,
// the first button), for tests that check what the user is told.
#pragma once

#include <vector>

#include "foundation/CDV_Platform.h"

namespace vrimtest {

class AlertRecorder : public CDV_HeadlessDesktopServices
{
public:
  int MessageBox(const CDV_AlertRequest& request) override
  {
    m_alerts.push_back(request);
    return 0;
  }
  std::vector<CDV_AlertRequest> m_alerts;
};

}  // namespace vrimtest
