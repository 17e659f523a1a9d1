// A run-time table of cairo entry points: one pointer per name, looked up in the cairo library
// opened by LoadCairoLibrary and left as they are by UnloadCairoLibrary. Nothing in the program
// draws through it; every drawing operation calls cairo directly.
//
// Only the system's cairo library ("libcairo.so.2", found by the dynamic loader) is ever opened:
// code is never loaded from a file location a caller names. The Quartz entry points do not
// exist in this cairo and stay null.
#pragma once

#include <cairo.h>

class CDV_Path;

// The Quartz entry points, declared with opaque graphics-context handles.
using DV_cairo_quartz_surface_create_for_cg_context_t = cairo_surface_t* (*)(void* cgContext,
                                                                             unsigned int width,
                                                                             unsigned int height);
using DV_cairo_quartz_surface_create_t = cairo_surface_t* (*)(cairo_format_t format,
                                                              unsigned int width,
                                                              unsigned int height);
using DV_cairo_quartz_surface_get_cg_context_t = void* (*)(cairo_surface_t* surface);

struct CairoEntryTable
{
  decltype(&::cairo_version) cairo_version;
  decltype(&::cairo_create) cairo_create;
  decltype(&::cairo_destroy) cairo_destroy;
  decltype(&::cairo_save) cairo_save;
  decltype(&::cairo_restore) cairo_restore;
  decltype(&::cairo_set_operator) cairo_set_operator;
  decltype(&::cairo_set_source) cairo_set_source;
  decltype(&::cairo_set_source_rgb) cairo_set_source_rgb;
  decltype(&::cairo_set_source_rgba) cairo_set_source_rgba;
  decltype(&::cairo_set_source_surface) cairo_set_source_surface;
  decltype(&::cairo_set_fill_rule) cairo_set_fill_rule;
  decltype(&::cairo_set_line_width) cairo_set_line_width;
  decltype(&::cairo_set_line_cap) cairo_set_line_cap;
  decltype(&::cairo_set_line_join) cairo_set_line_join;
  decltype(&::cairo_set_dash) cairo_set_dash;
  decltype(&::cairo_translate) cairo_translate;
  decltype(&::cairo_scale) cairo_scale;
  decltype(&::cairo_rotate) cairo_rotate;
  decltype(&::cairo_transform) cairo_transform;
  decltype(&::cairo_set_matrix) cairo_set_matrix;
  decltype(&::cairo_identity_matrix) cairo_identity_matrix;
  decltype(&::cairo_matrix_init) cairo_matrix_init;
  decltype(&::cairo_matrix_init_identity) cairo_matrix_init_identity;
  decltype(&::cairo_matrix_translate) cairo_matrix_translate;
  decltype(&::cairo_matrix_multiply) cairo_matrix_multiply;
  decltype(&::cairo_new_path) cairo_new_path;
  decltype(&::cairo_move_to) cairo_move_to;
  decltype(&::cairo_new_sub_path) cairo_new_sub_path;
  decltype(&::cairo_line_to) cairo_line_to;
  decltype(&::cairo_curve_to) cairo_curve_to;
  decltype(&::cairo_arc) cairo_arc;
  decltype(&::cairo_arc_negative) cairo_arc_negative;
  decltype(&::cairo_rectangle) cairo_rectangle;
  decltype(&::cairo_close_path) cairo_close_path;
  decltype(&::cairo_paint) cairo_paint;
  decltype(&::cairo_paint_with_alpha) cairo_paint_with_alpha;
  decltype(&::cairo_mask) cairo_mask;
  decltype(&::cairo_mask_surface) cairo_mask_surface;
  decltype(&::cairo_stroke) cairo_stroke;
  decltype(&::cairo_stroke_preserve) cairo_stroke_preserve;
  decltype(&::cairo_fill) cairo_fill;
  decltype(&::cairo_fill_preserve) cairo_fill_preserve;
  decltype(&::cairo_reset_clip) cairo_reset_clip;
  decltype(&::cairo_clip) cairo_clip;
  decltype(&::cairo_clip_preserve) cairo_clip_preserve;
  decltype(&::cairo_copy_path) cairo_copy_path;
  decltype(&::cairo_path_destroy) cairo_path_destroy;
  decltype(&::cairo_append_path) cairo_append_path;
  decltype(&::cairo_select_font_face) cairo_select_font_face;
  decltype(&::cairo_set_font_size) cairo_set_font_size;
  decltype(&::cairo_show_text) cairo_show_text;
  decltype(&::cairo_text_extents) cairo_text_extents;
  decltype(&::cairo_image_surface_create) cairo_image_surface_create;
  decltype(&::cairo_surface_destroy) cairo_surface_destroy;
  decltype(&::cairo_image_surface_get_stride) cairo_image_surface_get_stride;
  decltype(&::cairo_image_surface_get_data) cairo_image_surface_get_data;
  decltype(&::cairo_image_surface_get_width) cairo_image_surface_get_width;
  decltype(&::cairo_image_surface_get_height) cairo_image_surface_get_height;
  decltype(&::cairo_image_surface_create_from_png_stream) cairo_image_surface_create_from_png_stream;
  DV_cairo_quartz_surface_create_for_cg_context_t cairo_quartz_surface_create_for_cg_context;
  DV_cairo_quartz_surface_create_t cairo_quartz_surface_create;
  DV_cairo_quartz_surface_get_cg_context_t cairo_quartz_surface_get_cg_context;
  decltype(&::cairo_surface_write_to_png) cairo_surface_write_to_png;
  decltype(&::cairo_surface_write_to_png_stream) cairo_surface_write_to_png_stream;
  void* handle;  // the opened library, or null
};

// The one table (zero at start).
CairoEntryTable& GetCairoEntryTable();
// The entry-point names in field order (64 of them).
const char* const* GetCairoEntryNames();
constexpr int kDV_CairoEntryCount = 64;

// Opens the system cairo library (lazy binding, local symbols) and fills every pointer by name;
// a name the library lacks leaves its pointer null. The location is not used: only the system's
// cairo is opened. True when the library was opened; false leaves the pointers as they were.
bool LoadCairoLibrary(const CDV_Path& location);
// Closes the library when one is open; the pointers stay. Always true.
bool UnloadCairoLibrary();
