#pragma once

#include "frame/app.hpp"

namespace glyph {

/// How a screen stands among the others.
struct PageData {
    std::string title_text;
    /// Lower is nearer the main page.
    double depth_rank = 4;
    bool allow_backtrack = false;
    /// Where its back button leads; absent for the screen shown before it.
    std::optional<std::string> backtrack_page;
    /// The label of a back button that leads to this screen.
    std::optional<std::string> backtrack_title;
    bool allow_purchase = false;
    /// Opening it clears the temporary values, but for the two that are named.
    bool clean_temp = false;
    std::optional<std::string> save_temp, save_global_temp;
};

namespace GameUtils {

PageData GetPageData(const App& app, const std::string& pageName = {});
/// Whether the current screen is nearer the main page than the previous one.
bool CheckSlideLeft(const App& app);
void CleanTempVariables(App& app);

/// The username, else the first and last name run together, else the e-mail address.
std::optional<std::string> GetDisplayName(const Json& player);
/// Kept for the games that call it; the kit has no box to build.
inline void GetBox() {}

} // namespace GameUtils
} // namespace glyph
