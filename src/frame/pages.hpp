#pragma once

#include "frame/app.hpp"

// The page manager: the only way from one screen to another.

namespace glyph::GamePages {

/// Builds a screen from nothing, on every visit. One that starts another change returns no group.
using Constructor = std::function<Ref<PageGroup>(App&, const PageParams&)>;

/// A name is looked up among the game's own screens first, then among the framework's.
enum class PageFolder { pages, pages_core };

void define(App& app, PageFolder folder, const std::string& name, Constructor constructor);
/// The names of all screens that can be opened.
std::vector<std::string> screenNames(App& app);

/// Ends what belongs to the current screen, builds the named one and runs the transition. Faults
/// are reported, not thrown; a name without a screen leaves the current one as it is.
void ChangePage(App& app, std::string name, PageParams params = {});

} // namespace glyph::GamePages
