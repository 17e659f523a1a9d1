// The windows a traits key of the families chooses: for each key, the window's class name (its
// `kClassName`, for the tables that check them) and how it is made. The owner of each class registers it, this library
// the protocols' bases other brands build on, a brand folder its own; the manual print-and-cut
// wizards keep one registry of this shape by `EDV_VrimPrintCutWizard`, the laser calibrations one
// by `EDV_VrimPrintCutCalibration` (`CDV_VrimHpglBrandWizards.h`), the automatic marks' offset
// editors one by `EDV_VrimAutoMarkCalibration` (`CDV_VrimAutoMarkCalibrateEditDialog.h`).
#pragma once

#include <map>

template <class Key, class Product, class... Args>
class TDV_VrimPrintCutKeyRegistry
{
public:
  using Maker = Product* (*)(Args...);

  // Registers (replaces) the window of the key: T (named by its `T::kClassName`), made from the
  // request's objects.
  template <class T>
  void RegisterOf(Key key)
  {
    m_entries[key] = SDV_Entry{T::kClassName, [](Args... args) -> Product* { return new T(args...); }};
  }
  // The class name of the key's window, or null when none is registered.
  const char* ClassName(Key key) const
  {
    const auto found = m_entries.find(key);
    return found != m_entries.end() ? found->second.m_pszClass : nullptr;
  }
  // A new window of the key (the caller owns it), or null when none is registered.
  Product* Make(Key key, Args... args) const
  {
    const auto found = m_entries.find(key);
    return found != m_entries.end() ? found->second.m_pMake(args...) : nullptr;
  }

private:
  struct SDV_Entry
  {
    const char* m_pszClass = nullptr;
    Maker m_pMake = nullptr;
  };
  std::map<Key, SDV_Entry> m_entries;
};
