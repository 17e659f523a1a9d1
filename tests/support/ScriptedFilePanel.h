// A file panel for tests: each run records what it was asked and answers the next scripted
// path (an empty answer, or none left, cancels).
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "ui/CDV_FileDialogPanels.h"

namespace vrimtest {

struct PanelScript
{
  std::deque<std::string> answers;  // an empty answer cancels
  std::vector<CDV_FilePanelRequest> requests;
};

class ScriptedPanel : public CDV_FilePanel
{
public:
  explicit ScriptedPanel(PanelScript* script) : m_pScript(script) {}
  bool Run(const CDV_FilePanelRequest& request, CDV_FilePanelAnswer& answer) override
  {
    m_pScript->requests.push_back(request);
    std::string path;
    if (!m_pScript->answers.empty())
    {
      path = m_pScript->answers.front();
      m_pScript->answers.pop_front();
    }
    answer.m_bConfirmed = !path.empty();
    if (!path.empty())
      answer.m_vPaths.push_back(path);
    return answer.m_bConfirmed;
  }

private:
  PanelScript* m_pScript;
};

}  // namespace vrimtest
