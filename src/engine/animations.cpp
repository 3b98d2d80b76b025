/*
 * Moves properties of objects towards goals over time. `to` stores a shared state and begins it at
 * once or after its delay; begin then records a track for each property that has a goal, and
 * update writes the tracks for the present time. The state's timer decides whether it is alive: it
 * covers the delay, then the duration, and after it has fired or been cancelled the next update
 * drops the state.
 */
#include "engine/animations.hpp"

#include <cmath>

namespace glyph {
namespace {

struct Property {
    std::optional<double> Tween::*goal;
    double (*get)(Object&);
    void (*set)(Object&, double);
};

template <double Object::*member>
constexpr Property field(std::optional<double> Tween::*goal) {
    return {goal, [](Object& o) { return o.*member; }, [](Object& o, double value) { o.*member = value; }};
}

template <double Mask::*member>
constexpr Property maskField(std::optional<double> Tween::*goal) {
    // Without a mask the value reads as 0 and writes are ignored.
    return {goal, [](Object& o) { return o.mask ? (*o.mask).*member : 0; },
            [](Object& o, double value) {
                if (o.mask) (*o.mask).*member = value;
            }};
}

// A goal for `scale` matches two entries, one for each axis. Tracks are written in this order, so
// `xScale` and `yScale` win over `scale` when both are given.
constexpr Property properties[] = {
    field<&Object::x>(&Tween::x),
    field<&Object::y>(&Tween::y),
    field<&Object::xScale>(&Tween::scale),
    field<&Object::yScale>(&Tween::scale),
    field<&Object::xScale>(&Tween::xScale),
    field<&Object::yScale>(&Tween::yScale),
    field<&Object::rotation>(&Tween::rotation),
    field<&Object::alpha>(&Tween::alpha),
    {&Tween::width, [](Object& o) { return o.width(); }, [](Object& o, double value) { o.setWidth(value); }},
    {&Tween::height, [](Object& o) { return o.height(); },
     [](Object& o, double value) { o.setHeight(value); }},
    maskField<&Mask::xScale>(&Tween::maskScale),
    maskField<&Mask::yScale>(&Tween::maskScale),
    maskField<&Mask::rotation>(&Tween::maskRotation),
};

} // namespace

struct AnimationState {
    struct Track {
        const Property* property;
        double from;
        double to;
    };

    Ref<Object> target;
    Tween tween;
    Timer timer; // for the end of the delay, then for the end of the animation
    Millis began{};
    // Empty during the delay and after an animation without duration has begun; update skips such
    // states.
    std::vector<Track> tracks;

    bool moving() const { return !tracks.empty() && timer && target; }

    void write(double progress) const {
        Object* object = target.get();
        if (!object) return;
        // Easing bends the progress before the values are mixed: from 10 to 20, an eased 0.25
        // gives 10 + 0.25 * 10 = 12.5.
        const double eased = ease(tween.easing, progress);
        for (const Track& track : tracks)
            track.property->set(*object, std::lerp(track.from, track.to, eased));
    }
};

Animation::operator bool() const {
    const auto state = state_.lock();
    return state && state->timer;
}

void Animation::cancel() const {
    if (const auto state = state_.lock()) state->timer.cancel();
}

Animation Animations::to(const Ref<Object>& target, Tween tween) {
    const auto state = std::make_shared<AnimationState>(AnimationState{target, std::move(tween)});
    all_.push_back(state);
    if (state->tween.delay > 0ms)
        state->timer = timers_.after(state->tween.delay, [this, state] { begin(state); });
    else
        begin(state);
    return Animation(state);
}

void Animations::begin(const std::shared_ptr<AnimationState>& state) {
    const Tween& tween = state->tween;
    state->began = timers_.now();
    state->timer = timers_.after(tween.time, [state] {
        // Frames rarely fall on the exact end, so the goal itself is written before `onComplete`
        // runs.
        state->write(1);
        if (state->tween.onComplete) state->tween.onComplete();
    });
    if (tween.onStart) tween.onStart();
    // `onStart` may have removed the target, and it may have changed the values that are read
    // below.
    if (!state->target) return;

    for (const Property& property : properties) {
        const std::optional<double>& goal = tween.*property.goal;
        if (!goal) continue;
        const double from = property.get(*state->target);
        // From 10, a goal of 5 ends at 15 with `delta` and at 5 without.
        state->tracks.push_back({&property, from, tween.delta ? from + *goal : *goal});
    }
    if (tween.time <= 0ms) {
        // The goals apply at once, and the tracks are dropped because update would divide by a
        // time of zero. `onComplete` still comes from the timer.
        state->write(1);
        state->tracks.clear();
    }
}

void Animations::cancel(const Ref<Object>& target) {
    for (const auto& state : all_)
        if (state->target == target) state->timer.cancel();
}

bool Animations::moving() const {
    return std::ranges::any_of(all_, [](const auto& state) { return state->moving(); });
}

std::size_t Animations::liveCount() const {
    return std::ranges::count_if(all_, [](const auto& state) { return bool(state->timer); });
}

void Animations::update() {
    // Ended states go first, so a cancelled animation writes nothing more.
    std::erase_if(all_, [](const auto& state) { return !state->timer; });
    for (const auto& state : all_)
        if (!state->tracks.empty()) state->write((timers_.now() - state->began) / state->tween.time);
}

} // namespace glyph
