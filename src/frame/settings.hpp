#pragma once

#include "frame/json.hpp"

// Everything that differs between the games built on this frame, or between installations. The
// settings file overrides any of it by these names. An outside address that is left empty leads to
// a page under SERVER_URL.

namespace glyph {

struct GenConfig {
    std::string facebook_appid;
    std::string api_salt;
    std::string password_salt;
    std::string flurry_app_key;
    double subnav_offset = 30;
    std::string game_name = "Glyph Tumble";
    std::string hashtag = "GlyphTumble";
    std::string game_type = "saga";
    std::string currency_name = "Coins";
    std::string currency_name_singular = "Coin";
    std::vector<std::string> product_ids{"10psc", "60psc", "300psc"};
    std::vector<std::string> android_product_ids{"10psc", "60psc", "300psc"};
    std::vector<std::string> leveling_product_ids;
    /// How the titles of the three coin packs begin.
    std::vector<std::string> product_tiers{"10", "60", "300"};
    std::string bundle_product_id = "5ppcats_p";
    std::string android_store_url;
    std::string apple_store_url;
    std::string premium_store_url_android;
    std::string premium_store_url_apple;
    std::string install_link;
    /// The social network's public picture service, ending in "/".
    std::string picture_service_url;
    std::string push_sender_number;
    /// The offer wall's credentials on every platform but Android, and on Android. The wall is not
    /// started on a platform that lacks either.
    std::string offerwall_app_id;
    std::string offerwall_security_token;
    std::string android_offerwall_app_id;
    std::string android_offerwall_security_token;
    std::optional<double> close_button_size;
};

struct GameConfig {
    std::string title_font = "Superclarendon-Light";
    std::string text_font = "Superclarendon-Light";
    std::string italic_font = "Superclarendon-LightItalic";
    std::string black_font = "Superclarendon-Black";
    double modal_default_height = 280;
    bool use_cached_user = true;
    int layout_version = 2;
    bool landscape_mode = false;
    std::string category_label = "category";
    std::string category_label_plural = "categories";
    std::string menu_music = "sounds/music/Spindrel_Theme.mp3";
    std::string facebook_page;
    std::string faq_page;
    /// The support desk, ending in "/", and the ids of its ticket form's own fields.
    std::string support_desk_url;
    std::string support_field_app = "1";
    std::string support_field_username = "2";
    std::string support_field_platform = "3";
    std::string support_address;
    int powerup_price = 1;
    int vowel_price = 300;
    double spin_seconds = 4;
    int spin_evaluations = 400;
    std::vector<std::string> active_notification_methods{"push", "sms", "email", "facebook", "twitter"};
    std::vector<std::string> powerups_index{"safe", "gamble", "yolo"};
    std::string avatar_frame_color = "blue";
    std::string game_desc = "Spin the wheel, call a letter and solve the phrase before your friends do.";
    std::optional<double> asset_scale;
    bool left_nav = false;
    std::optional<std::string> target_type;
};

struct OverallConfig {
    double modal_title_offset = 0;
    double close_button_size = 20;
    double tab_y_offset = 6;
    double bottom_tab_y_offset = 27;
    double menu_x_offset = 0;
    double buttontext_offset = 1;
    double buttontext_x_offset = 0;
    double gametitle_offset = -3;
    /// The assumed width of one byte of text for each unit of font size.
    double character_width_multiple = 0.73;
    double standard_width = 320;
    double standard_height = 480;
    int user_refresh_interval = 900;
    double app_version = 1.2;
    double scale_multiplier = 1;
    /// Worked out from the content width at start-up when it is 0.
    double menu_default_width = 0;
};

/// No ad network is contacted while these are empty.
struct AdConfig {
    /// The web-ad network's hosts, each as an address: "http://ads.example".
    std::string ad_serving_host;
    std::string second_ad_host;
    std::string test_publisher_id = "testpublisher00";
    std::string special_offer_image;
    std::string special_offer_target;
    std::string special_offer_style;
};

struct Settings {
    std::string APP_LABEL = "quillstorm";
    /// Without a trailing "/". Empty means the local server.
    std::string SERVER_BASE_URL;
    std::string SERVER_URL;
    bool premium_mode = false;
    GenConfig gen_config;
    GameConfig game_config;
    OverallConfig overall_config;
    AdConfig ad_config;
};

/// The defaults with those overrides. Throws an Error that names the first key at fault.
Settings readSettings(const Json& overrides);

struct App;

/// Settles what depends on the device or on other settings: fonts, widths and addresses.
void completeSettings(App& app);

} // namespace glyph
