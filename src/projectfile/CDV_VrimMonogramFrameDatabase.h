// The monogram-frame database: the SQLite file "MonogramFrame.dat" in the program's data folder.
// The monogram-frame registry and the monogram-frame library manager each keep a connection in a
// member of their own and open it through OpenMonogramFrameDatabase; the tables and statements
// belong to them.
#pragma once

#include <string>

struct sqlite3;

// The database's file name inside the data folder.
inline constexpr const char* kMonogramFrameDatabaseName = "MonogramFrame.dat";

// Opens "MonogramFrame.dat" in dataFolder into holder (a connection owned by the caller, null until
// the first successful call). When holder already holds a connection the answer is true at once.
// Success needs an existing file that opens as a SQLite database holding at least one table: a
// missing file is not created, and an empty, unreadable or failed database is closed again, so the
// holder stays null and the answer is false. The caller closes the connection with sqlite3_close.
bool OpenMonogramFrameDatabase(sqlite3*& holder, const std::string& dataFolder);
