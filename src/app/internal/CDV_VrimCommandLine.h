// What the command line asks before any window opens: "--help" prints the usage and "--version"
// the program's version, both on standard output, and the program ends without starting; an
// option it does not know is named on standard error with the usage, and the program ends with
// status 2, whether or not there is a display.
#pragma once

#include <string>
#include <vector>

// True when the arguments (without the program's own name) ask for the usage or the version.
bool AsksForUsageOrVersion(const std::vector<std::string>& arguments);
// The first argument before "--" that looks like an option and is none of the program's own
// ("--help", "--version", "--import", "-h", "-v") nor of the toolkit's ("-platform offscreen",
// "-style", ...); empty when there is none.
std::string FindUnknownOption(const std::vector<std::string>& arguments);
// Prints that the option is unknown, and the usage, on standard error; the exit status, 2.
int AnswerUnknownOption(const std::string& option);
// The usage text that "--help" prints.
std::string CommandLineUsage();
// The names of each of the program's own options, as typed ("-h", "--help"), in the usage's order.
std::vector<std::vector<std::string>> CommandLineOptionNames();
// "vrim <version>" and a line feed, as "--version" prints it.
std::string CommandLineVersion();
// Prints what the arguments ask for (the usage when both are asked); the program's exit status:
// 0, or 1 when neither was asked after all.
int AnswerUsageOrVersion(const std::vector<std::string>& arguments);
