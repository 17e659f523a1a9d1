/*
 * Holds a cursor record, a standard kind or an owned custom cursor, and shows it through one
 * process-wide services pointer. LoadFile makes the custom cursor, the Apply calls show it and
 * Release gives it back. Each step fetches the services anew and does without them when none are
 * installed.
 */
#include "ui/CDV_Cursor.h"

#include <atomic>
#include <string>

#include "foundation/CDV_Path.h"
#include "ui/CDVNS_Control_Impl.h"

namespace {

std::atomic<CDV_CursorServices*> g_services{nullptr};

// A resource name must stay inside the resources folder.
bool IsPlainResourceName(const char* name)
{
  if (name == nullptr || name[0] == '\0')
    return false;
  const std::string text(name);
  return text.find('/') == std::string::npos && text != "." && text != "..";
}

}  // namespace

void SetCursorServices(CDV_CursorServices* services)
{
  // Pairs with the acquire load in GetCursorServices, so a thread that sees the pointer also sees
  // the object set up before it was installed.
  g_services.store(services, std::memory_order_release);
}

CDV_CursorServices* GetCursorServices()
{
  return g_services.load(std::memory_order_acquire);
}

CDV_Cursor::CDV_Cursor() : m_nHotX(0), m_nHotY(0), m_pCursor(nullptr), m_nKind(kDV_CursorNone) {}

CDV_Cursor::~CDV_Cursor()
{
  Release();
}

bool CDV_Cursor::Release()
{
  m_nKind = kDV_CursorNone;
  if (m_pCursor != nullptr) {
    if (CDV_CursorServices* services = GetCursorServices())
      services->ReleaseCursor(m_pCursor);
    m_pCursor = nullptr;
  }
  return true;
}

bool CDV_Cursor::SetKind(int32_t kind)
{
  // A custom cursor still wins in Apply. To switch to a kind, call Release first and SetKind after
  // it, because Release resets the kind to 0.
  m_nKind = kind;
  return true;
}

bool CDV_Cursor::LoadFile(const char* name, int64_t hotX, int64_t hotY)
{
  m_nHotX = hotX;
  m_nHotY = hotY;
  CDV_CursorServices* services = GetCursorServices();
  if (services == nullptr || !IsPlainResourceName(name))
    return false;
  CDV_Path path;
  if (!path.SetToBundleResource(name) || !path.FileExists())
    return false;
  CDV_NativeCursor cursor = services->CreateCursorFromImageFile(path.GetPathString().c_str(), hotX, hotY);
  if (cursor == nullptr)
    return false;
  // The old cursor goes only once the new one exists, so a failed load leaves it in use.
  if (m_pCursor != nullptr)
    services->ReleaseCursor(m_pCursor);
  m_pCursor = cursor;
  return true;
}

bool CDV_Cursor::LoadResource(const void* resource, int64_t hotX, int64_t hotY)
{
  (void)resource;
  m_nHotX = hotX;
  m_nHotY = hotY;
  return false;
}

void CDV_Cursor::Apply() const
{
  CDV_CursorServices* services = GetCursorServices();
  if (services == nullptr)
    return;
  if (m_pCursor != nullptr)
    services->SetCursor(m_pCursor);
  else
    services->SetStandardCursor(m_nKind);
}

void CDV_Cursor::ApplyToView(CDVNS_Control_Impl* peer) const
{
  if (peer != nullptr)
    peer->SetCursor(this);
  else
    Apply();
}

void CDV_Cursor::ApplyGlobally() const
{
  // A standard kind alone is not shown globally.
  if (m_pCursor == nullptr)
    return;
  if (CDV_CursorServices* services = GetCursorServices())
    services->SetGlobalCursor(m_pCursor);
}

void CDV_Cursor::RemoveGlobalCursor()
{
  if (CDV_CursorServices* services = GetCursorServices())
    services->RemoveGlobalCursor();
}
