// The outline view of the library folder trees over Qt: the toolkit's tree view that also tells
// its tree control of a changed selection (OnItemSelected), a row the user expanded
// (OnItemExpanding; rows the program expands, to show a row or after a reload, are not told) and
// an activated row (OnItemNotify).
#pragma once

#include "ui/native/CDVNS_Tree.h"

class CDVNS_VrimMyLibraryTreeNSView : public CDVNS_NSTreeView
{
public:
  explicit CDVNS_VrimMyLibraryTreeNSView(QWidget* parent = nullptr);
  ~CDVNS_VrimMyLibraryTreeNSView() override;

  // Follows the selection of each new model.
  void setModel(QAbstractItemModel* model) override;

protected:
  // The user's presses and keys: expansions during them are the user's.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  void OnSelectionChanged();

  bool m_bUserInput = false;
};

// Registers the library's own view classes for layouts: this tree view and the tab strip's view.
void RegisterMyLibraryViewClasses();
