// The STM Robotics family: three models on the Saga record, driven by the Saga device as model 0.
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_StmRobotics : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_StmRobotics();

    int64_t GetDeviceModelIndex() override { return 0; }
};
