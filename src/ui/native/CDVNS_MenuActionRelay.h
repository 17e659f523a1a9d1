// A native receiver of menu actions for portable owners: menus whose action names
// "OnMenuButtonFill:", "OnMenuButtonStroke:" or "OnMenuButton:" with the relay as target call
// the relay's handler with that selector and the chosen item's tag.
#pragma once

#include <QtCore/QObject>

#include <cstdint>
#include <functional>

#include "ui/CDV_Menu.h"

class CDVNS_MenuActionRelay : public QObject
{
  Q_OBJECT

public:
  using Handler = std::function<void(const char* selector, int64_t tag)>;
  explicit CDVNS_MenuActionRelay(Handler handler) : m_Handler(std::move(handler)) {}

  Q_INVOKABLE void OnMenuButtonFill(qint64 tag) { Forward("OnMenuButtonFill:", tag); }
  Q_INVOKABLE void OnMenuButtonStroke(qint64 tag) { Forward("OnMenuButtonStroke:", tag); }
  Q_INVOKABLE void OnMenuButton(qint64 tag) { Forward("OnMenuButton:", tag); }

private:
  void Forward(const char* selector, qint64 tag)
  {
    if (m_Handler)
      m_Handler(selector, static_cast<int64_t>(tag));
  }

  Handler m_Handler;
};

// A new relay as a native object (the caller destroys it with DestroyMenuActionRelay).
CDV_NativeObject CreateMenuActionRelay(CDVNS_MenuActionRelay::Handler handler);
void DestroyMenuActionRelay(CDV_NativeObject relay);
