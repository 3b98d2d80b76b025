#include "saga/module.hpp"

#include "frame/operations.hpp"
#include "saga/share_picture.hpp"

namespace glyph::saga {

void install(App& app) {
    app.GameContent = {};
    app.ops->GetShareScoreImage = saveSharePicture;
}

} // namespace glyph::saga
