// Fixtures of the Silhouette device tests: a device whose builder is filled by the test, on the
// capture port of the device tests, and a cut run of it.
#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "brands/silhouette/machine/CDV_VrimSilhouetteCommands.h"
#include "cutcommands/CDV_VrimCutJobToolData.h"
#include "devices/gpgl/GpglTestSupport.h"
#include "devices/hpgl/DeviceTestSupport.h"

namespace gpgltest {

// A device of class Base whose command builder receives what the test's script adds.
template <class Base>
class ScriptedGpgl : public Base
{
public:
  explicit ScriptedGpgl(CDV_VrimCutter* cutter) : m_Tool(cutter->GetCurrentSettings())
  {
    this->m_pCutter = cutter;
    this->m_pPort = &m_Capture;
    m_Tool.m_Record.m_nSpeed = 7;
    m_Tool.m_Record.m_nPressure = 22;
  }
  ~ScriptedGpgl() override
  {
    this->Base::Close();
    this->m_pPort = nullptr;
  }
  void BuildCommands(CDV_VrimDocument*, CDV_VrimProgress* progress) override
  {
    CDV_VrimSilhouetteCommandBuilder* builder = this->EnsureBuilder();
    builder->Begin();
    builder->SetToolData(&m_Tool);
    if (m_Script)
      m_Script(*builder);
    this->m_nCopiesPerRow = m_nColumns;
    this->m_nCopyRows = m_nRows;
    this->m_nCopyStepX = m_nStepX;
    this->m_nCopyStepY = m_nStepY;
    if (progress)
      progress->SetProgressRange(0, m_nColumns * m_nRows * builder->GetCommandCount());
  }

  devtest::CapturePort m_Capture;
  CDV_VrimCutJobToolData m_Tool;
  std::function<void(CDV_VrimSilhouetteCommandBuilder&)> m_Script;
  int64_t m_nColumns = 1, m_nRows = 1, m_nStepX = 0, m_nStepY = 0;
};

// A cut run of a GPGL device: 12 x 12 in mat, first sub-model, after-cut action 0, the square.
template <class Device>
class GpglRun : public ::testing::Test
{
protected:
  GpglRun() : m_Device(&m_Run.m_Cutter)
  {
    m_Run.m_Document.SetMatSize(12.0, 12.0);
    m_Run.m_Cutter.m_nSubModelIndex = 0;
    m_Run.m_Cutter.m_Settings.m_nAfterCut = 0;
    m_Device.m_Script = Square;
  }
  std::string Cut()
  {
    m_bResult = m_Device.SendJob(m_Run.Run(), &m_Progress);
    return m_Device.m_Capture.Taken();
  }

  devtest::RunFixture m_Run;
  devtest::RecordingProgress m_Progress;
  ScriptedGpgl<Device> m_Device;
  bool m_bResult = false;
};

}  // namespace gpgltest
