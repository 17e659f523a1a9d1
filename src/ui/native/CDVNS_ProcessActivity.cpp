/*
 * Keeps the machine awake while an activity runs, by holding a blocking sleep and idle lock from
 * the login manager. The installed factory makes a new object per call, which takes the lock in
 * Begin and gives it up in End or its destructor.
 */
#include "ui/native/CDVNS_ProcessActivity.h"

#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusInterface>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusUnixFileDescriptor>

#include "ui/CDV_ProcessActivity.h"

namespace {

constexpr int kCallTimeoutMs = 2000;

class CDVNS_LogindActivity : public CDV_ProcessActivity
{
public:
  ~CDVNS_LogindActivity() override { End(); }

  bool Begin(const char* reason) override
  {
    // One object holds at most one lock: a repeated Begin drops the earlier one first, and a
    // failed Begin leaves none held.
    End();
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
      return false;
    QDBusInterface manager(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                           QStringLiteral("org.freedesktop.login1.Manager"), bus);
    if (!manager.isValid())
      return false;
    manager.setTimeout(kCallTimeoutMs);
    const QDBusMessage reply =
        manager.call(QStringLiteral("Inhibit"), QStringLiteral("sleep:idle"), QStringLiteral("Vrim"),
                     QString::fromUtf8(reason ? reason : ""), QStringLiteral("block"));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
      return false;
    // The descriptor is shared by reference count, so this copy keeps it open after the reply is
    // destroyed.
    m_Lock = qvariant_cast<QDBusUnixFileDescriptor>(reply.arguments().first());
    return m_Lock.isValid();
  }

  void End() override
  {
    // Closing the descriptor releases the lock.
    m_Lock = QDBusUnixFileDescriptor();
  }

private:
  QDBusUnixFileDescriptor m_Lock;
};

CDV_ProcessActivity* MakeLogindActivity()
{
  return new CDVNS_LogindActivity;
}

}  // namespace

bool InstallProcessActivity()
{
  SetProcessActivityFactory(&MakeLogindActivity);
  return true;
}
