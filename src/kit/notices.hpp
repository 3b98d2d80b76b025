#pragma once

#include "frame/app.hpp"

namespace glyph {

struct NoticeOptions {
    /// The box grows when its text needs more.
    double height = 120;
    /// How long a fading banner stays.
    Millis duration = 1400ms;
    bool fading = false;
    /// Dims the screen behind a fading notice too.
    bool with_overlay = false;
    std::optional<std::string> title;
    /// Runs on a close by the cross, and when a banner fades or is tapped.
    Task onClose;
    /// Of the entries with one id, only the first is queued.
    std::optional<std::string> pending_id;
    /// Shown over the open modal instead of being queued, for what the modal's own action has to say.
    /// The modal is hidden, and its form stashed, until the notice closes.
    bool over_modal = false;
};

/// What was asked for while a modal was open. Nothing shows it later.
struct PendingNotice {
    enum class Operation { ShowNotice, ShowError, Message };

    Operation operation = Operation::ShowNotice;
    std::string message;
    /// The message record of a prompt.
    Json msg;
    NoticeOptions params;
};

namespace GameUtils {

/// True when it is shown. An absent text shows nothing; while a modal is open the notice is queued.
bool ShowNotice(App& app, const std::optional<std::string>& text, const NoticeOptions& options = {});
/// The same for a failure. It also refreshes the player record, silently.
bool ShowError(App& app, const std::optional<std::string>& text, const NoticeOptions& options = {});

void _queueNotice(App& app, PendingNotice entry);
const std::vector<PendingNotice>& pendingNotices(App& app);

} // namespace GameUtils
} // namespace glyph
