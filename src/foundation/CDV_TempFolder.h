// The program's private temporary folders.
//
// Temporary files never go to the shared /tmp: they live under a private per-user root,
// "$XDG_CACHE_HOME/vrim/tmp" ($HOME/.cache when XDG_CACHE_HOME is unset or not absolute). The
// root is a real folder (never a symbolic link) owned by the user with mode 0700. Each running
// program has its own sub-folder there, created on first use; its name is a process-wide
// setting made at start (a unique default is chosen when nobody sets one). Every program built
// from the libraries keeps its sub-folder only while it runs: the process that made it holds its
// run lock, removes it when it ends normally (returns from main or calls exit()), and the first
// folder a process makes in a root sweeps the folders there of runs that have ended otherwise
// (RemoveStaleRunFolders).
//
// The environment is read on every call, so a changed XDG_CACHE_HOME takes effect at once.
// All functions are safe to call from several threads.
#pragma once

#include <string>

// Name of the program's folder inside the user's cache folder.
constexpr const char* kDV_AppCacheFolderName = "vrim";

// The user's home folder: $HOME when it is absolute, else the password database's entry; empty
// when neither is known.
std::string GetUserHomeFolder();
// An XDG base folder: the variable's value when it is an absolute path (a relative one is
// ignored, as the base-directory rules say), else `belowHome` inside the home folder
// (".local/share" for XDG_DATA_HOME, ".config" for XDG_CONFIG_HOME). Empty when neither is known.
std::string GetXdgBaseFolder(const char* variable, const char* belowHome);

// The private temporary root, created when missing. False (and `out` emptied) when no home
// folder is known, the folder cannot be made, or what is there fails the checks (a symbolic
// link, another owner, a file); a folder of ours whose mode is wider than 0700 is narrowed.
bool GetPrivateTempRoot(std::string& out);

// The running program's own sub-folder of the root, created (mode 0700) when missing; a folder it
// creates is locked, removed at the process's normal end, and its first one sweeps the root.
bool GetProgramTempFolder(std::string& out);

// Sets the name of the program's sub-folder (a single path component: no "/", not "." or
// ".."). Meant to be called once at start, before the folder is first used. False for a name
// that is not allowed.
bool SetProgramTempFolderName(const char* name);
// The name in force ("run-<process id>-<random>" unless set; a child made by fork() chooses its own).
std::string GetProgramTempFolderName();

// Removes the program's sub-folder with everything in it (symbolic links inside are removed,
// never followed). True when the folder is gone afterwards.
bool RemoveProgramTempFolder();

// True when `path` names an entry inside the private temporary root (the entry's folder,
// with every symbolic link of it resolved, lies inside the root).
bool IsInsidePrivateTempRoot(const std::string& path);

// True when `name` can be used as one file name inside a folder: not empty, no "/", not "."
// or "..".
bool IsPlainFileName(const char* name);
