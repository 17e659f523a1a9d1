// A mark set registry that keeps the sets it makes for the settings records (the recording sets
// note their class name and how often their defaults were applied), and a record as a family
// registers it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "cutters/CDV_VrimCutterSettings.h"

namespace brandtest {

using cuttertest::ExpectMarkSetsMade;
using cuttertest::RecordingMarks;
using SelectableList = cuttertest::SelectingDropList;

// Registers a recording factory for every mark set class the records name; `Made()` lists the
// sets made since, in order (they belong to the records that asked).
void RegisterRecordingMarks();
std::vector<RecordingMarks*>& Made();

// The line a paper-preset record writes over a line of 7 data bits, stop code 2, XON 0x21, XOFF
// 0x23, flow control 4 and time-outs 9: 8 data bits and stop code 0 with XON and XOFF kept, no flow
// control, read time-out 500, write time-out 0, the third further value 500, 9600 baud.
void ExpectPaperPresetLineAfterReset(CDV_VrimCutterSettings& s);

// A record of class T as a family registers it: constructed, then its SetDefaults with every bit.
template <typename T>
std::unique_ptr<CDV_VrimCutterSettings> Registered(const char* model)
{
    std::unique_ptr<CDV_VrimCutterSettings> record = std::make_unique<T>(nullptr, model);
    record->SetDefaults(0xfffff);
    return record;
}

}  // namespace brandtest
