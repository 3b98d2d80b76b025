#pragma once

#include "frame/custom_events.hpp"

// A progress bar that fills itself from the clock, on the one-second tick.

namespace glyph {

enum class CompletionAction { none, close_menu };

struct TimedBarOptions {
    std::string label;
    bool showTime = false;
    CompletionAction completionAction = CompletionAction::none;
    bool loopOnComplete = false;
    /// The bar moves only when it is told to.
    bool noTimer = false;
};

struct TimedBarRecord : CustomEventRecord {
    Ref<Rect> inner_bar;
    Ref<Text> timeObject;
    bool show_time = false;
    double width = 0;
    double total = 0;    // seconds for a full bar
    double complete = 0; // seconds already done at `init_time`
    std::int64_t init_time = 0;
    CompletionAction completion_action = CompletionAction::none;
    bool loop_on_complete = false;
    ListenerId listener = ListenerId::none;
};

class TimedBar : public Group {
public:
    TimedBar(App& app, std::shared_ptr<TimedBarRecord> record) : eventData(std::move(record)), app_(app) {}

    const std::shared_ptr<TimedBarRecord> eventData;

    /// Moves the inner bar to that many seconds.
    void change(double value);
    /// Counts anew from now, and from `complete` when it is given.
    void setParams(std::optional<double> complete = std::nullopt);

private:
    App& app_;
};

Ref<TimedBar> progressBar(App& app, double width, double height, double total, double complete,
                          const TimedBarOptions& options = {});

} // namespace glyph
