// Start-up of the rhinestone fills: the settings record and the stone objects in the document
// model's hooks and the project files, and the stone pictures of the resource folder "Rhinestones".
#pragma once

void InstallRhinestones();
