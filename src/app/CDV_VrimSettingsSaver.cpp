#include "app/internal/CDV_VrimSettingsSaver.h"

#include "settings/CDV_VrimApplicationSettings.h"

namespace {

CDV_VrimSettingsSaver*& CurrentSaver()
{
  static CDV_VrimSettingsSaver* s_saver = nullptr;
  return s_saver;
}

}  // namespace

CDV_VrimSettingsSaver::CDV_VrimSettingsSaver(CDV_VrimApplicationSettings& settings, int delayMs)
    : m_Settings(settings)
{
  m_Timer.setSingleShot(true);
  m_Timer.setInterval(delayMs);
  connect(&m_Timer, &QTimer::timeout, this, [this] { SaveNow(); });
  m_Settings.SetChangeHandler([this] { OnChange(); });
  CurrentSaver() = this;
}

CDV_VrimSettingsSaver::~CDV_VrimSettingsSaver()
{
  SaveNow();
  m_Settings.SetChangeHandler({});
  if (CurrentSaver() == this)
    CurrentSaver() = nullptr;
}

void CDV_VrimSettingsSaver::SetDelayMs(int delayMs)
{
  m_Timer.setInterval(delayMs);
}

void CDV_VrimSettingsSaver::OnChange()
{
  // The writer itself brings some keys up to date: that is no new change.
  if (m_bSaving)
    return;
  m_bPending = true;
  // Each change moves the write to a moment after it: a run of changes is written once.
  m_Timer.start();
}

bool CDV_VrimSettingsSaver::SaveNow()
{
  m_Timer.stop();
  if (!m_bPending)
    return true;
  m_bSaving = true;
  const bool saved = SaveAppPreferences(m_Settings);
  m_bSaving = false;
  ++m_nSaves;
  // A store that cannot be opened keeps the change waiting for the next write.
  m_bPending = !saved;
  return saved;
}

CDV_VrimSettingsSaver* GetSettingsSaver()
{
  return CurrentSaver();
}

bool SaveChangedSettingsNow()
{
  CDV_VrimSettingsSaver* saver = GetSettingsSaver();
  return saver == nullptr || saver->SaveNow();
}
