// Steps every print-and-cut wizard takes the same way: opening the run's device (a failure goes
// to the workspace's report), copying the mark set's expected marks into the run record, and
// rebuilding the run's jobs after the settings were taken back.
#pragma once

#include <cstdint>

class CDV_Dialog;
class CDV_VrimCutJobList;
class CDV_VrimCutSettingsMaterialControls4;
class CDV_VrimCutWorkspace;
class CDV_VrimDevice;
class CDV_VrimDocument;
class CDV_VrimRegMarksBase;
struct CDV_VrimCutJobBuildOptions;
struct CDV_VrimPrint2CutMarks;

// Opens the device for the document; on failure the workspace reports the cutter's company id
// and the device's last error over the window. True when open.
bool OpenPrint2CutDevice(CDV_VrimDevice* device, CDV_VrimDocument* document, CDV_VrimCutWorkspace* workspace,
                         CDV_Dialog* window);

// The mark set's four expected marks (TL, TR, BL, BR) into the run record.
void CopyExpectedMarks(const CDV_VrimRegMarksBase* marks, CDV_VrimPrint2CutMarks* record);

// Groups the collected objects by colour; with none, message 10000/3093 and false. Otherwise the
// jobs are built again with the options; true.
bool RebuildPrint2CutJobs(CDV_VrimCutJobList* jobs, CDV_VrimCutWorkspace* workspace,
                          const CDV_VrimCutJobBuildOptions& options);

// The material controls take their cutter's speed and pressure ranges; answers the cutter's mark
// set (null without a cutter).
CDV_VrimRegMarksBase* TakeCutterRanges(CDV_VrimCutSettingsMaterialControls4& controls);

// The run record's index of a mark as the user sees it (0 TL, 1 TR, 2 BL, 3 BR): the same on a
// vertical mat; on a horizontal one index 0 is the top-right mark, 1 bottom-right, 2 top-left
// and 3 bottom-left.
int Print2CutMarkIndex(int mark, bool horizontal);
