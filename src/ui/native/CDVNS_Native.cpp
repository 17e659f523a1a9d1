/*
 * Reads and writes the tag property of Qt objects, searches widget trees by it, and leads from a
 * view back to its toolkit control through a binding object among the view's children. The other
 * helpers translate modifier flags and pick a window's content widget.
 */
#include "ui/native/CDVNS_Native.h"

#include <QtCore/QVariant>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QWidget>

#include "ui/native/internal/CDVNS_ViewBinding.h"

bool GetObjectTag(const QObject* object, int64_t& tag)
{
  // Every failing path returns before `tag` is written, so the caller's value stays; ObjectTag
  // relies on this for its 0.
  if (object == nullptr)
    return false;
  const QVariant value = object->property(kDVNS_TagProperty);
  if (!value.isValid())
    return false;
  bool ok = false;
  const qlonglong number = value.toLongLong(&ok);
  if (!ok)
    return false;
  tag = static_cast<int64_t>(number);
  return true;
}

int64_t ObjectTag(const QObject* object)
{
  int64_t tag = 0;
  GetObjectTag(object, tag);
  return tag;
}

void SetObjectTag(QObject* object, int64_t tag)
{
  if (object != nullptr)
    object->setProperty(kDVNS_TagProperty, QVariant::fromValue<qlonglong>(tag));
}

QWidget* FindWidgetByTag(QWidget* root, int64_t tag)
{
  if (root == nullptr)
    return nullptr;
  int64_t own = 0;
  // The success check matters when searching for tag 0: a widget without a tag leaves `own` at 0
  // and must not match.
  if (GetObjectTag(root, own) && own == tag)
    return root;
  for (QObject* child : root->children()) {
    if (!child->isWidgetType())
      continue;
    if (QWidget* found = FindWidgetByTag(static_cast<QWidget*>(child), tag))
      return found;
  }
  return nullptr;
}

CDV_Control* ControlOfView(const QWidget* view)
{
  if (view == nullptr)
    return nullptr;
  // Only direct children are examined, and a binding whose control is already null is passed over.
  for (QObject* child : view->children()) {
    if (auto* binding = dynamic_cast<CDVNS_ViewBindingObject*>(child)) {
      if (binding->GetControl() != nullptr)
        return binding->GetControl();
    }
  }
  return nullptr;
}

uint64_t ModifierFlagsFromQt(Qt::KeyboardModifiers modifiers)
{
  uint64_t flags = 0;
  if (modifiers & Qt::ShiftModifier)
    flags |= kDV_ModifierShift;
  if (modifiers & Qt::AltModifier)
    flags |= kDV_ModifierOption;
  if (modifiers & Qt::MetaModifier)
    flags |= kDV_ModifierControl;
  if (modifiers & Qt::ControlModifier)
    flags |= kDV_ModifierCommand;
  return flags;
}

QWidget* ContentViewOf(QWidget* window)
{
  if (auto* main = qobject_cast<QMainWindow*>(window)) {
    if (main->centralWidget() != nullptr)
      return main->centralWidget();
  }
  return window;
}
