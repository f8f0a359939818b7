/// Wires the front end into the shell: the launch hook's first scene is the splash, and the
/// settings overlay's home route makes a fresh pizza selection. Process-wide; call once for
/// each application object, before its launch hook runs.
#pragma once

class GameApplication;

void installFrontEndRoutes(GameApplication& app);
