/*
 * Checks that the cairo function table is bound to the system library whatever path is passed, and
 * that unloading clears the handle but may be repeated.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "foundation/CDV_Path.h"
#include "ui/internal/CDV_CairoTable.h"

namespace cairo_table_test {

TEST(CairoTable, LoadFillsPresentNamesAndLeavesMissingOnesNull)
{
  // The location is never opened: a path to anything else still binds the system cairo.
  ASSERT_TRUE(LoadCairoLibrary(CDV_Path("/nonexistent/libevil.so")));
  const CairoEntryTable& table = GetCairoEntryTable();
  EXPECT_NE(table.handle, nullptr);
  void* entries[kDV_CairoEntryCount];
  // Copies the table's start as an array of pointers, so the entries must lead the struct, in the
  // order of the names.
  std::memcpy(entries, &table, sizeof entries);
  const char* const* names = GetCairoEntryNames();
  for (int i = 0; i < kDV_CairoEntryCount; ++i)
  {
    const bool quartz = std::strstr(names[i], "quartz") != nullptr;
    // Exactly the quartz entries, which belong to macOS, must be null.
    EXPECT_EQ(entries[i] == nullptr, quartz) << names[i];
  }
  EXPECT_EQ(table.cairo_version(), cairo_version());
  EXPECT_STREQ(names[0], "cairo_version");
  EXPECT_STREQ(names[63], "cairo_surface_write_to_png_stream");

  EXPECT_TRUE(UnloadCairoLibrary());
  EXPECT_EQ(table.handle, nullptr);
  EXPECT_TRUE(UnloadCairoLibrary());
  EXPECT_NE(table.cairo_create, nullptr);  // the pointers stay
}

}  // namespace cairo_table_test
