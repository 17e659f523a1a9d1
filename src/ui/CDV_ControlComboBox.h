// The combo box: an editable text field with a list of suggested values, and its native peer.
// When the user ends editing its text, the dialog hears of it as it does of an edit box
// (OnEndEditing with the combo box's peer).
#pragma once

#include <cstdint>
#include <string>

#include "ui/CDVNS_Control_Impl.h"
#include "ui/CDV_Control.h"

class CDV_String;

// Peer class name of the combo box (registered by the window layer).
inline constexpr const char* kDV_PeerClassComboBox = "CDVNS_ControlComboBox_Impl";

// The native peer of a combo box (implemented by the window layer). Every operation does
// nothing, or answers -1 or false, without a combo box.
class CDVNS_ControlComboBox_Impl : public CDVNS_Control_Impl
{
public:
  explicit CDVNS_ControlComboBox_Impl(CDV_Control* control);
  ~CDVNS_ControlComboBox_Impl() override;

  // Keeps an editable combo box of the layout (a combo box that is not editable becomes
  // editable); false for any other view.
  bool AttachView(CDV_NativeView view) override;
  // Also lets the box's text field go.
  bool Unhook() override;
  void DetachView() override;
  using CDVNS_Control_Impl::GetText;
  // The box's text as UTF-8.
  virtual bool GetText(CDV_String& text);

  // Selects the suggested value at the index (its text becomes the box's text).
  virtual void SelectItem(int64_t index);
  // The index of the selected value; -1 when none.
  virtual int64_t GetSelectedIndex();
  // Adds a separator to the list.
  virtual void AddSeparator();
  // Adds a UTF-8 value to the list.
  virtual void AddItem(const char* text);
  // The number of values in the list (separators included).
  virtual int64_t GetItemCount();
  // Sets the box's text.
  using CDVNS_Control_Impl::SetText;
  virtual void SetText(const char* text);

private:
  struct FieldBinding;
  FieldBinding* m_pField;
};

class CDV_ControlComboBox : public CDV_Control
{
public:
  CDV_ControlComboBox();
  ~CDV_ControlComboBox() override;

  // For a combo box: a combo-box peer holding it.
  void WrapNative(CDV_NativeView view) override;

  // Each does nothing (or answers -1, 0 or false) without a peer.
  void SelectItem(int64_t index);
  int64_t GetSelectedIndex();
  void AddSeparator();
  void AddItem(const char* text);
  int64_t GetItemCount();
  // The box's text.
  bool SetText(const char* text);
  bool GetText(CDV_String& text);

protected:
  CDVNS_ControlComboBox_Impl* GetComboPeer() const { return static_cast<CDVNS_ControlComboBox_Impl*>(m_pNative); }
};
