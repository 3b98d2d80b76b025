#pragma once

#include "frame/app.hpp"

// Changes to the player's account. Those without a value of their own read the open form.

namespace glyph::user {

/// From `password` and `password_confirm`.
void setPassword(App& app);
/// From `username`.
void setUsername(App& app);
/// From `email_address`.
void setEmail(App& app, Task onComplete = {});
/// From `twitter_username`.
void setTwitter(App& app, Task onComplete = {});
/// From `cell_number`.
void setCellNumber(App& app, Task onComplete = {});
/// From `email_address`.
void resetPW(App& app);

void setTutorial(App& app, int value = 0);
void toggleRandomMatchup(App& app);
void toggleNotifications(App& app);
/// Switches one notification on or off for one delivery method; without `enabled` it only sends the list.
void updateNotifications(App& app, const std::string& notification, const std::string& method,
                         std::optional<bool> enabled);

/// Flips the device's sound switch and rebuilds the screen.
void toggleAudio(App& app);
/// The framework's hook for a second sound switch, which this game does not have.
inline void toggleSound(App&) {}

} // namespace glyph::user
