// A table of the names the constants of an enumeration stand for (a class name each), one row per
// constant in the enumeration's order, and its checks and look-ups. Each table of names the tests
// keep is one of these; a row out of order fails its `static_assert(EnumNamesInOrder(...))` as
// the test program compiles.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <utility>

namespace vrimtest {

template <typename Enum, size_t Count>
using EnumNameTable = std::array<std::pair<Enum, const char*>, Count>;

// The table holds every constant once, in the enumeration's order.
template <typename Enum, size_t Count>
constexpr bool EnumNamesInOrder(const EnumNameTable<Enum, Count>& table)
{
  for (size_t index = 0; index < Count; ++index)
    if (static_cast<size_t>(table[index].first) != index)
      return false;
  return true;
}

// The name of a constant; `outside` for a value past the table's end.
template <typename Enum, size_t Count>
constexpr const char* EnumName(const EnumNameTable<Enum, Count>& table, Enum value, const char* outside)
{
  const auto index = static_cast<size_t>(value);
  return index < Count ? table[index].second : outside;
}

// The constant a name names; false when no row names it (a row without a name names nothing).
template <typename Enum, size_t Count>
bool FindEnumNamed(const EnumNameTable<Enum, Count>& table, const std::string& name, Enum& found)
{
  for (const auto& [value, rowName] : table)
    if (rowName != nullptr && name == rowName)
    {
      found = value;
      return true;
    }
  return false;
}

// What `act` gives for the constant a name names; `none` when no row names it.
template <typename Enum, size_t Count, typename Result, typename Act>
Result WithEnumNamed(const EnumNameTable<Enum, Count>& table, const std::string& name, Result none, Act act)
{
  Enum value{};
  return FindEnumNamed(table, name, value) ? act(value) : none;
}

}  // namespace vrimtest
