#pragma once

#include "engine/error.hpp"
#include "engine/time.hpp"

#include <map>
#include <memory>
#include <optional>

namespace glyph {

class Timers;
struct TimerState;

/// A handle to a timer. Dropping it leaves the timer running; on a finished timer it does nothing.
class Timer {
public:
    Timer() = default;

    /// True while the timer will still fire, also when it is paused.
    explicit operator bool() const;
    void cancel() const;
    void pause() const;
    void resume() const;

private:
    friend class Timers;
    explicit Timer(std::weak_ptr<TimerState> state) : state_(std::move(state)) {}
    std::weak_ptr<TimerState> state_;
};

/// Game time, and what is due at which moment of it. A delay of 1 ms or less means the next frame.
class Timers {
public:
    explicit Timers(const Guard& guard) : guard_(guard) {}
    Timers(const Timers&) = delete;

    Timer after(Millis delay, Task task);
    /// Fires every `period` until it is cancelled.
    Timer every(Millis period, Task task);
    /// Fires `times` times, counting from 1.
    Timer repeat(Millis period, int times, std::function<void(int count)> task);
    /// A per-frame listener: 60 times a second of game time, whatever the monitor does.
    Timer everyFrame(Task task) { return every(frameTime, std::move(task)); }

    Millis now() const { return now_; }
    /// How long nothing is due; absent when nothing waits.
    std::optional<Millis> untilNext() const;
    std::size_t liveCount() const { return queue_.size() + nextFrame_.size() + paused_.size(); }

    /// Plays one frame. Timers fire in the order of their due times; `onTime` is told each moment
    /// at which one does, and the frame's end.
    void advance(Millis elapsed, const Task& onTime);
    /// Cancels everything.
    void clear();

private:
    friend class Timer;
    /// Ordered by due time, then by the order of scheduling.
    using Queue = std::map<std::pair<Millis, std::uint64_t>, std::shared_ptr<TimerState>>;
    friend struct TimerState;

    Timer start(Millis period, std::optional<int> times, std::function<void(int)> task);
    void schedule(const std::shared_ptr<TimerState>& state, Millis delay);
    void file(const std::shared_ptr<TimerState>& state, Queue& queue, Millis due);
    void fire(const std::shared_ptr<TimerState>& state);

    const Guard& guard_;
    Millis now_{};
    std::uint64_t scheduled_ = 0;
    Queue queue_;
    Queue nextFrame_;
    Queue paused_; // keyed by the time that was left
};

} // namespace glyph
