// The cut windows of the cutter families that differ from the plain cut settings window: each
// hosts its family's general pane.
//
// CreateFamilyCutDialog chooses the class by the cut window kind of the traits record of the run's
// family (`EDV_VrimCutWindow`): no window for the families cut without one and for a code without
// a record, the plain window for every family without a class of its own.
#pragma once

#include <cstdint>

#include "cutjob/settings/CDV_VrimCutSettings2Dialog.h"
#include "ui/CDV_Control.h"

struct CDV_VrimCutDialogRequest;

// Gerber and Roland (42, 100): the plain window.
class CDV_VrimCutRoland2Dialog : public CDV_VrimCutSettings2Dialog
{
public:
  using CDV_VrimCutSettings2Dialog::CDV_VrimCutSettings2Dialog;
};

// Graphtec and SSK (46, 124): the plain window.
class CDV_VrimCutGraphtec2Dialog : public CDV_VrimCutSettings2Dialog
{
public:
  using CDV_VrimCutSettings2Dialog::CDV_VrimCutSettings2Dialog;
};

// The cut window of the request's family (null: the family has none); the runner is stored in
// it. The caller owns it.
CDV_VrimCutSettings2Dialog* CreateFamilyCutDialog(const CDV_VrimCutDialogRequest& request);
