// The flags the workspace hands to the project reader when it opens or inserts a project: 1 (with
// the caller's "read into the current document" 8) when inserting, and 16 unless the current
// cutter's settings record has its reader switch set. Which switch of the settings record that is
// belongs to the cutter settings; the cutter library answers it through a query installed at
// start-up (none installed: the switch counts as set).
#pragma once

#include <cstdint>
#include <functional>

class CDV_VrimCutter;
class CDV_VrimCutterSettings;

using FDV_CutterReaderSwitch = std::function<bool(CDV_VrimCutterSettings* settings)>;

void SetCutterReaderSwitchQuery(FDV_CutterReaderSwitch query);
const FDV_CutterReaderSwitch& GetCutterReaderSwitchQuery();
// Installs the program's query: the switch is the settings record's model switch byte.
void InstallCutterReaderSwitch();

// The reader flags for the open flags (2 inserting, 8 read into the current document) and the
// current cutter (null: none chosen).
uint64_t ProjectReaderFlags(int64_t openFlags, CDV_VrimCutter* cutter);
