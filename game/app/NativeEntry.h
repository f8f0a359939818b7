/// The native entry point the host calls when it loads the library, and the one application
/// object it creates. The file-scope owner keeps that object until the next entry or release.
#pragma once

class GameApplication;

/// Logs its name (tag "main"), then creates a fresh GameApplication; an older one is destroyed.
void crustwick_main();
/// The application made by the latest crustwick_main, or null.
GameApplication* crustwickApplication();
/// Destroys the application (the program's teardown; tests end with it too).
void releaseCrustwickApplication();
