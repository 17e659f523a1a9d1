// Start-up of the design library's files: the notice through which a damaged library database
// kept aside or a refused shape file is reported to the user, and the documents' shape-file
// list.
#pragma once

void InstallLibraryFileHooks();
