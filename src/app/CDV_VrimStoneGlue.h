// Start-up of the rhinestone fills: the settings record in the document model's hooks and the
// project files, and the stone picture list read from the resource folder "Rhinestones".
#pragma once

void InstallRhinestones();
