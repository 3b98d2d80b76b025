/*
 * Builds the debug switches from the developer overrides in layers: the defaults, a preset when
 * devmode is on, then whatever the text sets by name. The JSON reader walks the list of keys in
 * fields, so a switch that is not listed there cannot be set by its own key.
 */
#include "frame/debug_switches.hpp"

#include "frame/fields.hpp"

namespace glyph {

// Found by argument-dependent lookup, so it has to stay in the namespace of DebugSwitches.
template <class Visit>
void fields(DebugSwitches& d, Visit visit) {
    visit("devmode", d.devmode);
    visit("debug_devmode", d.debug_devmode);
    visit("debug_earn", d.debug_earn);
    visit("debug_enterprise", d.debug_enterprise);
    visit("debug_taps", d.debug_taps);
    visit("debug_fonts", d.debug_fonts);
    visit("debug_map", d.debug_map);
    visit("debug_ads", d.debug_ads);
    visit("debug_backtrack", d.debug_backtrack);
    visit("debug_api_urls", d.debug_api_urls);
    visit("debug_show_grid", d.debug_show_grid);
    visit("debug_position_grid", d.debug_position_grid);
    visit("debug_memory", d.debug_memory);
    visit("debug_facebook", d.debug_facebook);
    visit("debug_bg", d.debug_bg);
    visit("debug_console_mode", d.debug_console_mode);
    visit("debug_sql", d.debug_sql);
    visit("debug_system_info", d.debug_system_info);
    visit("debug_zoom", d.debug_zoom);
    visit("debug_time", d.debug_time);
    visit("debug_quiet_mode", d.debug_quiet_mode);
    visit("debug_store", d.debug_store);
    visit("debug_spins", d.debug_spins);
    visit("debug_taptester", d.debug_taptester);
    visit("debug_playpage", d.debug_playpage);
    visit("debug_font_names", d.debug_font_names);
    visit("debug_invisible", d.debug_invisible);
    visit("debug_logout", d.debug_logout);
    visit("debug_network", d.debug_network);
    visit("debug_step_through_api", d.debug_step_through_api);
    visit("debug_text", d.debug_text);
    visit("debug_user", d.debug_user);
    visit("dontScaleOnIPAD", d.dontScaleOnIPAD);
    visit("debug_start_page", d.debug_start_page);
    visit("debug_start_page_params", d.debug_start_page_params);
    visit("debug_point_to", d.debug_point_to);
    visit("debug_point_to_light", d.debug_point_to_light);
    visit("debug_adnetwork", d.debug_adnetwork);
}

DebugSwitches readDeveloperOverrides(std::string_view text) {
    // Text that does not parse becomes a null value, which readFields refuses because it is not an
    // object.
    const Json overrides = parseJson(text).value_or(Json());
    DebugSwitches switches;
    // The preset replaces the whole struct, so it has to come before the other assignments or it
    // would wipe them out.
    if (asFlag(member(overrides, "devmode")))
        switches = {.debug_enterprise = true, .debug_ads = true, .debug_api_urls = true, .debug_user = true};
    // An enterprise build has no offer wall to earn from.
    switches.debug_earn = asFlag(member(overrides, "debug_enterprise"));
    // Runs last so that a key in the text beats the preset: devmode true with debug_ads false
    // leaves ads off and the other three preset switches on. A value of the wrong type leaves its
    // switch as set above.
    readFields(overrides, switches);
    return switches;
}

} // namespace glyph
