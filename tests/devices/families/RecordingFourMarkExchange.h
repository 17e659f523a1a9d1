// A four-mark exchange that records each call ("search <prefix>", "read <request>", "read to the
// last byte <request>") and answers with the result it is given.
#pragma once

#include <string>
#include <vector>

#include "devices/families/CDV_VrimFourMarkExchange.h"

namespace devtest {

class RecordingFourMarkExchange : public CDV_VrimFourMarkExchange
{
public:
  bool Search(CDV_VrimDeviceHpgl&, CDV_VrimRegMarksBase*, const char* prefix) override
  {
    m_vCalls.push_back(std::string("search ") + prefix);
    return m_bResult;
  }
  bool Read(CDV_VrimDeviceHpgl&, CDV_VrimRegMarksBase*, const char* request) override
  {
    m_vCalls.push_back(std::string("read ") + request);
    return m_bResult;
  }
  bool ReadReply(CDV_VrimDeviceHpgl&, CDV_VrimRegMarksBase*, const char* request, bool tailToStatus) override
  {
    m_vCalls.push_back(std::string(tailToStatus ? "read to the last byte " : "read ") + request);
    return m_bResult;
  }
  std::vector<std::string> m_vCalls;
  bool m_bResult = true;
};

}  // namespace devtest
