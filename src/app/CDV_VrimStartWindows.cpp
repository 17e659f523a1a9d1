/*
 * Runs the welcome panel, the recovered documents window and the new project dialog, and hooks
 * them into the workspace shell. Both thumbnail windows own a grid control that a Qt view paints:
 * the view passes size, hover and clicks to the control, and the control asks for repaints through
 * a callback. A clicked cell goes to the grid's owner, which asks the workspace to open the file.
 * The new project dialog keeps its values in members, copies them to and from the widgets, and
 * holds a document that it hands to the workspace on OK. InstallShellWindowHooks registers the
 * view classes and sets the hooks through which the shell opens and closes these windows.
 */
#include "app/internal/CDV_VrimStartWindows.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "projectfile/CDV_VrimAutoSave.h"

#include <QtCore/QTimer>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtGui/QPainter>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "app/CDV_VrimInstallInfo.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "document/CDV_VrimDataList.h"
#include "document/CDV_VrimDocument.h"
#include "foundation/CDV_System.h"
#include "foundation/CDV_NumberText.h"
#include "image/CDV_Image.h"
#include "image/CDV_ImagePng.h"
#include "ui/CDVNS_Dialog_Impl.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_LayoutLoader.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_VrimMatNSView.h"
#include "workspace/commands/CDV_VrimWorkspaceCommands.h"
#include "workspace/commands/CDV_VrimWorkspaceFiles.h"
#include "workspace/CDV_VrimWorkspaceShell.h"
#include "workspace/CDV_VrimWorkspaceUI.h"
#include "workspace/sections/CDV_VrimMatSizes.h"

