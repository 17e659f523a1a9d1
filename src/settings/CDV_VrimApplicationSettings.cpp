/*
 * Keeps the application's settings as a table of keyed values, with separate members for colours,
 * windows, layouts, fonts, folders and accounts, and moves them to and from the preferences store.
 * ApplyDefaults builds the value table from kKeyRows, and loading and saving walk the same rows,
 * so the three stay in step. LoadAppPreferences lays stored values over what the object already
 * holds, so defaults have to be in place first. Enumerated settings are numbers in memory and
 * short texts in storage, translated through CodeTables. The keyed setters call one change handler
 * when a value really differs.
 */
#include "settings/CDV_VrimApplicationSettings.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "settings/CDV_VrimMatSizeList.h"
#include "foundation/CDV_PrefsManager.h"
#include "foundation/CDV_Resources.h"

namespace {

// ---------------------------------------------------------------------------------------------
// The stored values: key, kind and default, in reading order
// ---------------------------------------------------------------------------------------------

struct SDV_KeyRow
{
  // Serves both as the lookup name in m_Values and as the name in the preferences store, so a
  // changed spelling leaves the value a user has already stored unread.
  const char* m_szKey;
  // Decides which member of Value carries the live data and which prefs call moves it. Code rows
  // live in m_n like Int rows but are stored as text, so they also need an entry in CodeTables.
  EDV_SettingKind m_kind;
  // Default for Bool, Int, Double and Code rows alike: 1 on a Bool row means true, and 4 on a Code
  // row means the code with value 4.
  double m_fNumber;
  // Default for String rows; ApplyDefaults turns a null into an empty string.
  const char* m_szText;
};

// Loading and saving hang extra work on a few of these rows (show_projectbar, fx_auto_update,
// last_mat_units and snap_guide), so removing or renaming one of them drops that work as well.
// last_mat_xu and last_mat_yu count hundredths of an inch: 1200 is 12 inches.
const SDV_KeyRow kKeyRows[] = {
    {"show_hints", EDV_SettingKind::Bool, 1, nullptr},
    {"show_toolbar", EDV_SettingKind::Bool, 1, nullptr},
    {"show_statusbar", EDV_SettingKind::Bool, 1, nullptr},
    {"show_pagebar", EDV_SettingKind::Bool, 1, nullptr},
    {"show_projectbar", EDV_SettingKind::Bool, 1, nullptr},
    {"show_rulers", EDV_SettingKind::Bool, 1, nullptr},
    {"show_grid", EDV_SettingKind::Bool, 1, nullptr},
    {"show_guidelines", EDV_SettingKind::Bool, 1, nullptr},
    {"show_mat_cake_circles", EDV_SettingKind::Bool, 0, nullptr},
    {"show_font_menu_sample", EDV_SettingKind::Bool, 1, nullptr},
    {"auto_scale_mat_to_fit_window", EDV_SettingKind::Bool, 1, nullptr},
    {"auto_prop_tabs", EDV_SettingKind::Bool, 0, nullptr},
    {"display_full_settings_path", EDV_SettingKind::Bool, 0, nullptr},
    {"outlines_only", EDV_SettingKind::Bool, 0, nullptr},
    {"print_outlines_only", EDV_SettingKind::Bool, 0, nullptr},
    {"doc_show_print_margins", EDV_SettingKind::Bool, 0, nullptr},
    {"doc_show_reg_marks", EDV_SettingKind::Bool, 0, nullptr},
    {"use_mat_bg_color", EDV_SettingKind::Bool, 0, nullptr},
    {"keep_mat_visible", EDV_SettingKind::Bool, 1, nullptr},
    {"remember_last_mat_size", EDV_SettingKind::Bool, 1, nullptr},
    {"fill_closed_only", EDV_SettingKind::Bool, 1, nullptr},
    {"scale_stroke", EDV_SettingKind::Bool, 0, nullptr},
    {"first_run", EDV_SettingKind::Bool, 1, nullptr},
    {"shortcut_warn", EDV_SettingKind::Bool, 1, nullptr},
    {"show_first_calibrate_warning", EDV_SettingKind::Bool, 1, nullptr},
    {"trace_prompt_continue", EDV_SettingKind::Bool, 0, nullptr},
    {"warn_too_many_fonts", EDV_SettingKind::Bool, 1, nullptr},
    {"recover_crash", EDV_SettingKind::Bool, 0, nullptr},
    {"check_software_updates", EDV_SettingKind::Bool, 1, nullptr},
    {"always_overwrite", EDV_SettingKind::Bool, 0, nullptr},
    {"cut_connection_check", EDV_SettingKind::Bool, 0, nullptr},
    {"show_cut_data_sent_window", EDV_SettingKind::Bool, 1, nullptr},
    {"spooler_remove_after_done", EDV_SettingKind::Bool, 1, nullptr},
    {"embed_image_jurn", EDV_SettingKind::Bool, 1, nullptr},
    {"old_font_scan", EDV_SettingKind::Bool, 0, nullptr},
    {"disable_quicktime", EDV_SettingKind::Bool, 0, nullptr},
    {"show_svg_preview", EDV_SettingKind::Bool, 1, nullptr},
    {"show_svg_preview_outlines", EDV_SettingKind::Bool, 1, nullptr},
    {"show_jurn_preview", EDV_SettingKind::Bool, 1, nullptr},
    {"disable_open_preview", EDV_SettingKind::Bool, 0, nullptr},
    {"keep_drag_objects_on_mat", EDV_SettingKind::Bool, 0, nullptr},
    {"keep_proportions_by_default", EDV_SettingKind::Bool, 1, nullptr},
    {"keep_proportions_free_transform", EDV_SettingKind::Bool, 0, nullptr},
    {"align_obj_page", EDV_SettingKind::Bool, 0, nullptr},
    {"replace_col_selection", EDV_SettingKind::Bool, 0, nullptr},
    {"import_flat", EDV_SettingKind::Bool, 0, nullptr},
    {"last_colorpick_cmode", EDV_SettingKind::Int, 2, nullptr},
    {"uimode", EDV_SettingKind::Code, 0, nullptr},
    {"distribute_obj_to", EDV_SettingKind::Code, 0, nullptr},
    {"import_dxf_units", EDV_SettingKind::Code, 0, nullptr},
    {"import_dxf_scale", EDV_SettingKind::Code, 4, nullptr},
    {"show_preview_pen_colors", EDV_SettingKind::Bool, 1, nullptr},
    {"show_preview_reg_marks", EDV_SettingKind::Bool, 1, nullptr},
    {"show_preview_print_margins", EDV_SettingKind::Bool, 0, nullptr},
    {"show_preview_nodes", EDV_SettingKind::Bool, 0, nullptr},
    {"show_preview_cut", EDV_SettingKind::Bool, 1, nullptr},
    {"show_preview_draw", EDV_SettingKind::Bool, 1, nullptr},
    {"show_preview_score", EDV_SettingKind::Bool, 1, nullptr},
    {"show_preview_print", EDV_SettingKind::Bool, 0, nullptr},
    {"preview_window_x", EDV_SettingKind::Int, -1, nullptr},
    {"preview_window_y", EDV_SettingKind::Int, -1, nullptr},
    {"fx_auto_update", EDV_SettingKind::Bool, 0, nullptr},
    {"workspace_alpha_fill", EDV_SettingKind::Int, 100, nullptr},
    {"tool_submenu_delay", EDV_SettingKind::Int, 0, nullptr},
    {"touch_thresh", EDV_SettingKind::Double, 0.0, nullptr},
    {"angle_constrain", EDV_SettingKind::Double, 15.0, nullptr},
    {"nudge_increment", EDV_SettingKind::Double, 0.01, nullptr},
    {"arrow_key_increment", EDV_SettingKind::Double, 0.1, nullptr},
    {"default_shadow_size", EDV_SettingKind::Double, 0.05, nullptr},
    {"user_grid_hdistance", EDV_SettingKind::Double, 6.0, nullptr},
    {"user_grid_hsubdivisions", EDV_SettingKind::Int, 6, nullptr},
    {"auto_simplify", EDV_SettingKind::Bool, 1, nullptr},
    {"auto_simplify_thresh", EDV_SettingKind::Int, 10, nullptr},
    {"simplify_show_nodes", EDV_SettingKind::Bool, 0, nullptr},
    {"simplify_thresh", EDV_SettingKind::Int, 10, nullptr},
    // The SVG import resolution starts at 96 (choice 2): a CSS pixel, 1/96 inch.
    {"svg_dpi", EDV_SettingKind::Int, 2, nullptr},
    {"export_dpi", EDV_SettingKind::Int, 72, nullptr},
    {"export_svg_ds", EDV_SettingKind::Bool, 0, nullptr},
    {"export_pdf_vw", EDV_SettingKind::Bool, 0, nullptr},
    {"export_reg_marks", EDV_SettingKind::Bool, 0, nullptr},
    {"export_selection", EDV_SettingKind::Bool, 0, nullptr},
    {"export_bg_transparent", EDV_SettingKind::Bool, 0, nullptr},
    {"export_bg_color", EDV_SettingKind::Int, 16777215, nullptr},
    {"export_crop", EDV_SettingKind::Bool, 0, nullptr},
    {"export_crop_bx", EDV_SettingKind::Double, 0.0, nullptr},
    {"export_crop_by", EDV_SettingKind::Double, 0.0, nullptr},
    {"export_drop_shadow", EDV_SettingKind::Bool, 0, nullptr},
    {"export_drop_shadow_layers", EDV_SettingKind::Bool, 0, nullptr},
    {"export_drop_shadow_color", EDV_SettingKind::Int, 0, nullptr},
    {"export_drop_shadow_x", EDV_SettingKind::Double, 0.1, nullptr},
    {"export_drop_shadow_y", EDV_SettingKind::Double, 0.1, nullptr},
    {"export_drop_shadow_blur", EDV_SettingKind::Double, 5.0, nullptr},
    {"export_drop_shadow_opacity", EDV_SettingKind::Double, 0.5, nullptr},
    {"grip_mode", EDV_SettingKind::Code, 0, nullptr},
    {"dropper_sample", EDV_SettingKind::Code, 0, nullptr},
    {"path_offset_inch", EDV_SettingKind::Double, 0.1, nullptr},
    {"path_offset_miter", EDV_SettingKind::Double, 1.0, nullptr},
    {"path_offset_inset", EDV_SettingKind::Bool, 0, nullptr},
    {"path_offset_type", EDV_SettingKind::Int, 2, nullptr},
    {"roundedcorner_radius", EDV_SettingKind::Double, 0.1, nullptr},
    {"linefill_spacing", EDV_SettingKind::Double, 0.05, nullptr},
    {"linefill_angle", EDV_SettingKind::Double, 0.0, nullptr},
    {"linefill_crosshatch", EDV_SettingKind::Int, 0, nullptr},
    {"linefill_alternate", EDV_SettingKind::Bool, 1, nullptr},
    {"linefill_original", EDV_SettingKind::Bool, 0, nullptr},
    {"draw_bez_constrain", EDV_SettingKind::Bool, 0, nullptr},
    {"draw_shape_constain", EDV_SettingKind::Bool, 0, nullptr},
    {"crop_selection", EDV_SettingKind::Bool, 0, nullptr},
    {"freehand_smooth", EDV_SettingKind::Double, 20.0, nullptr},
    {"brush_shape", EDV_SettingKind::Int, 0, nullptr},
    {"brush_thick", EDV_SettingKind::Double, 0.25, nullptr},
    {"erase_shape", EDV_SettingKind::Int, 0, nullptr},
    {"erase_thick", EDV_SettingKind::Double, 0.25, nullptr},
    {"erase_keep_closed", EDV_SettingKind::Bool, 1, nullptr},
    {"stencil_width", EDV_SettingKind::Double, 0.1, nullptr},
    {"stencil_neg", EDV_SettingKind::Bool, 1, nullptr},
    {"shape_star_pts", EDV_SettingKind::Int, 5, nullptr},
    {"shape_star_radius", EDV_SettingKind::Double, 0.5, nullptr},
    {"shape_poly_corners", EDV_SettingKind::Int, 5, nullptr},
    {"shape_rrect_radius", EDV_SettingKind::Double, 0.25, nullptr},
    // The rhinestone windows' last confirmed values start from a new settings record's values.
    {"rstone_sz", EDV_SettingKind::Double, 3.2, nullptr},
    {"rstone_sp", EDV_SettingKind::Double, 2.0, nullptr},
    {"rstone_ol_sp", EDV_SettingKind::Double, 2.0, nullptr},
    {"rstone_sz_F", EDV_SettingKind::Double, 3.2, nullptr},
    {"rstone_sp_F", EDV_SettingKind::Double, 2.0, nullptr},
    {"rstone_auto_adj_sp", EDV_SettingKind::Bool, 0, nullptr},
    {"rstone_det_crn", EDV_SettingKind::Bool, 0, nullptr},
    {"rstone_auto_adj_sp_F", EDV_SettingKind::Bool, 1, nullptr},
    {"rstone_det_crn_F", EDV_SettingKind::Bool, 0, nullptr},
    {"rstone_auto_adj_th", EDV_SettingKind::Int, 50, nullptr},
    {"rstone_auto_adj_th_F", EDV_SettingKind::Int, 30, nullptr},
    {"rstone_auto_adj_typ", EDV_SettingKind::Code, 0, nullptr},
    {"rstone_auto_adj_typ_F", EDV_SettingKind::Code, 0, nullptr},
    {"rstone_sz_S", EDV_SettingKind::Double, 3.2, nullptr},
    {"rstone_sp_S", EDV_SettingKind::Double, 2.0, nullptr},
    {"rstone_scatter_length_S", EDV_SettingKind::Double, 1.5, nullptr},
    {"rstone_scatter_coffset_S", EDV_SettingKind::Double, 0.1, nullptr},
    {"rstone_scatter_offset_S", EDV_SettingKind::Double, 0.1, nullptr},
    {"rstone_scatter_fade_S", EDV_SettingKind::Double, 0.0, nullptr},
    {"rstone_auto_adj_sp_S", EDV_SettingKind::Bool, 1, nullptr},
    {"rstone_det_crn_S", EDV_SettingKind::Bool, 0, nullptr},
    {"rstone_auto_adj_th_S", EDV_SettingKind::Int, 30, nullptr},
    {"rstone_auto_adj_typ_S", EDV_SettingKind::Code, 0, nullptr},
    {"rstone_scatter_typ_S", EDV_SettingKind::Code, 0, nullptr},
    {"rstone_scatter_decay_typ_S", EDV_SettingKind::Code, 0, nullptr},
    {"fx_wrapper_td", EDV_SettingKind::Double, 2.25, nullptr},
    {"fx_wrapper_bd", EDV_SettingKind::Double, 1.5, nullptr},
    {"fx_wrapper_sh", EDV_SettingKind::Double, 2.25, nullptr},
    {"fx_wrapper_x", EDV_SettingKind::Double, 0.0, nullptr},
    {"fx_wrapper_y", EDV_SettingKind::Double, 0.0, nullptr},
    {"fx_wrapper_w", EDV_SettingKind::Double, 1.0, nullptr},
    {"fx_wrapper_h", EDV_SettingKind::Double, 1.0, nullptr},
    {"fx_wrapper_at", EDV_SettingKind::Bool, 1, nullptr},
    {"fx_wrapper_kp", EDV_SettingKind::Bool, 1, nullptr},
    {"cutcolor_j", EDV_SettingKind::Code, 0, nullptr},
    {"cutcolor_c", EDV_SettingKind::Code, 0, nullptr},
    {"cutmpreset", EDV_SettingKind::Bool, 0, nullptr},
    {"cutmpreset_j", EDV_SettingKind::Code, 0, nullptr},
    {"cutmpreset_jo", EDV_SettingKind::Code, 1, nullptr},
    {"cutsort_sort", EDV_SettingKind::Code, 0, nullptr},
    {"cutsort_min_roll_inch", EDV_SettingKind::Double, 3.0, nullptr},
    {"cusort_keep_cpth", EDV_SettingKind::Bool, 0, nullptr},
    {"cutsort_inner", EDV_SettingKind::Bool, 1, nullptr},
    {"cutsort_min_roll", EDV_SettingKind::Bool, 1, nullptr},
    {"cutsort_step", EDV_SettingKind::Bool, 0, nullptr},
    {"last_mat_xu", EDV_SettingKind::Int, 1200, nullptr},
    {"last_mat_yu", EDV_SettingKind::Int, 1200, nullptr},
    {"last_material_wu", EDV_SettingKind::Int, 12000, nullptr},
    {"last_material_hu", EDV_SettingKind::Int, 12000, nullptr},
    {"last_mat_orientation", EDV_SettingKind::Bool, 0, nullptr},
    {"last_mat_zoom", EDV_SettingKind::Double, 1.0, nullptr},
    {"last_mat_custom", EDV_SettingKind::String, 0.0, ""},
    {"last_mat_units", EDV_SettingKind::Code, 0, nullptr},
    {"autostart_server", EDV_SettingKind::Bool, 0, nullptr},
    {"server_pass", EDV_SettingKind::Bool, 1, nullptr},  // peers must authenticate unless the user says otherwise
    {"share_username", EDV_SettingKind::String, 0.0, ""},
    {"share_username2", EDV_SettingKind::String, 0.0, ""},
    {"trace_m", EDV_SettingKind::Code, 0, nullptr},
    {"trace_mps", EDV_SettingKind::Int, 1, nullptr},
    {"trace_br", EDV_SettingKind::Int, 128, nullptr},
    {"trace_cr", EDV_SettingKind::Int, 75, nullptr},
    {"trace_ds", EDV_SettingKind::Int, 2, nullptr},
    {"weed_bo", EDV_SettingKind::Double, 0.2, nullptr},
    {"snap_grid", EDV_SettingKind::Bool, 0, nullptr},
    {"snap_obj", EDV_SettingKind::Bool, 0, nullptr},
    {"snap_objc", EDV_SettingKind::Bool, 0, nullptr},
    {"snap_objl", EDV_SettingKind::Bool, 0, nullptr},
    {"snap_guide", EDV_SettingKind::Bool, 0, nullptr},
    {"snapto", EDV_SettingKind::Code, 0, nullptr},
    {"current_workspace", EDV_SettingKind::Int, 1, nullptr},
};

// ---------------------------------------------------------------------------------------------
// Enumeration codes
// ---------------------------------------------------------------------------------------------

struct SDV_CodeTable
{
  // Must equal the key of a Code row in kKeyRows; a Code row without a table here is skipped on
  // load and yields no text on save.
  const char* m_szKey;
  // Pairs of memory value and stored text. The texts are the storage format, so new choices can be
  // added but existing texts have to stay as they are for old preferences to be understood.
  std::vector<SDV_SettingCode> m_vCodes;
  size_t m_nBufferSize;  // bytes read: 32 for the interface and rhinestone codes, else 256
  // When true, a stored text that matches no code sets the value to 0 on load; when false, such a
  // text leaves the current value alone.
  bool m_bZeroWhenUnknown;
};

// Shared by the last_mat_units setting and by the unit of each saved workspace layout, so both use
// the same texts.
const std::vector<SDV_SettingCode> kMatUnits = {{0, "inch"}, {1, "mm"}, {2, "cm"}};
// Shared by the three rstone_auto_adj_typ settings, which differ only in their key suffix.
const std::vector<SDV_SettingCode> kRhinestoneAdjust = {{0, "mp"}, {1, "m"}, {2, "p"}};

// Derives the snapto codes from GetSnapTable, so the stored texts and the snap distances come from
// one list and cannot drift apart.
std::vector<SDV_SettingCode> SnapCodes()
{
  std::vector<SDV_SettingCode> codes;
  for (const SDV_SnapEntry& entry : GetSnapTable())
    codes.push_back({entry.m_nCode, entry.m_szText});
  return codes;
}

// Built on the first call and kept for the run, which lets SnapCodes run its loop once and makes
// the pointers handed out by FindCodeTable stay valid.
const std::vector<SDV_CodeTable>& CodeTables()
{
  static const std::vector<SDV_CodeTable> s_tables = {
    {"uimode", {{0, "s"}, {1, "p"}}, 32, false},
    {"distribute_obj_to", {{0, "p"}, {1, "s"}, {2, "b"}}, 32, false},
    {"import_dxf_units", {{0, "a"}, {1, "i"}, {2, "m"}}, 256, false},
    {"import_dxf_scale",
     {{0, "10_1"}, {1, "8_1"}, {2, "4_1"}, {3, "2_1"}, {4, "1_1"}, {5, "1_2"}, {6, "1_4"}, {7, "1_8"}, {8, "1_10"}},
     256,
     false},
    {"grip_mode", {{0, "basic"}, {1, "adv"}}, 32, false},
    {"dropper_sample", {{0, "sf"}, {1, "f"}, {2, "s"}}, 32, false},
    {"rstone_auto_adj_typ", kRhinestoneAdjust, 32, false},
    {"rstone_auto_adj_typ_F", kRhinestoneAdjust, 32, false},
    {"rstone_auto_adj_typ_S", kRhinestoneAdjust, 32, false},
    {"rstone_scatter_typ_S", {{0, "c"}, {1, "e"}, {2, "r"}}, 32, false},
    {"rstone_scatter_decay_typ_S", {{0, "p"}, {1, "c"}}, 32, false},
    {"cutcolor_j", {{0, "s"}, {1, "m"}}, 256, false},
    {"cutcolor_c", {{0, "f"}, {1, "s"}}, 256, false},
    {"cutmpreset_j", {{0, "s"}, {1, "m"}}, 256, false},
    {"cutmpreset_jo", {{0, "n"}, {1, "p"}}, 256, false},
    {"cutsort_sort", {{0, "co"}, {1, "fo"}, {2, "bf"}, {3, "fb"}}, 256, false},
    {"last_mat_units", kMatUnits, 256, false},
    {"trace_m", {{0, "m"}, {1, "c"}, {2, "cs"}}, 256, true},
    {"snapto", SnapCodes(), 256, true},
  };
  return s_tables;
}

// Returns null for a key that has no code table; the key itself must not be null, because strcmp
// reads it. The callers that take a key from outside test it first.
const SDV_CodeTable* FindCodeTable(const char* key)
{
  for (const SDV_CodeTable& table : CodeTables())
    if (std::strcmp(table.m_szKey, key) == 0)
      return &table;
  return nullptr;
}

// Memory value to stored text, or null when no code has that value. SaveAppPreferences ends up
// writing nothing in that case.
const char* CodeText(const std::vector<SDV_SettingCode>& codes, int64_t value)
{
  for (const SDV_SettingCode& code : codes)
    if (code.m_nValue == value)
      return code.m_szText;
  return nullptr;
}

// Stored text to memory value by exact, case-sensitive match. On a miss it returns false and
// leaves value untouched, so the caller's earlier number survives.
bool CodeValue(const std::vector<SDV_SettingCode>& codes, const char* text, int64_t& value)
{
  for (const SDV_SettingCode& code : codes)
    if (std::strcmp(code.m_szText, text) == 0)
    {
      value = code.m_nValue;
      return true;
    }
  return false;
}

// Reads a code key into a buffer of the table's size; the text of the stored value or empty.
bool ReadCodeText(const CDV_PrefsManager& prefs, const char* key, size_t size, std::string& text)
{
  // Filled with zeros so that the buffer starts out as a valid empty C string.
  std::vector<char> buffer(size, '\0');
  if (!prefs.GetStringBuffer(key, buffer.data(), buffer.size()))
    return false;
  // Assigning from a char pointer copies up to the first zero byte, so the unused tail of the
  // buffer does not end up in the text.
  text = buffer.data();
  return true;
}

// ---------------------------------------------------------------------------------------------
// Hooks and folders
// ---------------------------------------------------------------------------------------------

SDV_SettingsListHooks& ListHooks()
{
  // Held inside the function so that the hooks exist at the first call, even one made while other
  // globals are still being constructed.
  static SDV_SettingsListHooks s_hooks;
  return s_hooks;
}

const char* const kContentFolderNames[] = {"My Designs",     "My Projects",      "Project Downloads",
                                           "My Patterns",    "My Mats",          "Font Downloads",
                                           "Design Downloads", "Pattern Downloads"};

// Reads a layout rectangle edge by edge: the w and h keys hold the right and bottom edges
// themselves, not a size. This differs from ReadWindowRect, so the two formats must not be mixed.
// Results are not checked, which relies on a failed read leaving the edge as it was.
void ReadRect(const CDV_PrefsManager& prefs, const std::string& prefix, SDV_SettingsRect& rect)
{
  prefs.GetLong((prefix + "x").c_str(), rect.m_nLeft);
  prefs.GetLong((prefix + "y").c_str(), rect.m_nTop);
  prefs.GetLong((prefix + "w").c_str(), rect.m_nRight);
  prefs.GetLong((prefix + "h").c_str(), rect.m_nBottom);
}

// Counterpart of ReadRect and bound to the same format, with right and bottom stored under w and
// h.
void WriteRect(CDV_PrefsManager& prefs, const std::string& prefix, const SDV_SettingsRect& rect)
{
  prefs.SetLong((prefix + "x").c_str(), rect.m_nLeft);
  prefs.SetLong((prefix + "y").c_str(), rect.m_nTop);
  prefs.SetLong((prefix + "w").c_str(), rect.m_nRight);
  prefs.SetLong((prefix + "h").c_str(), rect.m_nBottom);
}

// Window rectangles are stored as x, y, width and height and kept as left, top, right, bottom.
void ReadWindowRect(const CDV_PrefsManager& prefs, const char* prefix, SDV_SettingsRect& rect, bool shapes)
{
  // Starts from the current rectangle turned into position and size, so that a key that cannot be
  // read falls back to the present value instead of to zero.
  int64_t x = rect.m_nLeft, y = rect.m_nTop, w = rect.m_nRight - rect.m_nLeft, h = rect.m_nBottom - rect.m_nTop;
  prefs.GetLong((std::string(prefix) + "x").c_str(), x);
  prefs.GetLong((std::string(prefix) + "y").c_str(), y);
  prefs.GetLong((std::string(prefix) + "w").c_str(), w);
  prefs.GetLong((std::string(prefix) + "h").c_str(), h);
  // Turns the size back into edges: x 10, y 20, w 300, h 200 becomes left 10, top 20, right 310,
  // bottom 220.
  rect = {x, y, x + w, y + h};
  // The shapes window needs a positive width and a height other than zero, while the main window
  // is refused just for a negative width. A refused rectangle becomes all zeros, the same state
  // ApplyDefaults gives it.
  const bool invalid = shapes ? (rect.m_nLeft >= rect.m_nRight || h == 0) : rect.m_nRight < rect.m_nLeft;
  if (invalid)
    rect = {};
}

// Stores a size rather than the far edges, matching ReadWindowRect: left 10 and right 310 are
// written as x 10 and w 300.
void WriteWindowRect(CDV_PrefsManager& prefs, const char* prefix, const SDV_SettingsRect& rect)
{
  prefs.SetLong((std::string(prefix) + "x").c_str(), rect.m_nLeft);
  prefs.SetLong((std::string(prefix) + "y").c_str(), rect.m_nTop);
  prefs.SetLong((std::string(prefix) + "w").c_str(), rect.m_nRight - rect.m_nLeft);
  prefs.SetLong((std::string(prefix) + "h").c_str(), rect.m_nBottom - rect.m_nTop);
}

// Builds a numbered key from a pattern with one %d, so "w%d_name" and 3 give "w3_name". The index
// is narrowed to int because %d expects one.
std::string IndexedKey(const char* format, int64_t index)
{
  // snprintf cuts a longer result to fit, so patterns have to stay well below 96 characters or two
  // keys could become the same.
  char key[96];
  std::snprintf(key, sizeof(key), format, static_cast<int>(index));
  return key;
}

// As IndexedKey, but for patterns with two %d: "w%d_propi%d" with 2 and 5 gives "w2_propi5".
std::string IndexedKey2(const char* format, int64_t index, int64_t second)
{
  char key[96];
  std::snprintf(key, sizeof(key), format, static_cast<int>(index), static_cast<int>(second));
  return key;
}

// Fills one saved layout from the keys that start with "w", its index and an underscore. A name,
// unit, orientation or size that is missing or not recognised leaves the record's own default in
// place, so the record should be freshly made.
void ReadWorkspaceRecord(const CDV_PrefsManager& prefs, int64_t i, CDV_VrimWorkspaceRecord& record)
{
  std::vector<char> name(512, '\0');
  if (prefs.GetStringBuffer(IndexedKey("w%d_name", i).c_str(), name.data(), name.size()))
    record.m_sName = name.data();
  std::string text;
  // Scratch number shared by the unit, orientation and split reads below; it is used only after
  // the read that fills it has succeeded.
  int64_t value = 0;
  if (ReadCodeText(prefs, IndexedKey("w%d_matUnits", i).c_str(), 256, text) && CodeValue(kMatUnits, text.c_str(), value))
    record.m_nMatUnits = static_cast<int32_t>(value);
  // These two orientation codes are repeated in WriteWorkspaceRecord, and the two lists must agree
  // or a saved orientation is not recognised.
  if (ReadCodeText(prefs, IndexedKey("w%d_matOrientation", i).c_str(), 256, text) &&
      CodeValue({{0, "h"}, {1, "v"}}, text.c_str(), value))
    record.m_nMatOrientation = static_cast<int32_t>(value);
  int64_t w = 0, h = 0;
  // Width and height are taken as a pair: if either is missing, neither is applied, so a record
  // cannot end up with one new and one old side.
  if (prefs.GetLong(IndexedKey("w%d_matWU", i).c_str(), w) && prefs.GetLong(IndexedKey("w%d_matHU", i).c_str(), h))
  {
    record.m_nMatWidth = w;
    record.m_nMatHeight = h;
  }
  double fw = 0.0, fh = 0.0;
  if (prefs.GetDouble(IndexedKey("w%d_matW", i).c_str(), fw) && prefs.GetDouble(IndexedKey("w%d_matH", i).c_str(), fh))
  {
    record.m_nMatWidth = static_cast<int64_t>(fw * 100.0);
    record.m_nMatHeight = static_cast<int64_t>(fh * 100.0);
  }
  const std::string prefix = IndexedKey("w%d_", i);
  ReadRect(prefs, prefix + "shapes", record.m_Shapes);
  prefs.GetBool((prefix + "shapesVisible").c_str(), record.m_bShapesVisible);
  ReadRect(prefs, prefix + "main", record.m_Main);
  prefs.GetBool((prefix + "mainmax").c_str(), record.m_bMainMaximised);
  int64_t splits = 0;
  prefs.GetLong((prefix + "propsplits").c_str(), splits);
  record.m_vPropIndices.clear();
  record.m_vPropHeights.clear();
  // The count comes from storage, so the loop is capped at 4096 however large it is; a zero or
  // negative count reads nothing and leaves both lists empty.
  for (int64_t j = 0; j < splits && j < 4096; ++j)
  {
    if (prefs.GetLong(IndexedKey2("w%d_propi%d", i, j).c_str(), value))
      record.m_vPropIndices.push_back(value);
    if (prefs.GetLong(IndexedKey2("w%d_proph%d", i, j).c_str(), value))
      record.m_vPropHeights.push_back(value);
  }
  // One flag and one rectangle per section, keyed by the section name: for layout 0 and "doc" the
  // flag is w0_pop_prop_doc and the left edge is w0_pop_prop_docx.
  for (const std::string& section : GetWorkspaceRecordSectionNames())
  {
    bool shown = false;
    if (prefs.GetBool((prefix + "pop_prop_" + section).c_str(), shown))
      record.m_PopUp[section] = shown;
    // Indexing the map creates the rectangle if it is not there yet, so after a read each section
    // has an entry even when nothing was stored for it.
    ReadRect(prefs, prefix + "pop_prop_" + section, record.m_PopUpRect[section]);
  }
}

// Writes one layout under the same keys that ReadWorkspaceRecord reads, so a change to a key or
// format in one has to be made in the other.
void WriteWorkspaceRecord(CDV_PrefsManager& prefs, int64_t i, const CDV_VrimWorkspaceRecord& record)
{
  const std::string prefix = IndexedKey("w%d_", i);
  // The loader tests just for the presence of this id and stops at the first layout without one,
  // so a layout saved without it would hide itself and those after it.
  prefs.SetLong((prefix + "id").c_str(), i);
  prefs.SetString((prefix + "name").c_str(), record.m_sName.c_str());
  // A unit with no code writes nothing, and a text stored earlier under this key stays.
  if (const char* units = CodeText(kMatUnits, record.m_nMatUnits))
    prefs.SetString((prefix + "matUnits").c_str(), units);
  if (const char* orientation = CodeText({{0, "h"}, {1, "v"}}, record.m_nMatOrientation))
    prefs.SetString((prefix + "matOrientation").c_str(), orientation);
  prefs.SetLong((prefix + "matWU").c_str(), record.m_nMatWidth);
  prefs.SetLong((prefix + "matHU").c_str(), record.m_nMatHeight);
  WriteRect(prefs, prefix + "shapes", record.m_Shapes);
  prefs.SetBool((prefix + "shapesVisible").c_str(), record.m_bShapesVisible);
  WriteRect(prefs, prefix + "main", record.m_Main);
  prefs.SetBool((prefix + "mainmax").c_str(), record.m_bMainMaximised);
  // The two lists are written in pairs, so the shorter one sets the count; with 4 indices and 3
  // heights, 3 pairs are stored.
  const size_t splits = std::min(record.m_vPropIndices.size(), record.m_vPropHeights.size());
  prefs.SetLong((prefix + "propsplits").c_str(), static_cast<int64_t>(splits));
  for (size_t j = 0; j < splits; ++j)
  {
    prefs.SetLong(IndexedKey2("w%d_propi%d", i, j).c_str(), record.m_vPropIndices[j]);
    prefs.SetLong(IndexedKey2("w%d_proph%d", i, j).c_str(), record.m_vPropHeights[j]);
  }
  for (const std::string& section : GetWorkspaceRecordSectionNames())
  {
    auto shown = record.m_PopUp.find(section);
    // A section missing from the map is written as hidden, so the stored layout covers the full
    // section list.
    prefs.SetBool((prefix + "pop_prop_" + section).c_str(), shown != record.m_PopUp.end() && shown->second);
    auto rect = record.m_PopUpRect.find(section);
    // A section without a rectangle is written as a default one rather than skipped, which also
    // replaces what an earlier save left under the key.
    WriteRect(prefs, prefix + "pop_prop_" + section, rect == record.m_PopUpRect.end() ? SDV_SettingsRect() : rect->second);
  }
}

bool EqualNoCase(const std::string& a, const std::string& b)
{
  return CDV_String(a.c_str()).IsEqualCString(b.c_str(), 0);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Tables
// ---------------------------------------------------------------------------------------------

const std::vector<std::string>& GetWorkspaceRecordSectionNames()
{
  // These names become part of stored keys, and the reader and writer of layouts both loop over
  // them; a renamed section loses its stored state.
  static const std::vector<std::string> s_names = {"doc", "pos", "appearance", "style", "text", "layers", "hints"};
  return s_names;
}

// Each entry holds a code, its stored text and a distance in inches, with millimetres divided by
// 25.4, so mm_10 is about 0.394. The codes have gaps (there is no 1, and 8 is followed by 21), so
// look entries up by code and never by position.
const std::vector<SDV_SnapEntry>& GetSnapTable()
{
  // "inch_1_8" is an eighth of an inch.
  static const std::vector<SDV_SnapEntry> s_table = {
    {0, "inch_none", 0.0},        {2, "inch_1", 1.0},           {3, "inch_1_2", 0.5},
    {4, "inch_1_4", 0.25},        {5, "inch_1_8", 0.125},       {6, "inch_1_16", 0.0625},
    {7, "inch_1_32", 0.03125},    {8, "inch_1_64", 0.015625},   {21, "mm_50", 50.0 / 25.4},
    {22, "mm_25", 25.0 / 25.4},   {23, "mm_20", 20.0 / 25.4},   {24, "mm_15", 15.0 / 25.4},
    {25, "mm_10", 10.0 / 25.4},   {26, "mm_5", 5.0 / 25.4},
  };
  return s_table;
}

// Yields an empty string when the platform gives no folder; SetContentFolders relies on that to
// leave its paths empty too.
std::string GetUserDocumentsFolder()
{
  std::string folder;
  return GetSpecialFolderPath(kDV_FolderDocuments, kDV_UserDomain, folder) ? folder : std::string();
}

// The subfolder is appended only after a successful lookup; otherwise the result would be a path
// at the root of the disk instead of an empty one.
std::string GetProgramDataFolder()
{
  std::string folder;
  return GetSpecialFolderPath(kDV_FolderApplicationSupport, kDV_UserDomain, folder) ? folder + "/vrim" : std::string();
}

std::string GetProgramConfigFolder()
{
  std::string folder;
  return GetSpecialFolderPath(kDV_FolderPreferences, kDV_UserDomain, folder) ? folder + "/vrim" : std::string();
}

// Replaces the whole set of hooks, so a caller that wants to change one should start from a copy
// of GetSettingsListHooks.
void SetSettingsListHooks(const SDV_SettingsListHooks& hooks)
{
  ListHooks() = hooks;
}

const SDV_SettingsListHooks& GetSettingsListHooks()
{
  return ListHooks();
}

// ---------------------------------------------------------------------------------------------
// The record
// ---------------------------------------------------------------------------------------------

CDV_VrimApplicationSettings::CDV_VrimApplicationSettings()
{
  // A new object is usable at once with defaults, and the preferences store is not read until
  // LoadAppPreferences is called.
  ApplyDefaults();
}

CDV_VrimApplicationSettings::~CDV_VrimApplicationSettings() = default;

// Writes the members directly and not through the setters, so the change handler is not called
// here or in Reset.
void CDV_VrimApplicationSettings::ApplyDefaults()
{
  // Emptying the table first guarantees that it afterwards holds exactly the keys of kKeyRows; the
  // setters never add one.
  m_Values.clear();
  for (const SDV_KeyRow& row : kKeyRows)
  {
    Value value;
    value.m_kind = row.m_kind;
    // All members get the default in their own form, but a later setter updates just its own.
    // After SetInt("export_dpi", 300), GetDouble("export_dpi") still gives 72, so read a key with
    // the getter of its kind.
    value.m_b = row.m_fNumber != 0.0;
    value.m_n = static_cast<int64_t>(row.m_fNumber);
    value.m_f = row.m_fNumber;
    value.m_s = row.m_szText ? row.m_szText : "";
    m_Values[row.m_szKey] = value;
  }
  m_LastFillColor.SetRGB(0x000000);
  m_LastStrokeColor.SetRGB(0x000000);
  m_vFavoriteFonts.clear();
  m_vFavoriteShapes.clear();
  m_ShapesWindow = {};
  m_bShapesWindowShown = true;
  m_MainWindow = {};
  m_bMainWindowMaximised = false;
  m_vWorkspaces.clear();
  m_fGridVDistance = 6.0;
  m_nGridVSubdivisions = 6;
  for (double& edge : m_fPrintCutEdge)
    edge = 0.625;
  m_fPrintCutFifth = 20.0;
  m_fPrintCutSixth = 0.5;
  m_bFillShapes = true;
  m_nUnits = 0;
  m_fSnapDistance = 0.0;
  m_fUiScale = 1.0;
  m_sDateFormat = "MM-DD-YYYY";
  const std::string appFolder = GetExecutableFolderPath();
  m_AppFolder.SetPath(appFolder);
  // Has to come before SetContentFolders, which builds the content folders from this path.
  m_UserDataFolder.SetPath(GetUserDocumentsFolder());
  // Passing false only works out the paths, so constructing or resetting the settings creates no
  // folders on disk.
  SetContentFolders(false);
  const std::string shared = GetSharedUsersFolder();
  // With no shared folder the library and artwork paths stay empty instead of turning into paths
  // at the root of the disk.
  m_UserLibraryFolder.SetPath(shared.empty() ? std::string() : shared + "/Vandrel/Library");
  m_UserArtFolder.SetPath(shared.empty() ? std::string() : shared + "/Vandrel/Artwork");
}

void CDV_VrimApplicationSettings::Reset()
{
  ApplyDefaults();
  // Recent projects and the account slots are not touched by ApplyDefaults, so a full reset clears
  // them here.
  m_RecentProjects.Clear();
  for (int slot = 1; slot <= 2; ++slot)
    ClearAccountSlot(slot);
}

// The one way into the table by key: null is returned for an unknown key and for a null key, and
// callers turn that into a default or a no-op.
CDV_VrimApplicationSettings::Value* CDV_VrimApplicationSettings::Find(const char* key)
{
  auto it = key ? m_Values.find(key) : m_Values.end();
  return it == m_Values.end() ? nullptr : &it->second;
}

const CDV_VrimApplicationSettings::Value* CDV_VrimApplicationSettings::Find(const char* key) const
{
  auto it = key ? m_Values.find(key) : m_Values.end();
  return it == m_Values.end() ? nullptr : &it->second;
}

bool CDV_VrimApplicationSettings::HasKey(const char* key) const
{
  return Find(key) != nullptr;
}

// An unknown key also reports Bool, so use HasKey when the two cases have to be told apart.
EDV_SettingKind CDV_VrimApplicationSettings::GetKind(const char* key) const
{
  const Value* value = Find(key);
  return value ? value->m_kind : EDV_SettingKind::Bool;
}

// Shared body of the typed getters; the member pointer selects which part of Value is read. An
// unknown key gives false, 0 or an empty string instead of failing.
template <class T>
T CDV_VrimApplicationSettings::Read(const char* key, T Value::*field) const
{
  const Value* value = Find(key);
  return value ? value->*field : T();
}

// Shared body of the typed setters. An unknown key is ignored without notice, and writing the
// value already held does nothing, which keeps the change handler quiet when nothing changed.
template <class T>
void CDV_VrimApplicationSettings::Write(const char* key, T Value::*field, const T& data)
{
  Value* value = Find(key);
  if (value == nullptr || value->*field == data)
    return;
  value->*field = data;
  NoteChanged();
}

// Holds one handler at a time: a new one replaces the last, and an empty one turns notification
// off.
void CDV_VrimApplicationSettings::SetChangeHandler(std::function<void()> handler)
{
  m_OnChange = std::move(handler);
}

void CDV_VrimApplicationSettings::NoteChanged()
{
  if (m_OnChange)
    m_OnChange();
}

bool CDV_VrimApplicationSettings::GetBool(const char* key) const
{
  return Read(key, &Value::m_b);
}

void CDV_VrimApplicationSettings::SetBool(const char* key, bool b)
{
  Write(key, &Value::m_b, b);
}

int64_t CDV_VrimApplicationSettings::GetInt(const char* key) const
{
  return Read(key, &Value::m_n);
}

void CDV_VrimApplicationSettings::SetInt(const char* key, int64_t n)
{
  Write(key, &Value::m_n, n);
}

double CDV_VrimApplicationSettings::GetDouble(const char* key) const
{
  return Read(key, &Value::m_f);
}

void CDV_VrimApplicationSettings::SetDouble(const char* key, double f)
{
  Write(key, &Value::m_f, f);
}

std::string CDV_VrimApplicationSettings::GetString(const char* key) const
{
  return Read(key, &Value::m_s);
}

void CDV_VrimApplicationSettings::SetString(const char* key, const std::string& s)
{
  Write(key, &Value::m_s, s);
}

// Sets an enumerated key from its stored text. It returns false and changes nothing when the key
// has no table or the text is unknown; true means the text was recognised, even if the value was
// already the same.
bool CDV_VrimApplicationSettings::SetCodeText(const char* key, const char* text)
{
  const SDV_CodeTable* table = key ? FindCodeTable(key) : nullptr;
  int64_t value = 0;
  if (!table || !text || !CodeValue(table->m_vCodes, text, value))
    return false;
  // Snapping keeps a distance beside its code, so it goes through SetSnapTo; a plain SetInt would
  // leave m_fSnapDistance at the old choice.
  if (std::strcmp(key, "snapto") == 0)
    SetSnapTo(static_cast<int32_t>(value));
  else
    SetInt(key, value);
  return true;
}

// Empty means that the key has no code table or that its current number has no text.
std::string CDV_VrimApplicationSettings::GetCodeText(const char* key) const
{
  const SDV_CodeTable* table = key ? FindCodeTable(key) : nullptr;
  const char* text = table ? CodeText(table->m_vCodes, GetInt(key)) : nullptr;
  return text ? text : "";
}

std::vector<std::string> CDV_VrimApplicationSettings::GetTableKeys() const
{
  std::vector<std::string> keys;
  for (const SDV_KeyRow& row : kKeyRows)
    keys.push_back(row.m_szKey);
  return keys;
}

// Translates the stored choice into dots per inch; 0 and numbers outside 1 to 4 fall to 72. The
// setting holds the choice and not the resolution, so storing 96 here would give 72.
int64_t CDV_VrimApplicationSettings::GetSvgDpi() const
{
  switch (GetInt("svg_dpi"))
  {
    case 1:
      return 90;
    case 2:
      return 96;
    case 3:
      return 100;
    case 4:
      return 300;
    default:
      return 72;
  }
}

double CDV_VrimApplicationSettings::GetDxfScale() const
{
  // Indexed by the import_dxf_scale codes, so the order must follow that table: code 3, "2_1",
  // gives 0.5, and code 6, "1_4", gives 4.
  static const double kFactors[] = {0.1, 0.125, 0.25, 0.5, 1.0, 2.0, 4.0, 8.0, 10.0};
  const int64_t value = GetInt("import_dxf_scale");
  // The range test protects the array, since SetInt accepts numbers that have no code; those count
  // as a scale of 1.
  return value >= 0 && value <= 8 ? kFactors[value] : 1.0;
}

// Distance between neighbouring grid lines: the defaults, 6.0 split into 6, give 1.0. With zero
// subdivisions it returns 0 instead of dividing, so callers have to treat 0 as no spacing; the
// count is passed out in either case.
double CDV_VrimApplicationSettings::GetGridSpacing(int64_t* subdivisions) const
{
  const int64_t count = GetInt("user_grid_hsubdivisions");
  if (subdivisions)
    *subdivisions = count;
  return count != 0 ? GetDouble("user_grid_hdistance") / static_cast<double>(count) : 0.0;
}

// Keeps the code and its distance together: code 5 gives 0.125 inch. A code that is not in the
// table is still stored but leaves the earlier distance.
void CDV_VrimApplicationSettings::SetSnapTo(int32_t code)
{
  SetInt("snapto", code);
  for (const SDV_SnapEntry& entry : GetSnapTable())
    if (entry.m_nCode == code)
      m_fSnapDistance = entry.m_fDistance;
}

// Appends without looking for the name first, so a font added twice is listed twice; a null name
// is ignored.
void CDV_VrimApplicationSettings::AddFavoriteFont(const char* name)
{
  if (!name)
    return;
  m_vFavoriteFonts.emplace_back(name);
  NoteChanged();
}

// Returns the first layout whose name matches, or null. The settings keep ownership, so the
// pointer is good only until that layout is removed or the list is loaded again.
CDV_VrimWorkspaceRecord* CDV_VrimApplicationSettings::FindWorkspaceLayout(const char* name) const
{
  if (!name)
    return nullptr;
  for (const auto& record : m_vWorkspaces)
    if (EqualNoCase(record->m_sName, name))
      return record.get();
  return nullptr;
}

// An index outside the list gives null; as with the lookup by name, the record stays owned by the
// settings.
CDV_VrimWorkspaceRecord* CDV_VrimApplicationSettings::GetWorkspaceLayout(int64_t index) const
{
  if (index < 0 || index >= GetWorkspaceCount())
    return nullptr;
  return m_vWorkspaces[index].get();
}

// Matches by address, not by name, so the pointer has to come from one of the lookups. On success
// the record is destroyed and the caller's pointer must not be used again.
bool CDV_VrimApplicationSettings::RemoveWorkspaceLayout(CDV_VrimWorkspaceRecord* record)
{
  for (auto it = m_vWorkspaces.begin(); it != m_vWorkspaces.end(); ++it)
    if (it->get() == record)
    {
      m_vWorkspaces.erase(it);
      NoteChanged();
      return true;
    }
  return false;
}

// The result tells who owns the record: true means the settings have taken it over, while false
// means they have not, either because it was null or because its contents were copied into a
// layout of the same name.
bool CDV_VrimApplicationSettings::AddWorkspaceLayout(CDV_VrimWorkspaceRecord* record)
{
  if (!record)
    return false;
  if (CDV_VrimWorkspaceRecord* same = FindWorkspaceLayout(record->m_sName.c_str()))
  {
    // The caller may pass the stored layout itself after editing it; then there is nothing to
    // copy.
    if (same != record)
      *same = *record;
    // Set after the copy, which would otherwise overwrite the mark. SaveAppPreferences skips
    // layouts that lack it.
    same->m_bChanged = true;
    NoteChanged();
    return false;
  }
  m_vWorkspaces.emplace_back(record);
  // The new layout becomes the current one. Saved layouts are numbered from 100 by position, so
  // the first gives 99 + 1 = 100 and the third 102; the count must therefore be taken after the
  // insertion.
  SetInt("current_workspace", 99 + GetWorkspaceCount());
  NoteChanged();
  return true;
}

// Rebuilds the content root and its subfolders from m_UserDataFolder, so call it again after that
// path changes. With no data folder the entries are still there but empty, which keeps positions
// in the list stable.
void CDV_VrimApplicationSettings::SetContentFolders(bool create, CDV_Path* root)
{
  const std::string data = m_UserDataFolder.GetPathString();
  m_ContentRoot.SetPath(data.empty() ? std::string() : data + "/Vandrel");
  m_vContentFolders.clear();
  for (const char* name : kContentFolderNames)
    m_vContentFolders.emplace_back(data.empty() ? std::string() : m_ContentRoot.GetPathString() + "/" + name);
  if (create && !data.empty())
  {
    // The error_code form does not throw, so a folder that cannot be made does not keep the loop
    // from trying the rest. Folders that already exist are left as they are.
    std::error_code error;
    for (const CDV_Path& folder : m_vContentFolders)
      std::filesystem::create_directories(folder.GetPathString(), error);
  }
  if (root)
    *root = m_ContentRoot;
}

void CDV_VrimApplicationSettings::ClearAccountSlot(int slot)
{
  // The name and token arrays are indexed directly below, so a slot outside 0 to 2 is dropped
  // here.
  if (slot < 0 || slot > 2)
    return;
  m_sUserName[slot].clear();
  m_sToken[slot].clear();
}

CDV_VrimApplicationSettings& ApplicationSettings()
{
  // Created on the first call and never deleted, so code that runs during program exit can still
  // read the settings.
  static CDV_VrimApplicationSettings* s_settings = new CDV_VrimApplicationSettings;  // lives for the run
  return *s_settings;
}

void ResetAppSettings(CDV_VrimApplicationSettings& settings)
{
  settings.Reset();
}

// ---------------------------------------------------------------------------------------------
// Reading and writing
// ---------------------------------------------------------------------------------------------

bool LoadAppPreferences(CDV_VrimApplicationSettings& settings)
{
  // Returns false before touching the settings if the store cannot be opened. Otherwise values
  // that are not stored keep what the object holds, and the keyed ones go through the setters, so
  // an installed change handler runs for each value that differs.
  CDV_PrefsManager prefs;
  if (!prefs.Open(kDV_VrimPrefsApplicationId))
    return false;
  // The older whole-inch mat size goes first.
  int64_t oldX = 0, oldY = 0;
  // Both sides are needed, and 12 inches becomes 1200. This has to run before the loop over the
  // rows, where a stored last_mat_xu or last_mat_yu replaces the converted number.
  if (prefs.GetLong("last_mat_x", oldX) && prefs.GetLong("last_mat_y", oldY))
  {
    settings.SetInt("last_mat_xu", oldX * 100);
    settings.SetInt("last_mat_yu", oldY * 100);
  }
  bool fxPreview = false;
  // Same order rule as for the mat size: the value under fx_auto_update, when stored, is read
  // later and wins over this key.
  if (prefs.GetBool("fx_auto_update_preview", fxPreview))
    settings.SetBool("fx_auto_update", fxPreview);
  for (const SDV_KeyRow& row : kKeyRows)
  {
    const char* key = row.m_szKey;
    switch (row.m_kind)
    {
      case EDV_SettingKind::Bool:
      {
        bool value = false;
        if (prefs.GetBool(key, value))
          settings.SetBool(key, value);
        break;
      }
      case EDV_SettingKind::Int:
      {
        int64_t value = 0;
        if (prefs.GetLong(key, value))
          settings.SetInt(key, value);
        break;
      }
      case EDV_SettingKind::Double:
      {
        double value = 0.0;
        if (prefs.GetDouble(key, value))
          settings.SetDouble(key, value);
        break;
      }
      case EDV_SettingKind::String:
      {
        // String settings are read through a buffer of 256 bytes.
        std::vector<char> buffer(256, '\0');
        if (prefs.GetStringBuffer(key, buffer.data(), buffer.size()))
          settings.SetString(key, buffer.data());
        break;
      }
      case EDV_SettingKind::Code:
      {
        const SDV_CodeTable* table = FindCodeTable(key);
        std::string text;
        if (!table || !ReadCodeText(prefs, key, table->m_nBufferSize, text))
          break;
        // An unknown text normally leaves the current value alone; just the tables marked
        // m_bZeroWhenUnknown, trace_m and snapto, fall back to 0.
        if (!settings.SetCodeText(key, text.c_str()) && table->m_bZeroWhenUnknown)
        {
          if (std::strcmp(key, "snapto") == 0)
          {
            // Code and distance are cleared together so that they keep describing the same choice.
            settings.SetInt(key, 0);
            settings.m_fSnapDistance = 0.0;
          }
          else
            settings.SetInt(key, 0);
        }
        break;
      }
    }
    // The mat size list is not a row of the table, so its load is tied to this key, as its save is
    // in SaveAppPreferences. Nothing is loaded when no list is found.
    if (std::strcmp(key, "last_mat_units") == 0)
      if (MatSizeList* list = FindMatSizeList(nullptr))
        list->Load(prefs);
  }
  prefs.GetColor("last_fillcolor", settings.m_LastFillColor);
  prefs.GetColor("last_strokecolor", settings.m_LastStrokeColor);
  // The names live both as table rows and in the account slots; the rows have just been read, so
  // the slots are filled from them.
  settings.m_sUserName[1] = settings.GetString("share_username");
  settings.m_sUserName[2] = settings.GetString("share_username2");

  // Favourite fonts: present entries below the count, in order.
  int64_t fonts = 0;
  if (prefs.GetLong("favorite_fonts", fonts))
  {
    // The list is replaced only when a count was stored; without one the current favourites stay.
    settings.m_vFavoriteFonts.clear();
    // Caps a damaged or huge count; a missing entry is skipped and the later ones move up.
    for (int64_t i = 0; i < fonts && i < 100000; ++i)
    {
      std::string name;
      if (prefs.GetString(IndexedKey("favfont%d", i).c_str(), name))
        settings.m_vFavoriteFonts.push_back(name);
    }
  }

  // Window positions.
  prefs.GetBool("lstwnd_shape_sh", settings.m_bShapesWindowShown);
  ReadWindowRect(prefs, "lstwnd_shape_", settings.m_ShapesWindow, true);
  prefs.GetBool("lastwnd_work_max", settings.m_bMainWindowMaximised);
  ReadWindowRect(prefs, "lstwnd_work_", settings.m_MainWindow, false);

  // Saved workspace layouts, up to the first missing id.
  int64_t layouts = 0;
  if (prefs.GetLong("total_workspaces", layouts))
  {
    settings.m_vWorkspaces.clear();
    // Layouts are numbered without gaps, so the first missing id ends the list even when the count
    // promises more.
    for (int64_t i = 0; i < layouts && i < 10000; ++i)
    {
      if (!prefs.HasKey(IndexedKey("w%d_id", i).c_str()))
        break;
      auto record = std::make_unique<CDV_VrimWorkspaceRecord>();
      ReadWorkspaceRecord(prefs, i, *record);
      settings.m_vWorkspaces.push_back(std::move(record));
    }
  }
  int64_t current = 0;
  if (prefs.GetLong("current_workspace", current))
    settings.SetInt("current_workspace", current);

  // Folders: the stored application and import folders are never adopted; when they differ from
  // the running ones they are rewritten.
  std::string storedApp, storedImport, text;
  prefs.GetString("app_path", storedApp);
  prefs.GetString("import_path", storedImport);
  if (prefs.GetString("user_library_path", text))
    settings.m_UserLibraryFolder.SetPath(text);
  if (prefs.GetString("user_art_path", text))
    settings.m_UserArtFolder.SetPath(text);
  prefs.Close();
  // A store that lacks these paths, or a program that now runs from another folder, leads to one
  // rewrite here. This store is closed first because RewriteAppFolders opens its own.
  if (storedApp != settings.m_AppFolder.GetPathString() || storedImport != settings.m_ImportFolder.GetPathString())
    RewriteAppFolders(settings);
  return true;
}

// Updates just the two folder keys, leaving the other stored settings alone; the result is false
// if the store cannot be opened or if Close reports a failure.
bool RewriteAppFolders(const CDV_VrimApplicationSettings& settings)
{
  CDV_PrefsManager prefs;
  if (!prefs.Open(kDV_VrimPrefsApplicationId))
    return false;
  prefs.SetString("app_path", settings.m_AppFolder.GetPathString().c_str());
  prefs.SetString("import_path", settings.m_ImportFolder.GetPathString().c_str());
  return prefs.Close();
}

// Writes the settings in kKeyRows order and then the members outside the table. The object is not
// const because the user names are copied into their rows and the change marks of layouts are
// cleared.
bool SaveAppPreferences(CDV_VrimApplicationSettings& settings)
{
  CDV_PrefsManager prefs;
  if (!prefs.Open(kDV_VrimPrefsApplicationId))
    return false;
  // The slots hold the current names, so they are copied into the rows before the loop writes
  // those rows.
  settings.SetString("share_username", settings.m_sUserName[1]);
  settings.SetString("share_username2", settings.m_sUserName[2]);
  for (const SDV_KeyRow& row : kKeyRows)
  {
    const char* key = row.m_szKey;
    switch (row.m_kind)
    {
      case EDV_SettingKind::Bool:
        prefs.SetBool(key, settings.GetBool(key));
        break;
      case EDV_SettingKind::Int:
        prefs.SetLong(key, settings.GetInt(key));
        break;
      case EDV_SettingKind::Double:
        prefs.SetDouble(key, settings.GetDouble(key));
        break;
      case EDV_SettingKind::String:
        prefs.SetString(key, settings.GetString(key).c_str());
        break;
      case EDV_SettingKind::Code:
      {
        const std::string text = settings.GetCodeText(key);
        // A number without a code has no text; skipping it keeps the last valid text in the store
        // instead of replacing it with an empty one.
        if (!text.empty())
          prefs.SetString(key, text.c_str());
        break;
      }
    }
    // The language code and the recent projects are not rows, so they are written at this point of
    // the walk; without this row they would not be saved.
    if (std::strcmp(key, "show_projectbar") == 0)
    {
      prefs.SetString("lang_code", settings.m_sLanguageCode.c_str());
      settings.m_RecentProjects.Save();
    }
    // Keeps the second key in step with the first, since the loader reads it when fx_auto_update
    // is absent.
    if (std::strcmp(key, "fx_auto_update") == 0)
      prefs.SetBool("fx_auto_update_preview", settings.GetBool(key));
    if (std::strcmp(key, "last_mat_units") == 0)
      if (const MatSizeList* list = FindMatSizeList(nullptr))
        list->Save(prefs);
    // The hook is tested before the call because it may not be set.
    if (std::strcmp(key, "snap_guide") == 0 && GetSettingsListHooks().writeCutters)
      GetSettingsListHooks().writeCutters(prefs);
  }
  prefs.SetColor("last_fillcolor", settings.m_LastFillColor);
  prefs.SetColor("last_strokecolor", settings.m_LastStrokeColor);
  // Entries left from a longer list are not deleted, but this count stops the loader before it
  // reaches them: after shrinking from 5 to 3, favfont3 and favfont4 are ignored.
  prefs.SetLong("favorite_fonts", static_cast<int64_t>(settings.m_vFavoriteFonts.size()));
  for (size_t i = 0; i < settings.m_vFavoriteFonts.size(); ++i)
    prefs.SetString(IndexedKey("favfont%d", static_cast<int64_t>(i)).c_str(), settings.m_vFavoriteFonts[i].c_str());
  prefs.SetBool("lstwnd_shape_sh", settings.m_bShapesWindowShown);
  WriteWindowRect(prefs, "lstwnd_shape_", settings.m_ShapesWindow);
  prefs.SetBool("lastwnd_work_max", settings.m_bMainWindowMaximised);
  WriteWindowRect(prefs, "lstwnd_work_", settings.m_MainWindow);
  for (int64_t i = 0; i < settings.GetWorkspaceCount(); ++i)
  {
    CDV_VrimWorkspaceRecord* record = settings.GetWorkspaceLayout(i);
    // Layouts are written only when marked as changed, and the mark is cleared afterwards, so an
    // edit to a record has to set m_bChanged to be stored.
    if (!record->m_bChanged)
      continue;
    WriteWorkspaceRecord(prefs, i, *record);
    record->m_bChanged = false;
  }
  prefs.SetLong("total_workspaces", settings.GetWorkspaceCount());
  prefs.SetString("app_path", settings.m_AppFolder.GetPathString().c_str());
  prefs.SetString("import_path", settings.m_ImportFolder.GetPathString().c_str());
  prefs.SetString("user_library_path", settings.m_UserLibraryFolder.GetPathString().c_str());
  prefs.SetString("user_art_path", settings.m_UserArtFolder.GetPathString().c_str());
  prefs.SetString("user_data_path", settings.m_UserDataFolder.GetPathString().c_str());
  // The setters' results are not looked at; success rests on what Close returns.
  return prefs.Close();
}

// Reads the stored data of account slot 1 or 2. It succeeds only with stored data, a stored name
// and a token already in memory, which SaveAccountSlot puts there. The slot's name is refreshed
// from the store even when the result is false.
bool LoadAccountSlot(CDV_VrimApplicationSettings& settings, int slot, std::vector<uint8_t>& data)
{
  data.clear();
  if (slot != 1 && slot != 2)
    return false;
  CDV_PrefsManager prefs;
  if (!prefs.Open(kDV_VrimPrefsApplicationId))
    return false;
  const char* nameKey = slot == 1 ? "share_username" : "share_username2";
  std::string name;
  if (!prefs.GetString(nameKey, name))
    name.clear();
  settings.m_sUserName[slot] = name;
  if (!prefs.GetData(slot == 1 ? "user_ds" : "user_ds2", data) || name.empty() || settings.m_sToken[slot].empty())
  {
    // GetData may have filled the buffer before a missing name or token failed the test, so it is
    // emptied; callers never get data along with false.
    data.clear();
    return false;
  }
  return true;
}

// Stores or clears one account slot. Data, user name and token must all be present; if any is
// missing, the slot is emptied in memory and in the store, so passing null data is the way to sign
// an account out.
bool SaveAccountSlot(CDV_VrimApplicationSettings& settings, int slot, const char* userName, const char* token,
                     const void* data, size_t length)
{
  if (slot != 1 && slot != 2)
    return false;
  CDV_PrefsManager prefs;
  if (!prefs.Open(kDV_VrimPrefsApplicationId))
    return false;
  const char* nameKey = slot == 1 ? "share_username" : "share_username2";
  const char* dataKey = slot == 1 ? "user_ds" : "user_ds2";
  const char* tokenKey = slot == 1 ? "stoken" : "stoken2";
  // The token stays in memory: a password is never written to the preferences.
  prefs.DeleteKey(tokenKey);
  if (data && userName && userName[0] && token && token[0])
  {
    prefs.SetData(dataKey, data, length);
    settings.m_sUserName[slot] = userName;
    settings.m_sToken[slot] = token;
    // The row gets the name as well, so that GetString on this key agrees with the slot without
    // waiting for the next full save.
    settings.SetString(nameKey, userName);
    prefs.SetString(nameKey, userName);
  }
  else
  {
    // Clears name and token in memory along with the stored keys below, so that the next full save
    // does not bring the old name back.
    settings.ClearAccountSlot(slot);
    settings.SetString(nameKey, "");
    prefs.DeleteKey(nameKey);
    prefs.DeleteKey(dataKey);
  }
  return prefs.Close();
}

// Picks the page for the current language and falls back to the plain one: name "help" with code
// "DE" tries help_DE.html and then help.html. The fallback is not checked, so out may name a file
// that does not exist.
void ResolveLocalizedHtmlFile(CDV_Path& out, const char* name, const CDV_Path& folder,
                              const CDV_VrimApplicationSettings& settings)
{
  const std::string base = folder.GetPathString() + "/" + (name ? name : "");
  const std::string& code = settings.m_sLanguageCode;
  // English has no suffixed page and goes straight to the plain file; the comparison is
  // case-sensitive, so the code has to be in capitals.
  if (!code.empty() && code != "EN")
  {
    out.SetPath(base + "_" + code + ".html");
    if (out.FileExists())
      return;
  }
  out.SetPath(base + ".html");
}
