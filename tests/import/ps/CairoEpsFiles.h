// EPS files the PostScript importer's tests write through cairo's PostScript surface, as the
// program's own EPS export and other programs that draw with cairo write them. Header only.
#pragma once

#include <cairo-ps.h>
#include <cairo.h>

#include <functional>
#include <string>

namespace vrimtest {

// A w × h point drawing written through cairo's PostScript surface in EPS mode.
inline bool WriteEpsThroughCairo(const std::string& path, double w, double h, const std::function<void(cairo_t*)>& draw)
{
  cairo_surface_t* surface = cairo_ps_surface_create(path.c_str(), w, h);
  cairo_ps_surface_set_eps(surface, 1);
  cairo_t* cr = cairo_create(surface);
  draw(cr);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

}  // namespace vrimtest
