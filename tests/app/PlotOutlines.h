// The outlines of a plot file the cut wrote, read back: an HP-GL stream of "PUx,y;" and "PDx,y;"
// commands (others are skipped), in the stream's own units.
#pragma once

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace apptest {

struct PlotOutline
{
  std::vector<std::pair<long, long>> points;  // the start, then every line's end
};

// A pen-up starts an outline, each pen-down draws to its point; the final pen-up move home
// starts an outline without lines, which is dropped.
inline std::vector<PlotOutline> PlotOutlinesOf(const std::string& stream)
{
  std::vector<PlotOutline> outlines;
  std::istringstream commands(stream);
  std::string command;
  while (std::getline(commands, command, ';'))
  {
    if (command.size() < 3 || (command.rfind("PU", 0) != 0 && command.rfind("PD", 0) != 0))
      continue;
    const size_t comma = command.find(',');
    if (comma == std::string::npos)
      continue;
    const std::pair<long, long> point{std::stol(command.substr(2, comma - 2)), std::stol(command.substr(comma + 1))};
    if (command[1] == 'U')
      outlines.push_back(PlotOutline{{point}});
    else if (!outlines.empty())
      outlines.back().points.push_back(point);
  }
  while (!outlines.empty() && outlines.back().points.size() < 2)
    outlines.pop_back();
  return outlines;
}

}  // namespace apptest
