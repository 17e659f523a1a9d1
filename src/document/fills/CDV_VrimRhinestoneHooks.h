// Start-up wiring of the rhinestone settings record into the document model's registries: the
// record copy of the object hooks and the selection's comparisons and copies.
#pragma once

void InstallRhinestoneSettingsHooks();
