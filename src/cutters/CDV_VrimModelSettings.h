// How a sub-model settings class is built from a table instead of hand-written defaults.
//
// A model class gives the shared settings record its sub-model's values in two places:
//   - its constructor (after the base or brand constructor, which applied the base defaults)
//     ORs masks into the feature and capability words and sets the kind word, the command
//     language, the tool count, the preset defaults and other values that no SetDefaults call
//     resets afterwards;
//   - its SetDefaults, which the family's registration runs with every group bit and which writes
//     only the fields the model lists, each under a group bit or on every call. A field the model
//     does not list keeps what the constructor gave it, whatever the flags of a later call.
// A value the constructor sets in a field that the model's SetDefaults also writes therefore does
// not survive registration.
//
// `CDV_VrimModelTable` holds both lists as rows; `TDV_VrimModelSettings` is a model class over any
// base (the record itself or a brand intermediate) that applies them, optionally after the base's
// own SetDefaults, owns the model's registration-mark set and answers the constant mark mode.
// Models whose behaviour no row can say override the operations in code as usual.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"

// One value that a model's constructor or SetDefaults writes.
struct CDV_VrimDefaultRow
{
  // What the row writes.
  enum class Target : uint8_t
  {
    Field,        // a field of the record: the value replaces it
    OrBits,       // a bit-set field of the record: the value is ORed in
    LineBaud,     // the line configuration's baud rate
    LineFlow,     // its flow control word
    LineParity,   // its parity
    LineFormat,   // its packed data bits, stop bits, XON and XOFF
    LineTcpPort,  // its TCP port
    Port,         // the port record in a slot is reset to a port type
  };
  using Settings = CDV_VrimCutterSettings;
  using Field = std::variant<std::monostate, int64_t Settings::*, int32_t Settings::*, uint64_t Settings::*,
                             bool Settings::*, double Settings::*>;

  uint64_t m_nFlag = 0;  // the group bit it is written under; 0 on every call
  Target m_eTarget = Target::Field;
  Field m_Field;
  int64_t m_nValue = 0;   // integers, bit sets, bools; the port type for Port
  double m_dValue = 0.0;  // reals
  int m_nSlot = 0;        // the port slot for Port

  // Writes the row's value into the record.
  void Apply(CDV_VrimCutterSettings& settings) const;
};

// Rows: a field (an integer, bit set, bool or real of the record) under a group bit (0: every
// call); bits ORed into a bit-set field; a value of the line configuration; a port slot's reset.
template <typename T>
CDV_VrimDefaultRow VrimDefault(uint64_t flag, T CDV_VrimCutterSettings::*field, T value)
{
  CDV_VrimDefaultRow row;
  row.m_nFlag = flag;
  row.m_Field = field;
  if constexpr (std::is_same_v<T, double>)
    row.m_dValue = value;
  else
    row.m_nValue = static_cast<int64_t>(value);
  return row;
}
CDV_VrimDefaultRow VrimOrBits(uint64_t CDV_VrimCutterSettings::*field, uint64_t bits);
CDV_VrimDefaultRow VrimLineDefault(uint64_t flag, CDV_VrimDefaultRow::Target target, int64_t value);
CDV_VrimDefaultRow VrimPortDefault(uint64_t flag, int slot, int64_t portType);

// Writes, in order, the rows whose group bit is 0 or among `flags`.
void ApplyDefaultRows(CDV_VrimCutterSettings& settings, const std::vector<CDV_VrimDefaultRow>& rows, uint64_t flags);

// The table of one model class.
struct CDV_VrimModelTable
{
  std::vector<CDV_VrimDefaultRow> m_vecConstructor;  // the constructor's values (group bits ignored)
  std::vector<CDV_VrimDefaultRow> m_vecDefaults;     // what SetDefaults writes
  bool m_bBaseFirst = false;                         // the base's SetDefaults runs first...
  uint64_t m_nBaseFlags = 0;                         // ...with these flags (0: the flags given)
  int64_t m_nRegMarkMode = -1;                       // the constant GetRegMarkMode; -1 the base's answer
  std::optional<EDV_VrimRegMarksClass> m_MarkClass;  // the registration-mark set the record owns, or none
  int32_t m_nMarkType = 0;                           // the layout given to the mark set after its defaults (0: none)
};

template <typename Base = CDV_VrimCutterSettings>
class TDV_VrimModelSettings : public Base
{
public:
  // The base constructor (base defaults, file names), then the mark set with the cutter, then
  // the table's constructor values, then the mark set's own defaults.
  TDV_VrimModelSettings(CDV_VrimCutter* cutter, const char* modelName, const CDV_VrimModelTable& table)
      : Base(cutter, modelName), m_pTable(&table)
  {
    if (table.m_MarkClass)
      m_pMarks.reset(CreateRegMarks(*table.m_MarkClass, cutter));
    for (const CDV_VrimDefaultRow& row : table.m_vecConstructor)
      row.Apply(*this);
    if (m_pMarks)
    {
      m_pMarks->SetDefaults();
      if (table.m_nMarkType != 0)
        m_pMarks->SetMarkType(table.m_nMarkType);
    }
  }

  void SetDefaults(uint64_t flags) override
  {
    if (m_pTable->m_bBaseFirst)
      Base::SetDefaults(m_pTable->m_nBaseFlags ? m_pTable->m_nBaseFlags : flags);
    ApplyDefaultRows(*this, m_pTable->m_vecDefaults, flags);
  }

  int64_t GetRegMarkMode() override
  {
    return m_pTable->m_nRegMarkMode >= 0 ? m_pTable->m_nRegMarkMode : Base::GetRegMarkMode();
  }

  CDV_VrimRegMarksBase* GetRegMarks() override { return m_pMarks ? m_pMarks.get() : Base::GetRegMarks(); }

  const CDV_VrimModelTable& GetModelTable() const { return *m_pTable; }

protected:
  const CDV_VrimModelTable* m_pTable;
  std::unique_ptr<CDV_VrimRegMarksBase> m_pMarks;  // made by the mark set registry; may be none
};
