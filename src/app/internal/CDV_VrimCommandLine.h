// What the command line asks before any window opens: "--help" prints the usage and "--version"
// the program's version, both on standard output, and the program ends without starting.
#pragma once

#include <string>
#include <vector>

// True when the arguments (without the program's own name) ask for the usage or the version.
bool AsksForUsageOrVersion(const std::vector<std::string>& arguments);
// The usage text that "--help" prints.
std::string CommandLineUsage();
// "vrim <version>" and a line feed, as "--version" prints it.
std::string CommandLineVersion();
// Prints what the arguments ask for (the usage when both are asked); the program's exit status:
// 0, or 1 when neither was asked after all.
int AnswerUsageOrVersion(const std::vector<std::string>& arguments);
