// A developer tool: the controller of an inspector window that lists the application's windows in
// a pop-up and shows the widget tree of the chosen window in an outline, with each widget's
// class, frame and bounds; clicking a row flashes that widget in red on screen. Nothing in the
// program creates it; a layout or a developer's code does, handing it its three controls.
//
// Windows are told apart by a number the inspector gives each top-level widget the first time it
// sees one (kept in the widget's "QxWindowNumber" property), not by native window ids, so that
// looking never creates native windows.
#pragma once

#include <QtCore/QAbstractItemModel>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QTreeView>

#include <memory>
#include <vector>

class QWidget;
class QxViewHierarchyCtl;

// The outline's rows: a snapshot of the widget tree taken when the outline is reloaded. Widgets
// deleted afterwards show as empty rows.
class QxViewHierarchyModel : public QAbstractItemModel
{
  Q_OBJECT

public:
  explicit QxViewHierarchyModel(QxViewHierarchyCtl* controller, QObject* parent = nullptr);
  ~QxViewHierarchyModel() override;

  // Takes a new snapshot from the controller.
  void Reload();
  // The widget of a row, or null.
  QWidget* ViewAt(const QModelIndex& index) const;

  QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
  struct Node
  {
    QPointer<QWidget> view;
    Node* parent = nullptr;
    int row = 0;
    bool loaded = false;
    std::vector<std::unique_ptr<Node>> children;
  };

  Node* NodeOf(const QModelIndex& index) const;
  void Load(Node* node) const;

  QxViewHierarchyCtl* m_pController;
  std::unique_ptr<Node> m_Root;  // holds the content view's row
};

class QxViewHierarchyCtl : public QObject
{
  Q_OBJECT

public:
  // The outline's column identifiers, in order.
  static QStringList ColumnIdentifiers();

  explicit QxViewHierarchyCtl(QObject* parent = nullptr);
  ~QxViewHierarchyCtl() override;

  // The outlets: the window pop-up, the refresh button and the outline.
  void SetOutlets(QComboBox* windowPopup, QAbstractButton* refreshBtn, QTreeView* outlineView);
  // Connects the controls: opening the pop-up refreshes the window list, choosing a window shows
  // it, the button refreshes, a click on a row flashes its widget (rows are never selected).
  void awakeFromNib();

  QWidget* currWindow() const { return m_currWindow; }
  void setCurrWindow(QWidget* window) { m_currWindow = window; }

  // Empties the pop-up and lists every window ("<title> <number>", tagged with the number),
  // keeping the previous choice selected when that window still exists.
  void refreshWindowList();
  // The window of the pop-up's selected tag, when found, is raised and shown.
  void windowListPopupAction();
  void refreshBtnAction();
  // Reloads the outline and expands the content view's row.
  void showViewsForCurrWindow();
  // The content view of the current window, or null.
  QWidget* currContentView() const;

  // No content view: none; the root (null): the content view alone; a widget: its child widgets.
  std::vector<QWidget*> childrenForOutlineViewItem(QWidget* item) const;
  int numberOfChildrenOfItem(QWidget* item) const;
  bool isItemExpandable(QWidget* item) const;
  QWidget* childOfItem(int index, QWidget* item) const;
  // "class": the class name, then a space and the widget's value in double quotes when it has
  // one; "frame" and "bounds": that rectangle as "{{x, y}, {w, h}}"; any other column
  // "unknown".
  QString objectValueForTableColumn(const QString& column, QWidget* item) const;
  // Flashes the widget; false (rows are never selected).
  bool shouldSelectItem(QWidget* item);

  // A button's (or group box's) title, else a field's, label's or combo box's text, cut to its
  // first 20 characters; false when the widget has neither.
  static bool valueForView(QWidget* view, QString& value);
  // The window with that number, or null.
  static QWidget* windowWithWindowNum(qint64 number);
  // The number of a top-level widget (given on first use).
  static qint64 WindowNumber(QWidget* window);
  // The windows the pop-up lists, by number.
  static std::vector<QWidget*> ApplicationWindows();
  // A visible widget gets a red cover until the next redraw after a moment; a hidden one gets
  // a beep.
  void flashView(QWidget* view);

  int GetBeepCount() const { return m_nBeeps; }
  QxViewHierarchyModel* GetModel() const { return m_pModel; }
  QComboBox* GetWindowPopup() const { return m_windowPopup; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QPointer<QComboBox> m_windowPopup;
  QPointer<QAbstractButton> m_refreshBtn;
  QPointer<QTreeView> m_outlineView;
  QPointer<QWidget> m_currWindow;
  QxViewHierarchyModel* m_pModel;  // a child of this object
  int m_nBeeps;
};
