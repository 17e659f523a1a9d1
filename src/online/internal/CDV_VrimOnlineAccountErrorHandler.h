// The part of every window that uses an online account which turns the session's result codes
// into messages, fires a result event and asks for the sign-in dialog.
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/TDV_Event.h"

class CDV_VrimOnlineAccountErrorHandler
{
public:
  explicit CDV_VrimOnlineAccountErrorHandler(void* mainWindow);
  virtual ~CDV_VrimOnlineAccountErrorHandler();
  CDV_VrimOnlineAccountErrorHandler(const CDV_VrimOnlineAccountErrorHandler&) = delete;
  CDV_VrimOnlineAccountErrorHandler& operator=(const CDV_VrimOnlineAccountErrorHandler&) = delete;

  // The window that owns the messages, and the window's dialog object.
  virtual void* GetMessageOwner() { return nullptr; }
  virtual void* GetDialogObject() { return nullptr; }
  // Shows the result at once, or with `later` set posts that to the main thread (any thread may
  // call it then). A posted call is dropped when the window has gone meanwhile.
  virtual void ReportResult(int64_t code, int later);
  virtual void OnResultOk() {}
  virtual void ShowResult(int64_t code);
  virtual void RequestLoginDialog(int later);
  virtual void ShowLoginDialog() {}
  virtual void OnMissingDesignsResult() {}

  // The string id of the message of a result code (0 for none).
  static int MessageIdOfResult(int64_t code);

  TDV_Event<long> ResultEvent;

protected:
  void* m_pMainWindow;

private:
  // Posted calls hold a weak reference: they run only while this object lives.
  std::shared_ptr<int> m_pAlive;
};
