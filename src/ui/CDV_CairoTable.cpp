/*
 * Opens the system's cairo at run time and fills a process-wide table of function pointers by
 * looking up each name. The table is filled as if it were an array, slot i from name i, so the
 * names and the struct's fields must keep the same order. LoadCairoLibrary has to succeed before
 * anything is called through the table.
 */
#include "ui/internal/CDV_CairoTable.h"

#include <dlfcn.h>

#include <cstddef>
#include <cstring>

namespace {

CairoEntryTable g_table{};

// The position decides the slot: "cairo_create" has index 1 and fills the second pointer. The
// assertion below checks the size only, so two swapped names would still compile.
constexpr const char* kNames[kDV_CairoEntryCount] = {
    "cairo_version", "cairo_create", "cairo_destroy", "cairo_save", "cairo_restore",
    "cairo_set_operator", "cairo_set_source", "cairo_set_source_rgb", "cairo_set_source_rgba",
    "cairo_set_source_surface", "cairo_set_fill_rule", "cairo_set_line_width",
    "cairo_set_line_cap", "cairo_set_line_join", "cairo_set_dash", "cairo_translate",
    "cairo_scale", "cairo_rotate", "cairo_transform", "cairo_set_matrix",
    "cairo_identity_matrix", "cairo_matrix_init", "cairo_matrix_init_identity",
    "cairo_matrix_translate", "cairo_matrix_multiply", "cairo_new_path", "cairo_move_to",
    "cairo_new_sub_path", "cairo_line_to", "cairo_curve_to", "cairo_arc", "cairo_arc_negative",
    "cairo_rectangle", "cairo_close_path", "cairo_paint", "cairo_paint_with_alpha",
    "cairo_mask", "cairo_mask_surface", "cairo_stroke", "cairo_stroke_preserve", "cairo_fill",
    "cairo_fill_preserve", "cairo_reset_clip", "cairo_clip", "cairo_clip_preserve",
    "cairo_copy_path", "cairo_path_destroy", "cairo_append_path",
    "cairo_select_font_face", "cairo_set_font_size", "cairo_show_text", "cairo_text_extents",
    "cairo_image_surface_create", "cairo_surface_destroy", "cairo_image_surface_get_stride",
    "cairo_image_surface_get_data", "cairo_image_surface_get_width",
    "cairo_image_surface_get_height", "cairo_image_surface_create_from_png_stream",
    "cairo_quartz_surface_create_for_cg_context", "cairo_quartz_surface_create",
    "cairo_quartz_surface_get_cg_context", "cairo_surface_write_to_png",
    "cairo_surface_write_to_png_stream"};

// Every field before the handle is one function pointer, in the order of the names.
static_assert(offsetof(CairoEntryTable, handle) == kDV_CairoEntryCount * sizeof(void (*)()),
              "one pointer per name, in order");

// The library that is opened: the system's cairo, by its shared-object name.
constexpr const char* kCairoLibrary = "libcairo.so.2";

}  // namespace

CairoEntryTable& GetCairoEntryTable()
{
  return g_table;
}

const char* const* GetCairoEntryNames()
{
  return kNames;
}

bool LoadCairoLibrary(const CDV_Path&)
{
  // Opened before the old handle is closed, so a failed open leaves the present table untouched.
  // RTLD_LOCAL keeps cairo's symbols out of later libraries' lookups.
  void* handle = dlopen(kCairoLibrary, RTLD_LAZY | RTLD_LOCAL);
  if (!handle)
    return false;
  if (g_table.handle)
    dlclose(g_table.handle);  // one open reference at a time
  g_table.handle = handle;
  auto* slots = reinterpret_cast<unsigned char*>(&g_table);
  for (int i = 0; i < kDV_CairoEntryCount; ++i)
  {
    // A name the library doesn't export leaves a null pointer in its slot and the load still
    // returns true, so test an optional entry before calling it.
    void* symbol = dlsym(handle, kNames[i]);
    std::memcpy(slots + i * sizeof(void (*)()), &symbol, sizeof symbol);
  }
  return true;
}

// Returns true even with nothing loaded. Clearing the handle keeps a second call from closing it
// twice.
bool UnloadCairoLibrary()
{
  if (g_table.handle)
  {
    dlclose(g_table.handle);
    g_table.handle = nullptr;
  }
  return true;
}
