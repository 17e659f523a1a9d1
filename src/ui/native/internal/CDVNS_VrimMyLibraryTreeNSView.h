// The outline view of the library folder trees over Qt: the toolkit's tree view, followed so that
// its tree control hears of a changed selection (OnItemSelected), a row the user expanded
// (OnItemExpanding; rows the program expands, to show a row or after a reload, are not told) and
// an activated row (OnItemNotify). A click on the row already selected tells of it again
// (OnItemSelected), so that its folder is shown anew. The follower lives as a child of the view.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QPersistentModelIndex>

class CDVNS_NSTreeView;

class CDVNS_VrimMyLibraryTreeNSView : public QObject
{
public:
  // Follows the view (its selection model is the one of its current model).
  explicit CDVNS_VrimMyLibraryTreeNSView(CDVNS_NSTreeView* view);
  ~CDVNS_VrimMyLibraryTreeNSView() override;

protected:
  // Presses and keys on the view: expansions right after them are the user's.
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void OnSelectionChanged();

  CDVNS_NSTreeView* m_pView;
  bool m_bUserInput = false;
  // The selected row that the last press fell on (invalid when it fell elsewhere).
  QPersistentModelIndex m_PressedSelected;
};