namespace {

constexpr const char* kWelcomeController = "CDVNS_VrimWelcomeWindowController";
constexpr const char* kRecoveredController = "CDVNS_VrimRecoveredDocsWindowController";
constexpr const char* kNewProjectController = "CDVNS_VrimNewProjectWindowController";

// The native view of a thumbnail grid: draws the cells' frames and reports the mouse.
class CDVNS_VrimThumbsNSView : public QWidget
{
public:
  // Mouse tracking makes Qt send move events with no button pressed; without it the hover text
  // would change only during a drag.
  explicit CDVNS_VrimThumbsNSView(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }
  // Ties the view to its grid in both directions. The redraw callback captures this view, which is
  // why the owners clear it in their destructors. The layout is passed on at once, since a view
  // that already has its size may get no further resize event.
  void SetControl(CDV_VrimThumbGridControl* control)
  {
    m_pCPPCtl = control;
    if (control)
    {
      control->m_Redraw = [this] { update(); };
      control->OnLayout(width(), height());
    }
  }

protected:
  void paintEvent(QPaintEvent*) override
  {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (!m_pCPPCtl)
      return;
    for (const CDV_VrimThumbGridControl::Frame& frame : m_pCPPCtl->GetFrames())
    {
      if (const CDV_Image* preview = frame.m_pPreview)
      {
        // The QImage wraps the preview's pixels without copying them, so the preview has to live
        // until the drawing is done. The row length is passed because rows may be longer than
        // width times four bytes.
        const QImage picture(preview->m_pPixels, static_cast<int>(preview->m_nWidth),
                             static_cast<int>(preview->m_nHeight), static_cast<qsizetype>(preview->GetRowBytes()),
                             QImage::Format_RGBA8888);
        painter.drawImage(QPoint(static_cast<int>(frame.m_nLeft), static_cast<int>(frame.m_nTop)), picture);
      }
      QPen pen(QColor::fromRgba(frame.m_nColour));
      pen.setWidth(frame.m_nLineWidth);
      painter.setPen(pen);
      // Qt draws a rectangle's outline one pixel beyond its width and height, hence the minus one
      // that keeps the frame within the cell.
      painter.drawRect(static_cast<int>(frame.m_nLeft), static_cast<int>(frame.m_nTop), kDV_ThumbCell - 1,
                       kDV_ThumbCell - 1);
      // The name under the cell, shortened in its middle (the extension stays) to the cell and
      // half the gaps on either side.
      const QRect caption(static_cast<int>(frame.m_nLeft - kDV_ThumbMargin / 2 + 1),
                          static_cast<int>(frame.m_nTop + kDV_ThumbCell), static_cast<int>(kDV_ThumbStep - 2),
                          static_cast<int>(kDV_ThumbCaption));
      painter.setPen(palette().color(QPalette::WindowText));
      painter.drawText(caption, Qt::AlignHCenter | Qt::AlignVCenter,
                       fontMetrics().elidedText(QString::fromStdString(frame.m_sName), Qt::ElideMiddle, caption.width()));
    }
  }
  bool event(QEvent* event) override
  {
    // The full path of the cell under the pointer.
    if (event->type() == QEvent::ToolTip)
    {
      auto* help = static_cast<QHelpEvent*>(event);
      const std::string tip = m_pCPPCtl ? m_pCPPCtl->GetToolTipAt(help->pos().x(), help->pos().y()) : std::string();
      if (tip.empty())
      {
        // With no text here an old tip is taken down, and ignoring the event lets Qt offer it to
        // the parent widget.
        QToolTip::hideText();
        event->ignore();
      }
      else
      {
        QToolTip::showText(help->globalPos(), QString::fromStdString(tip), this);
      }
      return true;
    }
    return QWidget::event(event);
  }
  void resizeEvent(QResizeEvent*) override
  {
    if (m_pCPPCtl)
    {
      // The grid is laid out first, because its content height can depend on the new width. Inside
      // a scroll area (this view's parent is the viewport, whose parent is the area) that height
      // becomes the view's minimum, which makes the area scroll. Setting it can cause another
      // resize, and the comparison ends that cycle once the heights agree.
      m_pCPPCtl->OnLayout(width(), height());
      if (minimumHeight() != m_pCPPCtl->GetContentHeight() && parentWidget() &&
          qobject_cast<QScrollArea*>(parentWidget()->parentWidget()))
        setMinimumHeight(static_cast<int>(m_pCPPCtl->GetContentHeight()));
    }
  }
  void mouseMoveEvent(QMouseEvent* event) override
  {
    if (m_pCPPCtl)
      m_pCPPCtl->OnHover(event->position().toPoint().x(), event->position().toPoint().y(), true);
  }
  void leaveEvent(QEvent*) override
  {
    // The position means nothing here; the false tells the grid that the pointer has left.
    if (m_pCPPCtl)
      m_pCPPCtl->OnHover(0, 0, false);
  }
  void mousePressEvent(QMouseEvent* event) override
  {
    if (m_pCPPCtl)
      m_pCPPCtl->OnClick(event->position().toPoint().x(), event->position().toPoint().y());
  }

private:
  CDV_VrimThumbGridControl* m_pCPPCtl = nullptr;
};

// Factory registered for both grids' view classes. The view starts without a control and paints
// just its background until BindThumbs gives it one.
QWidget* MakeThumbsView(QWidget* parent)
{
  return new CDVNS_VrimThumbsNSView(parent);
}

// The welcome panel's background: a light fill (dark in dark mode) inside a border two points
// wide, light on the left and top edges, dark on the right and bottom ones.
class CDVNS_VrimWelcomeNSView : public QWidget
{
public:
  explicit CDVNS_VrimWelcomeNSView(QWidget* parent) : QWidget(parent)
  {
    // Qt does not clear the background of a widget with this attribute, so paintEvent must fill
    // the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
  }

protected:
  void paintEvent(QPaintEvent*) override
  {
    QPainter painter(this);
    const double fill = CDVNS_System::IsDarkMode() ? 0.05 : 0.95;
    painter.fillRect(rect(), QColor::fromRgbF(fill, fill, fill));
    for (const SDV_WelcomeBorderLine& line : WelcomeBorderLines(width(), height()))
    {
      QPen pen(QColor::fromRgbF(line.m_fGrey, line.m_fGrey, line.m_fGrey));
      pen.setWidth(2);
      // Square caps lengthen each line by half the pen's width, one point, at both ends, so the
      // corners close without a notch. The lines are painted in list order, so the dark ones cover
      // the light ones where they meet.
      pen.setCapStyle(Qt::SquareCap);
      painter.setPen(pen);
      painter.drawLine(QPointF(line.m_fX1, line.m_fY1), QPointF(line.m_fX2, line.m_fY2));
    }
  }
};

QWidget* MakeWelcomeBackgroundView(QWidget* parent)
{
  return new CDVNS_VrimWelcomeNSView(parent);
}

// The native view with that tag in a dialog's window or pane, or null.
QWidget* ViewOf(CDV_Dialog& dialog, int64_t tag)
{
  // The result is null when the dialog has no native controller as well as when the tag is not
  // found. The casts in the callers turn both into doing nothing.
  CDVNS_ControllerBase* controller = dialog.GetNativeControllerOf();
  return controller ? controller->GetNativeControl(tag) : nullptr;
}

// Joins a window's grid control to the view tagged "uThb"; a missing view or one of another class
// is passed over. The view class has no Q_OBJECT macro, so qobject_cast cannot be used for it and
// dynamic_cast is.
void BindThumbs(CDV_Dialog& dialog, CDV_VrimThumbGridControl& control)
{
  if (auto* view = dynamic_cast<CDVNS_VrimThumbsNSView*>(ViewOf(dialog, DV_FourCC("uThb"))))
    view->SetControl(&control);
}

void SetLabel(CDV_Dialog& dialog, int64_t tag, const std::string& text)
{
  if (auto* label = qobject_cast<QLabel*>(ViewOf(dialog, tag)))
    label->setText(QString::fromStdString(text));
}

std::string FormatFixed(double value, int decimals)
{
  char format[8];
  // The format is built first: two decimals give "%.2f", with which 304.8 becomes "304.80".
  std::snprintf(format, sizeof(format), "%%.%df", decimals);
  char text[64];
  std::snprintf(text, sizeof(text), format, value);  // the C locale: the program never sets another
  return text;
}

bool ParseNumber(const std::string& text, double& value)
{
  if (text.empty())
    return false;
  char* end = nullptr;
  // Reads the number at the start of the text and accepts what follows it, so "12 in" gives 12.
  // Text with no number at its start returns false.
  value = std::strtod(text.c_str(), &end);
  return end && end != text.c_str();
}

// Holds the one query shared by all dialogs, in a function so that it exists at its first use. It
// is empty until SetCurrentCutterQuery is called, so users test it before calling it.
CDV_VrimNewProjectDialog::CurrentCutterQuery& CutterQuery()
{
  static CDV_VrimNewProjectDialog::CurrentCutterQuery s_query;
  return s_query;
}

// The fixed size of a code: the row of the named mat sizes with that id.
const SDV_VrimDocumentMatSize& FixedSize(int64_t code)
{
  // The code serves directly as the row index and is not checked. Callers must pass a code the
  // table holds, such as those that FillSizeList collects.
  return GetDocumentMatSizes()[static_cast<size_t>(code)];
}

// This test decides two things in the new project dialog: which sizes the list offers, and whether
// the current cutter's mat is the first choice for the starting size.
bool IsQuillmart()
{
  return GetInstallInfo().m_nBundleCode == 5;
}

// The letter-mat sizes the current cutter cuts on: both, or the one mat its sub-model takes.
std::vector<int> LetterMatSizeCodes()
{
  int64_t family = 0, subModel = 0;
  // When no query is set, or it reports no cutter, both sizes are offered.
  if (CutterQuery() && CutterQuery()(family, subModel))
    return MatSizeIdsForCutter({7, 8}, static_cast<int32_t>(family), subModel);
  return {7, 8};
}

// The one mat the current cutter's sub-model takes ({0, 0}: any).
TDV_VrimMatSize CurrentCutterMat()
{
  int64_t family = 0, subModel = 0;
  if (CutterQuery() && CutterQuery()(family, subModel))
    return VrimFamilySubModelMat(static_cast<int32_t>(family), subModel);
  // The empty size answers false to IsSet, which makes DataToControls go on to the open project or
  // the remembered mat.
  return {};
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Welcome window
// ---------------------------------------------------------------------------------------------

std::vector<SDV_WelcomeBorderLine> WelcomeBorderLines(int64_t width, int64_t height)
{
  // From the bottom left up the left edge and across the top in grey 0.7, then down the right
  // edge and back along the bottom in grey 0.1; y grows downwards.
  const double w = static_cast<double>(width);
  const double h = static_cast<double>(height);
  // For a panel 100 wide and 50 high the lines run (1,49) to (1,2), (1,2) to (99,2), (99,2) to
  // (99,49) and (99,49) to (1,49). Each starts where the one before ends, and the order matters at
  // the shared corners, where the later line is painted on top.
  return {{1, h - 1, 1, 2, 0.7},
          {1, 2, w - 1, 2, 0.7},
          {w - 1, 2, w - 1, h - 1, 0.1},
          {w - 1, h - 1, 1, h - 1, 0.1}};
}

int64_t CDV_VrimControlWelcomeRecentThumbs::GetCellCount()
{
  // The cells have no list of their own: each request reads the recent projects in the settings,
  // so an index is good only while that list stays unchanged.
  return ApplicationSettings().m_RecentProjects.GetEntryCount();
}

std::string CDV_VrimControlWelcomeRecentThumbs::GetCellName(int64_t index)
{
  const CDV_Path* entry = ApplicationSettings().m_RecentProjects.GetAt(index);
  return entry ? entry->GetFileName() : std::string();
}

std::string CDV_VrimControlWelcomeRecentThumbs::GetCellToolTip(int64_t index)
{
  const CDV_Path* entry = ApplicationSettings().m_RecentProjects.GetAt(index);
  return entry ? entry->GetPathString() : std::string();
}

CDV_Path CDV_VrimControlWelcomeRecentThumbs::GetCellFile(int64_t index)
{
  const CDV_Path* entry = ApplicationSettings().m_RecentProjects.GetAt(index);
  // A cloud entry gives an empty path, as does an index without an entry, so the grid gets a file
  // just for local projects.
  return entry && entry->GetCloudKind() == kDV_CloudLocal ? *entry : CDV_Path();
}

void CDV_VrimControlWelcomeRecentThumbs::OnCellClicked(int64_t index)
{
  const CDV_Path* entry = ApplicationSettings().m_RecentProjects.GetAt(index);
  if (!entry || !m_pOwner->GetWorkspace())
    return;
  // The pointer leads into the recent list, so the path is copied before opening starts and does
  // not depend on that list staying as it is.
  const CDV_Path path(*entry);
  // A document or cloud-drive entry goes to the drive of its kind, as from the recent menu
  // (nothing happens without one).
  if (path.GetCloudKind() != kDV_CloudLocal)
    m_pOwner->GetWorkspace()->OpenCloudEntry(path);
  else
    m_pOwner->OpenRecent(path);
}

void CDV_VrimControlWelcomeRecentThumbs::BeforePaint()
{
  // Entries whose files are gone are dropped from the shared settings list itself, not just
  // hidden. An index taken before a paint can therefore stand for another project after it.
  ApplicationSettings().m_RecentProjects.RemoveMissing();
}

CDV_VrimWelcomeUI::CDV_VrimWelcomeUI(CDV_VrimWorkspaceUI* workspace) : m_pWorkspace(workspace), m_Thumbs(this)
{
  // The callback captures this window and can run before the native label exists; SetHoverText
  // checks for that.
  m_Thumbs.m_HoverText = [this](const std::string& text) { SetHoverText(text); };
}

CDV_VrimWelcomeUI::~CDV_VrimWelcomeUI()
{
  // The grid is switched off and its callbacks are cleared while the window is still whole, so
  // nothing the grid does later can reach this window or the view.
  m_Thumbs.SetInteractionEnabled(false);
  m_Thumbs.m_Redraw = nullptr;
  m_Thumbs.m_HoverText = nullptr;
}

// Binds the controls that have a member here. The clear button has none: its click is recognised
// by its tag in OnCommand.
bool CDV_VrimWelcomeUI::AttachControls()
{
  AttachControl(DV_FourCC("uLog"), &m_imageLogo);
  AttachControl(DV_FourCC("sRnm"), &m_staticRecentFilename);
  AttachControl(DV_FourCC("bNew"), &m_buttonNew);
  AttachControl(DV_FourCC("bOpn"), &m_buttonOpen);
  AttachControl(DV_FourCC("bRec"), &m_buttonRecovered);
  return true;
}

bool CDV_VrimWelcomeUI::InitControls()
{
  SetHoverText("");
  CDV_ImagePng logo;
  // If the logo cannot be loaded, the image control is left as it is and the panel opens all the
  // same.
  if (logo.LoadResource(kLogoFile) && !logo.IsEmpty())
    m_imageLogo.SetImage(logo);
  return true;
}

bool CDV_VrimWelcomeUI::OnInitDialog()
{
  // The order counts: InitControls sets the hover text and the logo through the controls attached
  // here.
  AttachControls();
  InitControls();
  DataToControls();
  BindThumbs(*this, m_Thumbs);
  m_Thumbs.Paint();
  // This starting size is the base from which OnSize measures growth, so it is taken together with
  // the layout items below. Old items are destroyed first, so a repeated call does not list a view
  // twice.
  GetClientRect(m_rcStart);
  DestroyLayoutItems(m_Layout);
  if (CDVNS_Dialog_Impl* peer = GetPeer())
  {
    // The four factors say how a view shares in the window's growth when OnSize arranges the
    // items. The background and the grid have one set of factors, the three buttons another, and
    // the label and the clear button one each.
    AddLayoutItemForView(m_Layout, peer->GetNativeControl(DV_FourCC("uBkg"), nullptr), 0, 0, 1, 1);
    AddLayoutItemForView(m_Layout, peer->GetNativeControl(DV_FourCC("uThb"), nullptr), 0, 0, 1, 1);
    AddLayoutItemForView(m_Layout, peer->GetNativeControl(DV_FourCC("sRnm"), nullptr), 0, 1, 1, 0);
    for (const int64_t button : {DV_FourCC("bNew"), DV_FourCC("bOpn"), DV_FourCC("bRec")})
      AddLayoutItemForView(m_Layout, peer->GetNativeControl(button, nullptr), 0, 1, 0, 0);
    AddLayoutItemForView(m_Layout, peer->GetNativeControl(DV_FourCC("bClr"), nullptr), 1, 1, 0, 0);
  }
  return true;
}

int64_t CDV_VrimWelcomeUI::OnSize(int64_t width, int64_t height)
{
  // Growth is measured from the starting size and never goes below zero. From a start 800 wide, a
  // width of 1000 gives 200, while 700 gives 0 and keeps the starting arrangement.
  ArrangeLayoutItems(m_Layout, std::max<int64_t>(0, width - m_rcStart.Width()),
                     std::max<int64_t>(0, height - m_rcStart.Height()));
  return 0;
}

int64_t CDV_VrimWelcomeUI::OnCommand(int64_t id, int64_t* result)
{
  if (id == DV_FourCC("bNew") || id == DV_FourCC("bOpn"))
  {
    // The button tags are turned into the workspace's own commands. The new command can lead to
    // the removal of this very panel while this call is still running, which is why the
    // destroyWelcome hook puts the deletion off.
    if (m_pWorkspace)
      m_pWorkspace->OnCommand(id == DV_FourCC("bNew") ? DV_FourCC("new ") : DV_FourCC("open"));
    return 1;
  }
  if (id == DV_FourCC("bRec"))
  {
    ShowRecoveredDocs();
    return 1;
  }
  if (id == DV_FourCC("bClr"))
  {
    if (m_pWorkspace)
      m_pWorkspace->ClearRecentProjects();
    // The grid is painted again after the list has been cleared, and the label is emptied because
    // the cell it named may be gone.
    m_Thumbs.Paint();
    SetHoverText("");
    return 1;
  }
  return CDV_Dialog::OnCommand(id, result);
}

void CDV_VrimWelcomeUI::SetHoverText(const std::string& text)
{
  // The text is kept even when the label has no native peer yet, so the member and the label can
  // differ until the next call.
  m_sHoverText = text;
  if (m_staticRecentFilename.GetNativePeer() != nullptr)
    m_staticRecentFilename.SetText(text.c_str(), false);
}

void CDV_VrimWelcomeUI::OpenRecent(const CDV_Path& location)
{
  // Opens with no flags, so the project keeps its place on disk, unlike a recovered copy, which is
  // opened as untitled.
  if (m_pWorkspace)
    m_pWorkspace->OpenProject(location, 0);
}

void CDV_VrimWelcomeUI::EnableThumbs(bool enable)
{
  // The control and the native view are switched together. The destroyWelcome hook uses this so
  // that the grid takes no more clicks between hiding the panel and deleting it.
  m_Thumbs.SetInteractionEnabled(enable);
  if (QWidget* view = ViewOf(*this, DV_FourCC("uThb")))
    view->setEnabled(enable);
}

void CDV_VrimWelcomeUI::ShowRecoveredDocs()
{
  CDV_VrimRecoveredDocsUI window(m_pWorkspace);
  // The window lives on the stack and DoModal returns once it has ended. The recent projects are
  // then painted again, since they may have changed in the meantime.
  window.DoModal(GetAppInstance(), kRecoveredController, nullptr, 2237, nullptr);
  m_Thumbs.Paint();
}

// ---------------------------------------------------------------------------------------------
// Recovered documents window
// ---------------------------------------------------------------------------------------------

void CDV_VrimControlRecoveredDocsThumbs::OnInit(const CDV_Path& folder)
{
  m_vFiles.clear();
  std::vector<CDV_Path*> children;
  // A folder that cannot be read leaves the list empty, and the window then shows no cells.
  if (folder.GetChildPaths(children))
  {
    // The rfind call with position 0 is a prefix test: an extension passes if it begins with
    // "jurn", whatever follows. The paths are copied, because the children are freed right after
    // the loop.
    for (CDV_Path* child : children)
      if (child->GetExtension().rfind("jurn", 0) == 0)
        m_vFiles.push_back(*child);
  }
  ClearPathVector(children);
  NameFiles();
  Paint();
}

void CDV_VrimControlRecoveredDocsThumbs::OnInitFiles(const std::vector<CDV_Path>& files)
{
  // A list from the workspace is taken as it is, without the extension test that the folder scan
  // makes.
  m_vFiles = files;
  NameFiles();
  Paint();
}

void CDV_VrimControlRecoveredDocsThumbs::NameFiles()
{
  // The name the document takes back when it is opened; the file's own (the time of the copy)
  // for one that opens untitled.
  m_vNames.clear();
  for (const CDV_Path& file : m_vFiles)
  {
    // There are three cases. Without a stored identity the file's own name is used; a stored name
    // is used as it is; with an empty name the stored path supplies one, so a path ending in
    // "Card.abc" gives "Card". Each file adds exactly one name, which keeps both lists on the same
    // indexes.
    std::string name, path;
    if (!ReadRecoveredIdentity(file, name, path))
      name = file.GetFileName();
    else if (name.empty())
      name = CDV_Path(path).GetFileName(kDV_FileNameNoExtension);
    m_vNames.push_back(name);
  }
}

std::string CDV_VrimControlRecoveredDocsThumbs::GetCellName(int64_t index)
{
  return index >= 0 && index < static_cast<int64_t>(m_vNames.size()) ? m_vNames[index] : std::string();
}

CDV_Path CDV_VrimControlRecoveredDocsThumbs::GetCellFile(int64_t index)
{
  return index >= 0 && index < GetCellCount() ? m_vFiles[index] : CDV_Path();
}

void CDV_VrimControlRecoveredDocsThumbs::OnCellClicked(int64_t index)
{
  if (index >= 0 && index < GetCellCount())
    m_pOwner->OpenRecovered(m_vFiles[index]);
}

void CDV_VrimControlRecoveredDocsThumbs::RemoveAll()
{
  // With an error code these calls do not throw on file system errors, so one copy that cannot be
  // deleted does not stop the rest. A copy may be a file or a folder, as remove_all takes both.
  std::error_code error;
  for (const CDV_Path& file : m_vFiles)
  {
    std::filesystem::remove_all(file.GetPathString(), error);
    // The file that kept the document's name and path goes with it.
    std::filesystem::remove(GetRecoveredOriginPath(file).GetPathString(), error);
  }
  m_vFiles.clear();
  m_vNames.clear();
  // With no cells left, an old scroll position would point past the content.
  SetScroll(0);
  Paint();
}

CDV_VrimRecoveredDocsUI::CDV_VrimRecoveredDocsUI(CDV_VrimWorkspaceUI* workspace)
    : m_pWorkspace(workspace), m_Thumbs(this)
{
  m_Thumbs.m_HoverText = [this](const std::string& text) { SetHoverText(text); };
}

CDV_VrimRecoveredDocsUI::~CDV_VrimRecoveredDocsUI()
{
  // The callbacks hold pointers to this window and to the native view, so they are cleared before
  // the members are destroyed.
  m_Thumbs.m_Redraw = nullptr;
  m_Thumbs.m_HoverText = nullptr;
}

CDV_Path CDV_VrimRecoveredDocsUI::GetRecoveryFolder()
{
  const std::string edition = CDV_VrimWorkspaceUI::GetEditionDataFolder();
  // Without the test an unknown data folder would give "/Recovery", a folder at the root of the
  // disk.
  return CDV_Path(edition.empty() ? std::string() : edition + "/Recovery");
}

bool CDV_VrimRecoveredDocsUI::OnInitDialog()
{
  SetHoverText("");
  if (m_pWorkspace && !m_pWorkspace->GetRecoveredPaths().empty())
    m_Thumbs.OnInitFiles(m_pWorkspace->GetRecoveredPaths());
  else
    m_Thumbs.OnInit(GetRecoveryFolder());
  // The grid is bound after it has its files, so the layout made during binding already counts the
  // cells.
  BindThumbs(*this, m_Thumbs);
  return true;
}

int64_t CDV_VrimRecoveredDocsUI::OnCommand(int64_t id, int64_t* result)
{
  if (id == DV_FourCC("bRem"))
  {
    // The copies are deleted first, then the window ends with the same code as the plain close, so
    // the workspace cannot tell the two apart by it.
    m_Thumbs.RemoveAll();
    EndDialog(DV_FourCC("not!"));
    if (m_pWorkspace)
      m_pWorkspace->OnRecoveredDocsClosed(DV_FourCC("not!"));
    return 1;
  }
  if (id == DV_FourCC("not!"))
  {
    EndDialog(id);
    if (m_pWorkspace)
      m_pWorkspace->OnRecoveredDocsClosed(id);
    return 1;
  }
  (void)result;
  // Other commands are reported as not handled; the welcome panel passes them to the base class
  // instead.
  return 0;
}

void CDV_VrimRecoveredDocsUI::SetHoverText(const std::string& text)
{
  m_sHoverText = text;
  SetLabel(*this, DV_FourCC("sRnm"), text);
}

void CDV_VrimRecoveredDocsUI::OpenRecovered(const CDV_Path& file)
{
  // The argument refers to an element of the grid's list, so it is copied before closing the
  // window can affect that list.
  const CDV_Path path(file);
  EndDialog(kDV_EndOK);
  if (m_pWorkspace)
  {
    // The workspace learns that the window has closed before it is asked to open the copy. Opening
    // as untitled keeps the recovery file from being taken for the document's own place.
    m_pWorkspace->OnRecoveredDocsClosed(kDV_EndOK);
    m_pWorkspace->OpenProject(path, kDV_OpenUntitled);
  }
}

// ---------------------------------------------------------------------------------------------
// New project dialog
// ---------------------------------------------------------------------------------------------

void CDV_VrimNewProjectDialog::SetCurrentCutterQuery(CurrentCutterQuery query)
{
  // An empty query may be passed; the dialog then behaves as if no cutter were known.
  CutterQuery() = std::move(query);
}

// The dialog owns a new document from the start and fills it in as the user chooses. The scale
// starts at 1, for inches, because SetUnits divides by it. Until AttachControls finds the widgets,
// the copying to and from them does nothing.
CDV_VrimNewProjectDialog::CDV_VrimNewProjectDialog(CDV_VrimWorkspaceUI* workspace)
    : m_nSizeItem(0),
      m_nOrientation(0),
      m_nUnits(0),
      m_pWorkspace(workspace),
      m_pProject(new CDV_VrimDocument(workspace ? workspace->GetDataList() : nullptr)),
      m_fScale(1.0),
      m_bControls(false)
{
  FillSizeList();
}

CDV_VrimNewProjectDialog::~CDV_VrimNewProjectDialog() = default;

void CDV_VrimNewProjectDialog::FillSizeList()
{
  // The list keeps one rule that the other methods rely on: the first rows match m_vSizeCodes
  // index for index, and rows beyond them have no code. Seven sizes fill rows 0 to 6, the
  // separator is row 7 and the last text is row 8.
  m_vSizeCodes.clear();
  if (IsQuillmart())
  {
    for (int code : LetterMatSizeCodes())
      m_vSizeCodes.push_back(code);
  }
  else
  {
    for (int64_t code = 0; code <= 6; ++code)
      m_vSizeCodes.push_back(code);
  }
  m_vSizeItems.clear();
  for (int64_t code : m_vSizeCodes)
    m_vSizeItems.push_back(FixedSize(code).title);
  m_vSizeItems.push_back("");  // separator; the mat templates follow when their list exists
  m_vSizeItems.push_back(CDV_String(1128).GetBuffer());
}

double CDV_VrimNewProjectDialog::GetFieldMaximum() const
{
  // The media's limit is kept in inches and scaled to the units chosen: a limit of 24 would be
  // 609.6 in millimetres.
  return GetMediaLimits().m_fMaxWidth * m_fScale;
}

bool CDV_VrimNewProjectDialog::OnInitDialog()
{
  // The widgets are found first and the lists filled next, because DataToControls selects rows
  // that must exist by then.
  AttachControls();
  InitControls();
  DataToControls();
  return true;
}

bool CDV_VrimNewProjectDialog::AttachControls()
{
  // The name field stands for the whole layout: if it is found, the dialog works with widgets,
  // otherwise with its members alone.
  m_bControls = ViewOf(*this, DV_FourCC("eNam")) != nullptr;
  // The end of editing of the width and height fields.
  for (int field = 0; field < 2; ++field)
    if (auto* edit = qobject_cast<QLineEdit*>(ViewOf(*this, field == 0 ? DV_FourCC("eWid") : DV_FourCC("eHei"))))
      QObject::connect(edit, &QLineEdit::editingFinished, edit, [this, field] { OnEditEnd(field); });
  return m_bControls;
}

bool CDV_VrimNewProjectDialog::InitControls()
{
  if (!m_bControls)
    return true;
  if (auto* size = qobject_cast<QComboBox*>(ViewOf(*this, DV_FourCC("mSiz"))))
  {
    size->clear();
    for (const std::string& item : m_vSizeItems)
    {
      // An empty text becomes a separator, which takes a row of its own, so the box's rows and the
      // item list keep the same indexes.
      if (item.empty())
        size->insertSeparator(size->count());
      else
        size->addItem(QString::fromStdString(item));
    }
  }
  if (auto* orientation = qobject_cast<QComboBox*>(ViewOf(*this, DV_FourCC("mOri"))))
  {
    orientation->clear();
    // The row number is used directly as the orientation, so these two rows must stay in this
    // order.
    orientation->addItem(CDV_String(1054).GetBuffer());
    orientation->addItem(CDV_String(1055).GetBuffer());
  }
  if (auto* units = qobject_cast<QComboBox*>(ViewOf(*this, DV_FourCC("mUni"))))
  {
    units->clear();
    // The rows follow the unit codes: 0 inches, 1 millimetres, 2 centimetres. SetUnits and
    // OnUnitsSelected depend on that order.
    units->addItems({"Inches", "Mm", "Cm"});
  }
  return true;
}

void CDV_VrimNewProjectDialog::SetUnits(int64_t code)
{
  double scale = 1.0;
  if (code == 1)
    scale = 25.4;
  else if (code == 2)
    scale = 2.54;
  // Converts the texts by going back to inches with the old scale and on with the new one. "12.00"
  // in inches becomes "304.80" in millimetres and from there "30.48" in centimetres. A text that
  // is no number stays as typed. The scale is replaced last, because the texts still have to be
  // read with the old one.
  double width = 0.0, height = 0.0;
  const bool hasWidth = ParseNumber(m_sWidth, width);
  const bool hasHeight = ParseNumber(m_sHeight, height);
  if (hasWidth)
    m_sWidth = FormatFixed(width / m_fScale * scale, 2);
  if (hasHeight)
    m_sHeight = FormatFixed(height / m_fScale * scale, 2);
  if (code >= 0 && code <= 2)
    m_fScale = scale;
  PushToControls();
}

void CDV_VrimNewProjectDialog::DataToControls()
{
  CDV_VrimDocument& project = *m_pProject;
  SetUnits(project.m_nMatUnits);
  CDV_String name;
  if (m_pWorkspace)
    m_pWorkspace->NextUntitledName(name);
  else
    name = "Untitled-1";
  m_sName = name.GetBuffer();
  const CDV_VrimApplicationSettings& settings = ApplicationSettings();
  // The starting size comes from the first source that has one: the current cutter's mat, the
  // project that is open, or the remembered mat in the settings. Documents count in thousandths of
  // an inch, so the remembered hundredths are multiplied by ten: 1200 becomes 12000, which is 12
  // inches.
  const TDV_VrimMatSize mat = IsQuillmart() ? CurrentCutterMat() : TDV_VrimMatSize{};
  CDV_VrimDocument* open = m_pWorkspace ? m_pWorkspace->GetDocument() : nullptr;
  if (mat.IsSet())
  {
    // This setter takes the height first, while SetMatSizeRaw in the other branches takes the
    // width first; mixing them up would turn the mat.
    project.SetMatSizeHeightFirstRaw(mat.m_nHeight, mat.m_nWidth);
    project.m_nOrientation = settings.GetBool("last_mat_orientation") ? 0 : 1;
    project.m_nMatUnits = static_cast<int32_t>(settings.GetCode("last_mat_units"));
  }
  else if (open)
  {
    int64_t w = 0, h = 0;
    open->GetMatSizeRaw(&w, &h);
    project.SetMatSizeRaw(w, h);
    project.m_nOrientation = open->m_nOrientation;
    project.m_nMatUnits = open->m_nMatUnits;
  }
  else
  {
    // The remembered mat: x is the width, y the height (hundredths of an inch), and the zoom it
    // was left at.
    project.SetMatSizeRaw(settings.GetInt("last_mat_xu") * 10, settings.GetInt("last_mat_yu") * 10);
    project.m_nOrientation = settings.GetBool("last_mat_orientation") ? 0 : 1;
    project.m_nMatUnits = static_cast<int32_t>(settings.GetCode("last_mat_units"));
    project.SetZoom(settings.GetDouble("last_mat_zoom"));
  }
  m_nUnits = project.m_nMatUnits;
  // The texts are emptied before SetUnits, which then sets the scale and has nothing to convert.
  // The real texts are written below, once the scale is right.
  m_sWidth.clear();
  m_sHeight.clear();
  SetUnits(m_nUnits);
  // The fields show the size as its name reads it: the width and height of the upright mat.
  int64_t w = 0, h = 0;
  project.GetMatSizeRaw(&w, &h);
  // The custom row is the default; a fixed size replaces it only if both its height and its width
  // match exactly.
  m_nSizeItem = GetCustomItem();
  for (size_t i = 0; i < m_vSizeCodes.size(); ++i)
    if (FixedSize(m_vSizeCodes[i]).height == h && FixedSize(m_vSizeCodes[i]).width == w)
      m_nSizeItem = FindSizeItem(m_vSizeCodes[i]);
  // The fields are crossed on purpose: the width field shows the document's height and the height
  // field its width. With h = 12000 and w = 24000 they read "12.00" and "24.00" in inches. The
  // code that reads or fills the fields elsewhere crosses them in the same way.
  m_sWidth = FormatFixed(h / 1000.0 * m_fScale, 2);
  m_sHeight = FormatFixed(w / 1000.0 * m_fScale, 2);
  m_nOrientation = project.m_nOrientation == 1 ? 1 : 0;
  PushToControls();
}

int64_t CDV_VrimNewProjectDialog::GetSizeCode(int64_t item) const
{
  // Rows without a code give 0, which is a real size code too, so callers check the row's range
  // before they trust the result.
  return item >= 0 && item < static_cast<int64_t>(m_vSizeCodes.size()) ? m_vSizeCodes[item] : 0;
}

int64_t CDV_VrimNewProjectDialog::FindSizeItem(int64_t code) const
{
  for (size_t i = 0; i < m_vSizeCodes.size(); ++i)
    if (m_vSizeCodes[i] == code)
      return static_cast<int64_t>(i);
  return 0;
}

void CDV_VrimNewProjectDialog::OnSizeSelected()
{
  // The widgets are read first, so a name or an orientation changed since the last read is not
  // overwritten by the push at the end.
  PullFromControls();
  if (m_nSizeItem < 0 || m_nSizeItem >= static_cast<int64_t>(m_vSizeCodes.size()))
    return;  // the custom item changes nothing
  const SDV_VrimDocumentMatSize& size = FixedSize(GetSizeCode(m_nSizeItem));
  m_sWidth = FormatFixed(size.height / 1000.0 * m_fScale, 2);
  m_sHeight = FormatFixed(size.width / 1000.0 * m_fScale, 2);
  PushToControls();
}

void CDV_VrimNewProjectDialog::OnUnitsSelected()
{
  // This reads the texts as typed together with the new units row. The numbers are still in the
  // old units, which m_fScale remembers until SetUnits has converted them.
  PullFromControls();
  // A combo box with nothing selected reports -1, which is refused here.
  if (m_nUnits < 0 || m_nUnits > 2)
    return;
  m_pProject->m_nMatUnits = static_cast<int32_t>(m_nUnits);
  SetUnits(m_nUnits);
}

void CDV_VrimNewProjectDialog::OnEditEnd(int field)
{
  // The focus leaves the field as the window closes too, after the project has gone.
  if (!m_pProject)
    return;
  PullFromControls();
  std::string& text = field == 0 ? m_sWidth : m_sHeight;
  // A text that is no number within the limits makes the size a custom one too, so that OK
  // refuses it instead of taking the chosen size over what the field shows.
  double value = 0.0;
  // RefuseNumber returns the reason for a refusal, and an empty string when it takes the number
  // and stores it in value. The label and the unit are left empty because the reason is not shown
  // here.
  if (!CDV_ControlEditBox::RefuseNumber(text, "", 1.0 * m_fScale, GetFieldMaximum(), "", false, &value).empty())
  {
    m_nSizeItem = GetCustomItem();
    PushToControls();
    return;
  }
  text = FormatFixed(value, 3);
  int64_t w = 0, h = 0;
  m_pProject->GetMatSizeRaw(&w, &h);
  // The comparison is made in inches with the size held by the project, crossed as in
  // DataToControls. Choosing a row in the size list fills the fields without changing the project.
  // With 12 inches held, "300" in millimetres is about 11.811, so the size becomes a custom one;
  // the tolerance absorbs rounding in the division.
  const double current = (field == 0 ? h : w) / 1000.0;
  if (std::fabs(value / m_fScale - current) > 1e-9)
    m_nSizeItem = GetCustomItem();
  PushToControls();
}

int64_t CDV_VrimNewProjectDialog::OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited)
{
  (void)focused, (void)edited;
  // Nothing is done here, as the width and height fields report the end of editing through the
  // connections made in AttachControls.
  return 0;
}

bool CDV_VrimNewProjectDialog::ControlsToData()
{
  PullFromControls();
  // An empty name returns false without a message, and the dialog stays open.
  if (m_sName.empty())
    return false;
  CDV_VrimDocument& project = *m_pProject;
  project.SetName(m_sName.c_str());
  project.SetOrientation(static_cast<int>(m_nOrientation), false);
  project.m_nMatUnits = static_cast<int32_t>(m_nUnits);
  ApplicationSettings().SetCode("last_mat_units", m_nUnits);
  if (m_nSizeItem >= 0 && m_nSizeItem < static_cast<int64_t>(m_vSizeCodes.size()))
  {
    // A chosen row supplies its exact size from the table, so the rounded texts in the fields are
    // not read back.
    const SDV_VrimDocumentMatSize& size = FixedSize(GetSizeCode(m_nSizeItem));
    project.SetMatSizeHeightFirstRaw(size.height, size.width);
    return true;
  }
  // Each field takes a number from 1 in to the media's limit, in the units chosen; what it
  // refuses is said with what was typed, and no project is made.
  const SDV_MediaLimits& limits = GetMediaLimits();
  // Comparing the doubles exactly works because SetUnits assigns m_fScale from these same
  // literals.
  const char* const unit = m_fScale == 25.4 ? "mm" : m_fScale == 2.54 ? "cm" : "in";
  double width = 0.0, height = 0.0;
  for (int field = 0; field < 2; ++field)
  {
    // Both bounds are scaled to the units shown; in millimetres the smallest number is 25.4.
    const double maximum = (field == 0 ? limits.m_fMaxWidth : limits.m_fMaxHeight) * m_fScale;
    const std::string refusal = CDV_ControlEditBox::RefuseNumber(
        field == 0 ? m_sWidth : m_sHeight, CDV_String(field == 0 ? 3804 : 3805).GetBuffer(), 1.0 * m_fScale, maximum,
        unit, false, field == 0 ? &width : &height);
    if (!refusal.empty())
    {
      ShowMessageBox(nullptr, CDV_String(10001).GetBuffer(), "%s", refusal.c_str());
      return false;
    }
  }
  // The numbers go back to inches and then to thousandths. Rounding matters because 304.8 divided
  // by 25.4 may fall just short of 12, and cutting off the fraction would then give 11999 instead
  // of 12000.
  width /= m_fScale;
  height /= m_fScale;
  project.SetMatSizeHeightFirstRaw(std::llround(width * 1000.0), std::llround(height * 1000.0));
  return true;
}

int64_t CDV_VrimNewProjectDialog::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  if (id == DV_FourCC("mSiz"))
    OnSizeSelected();
  else if (id == DV_FourCC("mUni"))
    OnUnitsSelected();
  else if (id == DV_FourCC("not!"))
    EndWithCode(id);
  else if (id == kDV_EndOK)
  {
    // Return presses OK before the field it was typed in has ended its editing.
    OnEditEnd(0);
    // Both fields are finished before ControlsToData runs, so a size typed just before Return has
    // already switched the list to the custom row. If ControlsToData refuses, the dialog stays
    // open and the command still counts as handled.
    OnEditEnd(1);
    if (ControlsToData())
      EndWithCode(kDV_EndOK);
  }
  else
    return 0;
  return 1;
}

