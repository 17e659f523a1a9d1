// Fills the project-file hooks of rhinestone records: the conversion between the stored values
// and CDV_VrimRhinestoneSettings (values read are brought into range before any layout) and the
// stone names resolved on the stone template list of the null key.
#pragma once

struct CDV_VrimJurnRhinestoneValues;
struct CDV_VrimRhinestoneSettings;

void RhinestoneValuesFromSettings(const CDV_VrimRhinestoneSettings& record, CDV_VrimJurnRhinestoneValues& values);
void RhinestoneSettingsFromValues(const CDV_VrimJurnRhinestoneValues& values, CDV_VrimRhinestoneSettings& record);
void InstallJurnRhinestoneHooks();
