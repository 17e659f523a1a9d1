// The process activity of the window layer: a "sleep:idle" inhibitor lock of the login manager
// (org.freedesktop.login1 on the system bus), held as long as its file descriptor stays open.
#pragma once

// Installs the login-manager activity as the toolkit's process activity; true.
bool InstallProcessActivity();
