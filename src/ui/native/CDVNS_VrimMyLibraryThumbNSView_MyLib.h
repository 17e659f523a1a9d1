// The grid view of the designs collection: hover timer, drag source, context menu.
#pragma once

#include "ui/native/CDVNS_VrimMyLibraryThumbNSView.h"

class CDVNS_VrimMyLibraryThumbNSView_MyLib : public CDVNS_VrimMyLibraryThumbNSView
{
public:
  explicit CDVNS_VrimMyLibraryThumbNSView_MyLib(QWidget* parent = nullptr)
      : CDVNS_VrimMyLibraryThumbNSView(true, true, parent)
  {
  }
};
