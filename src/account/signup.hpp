#pragma once

#include "frame/app.hpp"

namespace glyph::user {

/// Creates a player and opens the main page: by the open form's `email` and `password` when it has
/// both fields, else anonymously.
void signup(App& app);
/// Checks the log-in form and logs in. The callback runs on success, before the splash screen opens.
void login(App& app, Task callback = {});
/// Forgets the token and the player record.
void logout(App& app, const Task& callback = {});

/// Stores and saves the `api_token` of a reply's data; false when it has none.
bool adoptToken(App& app, const Json& data);

} // namespace glyph::user
