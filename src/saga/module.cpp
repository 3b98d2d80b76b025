#include "saga/module.hpp"

#include "frame/operations.hpp"

namespace glyph::saga {

void install(App& app) {
    app.GameContent = {};
}

} // namespace glyph::saga
