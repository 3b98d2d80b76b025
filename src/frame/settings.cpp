/*
 * Reads the settings file over the built-in defaults and then fills in what only the running app
 * can settle. The `fields` lists bind each JSON key to its member, and readSettings rejects a file
 * that does not fit them. completeSettings comes afterwards, once the settings are in the App,
 * because it asks about the device's fonts and the content width. It replaces fonts that are not
 * there and fills the addresses and the menu width that were left unset.
 */
#include "frame/settings.hpp"

#include "frame/app.hpp"
#include "frame/device.hpp"
#include "frame/fields.hpp"

namespace glyph {

// These lists are the whole set of names that a settings file may use. A new member needs its line
// here, or a file that names it is refused as having an unknown setting.
template <class Visit>
void fields(GenConfig& s, Visit visit) {
    visit("facebook_appid", s.facebook_appid);
    visit("api_salt", s.api_salt);
    visit("password_salt", s.password_salt);
    visit("flurry_app_key", s.flurry_app_key);
    visit("subnav_offset", s.subnav_offset);
    visit("game_name", s.game_name);
    visit("hashtag", s.hashtag);
    visit("game_type", s.game_type);
    visit("currency_name", s.currency_name);
    visit("currency_name_singular", s.currency_name_singular);
    visit("product_ids", s.product_ids);
    visit("android_product_ids", s.android_product_ids);
    visit("leveling_product_ids", s.leveling_product_ids);
    visit("product_tiers", s.product_tiers);
    visit("bundle_product_id", s.bundle_product_id);
    visit("android_store_url", s.android_store_url);
    visit("apple_store_url", s.apple_store_url);
    visit("premium_store_url_android", s.premium_store_url_android);
    visit("premium_store_url_apple", s.premium_store_url_apple);
    visit("install_link", s.install_link);
    visit("picture_service_url", s.picture_service_url);
    visit("push_sender_number", s.push_sender_number);
    visit("offerwall_app_id", s.offerwall_app_id);
    visit("offerwall_security_token", s.offerwall_security_token);
    visit("android_offerwall_app_id", s.android_offerwall_app_id);
    visit("android_offerwall_security_token", s.android_offerwall_security_token);
    visit("close_button_size", s.close_button_size);
}

template <class Visit>
void fields(GameConfig& s, Visit visit) {
    // The four fonts are wishes until settleFonts has checked them against the device.
    visit("title_font", s.title_font);
    visit("text_font", s.text_font);
    visit("italic_font", s.italic_font);
    visit("black_font", s.black_font);
    visit("modal_default_height", s.modal_default_height);
    visit("use_cached_user", s.use_cached_user);
    visit("layout_version", s.layout_version);
    visit("landscape_mode", s.landscape_mode);
    visit("category_label", s.category_label);
    visit("category_label_plural", s.category_label_plural);
    visit("menu_music", s.menu_music);
    visit("facebook_page", s.facebook_page);
    visit("faq_page", s.faq_page);
    visit("support_desk_url", s.support_desk_url);
    visit("support_field_app", s.support_field_app);
    visit("support_field_username", s.support_field_username);
    visit("support_field_platform", s.support_field_platform);
    visit("support_address", s.support_address);
    visit("powerup_price", s.powerup_price);
    visit("vowel_price", s.vowel_price);
    visit("spin_seconds", s.spin_seconds);
    visit("spin_evaluations", s.spin_evaluations);
    visit("active_notification_methods", s.active_notification_methods);
    visit("powerups_index", s.powerups_index);
    visit("avatar_frame_color", s.avatar_frame_color);
    visit("game_desc", s.game_desc);
    visit("asset_scale", s.asset_scale);
    visit("left_nav", s.left_nav);
    visit("target_type", s.target_type);
}

template <class Visit>
void fields(OverallConfig& s, Visit visit) {
    visit("modal_title_offset", s.modal_title_offset);
    visit("close_button_size", s.close_button_size);
    visit("tab_y_offset", s.tab_y_offset);
    visit("bottom_tab_y_offset", s.bottom_tab_y_offset);
    visit("menu_x_offset", s.menu_x_offset);
    visit("buttontext_offset", s.buttontext_offset);
    visit("buttontext_x_offset", s.buttontext_x_offset);
    visit("gametitle_offset", s.gametitle_offset);
    visit("character_width_multiple", s.character_width_multiple);
    visit("standard_width", s.standard_width);
    visit("standard_height", s.standard_height);
    visit("user_refresh_interval", s.user_refresh_interval);
    visit("app_version", s.app_version);
    visit("scale_multiplier", s.scale_multiplier);
    // A width other than 0 given here is kept; 0 asks completeSettings to work it out.
    visit("menu_default_width", s.menu_default_width);
}

template <class Visit>
void fields(AdConfig& s, Visit visit) {
    visit("ad_serving_host", s.ad_serving_host);
    visit("second_ad_host", s.second_ad_host);
    visit("test_publisher_id", s.test_publisher_id);
    visit("special_offer_image", s.special_offer_image);
    visit("special_offer_target", s.special_offer_target);
    visit("special_offer_style", s.special_offer_style);
}

template <class Visit>
void fields(Settings& s, Visit visit) {
    visit("APP_LABEL", s.APP_LABEL);
    visit("SERVER_BASE_URL", s.SERVER_BASE_URL);
    // When given, this wins over SERVER_BASE_URL and APP_LABEL. It has to end in "/", because page
    // names and actions are appended to it directly, and readSettings does not check that.
    visit("SERVER_URL", s.SERVER_URL);
    visit("premium_mode", s.premium_mode);
    // Each group is an object of its own in the file, read through its own list above.
    visit("gen_config", s.gen_config);
    visit("game_config", s.game_config);
    visit("overall_config", s.overall_config);
    visit("ad_config", s.ad_config);
}

// Starts from the defaults, so a key the file leaves out keeps its built-in value, and an empty
// object yields the defaults alone.
Settings readSettings(const Json& overrides) {
    if (!overrides.is_object()) throw Error("the settings must be a JSON object");
    Settings settings;
    FieldReader reader;
    reader.read(overrides, settings, "");
    // Unknown names are reported before wrong types, and just the first of them. A misspelt key
    // thus ends in an Error instead of quietly leaving the default in force.
    if (!reader.unknown.empty()) throw Error("there is no setting " + reader.unknown.front());
    if (!reader.mistyped.empty())
        throw Error("the setting " + reader.mistyped.front() + " has the wrong type");

    // All trailing slashes go, because settleAddresses puts its own "/" between the base and
    // APP_LABEL.
    std::string& base = settings.SERVER_BASE_URL;
    while (base.ends_with('/')) base.pop_back();
    if (!base.empty() && !base.starts_with("http://") && !base.starts_with("https://"))
        throw Error("SERVER_BASE_URL must be an http or https address");
    return settings;
}

namespace {

void settleFonts(App& app) {
    GameConfig& game = app.settings.game_config;
    // Pointers to the settings themselves, so that the loop below can overwrite them. The fallback
    // names are not checked in their turn.
    const std::pair<std::string*, const char*> fallbacks[] = {
        {&game.title_font, "SuperclarendonLt"},
        {&game.text_font, "SuperclarendonLt"},
        {&game.italic_font, "SuperclarendonLt-Italic"},
        {&game.black_font, "SuperclarendonBl"},
    };
    for (const auto& [font, fallback] : fallbacks)
        if (!hasFont(app, *font)) *font = fallback;
}

void settleAddresses(Settings& settings) {
    // Must come before the loop below, which builds on SERVER_URL. With the label "quillstorm" the
    // result is the base followed by "/quillstorm/", and an empty android_store_url then becomes
    // that plus "store/android".
    if (settings.SERVER_URL.empty())
        settings.SERVER_URL = settings.SERVER_BASE_URL + "/" + settings.APP_LABEL + "/";
    GenConfig& gen = settings.gen_config;
    GameConfig& game = settings.game_config;
    // Both premium addresses share one page. "pictures/" and "support/" keep the final slash that
    // those two settings are required to have.
    const std::pair<std::string*, const char*> pages[] = {
        {&gen.android_store_url, "store/android"},
        {&gen.apple_store_url, "store/apple"},
        {&gen.premium_store_url_android, "store/premium"},
        {&gen.premium_store_url_apple, "store/premium"},
        {&gen.install_link, "install"},
        {&gen.picture_service_url, "pictures/"},
        {&game.facebook_page, "news"},
        {&game.faq_page, "faq"},
        {&game.support_desk_url, "support/"},
    };
    for (const auto& [address, page] : pages)
        if (address->empty()) *address = settings.SERVER_URL + page;
}

} // namespace

// Works in place. A second call changes nothing that the first has filled, so a later change of
// SERVER_BASE_URL or of the menu offset would not reach the addresses or the width.
void completeSettings(App& app) {
    settleFonts(app);
    settleAddresses(app.settings);
    OverallConfig& overall = app.settings.overall_config;
    // The content width less the offset on both sides, and 96% of that: a width of 320 with an
    // offset of 10 gives 300 * 0.96 = 288.
    if (overall.menu_default_width == 0)
        overall.menu_default_width = (gameWidth(app) - 2 * overall.menu_x_offset) * 0.96;
}

} // namespace glyph
