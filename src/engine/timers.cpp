/*
 * Runs timers on game time that moves only inside advance. Each timer is a shared state that sits
 * in one of three queues, and its queue pointer and key must match its real place, because
 * cancelling erases by them. Handles hold the state weakly, so leaving the queue is what ends a
 * timer. Starting, resuming and repeating all go through schedule and then file.
 */
#include "engine/timers.hpp"

#include <utility>

namespace glyph {

struct TimerState {
    Timers* owner;
    Millis period;
    std::optional<int> times;
    std::function<void(int)> task;
    int count = 0;
    Timers::Queue* queue = nullptr; // where it waits; none once it is finished
    Timers::Queue::key_type key{};

    // Erasing may drop the queue's last reference to this state, so callers hold a shared_ptr of
    // their own meanwhile.
    void leaveQueue() {
        if (queue) std::exchange(queue, nullptr)->erase(key);
    }
};

namespace {
// Sums of frame times are inexact; a timer due at the very end of a frame belongs to that frame.
constexpr Millis rounding{1e-4};
} // namespace

Timer::operator bool() const {
    const auto state = state_.lock();
    return state && state->queue;
}

void Timer::cancel() const {
    if (const auto state = state_.lock()) state->leaveQueue();
}

void Timer::pause() const {
    const auto state = state_.lock();
    if (!state || !state->queue) return;
    Timers& timers = *state->owner;
    // The key becomes the time left: due at 500 and paused at 300 it is 200, which resume adds to
    // the clock of that moment.
    if (state->queue != &timers.paused_) timers.file(state, timers.paused_, state->key.first - timers.now_);
}

void Timer::resume() const {
    const auto state = state_.lock();
    if (state && state->queue == &state->owner->paused_) state->owner->schedule(state, state->key.first);
}

Timer Timers::after(Millis delay, Task task) {
    return start(delay, 1, [task = std::move(task)](int) { task(); });
}

Timer Timers::every(Millis period, Task task) {
    return start(period, std::nullopt, [task = std::move(task)](int) { task(); });
}

Timer Timers::repeat(Millis period, int times, std::function<void(int)> task) {
    return times > 0 ? start(period, times, std::move(task)) : Timer();
}

Timer Timers::start(Millis period, std::optional<int> times, std::function<void(int)> task) {
    const auto state = std::make_shared<TimerState>(TimerState{this, period, times, std::move(task)});
    schedule(state, period);
    return Timer(state);
}

void Timers::schedule(const std::shared_ptr<TimerState>& state, Millis delay) {
    // Short delays wait in nextFrame_, which advance merges only at its start, so a task that
    // keeps booking a zero delay fires once a frame instead of holding the loop for ever.
    if (delay > 1ms)
        file(state, queue_, now_ + delay);
    else
        file(state, nextFrame_, delay > 0ms ? now_ + delay : now_);
}

void Timers::file(const std::shared_ptr<TimerState>& state, Queue& queue, Millis due) {
    state->leaveQueue();
    state->queue = &queue;
    state->key = {due, scheduled_++};
    queue.emplace(state->key, state);
}

std::optional<Millis> Timers::untilNext() const {
    if (!nextFrame_.empty()) return 0ms;
    if (queue_.empty()) return std::nullopt;
    return std::max(queue_.begin()->first.first - now_, Millis{});
}

void Timers::advance(Millis elapsed, const Task& onTime) {
    const Millis end = now_ + elapsed;
    // The pointers are changed along with the merge, or a later cancel would look in the wrong
    // queue.
    for (auto& [key, state] : nextFrame_) state->queue = &queue_;
    queue_.merge(nextFrame_);

    while (!queue_.empty() && queue_.begin()->first.first <= end + rounding) {
        const std::shared_ptr<TimerState> state = queue_.begin()->second;
        // A timer that fell due before the present moment must not turn the clock back. A 5 ms
        // period in a 16 ms frame from 0 fires at 5, 10 and 15.
        now_ = std::max(now_, state->key.first);
        onTime();
        fire(state);
    }
    now_ = std::max(now_, end);
    onTime();
}

// The next firing is booked first, so that the task can cancel or pause its own timer.
void Timers::fire(const std::shared_ptr<TimerState>& state) {
    ++state->count;
    // Without a limit, times is empty and equals no count, so the timer is booked again each time.
    if (state->count == state->times)
        state->leaveQueue();
    else
        schedule(state, state->period);
    guard_.run([&] { state->task(state->count); });
}

void Timers::clear() {
    // The copied pointer keeps the state alive while its own entry is erased.
    for (Queue* queue : {&queue_, &nextFrame_, &paused_})
        while (!queue->empty()) std::shared_ptr(queue->begin()->second)->leaveQueue();
}

} // namespace glyph
