// Gives the object model, the selection and the project files what they need of piercing: copies,
// comparisons and the file values of the pierce settings, and the pierce object built for an owner. Called once at start-up (tests
// call it too); calling it again changes nothing.
#pragma once

void InstallPierceHooks();
