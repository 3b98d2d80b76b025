#pragma once

#include "frame/app.hpp"

namespace glyph::wheel {

enum class BodyType { kinematic, dynamic };

struct BodyOptions {
    BodyType type = BodyType::dynamic;
    double density = 1, friction = 0.3, bounce = 0.2;
};

/// The port to a 2D physics engine. A body has its object's bounds and follows it; it never moves the
/// object, and it ends with it.
class Physics {
public:
    virtual ~Physics() = default;

    /// Harmless when the world runs already.
    virtual void start(bool keepAwake) = 0;
    virtual void setGravity(Point gravity) = 0;
    virtual void addBody(const Ref<Object>& object, const BodyOptions& options) = 0;
    virtual void removeBody(const Ref<Object>& object) = 0;
    virtual int bodyCount() const = 0;
};

/// The game's one world, made at the first call.
Physics& physics(App& app);

} // namespace glyph::wheel
