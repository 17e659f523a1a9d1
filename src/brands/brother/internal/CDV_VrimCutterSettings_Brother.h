// The Brother machine's settings record: on the plain settings record (no HP-GL), at 96 units per
// inch, without registration marks. It offers no connection: the machine is reached through the
// system's own driver.
#pragma once

#include "cutters/models/CDV_VrimModelRows.h"

VRIM_TABLE_MODEL(CDV_VrimCutterSettings_Brother, CDV_VrimCutterSettings)
