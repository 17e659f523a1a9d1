// Start-up of the hand, knife, eyedropper, replace-colour, star, spiral, freehand, eraser and
// brush tools: their tool classes (the workspace links the sampling tools to its sections,
// InstallWorkspaceToolSampleHooks).
#pragma once

void RegisterFreeformTools();
