// The calibration windows' workspace in the tests: it records the messages the windows show and
// the device errors they report instead of showing them.
#pragma once

#include <string>
#include <vector>

#include "cutjob/runner/CDV_VrimCutWorkspace.h"
#include "document/CDV_VrimDocument.h"
#include "support/FakeEditingHost.h"
#include "ui/CDV_UiTypes.h"

namespace calibtest {

class CalibrationWorkspace : public vrimtest::FakeEditingHost, public CDV_VrimCutWorkspace
{
public:
  CalibrationWorkspace() { m_pDocument = &m_Document; }
  int64_t ShowMessage(int titleId, int textId, uint64_t) override
  {
    m_vMessages.push_back(std::to_string(titleId) + "/" + std::to_string(textId));
    return kDV_EndOK;
  }
  void ReportDeviceError(int32_t company, uint64_t error, void*) override
  {
    m_vReports.push_back(std::to_string(company) + "/" + std::to_string(error));
  }
  CDV_VrimDocument m_Document{nullptr};
  std::vector<std::string> m_vMessages;
  std::vector<std::string> m_vReports;
};

}  // namespace calibtest
