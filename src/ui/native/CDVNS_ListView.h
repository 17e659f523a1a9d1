// The list view control's native side: a table model over the control's rows (the first column
// carries the tick box) and the peer that shows it in a tree view.
#pragma once

#include <QtCore/QAbstractTableModel>

#include "ui/CDVNS_Control_Impl.h"
#include "ui/CDV_ControlListView.h"

class CDVNS_ListViewModel : public QAbstractTableModel
{
  Q_OBJECT

public:
  // The role of a progress bar cell's value (0 to 100); no value in other columns.
  static constexpr int kProgressRole = Qt::UserRole + 1;

  explicit CDVNS_ListViewModel(CDV_ControlListView* control) : m_pControl(control) {}

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // A tick set by the user goes into the control.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  // Shows the control's rows as they are now (not while a tick of the user is being stored).
  void Reload();

private:
  CDV_ControlListView* m_pControl;
  bool m_bStoringTick = false;
};

class CDVNS_ControlListView_Impl : public CDVNS_Control_Impl, public CDV_ListViewPeer
{
public:
  explicit CDVNS_ControlListView_Impl(CDV_Control* control);
  // The view shows nothing of the control any more.
  ~CDVNS_ControlListView_Impl() override;

  // Keeps a tree view and shows the rows in it (progress bar columns drawn as bars); false for any
  // other view.
  bool AttachView(CDV_NativeView view) override;
  // The rows again, with the control's selection.
  void Reload() override;
  // Selects the control's selected rows in the view and scrolls to the last.
  void ShowSelection() override;
  // Sets the width of each of the control's columns on the tree view.
  void ApplyColumnWidths() override;
  CDV_ListViewPeer* AsListViewPeer() override { return this; }

  CDVNS_ListViewModel* GetModel() const { return m_pModel; }

private:
  CDVNS_ListViewModel* m_pModel = nullptr;
  bool m_bShowingSelection = false;  // the view's selection is being set from the control
};

// Registers the list view's peer class (the window layer's start-up).
void RegisterListViewPeers();
