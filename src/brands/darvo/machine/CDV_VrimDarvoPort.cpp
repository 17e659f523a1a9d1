#include "brands/darvo/internal/CDV_VrimDarvoPort.h"

#include "brands/mutoh/machine/CDV_VrimMutohPort.h"

CDV_VrimUsb_Darvo::CDV_VrimUsb_Darvo() : CDV_VrimUsb_Brand(MutohSearch()) {}
