#include "ui/native/CDVNS_FileDialog.h"

#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QIdentityProxyModel>
#include <QtCore/QItemSelectionModel>
#include <QtCore/QLocale>
#include <QtCore/QMimeDatabase>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QRegularExpression>
#include <QtGui/QFileSystemModel>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFileIconProvider>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>
#include <sys/stat.h>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "ui/CDV_FileDialog.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

// The object names QFileDialog gives its name field and type box.
constexpr const char* kNameFieldName = "fileNameEdit";
constexpr const char* kTypeBoxName = "fileTypeCombo";
// The object name of the helper that lists the names Qt leaves out.
constexpr const char* kLeftOutNamesName = "vrimLeftOutNames";

// "\"%s\" already exists. Do you want to replace it?"
constexpr int kStringIdReplaceLeftOut = 10580;

QString FromUtf8(const std::string& text)
{
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string FromBytes(const QByteArray& bytes)
{
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// An entry of the path, a link to nothing included.
bool Exists(const std::string& path)
{
  return CDV_Path(path).Exists();
}

bool IsFolder(const std::string& path)
{
  return CDV_Path(path).FolderExists();
}

// Whether Qt shows the bytes as they are (reading its shown text back gives the same bytes).
bool ShowsAsIs(const std::string& bytes)
{
  return FromBytes(QFile::encodeName(CDVNS_FileSystemNames::Shown(bytes))) == bytes;
}

std::string Joined(const std::string& folder, const std::string& name)
{
  if (folder.empty())
    return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CDVNS_FileSystemNames
// ---------------------------------------------------------------------------------------------

QString CDVNS_FileSystemNames::Shown(const std::string& bytes)
{
  return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string CDVNS_FileSystemNames::Bytes(const QString& shown)
{
  const std::string direct = FromBytes(QFile::encodeName(shown));
  if (!shown.contains(QChar::ReplacementCharacter) || Exists(direct))
    return direct;
  std::string path = shown.startsWith(QLatin1Char('/')) ? "/" : "";
  for (const QString& part : shown.split(QLatin1Char('/'), Qt::SkipEmptyParts))
  {
    std::string next = Joined(path, FromBytes(QFile::encodeName(part)));
    if (part.contains(QChar::ReplacementCharacter) && !Exists(next))
    {
      std::vector<std::string> names;
      std::error_code error;
      for (std::filesystem::directory_iterator entry(path.empty() ? "." : path, error), end; !error && entry != end;
           entry.increment(error))
        names.push_back(entry->path().filename().native());
      std::sort(names.begin(), names.end());
      for (const std::string& name : names)
        if (Shown(name) == part)
        {
          next = Joined(path, name);
          break;
        }
    }
    path = next;
  }
  return path;
}

bool CDVNS_FileSystemNames::QtReaches(const QString& shown)
{
  return Bytes(shown) == FromBytes(QFile::encodeName(shown));
}

std::vector<std::string> CDVNS_FileSystemNames::LeftOut(const std::string& folder)
{
  std::vector<std::string> names;
  const bool all = !ShowsAsIs(folder);
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
  {
    const std::string name = entry->path().filename().native();
    if (all || !ShowsAsIs(name))
      names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

namespace {

// The dialog's list of a folder with the entries Qt leaves out after Qt's own: Qt's rows pass
// through unchanged, the others follow them, shown with replacement characters, and name their
// files by the shown path (CDVNS_FileSystemNames::Bytes takes it back to the bytes). A left-out
// folder can be entered: its entries (all left out, as its path is) become the children of its
// row, which the views then show as their top.
class CDVNS_LeftOutNamesModel : public QIdentityProxyModel
{
public:
  explicit CDVNS_LeftOutNamesModel(QObject* parent) : QIdentityProxyModel(parent) {}

  QFileSystemModel* Files() const { return qobject_cast<QFileSystemModel*>(sourceModel()); }

  // Lists the entries Qt leaves out of the folder (as the dialog shows it) that the dialog's
  // filters let through; a folder entered is left.
  void ShowFolder(const QString& folder, bool foldersOnly)
  {
    QFileSystemModel* files = Files();
    if (files == nullptr)
      return;
    Leave();
    if (!m_vEntries.empty())
    {
      const int first = files->rowCount(m_folder);
      beginRemoveRows(mapFromSource(m_folder), first, first + static_cast<int>(m_vEntries.size()) - 1);
      m_vEntries.clear();
      endRemoveRows();
    }
    m_folder = files->index(folder);
    m_strFolder = folder;
    std::vector<Entry> entries = List(folder, foldersOnly);
    if (entries.empty())
      return;
    const int first = files->rowCount(m_folder);
    beginInsertRows(mapFromSource(m_folder), first, first + static_cast<int>(entries.size()) - 1);
    m_vEntries = std::move(entries);
    endInsertRows();
  }
  // Lists the folders again (the dialog's filters changed), staying in a folder entered.
  void ShowAgain(bool foldersOnly)
  {
    const QString inside = m_strInside;
    ShowFolder(m_strFolder, foldersOnly);
    if (!inside.isEmpty())
      Enter(inside, foldersOnly);
  }
  // Enters the left-out folder (its shown path) below the listed one, through the row of its
  // part just below the listed folder; the row whose children are its entries, or an invalid
  // index when no left-out row leads there.
  QModelIndex Enter(const QString& folder, bool foldersOnly)
  {
    Leave();
    const QString below = Joined(m_strFolder, QString());
    if (!folder.startsWith(below))
      return QModelIndex();
    const QString part = folder.mid(below.size()).section(QLatin1Char('/'), 0, 0, QString::SectionSkipEmpty);
    for (size_t at = 0; at < m_vEntries.size(); ++at)
    {
      if (!m_vEntries[at].m_bFolder || m_vEntries[at].m_strName != part)
        continue;
      m_nThrough = static_cast<int>(at);
      m_strInside = folder;
      std::vector<Entry> entries = List(folder, foldersOnly);
      const QModelIndex through = Through();
      if (!entries.empty())
      {
        beginInsertRows(through, 0, static_cast<int>(entries.size()) - 1);
        m_vInside = std::move(entries);
        endInsertRows();
      }
      return through;
    }
    return QModelIndex();
  }
  // Leaves the folder entered.
  void Leave()
  {
    if (m_nThrough < 0)
      return;
    if (!m_vInside.empty())
    {
      beginRemoveRows(Through(), 0, static_cast<int>(m_vInside.size()) - 1);
      m_vInside.clear();
      endRemoveRows();
    }
    m_nThrough = -1;
    m_strInside.clear();
  }
  bool IsEntered() const { return m_nThrough >= 0; }
  // The row the views show as their top while a folder is entered.
  QModelIndex Through() const
  {
    if (m_nThrough < 0 || Files() == nullptr)
      return QModelIndex();
    return createIndex(Files()->rowCount(m_folder) + m_nThrough, 0, &m_tag);
  }
  const QString& ListedFolder() const { return m_strFolder; }
  const QString& EnteredFolder() const { return m_strInside; }

  bool IsLeftOut(const QModelIndex& index) const
  {
    return index.isValid() && index.model() == this &&
           (index.internalPointer() == &m_tag || index.internalPointer() == &m_insideTag);
  }
  bool IsLeftOutFolder(const QModelIndex& index) const
  {
    const Entry* entry = EntryOf(index);
    return entry != nullptr && entry->m_bFolder;
  }
  // The path of a left-out entry as the dialog shows it.
  QString ShownPath(const QModelIndex& index) const
  {
    const Entry* entry = EntryOf(index);
    if (entry == nullptr)
      return QString();
    return Joined(index.internalPointer() == &m_insideTag ? m_strInside : m_strFolder, entry->m_strName);
  }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override
  {
    if (IsLeftOut(parent))
      return IsThrough(parent) ? static_cast<int>(m_vInside.size()) : 0;
    const int rows = QIdentityProxyModel::rowCount(parent);
    return IsFolderListed(parent) ? rows + static_cast<int>(m_vEntries.size()) : rows;
  }
  bool hasChildren(const QModelIndex& parent = QModelIndex()) const override
  {
    if (IsLeftOut(parent))
      return IsThrough(parent) && !m_vInside.empty();
    return QIdentityProxyModel::hasChildren(parent) || (IsFolderListed(parent) && !m_vEntries.empty());
  }
  bool canFetchMore(const QModelIndex& parent) const override
  {
    return !IsLeftOut(parent) && QIdentityProxyModel::canFetchMore(parent);
  }
  void fetchMore(const QModelIndex& parent) override
  {
    if (!IsLeftOut(parent))
      QIdentityProxyModel::fetchMore(parent);
  }
  QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override
  {
    if (row < 0 || column < 0 || column >= columnCount(parent))
      return QModelIndex();
    if (IsLeftOut(parent))
    {
      if (!IsThrough(parent) || row >= static_cast<int>(m_vInside.size()))
        return QModelIndex();
      return createIndex(row, column, &m_insideTag);
    }
    if (IsFolderListed(parent))
    {
      const int rows = QIdentityProxyModel::rowCount(parent);
      if (row >= rows)
      {
        if (row - rows >= static_cast<int>(m_vEntries.size()))
          return QModelIndex();
        return createIndex(row, column, &m_tag);
      }
    }
    return QIdentityProxyModel::index(row, column, parent);
  }
  QModelIndex parent(const QModelIndex& child) const override
  {
    if (!IsLeftOut(child))
      return QIdentityProxyModel::parent(child);
    return child.internalPointer() == &m_insideTag ? Through() : mapFromSource(m_folder);
  }
  QModelIndex sibling(int row, int column, const QModelIndex& index) const override
  {
    if (IsLeftOut(index))
      return this->index(row, column, parent(index));
    return QIdentityProxyModel::sibling(row, column, index);
  }
  QModelIndex mapToSource(const QModelIndex& proxy) const override
  {
    if (IsLeftOut(proxy))
      return QModelIndex();
    return QIdentityProxyModel::mapToSource(proxy);
  }
  Qt::ItemFlags flags(const QModelIndex& index) const override
  {
    if (IsLeftOut(index))
      return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    return QIdentityProxyModel::flags(index);
  }
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override
  {
    const Entry* entry = EntryOf(index);
    if (entry == nullptr)
      return IsLeftOut(index) ? QVariant() : QIdentityProxyModel::data(index, role);
    if (role == QFileSystemModel::FilePathRole)
      return ShownPath(index);
    if (role == QFileSystemModel::FileNameRole)
      return entry->m_strName;
    if (role == Qt::DisplayRole || role == Qt::EditRole)
    {
      switch (index.column())
      {
        case 0: return entry->m_strName;
        case 1: return entry->m_bFolder ? QString() : QLocale::system().formattedDataSize(entry->m_nSize);
        case 2: return entry->m_strType;
        case 3: return QLocale::system().toString(entry->m_modified, QLocale::ShortFormat);
        default: return QString();
      }
    }
    if (role == Qt::DecorationRole && index.column() == 0)
    {
      const QFileIconProvider icons;
      return icons.icon(entry->m_bFolder ? QAbstractFileIconProvider::Folder : QAbstractFileIconProvider::File);
    }
    return QVariant();
  }

private:
  struct Entry
  {
    QString m_strName;
    bool m_bFolder = false;
    qint64 m_nSize = 0;
    QString m_strType;     // the kind of file, as Qt names it
    QDateTime m_modified;  // when it was last written
  };

  static QString Joined(const QString& folder, const QString& name)
  {
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
  }
  // The left-out entries of the folder that the dialog's filters let through.
  std::vector<Entry> List(const QString& folder, bool foldersOnly) const
  {
    std::vector<Entry> entries;
    const std::string bytes = CDVNS_FileSystemNames::Bytes(folder);
    for (const std::string& name : CDVNS_FileSystemNames::LeftOut(bytes))
    {
      Entry entry;
      entry.m_strName = CDVNS_FileSystemNames::Shown(name);
      const std::string path = ::Joined(bytes, name);
      entry.m_bFolder = IsFolder(path);
      if (Passes(*Files(), entry, foldersOnly))
      {
        struct stat status = {};
        if (::stat(path.c_str(), &status) == 0)
        {
          entry.m_nSize = entry.m_bFolder ? 0 : static_cast<qint64>(status.st_size);
          entry.m_modified = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(status.st_mtime));
        }
        const QMimeDatabase kinds;
        entry.m_strType = entry.m_bFolder
                              ? kinds.mimeTypeForName(QStringLiteral("inode/directory")).comment()
                              : kinds.mimeTypeForFile(entry.m_strName, QMimeDatabase::MatchExtension).comment();
        entries.push_back(entry);
      }
    }
    return entries;
  }
  // Whether the dialog's filters (hidden files, only folders, the file type) let the entry
  // through, as they let through Qt's own rows.
  static bool Passes(const QFileSystemModel& files, const Entry& entry, bool foldersOnly)
  {
    if (entry.m_strName.startsWith(QLatin1Char('.')) && !(files.filter() & QDir::Hidden))
      return false;
    if (entry.m_bFolder)
      return true;
    if (foldersOnly)
      return false;
    const QStringList patterns = files.nameFilters();
    if (patterns.isEmpty())
      return true;
    for (const QString& pattern : patterns)
    {
      const QRegularExpression wildcard(QRegularExpression::wildcardToRegularExpression(pattern),
                                        QRegularExpression::CaseInsensitiveOption);
      if (wildcard.match(entry.m_strName).hasMatch())
        return true;
    }
    return false;
  }
  bool IsFolderListed(const QModelIndex& parent) const
  {
    return !m_vEntries.empty() && !IsLeftOut(parent) && mapToSource(parent) == QModelIndex(m_folder);
  }
  bool IsThrough(const QModelIndex& index) const
  {
    return m_nThrough >= 0 && index.internalPointer() == &m_tag && index.column() == 0 &&
           index.row() - Files()->rowCount(m_folder) == m_nThrough;
  }
  const Entry* EntryOf(const QModelIndex& index) const
  {
    if (!IsLeftOut(index))
      return nullptr;
    const bool inside = index.internalPointer() == &m_insideTag;
    const std::vector<Entry>& entries = inside ? m_vInside : m_vEntries;
    const int at = inside ? index.row() : index.row() - Files()->rowCount(m_folder);
    if (at < 0 || at >= static_cast<int>(entries.size()))
      return nullptr;
    return &entries[static_cast<size_t>(at)];
  }

  QPersistentModelIndex m_folder;  // Qt's row of the folder listed
  QString m_strFolder;             // the folder listed, as the dialog shows it
  std::vector<Entry> m_vEntries;   // its left-out entries
  int m_nThrough = -1;             // the left-out folder row through which a folder is entered
  QString m_strInside;             // the folder entered, as shown
  std::vector<Entry> m_vInside;    // its entries
  char m_tag = 0;                  // marks the rows of the left-out entries of the folder listed
  char m_insideTag = 0;            // marks the rows of the entries of the folder entered
};

// Makes the dialog list, pick and open the entries Qt leaves out as it does its own: a click
// puts the name into the name field, a double click or Return opens the file or enters the
// folder, and the confirming button stays enabled for them. A folder that Qt cannot open (its
// own name, or one above it, is no UTF-8 text) is shown entered below the nearest folder Qt can
// open, and names typed there name files in it.
class CDVNS_LeftOutNames : public QObject
{
public:
  explicit CDVNS_LeftOutNames(QFileDialog& dialog) : QObject(&dialog), m_dialog(dialog)
  {
    setObjectName(QLatin1String(kLeftOutNamesName));
    m_pModel = new CDVNS_LeftOutNamesModel(&dialog);
    dialog.setProxyModel(m_pModel);
    QFileSystemModel* files = m_pModel->Files();
    if (files == nullptr)
      return;
    QObject::connect(files, &QFileSystemModel::rootPathChanged, this,
                     [this](const QString& folder) { m_pModel->ShowFolder(folder, FoldersOnly()); });
    // Qt's sorting of the folder listed loses the views' top when it is a folder entered.
    QObject::connect(files, &QAbstractItemModel::layoutChanged, this, [this] { ShowEntered(); });
    QObject::connect(&dialog, &QFileDialog::filterSelected, this, [this] { Refresh(); });
    m_pModel->ShowFolder(files->rootPath(), FoldersOnly());
    for (const char* name : {"listView", "treeView"})
    {
      if (auto* view = dialog.findChild<QAbstractItemView*>(QLatin1String(name)))
      {
        view->installEventFilter(this);
        view->viewport()->installEventFilter(this);
        m_vViews.push_back(view);
      }
    }
    if (!m_vViews.empty() && m_vViews.front()->selectionModel() != nullptr)
      QObject::connect(m_vViews.front()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                       [this] { SelectionChanged(); });
    if (auto* field = dialog.findChild<QLineEdit*>(QLatin1String(kNameFieldName)))
      QObject::connect(field, &QLineEdit::textChanged, this, [this] { UpdateAcceptButton(); });
  }

  // Re-reads the left-out entries (the dialog's filters changed).
  void Refresh()
  {
    m_pModel->ShowAgain(FoldersOnly());
    ShowEntered();
  }
  // Shows the folder (as shown): Qt's own way when Qt can open it, else entered below the
  // nearest folder above it that Qt can open.
  void ShowFolder(const QString& folder)
  {
    if (CDVNS_FileSystemNames::QtReaches(folder))
    {
      m_dialog.setDirectory(folder);
      return;
    }
    QString above = QFileInfo(folder).path();
    while (!CDVNS_FileSystemNames::QtReaches(above) && above != QFileInfo(above).path())
      above = QFileInfo(above).path();
    m_dialog.setDirectory(above);
    if (m_pModel->Files() == nullptr || m_pModel->Files()->rootPath() != QDir::cleanPath(above))
      return;
    m_pModel->Enter(QDir::cleanPath(folder), FoldersOnly());
    ShowEntered();
  }
  // What the dialog's answer names, as shown: Qt's own paths, except that a name typed in a
  // folder entered is in that folder rather than in the one Qt lists.
  QStringList Picked() const
  {
    QStringList paths = m_dialog.selectedFiles();
    if (!m_pModel->IsEntered() || m_vViews.empty() || m_vViews.front()->selectionModel()->hasSelection())
      return paths;
    const QString& listed = m_pModel->ListedFolder();
    const QString below = listed.endsWith(QLatin1Char('/')) ? listed : listed + QLatin1Char('/');
    for (QString& path : paths)
      if (path.startsWith(below))
        path = m_pModel->EnteredFolder() + QLatin1Char('/') + path.mid(below.size());
    return paths;
  }

  bool eventFilter(QObject* watched, QEvent* event) override
  {
    for (QAbstractItemView* view : m_vViews)
    {
      QModelIndex index;
      if (watched == view->viewport() && event->type() == QEvent::MouseButtonDblClick)
        index = view->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
      else if (watched == view && event->type() == QEvent::KeyPress &&
               (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter))
        index = view->currentIndex();
      else
        continue;
      if (!m_pModel->IsLeftOut(index))
        return false;
      // Qt's own handling would take the entry for the top of the file system.
      if (m_pModel->IsLeftOutFolder(index))
        ShowFolder(m_pModel->ShownPath(index));
      else
        static_cast<QDialog&>(m_dialog).accept();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

private:
  bool FoldersOnly() const { return m_dialog.testOption(QFileDialog::ShowDirsOnly); }

  // The views show the folder entered as their top.
  void ShowEntered()
  {
    const QModelIndex through = m_pModel->Through();
    if (!through.isValid())
      return;
    for (QAbstractItemView* view : m_vViews)
      if (view->rootIndex() != through)
      {
        view->selectionModel()->clear();
        view->setRootIndex(through);
      }
  }
  // The names of the picked files into the name field, as Qt puts its own there.
  void SelectionChanged()
  {
    QItemSelectionModel* selection = m_vViews.front()->selectionModel();
    bool leftOut = false;
    QStringList names;
    for (const QModelIndex& index : selection->selectedRows())
    {
      leftOut = leftOut || m_pModel->IsLeftOut(index);
      const bool folder = m_pModel->IsLeftOut(index) ? m_pModel->IsLeftOutFolder(index)
                                                     : m_pModel->Files()->isDir(m_pModel->mapToSource(index));
      if (!folder || m_dialog.fileMode() == QFileDialog::Directory)
        names << index.data().toString();
    }
    auto* field = m_dialog.findChild<QLineEdit*>(QLatin1String(kNameFieldName));
    if (leftOut && field != nullptr && !names.isEmpty() && !field->hasFocus())
    {
      if (names.size() > 1)
        for (QString& name : names)
          name = QLatin1Char('"') + name + QLatin1Char('"');
      field->setText(names.join(QLatin1Char(' ')));
    }
    UpdateAcceptButton();
  }
  // Qt disables its button for a name it cannot find; a left-out file that exists enables it.
  void UpdateAcceptButton()
  {
    if (m_dialog.acceptMode() != QFileDialog::AcceptOpen)
      return;
    const QStringList paths = Picked();
    if (paths.isEmpty())
      return;
    for (const QString& path : paths)
      if (CDVNS_FileSystemNames::QtReaches(path) || !Exists(CDVNS_FileSystemNames::Bytes(path)))
        return;
    if (auto* box = m_dialog.findChild<QDialogButtonBox*>(QLatin1String("buttonBox")))
      for (QAbstractButton* button : box->buttons())
        if (box->buttonRole(button) == QDialogButtonBox::AcceptRole)
          button->setEnabled(true);
  }

  QFileDialog& m_dialog;
  CDVNS_LeftOutNamesModel* m_pModel = nullptr;
  std::vector<QAbstractItemView*> m_vViews;
};

CDVNS_LeftOutNames* LeftOutNamesOf(const QFileDialog& dialog)
{
  return static_cast<CDVNS_LeftOutNames*>(
      dialog.findChild<QObject*>(QLatin1String(kLeftOutNamesName), Qt::FindDirectChildrenOnly));
}

// What the dialog's answer names, as shown.
QStringList PickedPaths(const QFileDialog& dialog)
{
  CDVNS_LeftOutNames* leftOut = LeftOutNamesOf(dialog);
  return leftOut != nullptr ? leftOut->Picked() : dialog.selectedFiles();
}

// The QFileDialog that takes the left-out entries: Qt's own checks know only the names it
// lists, so a pick that names a left-out file or folder is checked by its bytes here.
class CDVNS_QtFileDialog : public QFileDialog
{
public:
  using QFileDialog::QFileDialog;

  void accept() override
  {
    const QStringList paths = PickedPaths(*this);
    bool leftOut = false;
    for (const QString& path : paths)
      leftOut = leftOut || !CDVNS_FileSystemNames::QtReaches(path);
    if (!leftOut)
    {
      QFileDialog::accept();
      return;
    }
    for (const QString& path : paths)
    {
      const std::string bytes = CDVNS_FileSystemNames::Bytes(path);
      const bool folder = IsFolder(bytes);
      switch (fileMode())
      {
        case QFileDialog::Directory:
          if (!folder)
            return;
          break;
        case QFileDialog::AnyFile:
          if (folder)
          {
            ShowFolder(path);
            return;
          }
          if (Exists(bytes) && !testOption(QFileDialog::DontConfirmOverwrite) && !ConfirmReplace(path))
            return;
          break;
        default:
          if (folder && paths.size() == 1)
          {
            ShowFolder(path);
            return;
          }
          if (folder || !Exists(bytes))
          {
            QFileDialog::accept();  // Qt says what is missing
            return;
          }
          break;
      }
    }
    QDialog::accept();
  }

private:
  void ShowFolder(const QString& folder)
  {
    if (CDVNS_LeftOutNames* leftOut = LeftOutNamesOf(*this))
      leftOut->ShowFolder(folder);
  }
  bool ConfirmReplace(const QString& path)
  {
    CDV_String text;
    if (!text.LoadString(kStringIdReplaceLeftOut))
      return false;
    const QString question =
        QString::fromUtf8(text.GetBuffer()).replace(QLatin1String("%s"), QFileInfo(path).fileName());
    return QMessageBox::warning(this, windowTitle(), question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
  }
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// CDVNS_FileDialog_Impl
// ---------------------------------------------------------------------------------------------

CDVNS_FileDialog_Impl::CDVNS_FileDialog_Impl(CDV_Dialog* dialog) : CDVNS_Window_Impl(dialog) {}

CDVNS_FileDialog_Impl::~CDVNS_FileDialog_Impl() = default;

// ---------------------------------------------------------------------------------------------
// CDVNS_QtFilePanel
// ---------------------------------------------------------------------------------------------

CDVNS_QtFilePanel::CDVNS_QtFilePanel() = default;

CDVNS_QtFilePanel::~CDVNS_QtFilePanel() = default;

QStringList CDVNS_QtFilePanel::NameFilters(const CDV_FilePanelRequest& request)
{
  QStringList filters;
  for (const CDV_FilePanelFormat& format : request.m_vFormats)
    filters << FromUtf8(MakeFileNameFilter(format));
  return filters;
}

QString CDVNS_QtFilePanel::NameFieldText(const QFileDialog& dialog)
{
  if (auto* field = dialog.findChild<QLineEdit*>(QLatin1String(kNameFieldName)))
    return field->text();
  const QStringList selected = dialog.selectedFiles();
  return selected.isEmpty() ? QString() : QFileInfo(selected.front()).fileName();
}

int CDVNS_QtFilePanel::SelectedFormatIndex(const QFileDialog& dialog)
{
  // The type box tells apart formats whose filters read the same.
  if (auto* box = dialog.findChild<QComboBox*>(QLatin1String(kTypeBoxName))) {
    if (box->count() == dialog.nameFilters().size())
      return std::max(0, box->currentIndex());
  }
  return std::max(0, static_cast<int>(dialog.nameFilters().indexOf(dialog.selectedNameFilter())));
}

void CDVNS_QtFilePanel::ApplyFormat(QFileDialog& dialog, const CDV_FilePanelRequest& request, int index)
{
  if (request.m_Kind != CDV_FilePanelKind::Save || index < 0 ||
      index >= static_cast<int>(request.m_vFormats.size()))
    return;
  const CDV_FilePanelFormat& format = request.m_vFormats[static_cast<size_t>(index)];
  if (format.m_bAnyType || format.m_vExtensions.empty()) {
    dialog.setDefaultSuffix(QString());
    return;
  }
  const std::string& extension = format.m_vExtensions.front();
  dialog.setDefaultSuffix(FromUtf8(extension));
  const QString name = NameFieldText(dialog);
  if (name.isEmpty())
    return;
  const QString renamed = FromUtf8(ReplaceFileNameExtension(name.toStdString(), extension));
  if (renamed != name)
    dialog.selectFile(renamed);
}

void CDVNS_QtFilePanel::Configure(QFileDialog& dialog, const CDV_FilePanelRequest& request)
{
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  CDVNS_LeftOutNames* leftOut = LeftOutNamesOf(dialog);
  if (leftOut == nullptr)
    leftOut = new CDVNS_LeftOutNames(dialog);
  // The type box lists the formats' descriptions, as the format pop-up does.
  dialog.setOption(QFileDialog::HideNameFilterDetails, true);
  dialog.setWindowModality(Qt::ApplicationModal);
  if (request.m_bHasTitle)
    dialog.setWindowTitle(FromUtf8(request.m_strTitle));
  QDir::Filters filters = dialog.filter();
  if (request.m_bShowsHiddenFiles)
    filters |= QDir::Hidden;
  else
    filters &= ~QDir::Filters(QDir::Hidden);
  dialog.setFilter(filters);

  switch (request.m_Kind) {
    case CDV_FilePanelKind::Save:
      dialog.setAcceptMode(QFileDialog::AcceptSave);
      dialog.setFileMode(QFileDialog::AnyFile);
      break;
    case CDV_FilePanelKind::Open:
      dialog.setAcceptMode(QFileDialog::AcceptOpen);
      dialog.setFileMode(request.m_bMultipleSelection ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
      break;
    case CDV_FilePanelKind::Folder:
      dialog.setAcceptMode(QFileDialog::AcceptOpen);
      dialog.setFileMode(QFileDialog::Directory);
      dialog.setOption(QFileDialog::ShowDirsOnly, true);
      if (!request.m_strPrompt.empty())
        dialog.setLabelText(QFileDialog::Accept, FromUtf8(request.m_strPrompt));
      break;
  }
  // Only Qt's read-only mode stops the dialog from making folders.
  dialog.setOption(QFileDialog::ReadOnly, !request.m_bCanCreateFolders);

  if (!request.m_vFormats.empty()) {
    const QStringList filters = NameFilters(request);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.front());
  }
  // The folder first: the name is then proposed inside it.
  if (!request.m_strFolder.empty())
    leftOut->ShowFolder(CDVNS_FileSystemNames::Shown(request.m_strFolder));
  if (!request.m_strName.empty())
    dialog.selectFile(CDVNS_FileSystemNames::Shown(request.m_strName));
  // The first format's extension is added to names typed without one; the given name itself is
  // left as it is until the user picks a format.
  if (request.m_Kind == CDV_FilePanelKind::Save && !request.m_vFormats.empty()) {
    const CDV_FilePanelFormat& format = request.m_vFormats.front();
    if (!format.m_bAnyType && !format.m_vExtensions.empty())
      dialog.setDefaultSuffix(FromUtf8(format.m_vExtensions.front()));
  }
  leftOut->Refresh();
}

bool CDVNS_QtFilePanel::Run(const CDV_FilePanelRequest& request, CDV_FilePanelAnswer& answer)
{
  answer = CDV_FilePanelAnswer();
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
    return false;
  auto dialog = std::make_unique<CDVNS_QtFileDialog>(QApplication::activeWindow());
  Configure(*dialog, request);
  QFileDialog* raw = dialog.get();
  QObject::connect(raw, &QFileDialog::filterSelected, raw, [raw, &request](const QString&) {
    ApplyFormat(*raw, request, SelectedFormatIndex(*raw));
  });
  const int code = dialog->exec();
  if (!request.m_vFormats.empty())
    answer.m_nFormatIndex = SelectedFormatIndex(*dialog);
  answer.m_bConfirmed = code == QDialog::Accepted;
  if (answer.m_bConfirmed) {
    for (const QString& path : PickedPaths(*dialog))
      answer.m_vPaths.push_back(CDVNS_FileSystemNames::Bytes(path));
  }
  return answer.m_bConfirmed;
}

void RegisterFileDialogPeers()
{
  RegisterDialogPeerClass(kDV_PeerClassFileDialog, [](CDV_Dialog* dialog) -> CDVNS_Dialog_Impl* {
    return new CDVNS_FileDialog_Impl(dialog);
  });
  SetFilePanelFactory([]() -> std::unique_ptr<CDV_FilePanel> { return std::make_unique<CDVNS_QtFilePanel>(); });
}
