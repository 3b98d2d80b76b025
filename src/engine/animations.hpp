#pragma once

#include "engine/easing.hpp"
#include "engine/object.hpp"
#include "engine/timers.hpp"

namespace glyph {

/// Where an animation takes its object. Properties that are left out stay as they are.
struct Tween {
    Millis time = 500ms;
    Millis delay = 0ms;
    std::optional<double> x, y;
    std::optional<double> scale; // both axes
    std::optional<double> xScale, yScale;
    std::optional<double> rotation;
    std::optional<double> alpha;
    std::optional<double> width, height;
    std::optional<double> maskScale; // both axes
    std::optional<double> maskRotation;
    /// The values are added to the object's own, as they are when the delay ends.
    bool delta = false;
    Easing easing = Easing::linear;
    Task onStart;
    Task onComplete;
};

struct AnimationState;

/// A handle to an animation. Dropping it leaves the animation running.
class Animation {
public:
    Animation() = default;

    /// True until the animation has completed or was cancelled.
    explicit operator bool() const;
    /// Leaves the object where it is; `onComplete` does not run.
    void cancel() const;

private:
    friend class Animations;
    explicit Animation(std::weak_ptr<AnimationState> state) : state_(std::move(state)) {}
    std::weak_ptr<AnimationState> state_;
};

class Animations {
public:
    explicit Animations(Timers& timers) : timers_(timers) {}
    Animations(const Animations&) = delete;

    /// Start values are taken when the delay ends. An animation whose target is gone stops writing
    /// but still completes, so a loop that restarts itself must test its handle.
    Animation to(const Ref<Object>& target, Tween tween);
    /// Cancels every animation of the object.
    void cancel(const Ref<Object>& target);

    /// True while some object is changing from frame to frame.
    bool moving() const;
    std::size_t liveCount() const;
    /// Brings every animated object to the present game time.
    void update();

private:
    void begin(const std::shared_ptr<AnimationState>& state);

    Timers& timers_;
    std::vector<std::shared_ptr<AnimationState>> all_; // oldest first, so the newest wins a property
};

} // namespace glyph
