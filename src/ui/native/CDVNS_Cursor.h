// Cursors over Qt: the standard shapes of the toolkit's cursor kinds, custom cursors from images,
// the per-window overlay of the global cursor, and the cursor functions installed for plain code.
//
// The global cursor: every window (not panels, pop-ups or tool tips) gets a
// `CDVNS_GlobalCursorView` over its content view, sized with it, that carries the cursor. The
// overlay lets every mouse event through to the views below it, so the windows keep working; and
// since a view that lets the mouse through cannot show a cursor in Qt, the cursor itself is shown
// as the application's override cursor while the overlays are installed. Installing again
// changes the cursor of the overlays already there; RemoveGlobalCursor removes them and ends the
// override.
#pragma once

#include <QtGui/QCursor>
#include <QtWidgets/QWidget>

#include <cstdint>

#include "ui/CDV_Cursor.h"

inline QCursor* AsQCursor(CDV_NativeCursor cursor)
{
  return reinterpret_cast<QCursor*>(cursor);
}
inline CDV_NativeCursor AsNativeCursor(QCursor* cursor)
{
  return reinterpret_cast<CDV_NativeCursor>(cursor);
}

// The shape of a standard cursor kind; false for 0, 5 and unlisted kinds.
bool StandardCursorShape(int32_t kind, Qt::CursorShape& shape);

// Applies a cursor record to a view: its custom cursor, else its kind's shape; nothing (false)
// for a record that names no cursor. For the peers of views that show the cursor of their tool.
bool ApplyCursorToWidget(const CDV_Cursor* cursor, QWidget* widget);

// The overlay of the global cursor.
class CDVNS_GlobalCursorView : public QWidget
{
  Q_OBJECT

public:
  // Transparent for the mouse and unpainted; its cursor starts as the crosshair. With a parent it
  // covers the parent and follows its size.
  explicit CDVNS_GlobalCursorView(QWidget* parent = nullptr);
  ~CDVNS_GlobalCursorView() override;

  // Stores the cursor; in a window, the view's cursor is brought up to date at once.
  void SetGlobalCursor(const QCursor& cursor);
  const QCursor& GetGlobalCursor() const { return m_GlobalCursor; }
  // Shows the stored cursor as the view's own.
  void cursorUpdate();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QCursor m_GlobalCursor;
};

// The cursor functions of the window layer: "now" means the view under the pointer.
class CDVNS_QtCursorServices : public CDV_CursorServices
{
public:
  CDVNS_QtCursorServices();
  ~CDVNS_QtCursorServices() override;

  bool SetStandardCursor(int32_t kind) override;
  // The image, converted to premultiplied ARGB, becomes the cursor's picture at its own size; the
  // hot spot is kept within the picture.
  CDV_NativeCursor CreateCursorFromImageFile(const char* path, int64_t hotX, int64_t hotY) override;
  void ReleaseCursor(CDV_NativeCursor cursor) override;
  void SetCursor(CDV_NativeCursor cursor) override;
  void SetGlobalCursor(CDV_NativeCursor cursor) override;
  void RemoveGlobalCursor() override;

  bool IsGlobalCursorShown() const { return m_bOverride; }

private:
  bool m_bOverride;
};

// The services installed by RegisterCursorServices.
CDVNS_QtCursorServices& GetQtCursorServices();
// Installs them as the cursor services of plain code.
void RegisterCursorServices();
