// The canvas template database: the template tables "mats" and "mat_sz" in "Mats.dat" of the
// application's data folder, giving the sizes of each garment template and view. The same file
// is the canvas collection's index; the tables here are reached through a connection of their own,
// held in a heap cell that the canvas collection manager owns.
#pragma once

#include "foundation/CDV_String.h"

struct sqlite3;
class CDV_Path;
class CDV_VrimFileEntryVrimCanvas;
struct CDV_VrimFileEntryCanvasSize;

// One size of a canvas template: its name and its width and height in inches.
using CDV_VrimCanvasSize = CDV_VrimFileEntryCanvasSize;

// Milliseconds a connection to "Mats.dat" waits for a lock held by the other connection to the
// same file (the collection index) before a statement gives up.
constexpr int kDV_MatsBusyTimeoutMs = 5000;

// Name of the file in the data folder.
constexpr const char* kDV_MatsDatabaseFileName = "Mats.dat";

// The handle cell: one connection, null until the database is opened. Closing happens when the
// cell is deleted (the manager's destructor); no operation on the cell closes it.
struct CDV_VrimMatsDatabaseCell
{
  CDV_VrimMatsDatabaseCell() = default;
  ~CDV_VrimMatsDatabaseCell();
  CDV_VrimMatsDatabaseCell(const CDV_VrimMatsDatabaseCell&) = delete;
  CDV_VrimMatsDatabaseCell& operator=(const CDV_VrimMatsDatabaseCell&) = delete;

  sqlite3* m_pDatabase = nullptr;
};

// Gives a connection to "Mats.dat" its busy time-out; the index connection calls it too.
void SetMatsDatabaseBusyTimeout(sqlite3* database);

// Opens "Mats.dat" of the current folder set's data folder into the cell (a missing file is made)
// and builds the template tables that are missing, both in one transaction. True when the cell
// holds a connection and both template tables are there afterwards; true at once when the cell
// is already open.
bool OpenMatsDatabase(CDV_VrimMatsDatabaseCell* cell);
// The same with "Mats.dat" in `folder`.
bool OpenMatsDatabaseInFolder(CDV_VrimMatsDatabaseCell* cell, const CDV_Path& folder);

// Replaces the entry's size list with the sizes of the entry's title and the view (matched by
// LIKE "%view%": an empty view gives every view). The list is emptied first; false when the query
// cannot be prepared, else true (also with no row).
bool LookupCanvasSizes(CDV_VrimMatsDatabaseCell* cell, CDV_VrimFileEntryVrimCanvas* entry,
                       const CDV_String& view);

// Creates both template tables in the open database and inserts their rows. False when a
// statement cannot be prepared or a CREATE does not complete (tables that exist already: nothing
// is inserted).
bool BuildMatsDatabase(CDV_VrimMatsDatabaseCell* cell);
