// Writes the settings record soon after it changes, so that an unexpected end of the program
// loses no preference changed before it. Changes made together (a window confirmed, keys typed
// into a field, a drag of a slider) are written once, a moment after the last of them: the
// record is written on the main thread from a single-shot timer, never while the change is made,
// so that typing is never held up by the file. The Preferences window writes at once when it is
// confirmed.
//
// The running program makes one saver when its workspace has started; the saver is the record's
// change handler until it goes.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QTimer>

class CDV_VrimApplicationSettings;

class CDV_VrimSettingsSaver : public QObject
{
public:
  // The pause after the last change before the record is written.
  static constexpr int kDefaultDelayMs = 1500;

  explicit CDV_VrimSettingsSaver(CDV_VrimApplicationSettings& settings, int delayMs = kDefaultDelayMs);
  // Writes a pending change first, then lets go of the record.
  ~CDV_VrimSettingsSaver() override;

  // Whether a change waits to be written.
  bool IsPending() const { return m_bPending; }
  // Writes a pending change now; true when nothing was pending or the record was written.
  bool SaveNow();
  // How many times the record was written (the tests read it).
  int GetSaveCount() const { return m_nSaves; }
  void SetDelayMs(int delayMs);

private:
  void OnChange();

  CDV_VrimApplicationSettings& m_Settings;
  QTimer m_Timer;
  bool m_bPending = false;
  bool m_bSaving = false;
  int m_nSaves = 0;
};

// The running program's saver (null before its workspace started and after it went).
CDV_VrimSettingsSaver* GetSettingsSaver();
// Writes a pending change of the running program's record now; true without a saver.
bool SaveChangedSettingsNow();
