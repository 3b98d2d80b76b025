#pragma once

#include "stand.hpp"

#include "account/signup.hpp"
#include "app/session.hpp"

namespace glyph::bench {

/// The whole game with the local server, on the main page of a player who has just signed up.
struct NewPlayer {
    desktop::ScratchFolder data;
    Session session{{.platform = headlessOptions(data.path())}};
    App& app = session.app();

    NewPlayer() {
        user::signup(app);
        wait(1s);
    }

    void wait(Millis span) { session.platform().wait(app.engine, span); }
    void draw() { session.platform().draw(app.engine); }
};

} // namespace glyph::bench
