// The tab strip's view over Qt: shows the strip's picture (drawn by the control for the view's
// size) and hands a press to the control with its position in view coordinates.
#pragma once

#include <QtWidgets/QWidget>

class CDV_VrimControlMyLibraryTabs;

class CDVNS_VrimMyLibraryTabsNSView : public QWidget
{
public:
  explicit CDVNS_VrimMyLibraryTabsNSView(QWidget* parent = nullptr);
  ~CDVNS_VrimMyLibraryTabsNSView() override;

  // The strip bound to the view, or null.
  CDV_VrimControlMyLibraryTabs* GetStrip() const;

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
};

// Registers the tab strip's peer and its view class for layouts.
void RegisterMyLibraryTabsView();
