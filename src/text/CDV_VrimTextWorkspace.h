// CDV_VrimTextWorkspace: what the text windows need of the workspace that owns them beyond the
// editing services (the document and its selection, undo steps, the redraw and the panels): the
// text being typed committed and the text size operation. The workspace lives above this
// library: the application fills the one instance at start-up, tests put in a fake.
#pragma once

#include <cstdint>

#include "document/CDV_VrimEditingHost.h"

class CDV_VrimTextWorkspace : public virtual CDV_VrimEditingHost
{
public:
  ~CDV_VrimTextWorkspace() override = default;

  // The mat view commits the text being typed.
  virtual void CommitTextEditing() = 0;
  // Applies the size (inches) to the selected texts as one undo step.
  virtual void ApplyTextSize(double size) = 0;
};

// The instance the application installed (null before).
CDV_VrimTextWorkspace* GetVrimTextWorkspace();
void SetVrimTextWorkspace(CDV_VrimTextWorkspace* workspace);

// The factor and unit of the measure fields of the text windows for the document's unit setting:
// 0 inches (1.0), 1 millimetres (25.4), 2 centimetres (2.54); any other value keeps the factor
// given and shows inches. Answers the field unit (1 inches, 2 millimetres, 3 centimetres).
int64_t VrimTextUnitFactor(int64_t documentUnits, double& factor);