void CDV_VrimNewProjectDialog::EndWithCode(int64_t code)
{
  // The project leaves the dialog before the window ends: the workspace takes it on OK, otherwise
  // it is destroyed. OnEditEnd tests the pointer because a field can still lose the focus after
  // this.
  if (code == kDV_EndOK && m_pWorkspace)
    m_pWorkspace->TakeNewProject(ReleaseProject());
  else
    m_pProject.reset();
  EndDialog(code);
}

// Writes the members to the widgets that exist. Setting a line edit's text does not emit
// editingFinished, so a push from OnEditEnd does not start OnEditEnd again.
void CDV_VrimNewProjectDialog::PushToControls()
{
  if (!m_bControls)
    return;
  if (auto* edit = qobject_cast<QLineEdit*>(ViewOf(*this, DV_FourCC("eNam"))))
    edit->setText(QString::fromStdString(m_sName));
  if (auto* edit = qobject_cast<QLineEdit*>(ViewOf(*this, DV_FourCC("eWid"))))
    edit->setText(QString::fromStdString(m_sWidth));
  if (auto* edit = qobject_cast<QLineEdit*>(ViewOf(*this, DV_FourCC("eHei"))))
    edit->setText(QString::fromStdString(m_sHeight));
  if (auto* size = qobject_cast<QComboBox*>(ViewOf(*this, DV_FourCC("mSiz"))))
  {
    // The combo box's rows include the separator, which the item list holds too.
    size->setCurrentIndex(static_cast<int>(m_nSizeItem));
  }
  if (auto* orientation = qobject_cast<QComboBox*>(ViewOf(*this, DV_FourCC("mOri"))))
    orientation->setCurrentIndex(static_cast<int>(m_nOrientation));
  if (auto* units = qobject_cast<QComboBox*>(ViewOf(*this, DV_FourCC("mUni"))))
    units->setCurrentIndex(static_cast<int>(m_nUnits));
}

