/*
 * Runs the wheel's physics on Box2D, with display objects leading and bodies following. Each frame
 * drops the bodies whose objects are gone, moves the rest to their objects' centres and steps the
 * world. The frame timer runs only while there are bodies: the first one starts it and removing
 * the last one cancels it.
 */
#include "dormant/wheel/physics.hpp"

#include <box2d/box2d.h>

namespace glyph::wheel {
namespace {

// Box2D works in metres and suits bodies of about that size; 60 units become 2.
float toMetres(double units) {
    constexpr double unitsPerMetre = 30;
    return static_cast<float>(units / unitsPerMetre);
}

b2Vec2 positionOf(const Object& object) {
    const Point middle = object.contentBounds().center();
    return {toMetres(middle.x), toMetres(middle.y)};
}

class Box2dPhysics : public Physics {
public:
    explicit Box2dPhysics(Timers& timers) : timers_(timers) {}

    void start(bool keepAwake) override { world_.SetAllowSleeping(!keepAwake); }
    void setGravity(Point gravity) override { world_.SetGravity({float(gravity.x), float(gravity.y)}); }
    int bodyCount() const override { return world_.GetBodyCount(); }

    void addBody(const Ref<Object>& object, const BodyOptions& options) override {
        // Adding an object again replaces its body, so an object has one body at most.
        removeBody(object);
        b2BodyDef definition;
        definition.type = options.type == BodyType::dynamic ? b2_dynamicBody : b2_kinematicBody;
        definition.position = positionOf(*object);
        b2PolygonShape box;
        // SetAsBox takes half the width and height: 90 units wide gives 1.5 metres. The minimum of
        // 1 keeps an empty object from making a box without area.
        box.SetAsBox(toMetres(std::max(object->contentWidth(), 1.0) / 2),
                     toMetres(std::max(object->contentHeight(), 1.0) / 2));
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.density = float(options.density);
        fixture.friction = float(options.friction);
        fixture.restitution = float(options.bounce);

        bodies_.push_back({object, world_.CreateBody(&definition)});
        bodies_.back().body->CreateFixture(&fixture);
        if (!stepping_) stepping_ = timers_.everyFrame([this] { step(); });
    }

    void removeBody(const Ref<Object>& object) override {
        std::erase_if(bodies_, [&](const Binding& binding) {
            const bool ends = !binding.object || binding.object == object;
            // The world owns the bodies, so erasing the binding alone would leave the body in it.
            if (ends) world_.DestroyBody(binding.body);
            return ends;
        });
        if (bodies_.empty()) stepping_.cancel();
    }

private:
    struct Binding {
        Ref<Object> object;
        b2Body* body;
    };

    void step() {
        // Has to come first, because the loop below reads every object's position.
        removeBody({}); // those whose objects are gone
        for (const auto& [object, body] : bodies_) body->SetTransform(positionOf(*object), 0);
        world_.Step(std::chrono::duration<float>(frameTime).count(), 8, 3);
    }

    Timers& timers_;
    // Gravity is positive because y grows down the screen.
    b2World world_{{0, 9.8f}};
    std::vector<Binding> bodies_;
    Timer stepping_;
};

struct World {
    std::unique_ptr<Physics> physics;
};

} // namespace

// The world is made at the first call and then kept with the app, so all callers share it.
Physics& physics(App& app) {
    std::unique_ptr<Physics>& world = app.attached<World>().physics;
    if (!world) world = std::make_unique<Box2dPhysics>(app.timers);
    return *world;
}

} // namespace glyph::wheel
