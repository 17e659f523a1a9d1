// What the template windows share: the file panels they open, and finding the field
// behind an end of editing or a stepper.
#pragma once

#include <cstdint>

#include "foundation/CDV_Path.h"
#include "ui/CDV_FileDialog.h"

class CDV_ControlEditBox;
class CDV_Dialog;
class CDVNS_Control_Impl;

// Shows a panel (save or open) for one pattern ("*.csv"), with a default name and "All Files"
// when asked; the handler gets the panel. False when it could not be shown.
bool VrimShowTemplateFilePanel(bool save, const char* pattern, const char* defaultName, bool allFiles, void* parent,
                               CDV_FileDialog::ResultHandler* handler);
// The confirmed path of a panel (empty when cancelled); the panel is destroyed.
CDV_Path VrimTakeChosenPath(CDV_FileDialog* dialog);
// The dialog's edit field whose peer is `edited`, or the one with the id; null for none.
CDV_ControlEditBox* VrimFindEditedField(CDV_Dialog& dialog, CDVNS_Control_Impl* edited);
CDV_ControlEditBox* VrimFindFieldById(CDV_Dialog& dialog, int64_t id);