// Reads the widgets back into the members, so handlers call it before they work on them. Without
// widgets the members keep their values and the same handlers still work.
void CDV_VrimNewProjectDialog::PullFromControls()
{
  if (!m_bControls)
    return;
  if (auto* edit = qobject_cast<QLineEdit*>(ViewOf(*this, DV_FourCC("eNam"))))
    m_sName = edit->text().toStdString();
  if (auto* edit = qobject_cast<QLineEdit*>(ViewOf(*this, DV_FourCC("eWid"))))
    m_sWidth = edit->text().toStdString();
  if (auto* edit = qobject_cast<QLineEdit*>(ViewOf(*this, DV_FourCC("eHei"))))
    m_sHeight = edit->text().toStdString();
  // The result is -1 when no row is selected, so users of these indexes check their range.
  if (auto* size = qobject_cast<QComboBox*>(ViewOf(*this, DV_FourCC("mSiz"))))
    m_nSizeItem = size->currentIndex();
  if (auto* orientation = qobject_cast<QComboBox*>(ViewOf(*this, DV_FourCC("mOri"))))
    m_nOrientation = orientation->currentIndex();
  if (auto* units = qobject_cast<QComboBox*>(ViewOf(*this, DV_FourCC("mUni"))))
    m_nUnits = units->currentIndex();
}

