// The settings classes of the Galdor machines whose marks the user locates by hand: the generic
// HP-GL and DMPL records and the GALDRO-L. They hold one mark set in the three-mark layout.
#pragma once

#include "cutters/models/CDV_VrimHpglRecordTable.h"

VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_GaldorHpgl, CDV_VrimCutterSettings_HpglRecord)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_GaldorDmpl, CDV_VrimCutterSettings_HpglRecord)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_GaldorL, CDV_VrimCutterSettings_HpglRecord)

// The row every Galdor record starts from: the Galdor connections (usb, serial, Bluetooth, TCP,
// printer), the software speed, the ports with TCP, the TCP port 9100, with the command language,
// the mark class, the last connection, baud rate and flow control word given. Galdor records
// keep their laser default at 0 and their cut mode "wysiwyg".
TDV_VrimHpglRecordValues VrimGaldorRow(int32_t language, EDV_VrimRegMarksClass marks, int32_t last, int64_t baud,
                                       int64_t flow);
