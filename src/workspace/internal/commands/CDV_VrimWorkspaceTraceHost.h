// The workspace as the trace window sees it: the shared trace options and their opening copy and
// the application settings the window keeps; the current page for the result is the workspace's
// editing services.
#pragma once

#include "trace/CDV_VrimAutotraceHost.h"
#include "workspace/CDV_VrimWorkspaceEditing.h"

class CDV_VrimWorkspaceUI;

class CDV_VrimWorkspaceTraceHost : public CDV_VrimAutotraceHost, public CDV_VrimWorkspaceEditing
{
public:
  explicit CDV_VrimWorkspaceTraceHost(CDV_VrimWorkspaceUI& workspace);

  CDV_TraceOptions& GetTraceOptions() override;
  CDV_VrimObject* GetFirstSelectedObject() override;
  int64_t GetMeasureUnit() override;
  void SetTraceOptionsSnapshot(const CDV_TraceOptions& options) override;
  const CDV_TraceOptions& GetTraceOptionsSnapshot() override;
  bool GetTracePromptContinue() override;
  void SetTracePromptContinue(bool on) override;
  int64_t GetTraceMaskBrushSize() override;
  void SetTraceMaskBrushSize(int64_t size) override;
  bool WriteTraceSvg(CDV_VrimObject* object, const CDV_Path& target) override;

private:
  CDV_VrimWorkspaceUI& m_Workspace;
};

// The mode kept in "trace_m" for an options mode (0, 1, 2), or -1 for a mode not kept.
int64_t TraceModeSettingOf(int32_t mode);
