// Drawings for the DXF tests: small ASCII drawings assembled group by group, and drawings that
// the Python DXF package writes at test time (with the geometry it expects, flattened).
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/TestSupport.h"

namespace dxftest {

using Groups = std::vector<std::pair<int, std::string>>;

// "code\nvalue\n" for each group.
inline std::string AsciiGroups(const Groups& groups, const char* newline = "\n")
{
  std::string out;
  for (const auto& [code, value] : groups)
    out += std::to_string(code) + newline + value + newline;
  return out;
}

// A drawing of a header (name/value pairs, each value with code 70 unless it starts with "AC" or
// "ANSI") and the entity groups.
inline std::string AsciiDrawing(const Groups& entities, const Groups& header = {}, const Groups& blocks = {})
{
  Groups all;
  if (!header.empty())
  {
    all.push_back({0, "SECTION"});
    all.push_back({2, "HEADER"});
    for (const auto& g : header)
      all.push_back(g);
    all.push_back({0, "ENDSEC"});
  }
  if (!blocks.empty())
  {
    all.push_back({0, "SECTION"});
    all.push_back({2, "BLOCKS"});
    for (const auto& g : blocks)
      all.push_back(g);
    all.push_back({0, "ENDSEC"});
  }
  all.push_back({0, "SECTION"});
  all.push_back({2, "ENTITIES"});
  for (const auto& g : entities)
    all.push_back(g);
  all.push_back({0, "ENDSEC"});
  all.push_back({0, "EOF"});
  return AsciiGroups(all);
}

inline Groups Line(double x1, double y1, double x2, double y2)
{
  return {{0, "LINE"},  {8, "0"}, {10, std::to_string(x1)}, {20, std::to_string(y1)}, {30, "0"},
          {11, std::to_string(x2)}, {21, std::to_string(y2)}, {31, "0"}};
}

inline Groups operator+(Groups a, const Groups& b)
{
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The entity's groups on `layer` (its group 8).
inline Groups OnLayer(Groups entity, const std::string& layer)
{
  for (auto& g : entity)
    if (g.first == 8)
      g.second = layer;
  return entity;
}

// A layer of the layer table: its name, flags (70: 1 frozen, 4 locked) and colour (62: negative
// when it is off).
struct LayerRow
{
  const char* name;
  const char* flags;
  const char* colour;
};

// A TABLES section of a layer table, in the text to put before AsciiDrawing's.
inline std::string LayerTables(const std::vector<LayerRow>& layers)
{
  Groups g{{0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "LAYER"}, {70, std::to_string(layers.size())}};
  for (const LayerRow& l : layers)
    g = g + Groups{{0, "LAYER"}, {2, l.name}, {70, l.flags}, {62, l.colour}, {6, "CONTINUOUS"}};
  g = g + Groups{{0, "ENDTAB"}, {0, "ENDSEC"}};
  return AsciiGroups(g);
}

inline const char* Python()
{
  return "/usr/bin/python3";
}

// Runs a Python script (written into the folder) with the arguments; true on exit status 0.
inline bool RunPython(const vrimtest::TempDir& dir, const std::string& script, const std::string& arguments)
{
  const std::string file = dir.File("script.py");
  if (!vrimtest::WriteBytes(file, script))
    return false;
  const std::string command = std::string(Python()) + " '" + file + "' " + arguments + " > '" +
                              dir.File("python.log") + "' 2>&1";
  return std::system(command.c_str()) == 0;
}

// The polylines of an expectation file: "P n" then n lines "x y".
inline std::vector<std::vector<std::pair<double, double>>> ReadPolylines(const std::string& path)
{
  std::vector<std::vector<std::pair<double, double>>> out;
  std::ifstream in(path);
  std::string tag;
  size_t count = 0;
  while (in >> tag >> count)
  {
    std::vector<std::pair<double, double>> line(count);
    for (auto& p : line)
      in >> p.first >> p.second;
    out.push_back(std::move(line));
  }
  return out;
}

}  // namespace dxftest
