// The settings classes of the Rheinstern, Saga, Secabo, SignMax and Blacksail sub-models (the
// Roland record has a file of its own). The plain Saga record serves many HP-GL
// families; the Saga ARMS record and the Secabo T models reach the mark-scanning server on the
// same computer.
#pragma once

#include "cutters/models/CDV_VrimHpglRecordTable.h"

// Brand records; each is also its family's unregistered record.
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_Rheinstern, CDV_VrimCutterSettings_HpglRecord)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_Secabo, CDV_VrimCutterSettings_HpglRecord)

VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_RheinsternLB, CDV_VrimCutterSettings_Rheinstern)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_Saga, CDV_VrimCutterSettings_HpglRecord)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_SecaboCIII, CDV_VrimCutterSettings_Secabo)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_SecaboCIV, CDV_VrimCutterSettings_Secabo)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_SecaboCV, CDV_VrimCutterSettings_Secabo)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_SecaboS, CDV_VrimCutterSettings_Secabo)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_SecaboSII, CDV_VrimCutterSettings_Secabo)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_SignMaxSm, CDV_VrimCutterSettings_HpglRecord)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_Blacksail, CDV_VrimCutterSettings_HpglRecord)

// The port number and address of the mark-scanning server the ARMS machines use.
constexpr int64_t kVrimMarkServerPort = 9101;
constexpr const char* kVrimMarkServerAddress = "127.0.0.1";

// The models whose marks the scanning server on this computer reads: with the port records the
// server's record gets its port and the loopback address, with the line the line's address and
// TCP port, and the auto-scan mark set is reset with every SetDefaults.
class CDV_VrimCutterSettings_MarkServerRecord : public CDV_VrimCutterSettings_HpglRecord
{
public:
    CDV_VrimCutterSettings_MarkServerRecord(CDV_VrimCutter* cutter, const char* modelName);
    void SetDefaults(uint64_t flags) override;

protected:
    CDV_VrimCutterSettings_MarkServerRecord(CDV_VrimCutter* cutter, const char* modelName,
                                            const CDV_VrimModelTable& table)
        : CDV_VrimCutterSettings_HpglRecord(cutter, modelName, table)
    {
    }
};

class CDV_VrimCutterSettings_SagaArms : public CDV_VrimCutterSettings_MarkServerRecord
{
public:
    using CDV_VrimCutterSettings_MarkServerRecord::CDV_VrimCutterSettings_MarkServerRecord;
};

// Not a Secabo record: the T models are built like the Saga ARMS.
class CDV_VrimCutterSettings_SecaboTI : public CDV_VrimCutterSettings_MarkServerRecord
{
public:
    using CDV_VrimCutterSettings_MarkServerRecord::CDV_VrimCutterSettings_MarkServerRecord;
};
