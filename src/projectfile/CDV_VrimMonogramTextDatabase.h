// The monogram-text database: the SQLite file "MonogramText.dat" in the program's data folder,
// beside the monogram-frame database. The monogram-text library manager keeps the connection in
// a member of its own and opens it through OpenMonogramTextDatabase.
#pragma once

#include <string>

struct sqlite3;

// The database's file name inside the data folder.
inline constexpr const char* kMonogramTextDatabaseName = "MonogramText.dat";

// Opens "MonogramText.dat" in dataFolder into holder (a connection owned by the caller, null until
// the first successful call). When holder already holds a connection the answer is true at once.
// A missing file is created and given its table (CreateMonogramTextTable) before the answer, so
// the first start answers true with a usable database; a file that cannot be opened or a new
// file whose table cannot be made is closed again, the holder stays null and the answer is false.
// The caller closes the connection with sqlite3_close.
bool OpenMonogramTextDatabase(sqlite3*& holder, const std::string& dataFolder);

// Creates the table `monogram_text` (mat_id, name, vsz; key (mat_id, name)) in the open database
// and checks that its insert-or-replace statement prepares. False without a connection, when the
// table already exists or a statement fails; writes no rows.
bool CreateMonogramTextTable(sqlite3* holder);
