// The Xyron family: the Wishblade machine on the Silhouette device. Its list shows "Wishblade"
// while the record keeps the model name "XyronWishblade"; points are turned onto the mat as
// the Silhouette machines turn them.
#pragma once

#include "cutters/families/CDV_VrimExchangedAxesFamily.h"

class CDV_VrimCutter_Xyron : public CDV_VrimExchangedAxesFamily
{
public:
    CDV_VrimCutter_Xyron();

    // The one entry "Wishblade".
    void FillModelDropList(CDV_ControlDropList* list) override;
};
