// Start-up of the design library's files: the notice through which a damaged library database
// kept aside is reported to the user.
#pragma once

void InstallLibraryFileHooks();
