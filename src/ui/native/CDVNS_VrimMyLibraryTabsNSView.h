// The library window's tab strip view: a custom-drawn view (its control draws the strip for the
// view's size in OnDraw) that hands a left press to the control with its position in view
// coordinates.
#pragma once

#include "ui/native/CDVNS_CustomView.h"

class CDVNS_VrimMyLibraryTabsNSView : public CDVNS_CustomDrawnView
{
  Q_OBJECT

public:
  explicit CDVNS_VrimMyLibraryTabsNSView(QWidget* parent = nullptr);
  ~CDVNS_VrimMyLibraryTabsNSView() override;
};

// Registers the tab strip's peer and its view class for layouts.
void RegisterMyLibraryTabsView();