// ---------------------------------------------------------------------------------------------
// Hooks
// ---------------------------------------------------------------------------------------------

void InstallShellWindowHooks()
{
  for (const char* name : {kWelcomeController, kRecoveredController, kNewProjectController})
    DeclareNativeControllerClass(name, CDV_ControllerKind::Window);
  // Every file panel of the shell starts in the current project's folder when it has one.
  InstallFilePanelProjectFolder();
  // Both windows' grids use the same view class; BindThumbs later decides which control a view
  // serves.
  RegisterNativeViewClass("CDVNS_VrimWelcomeRecentNSView", &MakeThumbsView);
  RegisterNativeViewClass("CDVNS_VrimWelcomeNSView", &MakeWelcomeBackgroundView);
  RegisterNativeViewClass("CDVNS_VrimRecoveredDocsNSView", &MakeThumbsView);
  // The present hooks are copied, five of them are replaced and the set is written back at the
  // end, so others set earlier are kept.
  SDV_WorkspaceShellHooks hooks = GetWorkspaceShellHooks();
  hooks.createWelcome = [](CDV_VrimWorkspaceUI& workspace) -> CDV_Dialog* {
    auto* welcome = new CDV_VrimWelcomeUI(&workspace);
    if (!welcome->CreateFromNib(GetAppInstance(), kWelcomeController, workspace.GetParentHandle(), 2235))
    {
      // If the layout cannot be created, the half-made window is deleted and the shell gets null.
      // Otherwise the window lives on until destroyWelcome removes it.
      delete welcome;
      return nullptr;
    }
    // Laid over the workspace's view.
    CDVNS_ControllerBase* controller = welcome->GetNativeControllerOf();
    CDVNS_ControllerBase* host = workspace.GetNativeControllerOf();
    QWidget* panel = controller ? controller->GetRootView() : nullptr;
    QWidget* view = host ? host->GetRootView() : nullptr;
    if (panel && view)
    {
      // Giving the panel a parent with the plain widget flag turns it from a window into a child
      // of the workspace's view. Qt hides a widget when its parent changes, so it has to be shown
      // again, and raising it puts it above its siblings.
      panel->setParent(view, Qt::Widget);
      panel->setAutoFillBackground(true);
      panel->setGeometry(view->rect());
      panel->show();
      panel->raise();
    }
    else
      welcome->ShowWindow(true);
    return welcome;
  };
  hooks.destroyWelcome = [](CDV_VrimWorkspaceUI&, CDV_Dialog* welcome) {
    if (auto* window = dynamic_cast<CDV_VrimWelcomeUI*>(welcome))
      window->EnableThumbs(false);
    if (welcome)
    {
      // The welcome window may be the one whose button started this (its "new " command): it
      // goes once the events in progress are done.
      welcome->Hide();
      // A zero timer runs once control is back in the event loop, after the button's own call has
      // returned. The pointer is captured by value, so nothing may delete the window before the
      // timer does.
      QTimer::singleShot(0, qApp, [welcome] {
        welcome->Close();
        CDV_Dialog::DeleteDialog(welcome);
      });
    }
  };
  hooks.focusMat = [](CDV_VrimWorkspaceUI& workspace) {
    CDVNS_ControllerBase* host = workspace.GetNativeControllerOf();
    QWidget* view = host ? host->GetRootView() : nullptr;
    // The search goes through the children at all depths; with no mat view the focus stays where
    // it is.
    if (auto* mat = view ? view->findChild<CDVNS_VrimMatNSScrollView*>() : nullptr)
      mat->TakeKeyFocus();
  };
  hooks.showRecoveredDocs = [](CDV_VrimWorkspaceUI&, CDV_Dialog* welcome) {
    // The recovered documents window is opened through the welcome window, so without one this
    // does nothing.
    if (auto* window = dynamic_cast<CDV_VrimWelcomeUI*>(welcome))
      window->ShowRecoveredDocs();
  };
  hooks.runNewProject = [](CDV_VrimWorkspaceUI& workspace) -> int64_t {
    CDV_VrimNewProjectDialog dialog(&workspace);
    // By the time DoModal returns, EndWithCode has already given the new document to the workspace
    // or destroyed it; the returned code just says how the dialog ended.
    return dialog.DoModal(GetAppInstance(), kNewProjectController, workspace.GetParentHandle(), 2234, nullptr);
  };
  // The changes above were made to a copy and take effect with this call.
  SetWorkspaceShellHooks(hooks);
}
