#pragma once

#include "frame/app.hpp"

namespace glyph::user {

/// Uploads the progress without showing anything. The callback runs after any reply, and not at all
/// when the server is known to be out of reach.
void silentSync(App& app, Task callback = {}, bool overwrite = false);
/// Wipes the saved progress and returns to the main page.
void resetGame(App& app);
/// Empties the level records, here and on the server.
void clearProgress(App& app);

void frameworkSync(App& app, Task callback, bool overwrite);
void gameSync(App& app, Task callback, bool overwrite);

} // namespace glyph::user
