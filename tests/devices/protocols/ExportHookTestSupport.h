// The export hook of the devices that save their jobs as files, recording what they hand over.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "devices/protocols/CDV_VrimJobExportHook.h"
#include "document/objects/CDV_VrimObjectGroup.h"

namespace devtest {

// Records what the devices hand to the exporters and answers with fixed bytes.
class RecordingExportHook : public CDV_VrimJobExportHook
{
public:
  RecordingExportHook() { RegisterJobExportHook(this); }
  ~RecordingExportHook() override { RegisterJobExportHook(nullptr); }
  bool ExportFcm(CDV_VrimObjectGroup& group, std::string& bytes) override
  {
    Record(group);
    ++m_nFcm;
    bytes = "FCM-BYTES";
    return m_bOk;
  }
  bool ExportSvg(CDV_VrimDocument*, CDV_VrimObjectGroup& group, bool machineSvg, std::string& bytes) override
  {
    Record(group);
    ++m_nSvg;
    m_bMachineSvg = machineSvg;
    bytes = "<svg/>";
    return m_bOk;
  }
  void Record(CDV_VrimObjectGroup& group)
  {
    m_vActions.clear();
    for (int64_t i = 0; i < group.GetChildCount(); ++i)
    {
      int action = -1;
      group.GetChild(i)->GetCutDrawType(action);
      m_vActions.push_back(action);
      m_vSubpaths.push_back(group.GetChild(i)->GetSubpathCount());
    }
  }

  bool m_bOk = true;
  int m_nFcm = 0, m_nSvg = 0;
  bool m_bMachineSvg = false;
  std::vector<int> m_vActions;
  std::vector<int64_t> m_vSubpaths;
};

inline std::string ReadAll(const std::string& file)
{
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace devtest
