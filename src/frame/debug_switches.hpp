#pragma once

#include "frame/json.hpp"

namespace glyph {

/// All off unless the developer overrides, DEV.json in the data folder, turn them on.
struct DebugSwitches {
    /// Stands for the usual set of switches on a developer's machine.
    bool devmode = false;

    bool debug_devmode = false;
    bool debug_earn = false;
    bool debug_enterprise = false;
    bool debug_taps = false;
    bool debug_fonts = false;
    bool debug_map = false;
    bool debug_ads = false;
    bool debug_backtrack = false;
    bool debug_api_urls = false;
    bool debug_show_grid = false;
    bool debug_position_grid = false;
    bool debug_memory = false;
    bool debug_facebook = false;
    bool debug_bg = false;
    bool debug_console_mode = false;
    bool debug_sql = false;
    bool debug_system_info = false;
    bool debug_zoom = false;
    bool debug_time = false;
    bool debug_quiet_mode = false;
    bool debug_store = false;
    bool debug_spins = false;
    bool debug_taptester = false;
    bool debug_playpage = false;
    bool debug_font_names = false;
    bool debug_invisible = false;
    bool debug_logout = false;
    bool debug_network = false;
    bool debug_step_through_api = false;
    bool debug_text = false;
    bool debug_user = false;
    /// HTML ads keep their own size on an iPad.
    bool dontScaleOnIPAD = false;

    std::string debug_start_page;
    Json debug_start_page_params = Json::object();
    /// Screens that the refresh button and the ad break open in place of their usual target.
    std::optional<std::string> debug_point_to, debug_point_to_light;
    /// A list of ad networks that replaces the server's.
    Json debug_adnetwork;
};

/// The switches that the text of the developer overrides sets. Whatever is wrong in it is ignored.
DebugSwitches readDeveloperOverrides(std::string_view text);

} // namespace glyph
