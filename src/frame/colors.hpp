/*
 * Holds compile-time colour constants in two layers. The palette gives shades their numbers, and
 * the cl_ constants after it assign those shades to uses, often several uses to one shade.
 * Changing a palette entry recolours every role that refers to it, while pointing a role at
 * another entry changes only that role and a gradient built on it. Palette entries have to stand
 * before the roles that use them, and the gradients come last because some take a role as their
 * first colour.
 */
#pragma once

#include "engine/color.hpp"

// The colour scheme: one palette, and the roles by which screens ask for a colour.

namespace glyph {

namespace palette {
// Both cl_gold and cl_yellow resolve to this, so there is no separate yellow to adjust.
inline constexpr Color gold = Color::from255(230, 204, 128);
inline constexpr Color bright_green = Color::from255(30, 255, 0);
inline constexpr Color dark_green = Color::from255(10, 185, 0);
inline constexpr Color blue = Color::from255(150, 170, 250);
inline constexpr Color dark_blue = Color::from255(0, 42, 255);
// A change here also moves the first colour of cl_badbuttonbg_gradient, by way of cl_badbuttonbg.
inline constexpr Color red = Color::from255(255, 66, 8);
inline constexpr Color black = Color::from255(0, 0, 0);
inline constexpr Color pink = Color::from255(230, 0, 220);
inline constexpr Color purple_sky = Color::from255(163, 53, 238);
inline constexpr Color sunburst_orange = Color::from255(203, 121, 24);
inline constexpr Color brown = Color::from255(110, 60, 30);
inline constexpr Color dark_brown = Color::from255(50, 22, 7);
// Five roles share this grey, among them row strokes, passive text and the ground of inactive
// buttons, so a change made for one shows in all of them.
inline constexpr Color medium_grey = Color::from255(150, 150, 150);
inline constexpr Color white = Color::from255(255, 255, 255);
inline constexpr Color dark_grey = Color::from255(100, 100, 100);
inline constexpr Color light_grey = Color::from255(220, 220, 220);
inline constexpr Color dark_dark_grey = Color::from255(25, 25, 25);
inline constexpr Color light_blue = Color::from255(135, 180, 255);
inline constexpr Color manila = Color::from255(250, 230, 145);
inline constexpr Color manila_green = Color::from255(245, 249, 175);
inline constexpr Color manila_blue = Color::from255(210, 230, 255);
inline constexpr Color matchframe_bottom = Color::from255(12, 44, 124);
inline constexpr Color bright_orange = Color::from255(250, 188, 0);
inline constexpr Color royal_blue = Color::from255(0, 56, 238);
// A fixed near-black; nothing about it is random.
inline constexpr Color contentBG_random = Color::from255(5, 12, 11);
inline constexpr Color copper_top_light = Color::from255(247, 134, 30);
inline constexpr Color copper_top_dark = Color::from255(124, 47, 30);
inline constexpr Color kiwi_plus = Color::from255(106, 129, 38);
inline constexpr Color kiwi_light = Color::from255(206, 249, 138);
inline constexpr Color dark_blood = Color::from255(155, 0, 0);
inline constexpr Color marine_blue = Color::from255(9, 110, 165);
inline constexpr Color light_brown_gray = Color::from255(163, 140, 100);
inline constexpr Color duckie = Color::from255(253, 250, 197);
inline constexpr Color musk = Color::from255(98, 86, 36);
inline constexpr Color black_peet = Color::from255(46, 35, 34);
// Blue is the smallest of the three components, so this is a dark, slightly yellowish grey.
inline constexpr Color seal_blue = Color::from255(82, 82, 70);
inline constexpr Color spindrel_blue_light = Color::from255(61, 180, 245);
// The fourth number is the opacity. Here 20 of 255 is about 8 percent, a faint black rather than
// nothing, and lightshade below has 100, about 39 percent.
inline constexpr Color clear = Color::from255(0, 0, 0, 20);
inline constexpr Color lightshade = Color::from255(0, 0, 0, 100);
} // namespace palette

inline constexpr Color cl_gold = palette::gold;
inline constexpr Color cl_yellow = palette::gold;
inline constexpr Color cl_green = palette::bright_green;
// The brightest button ground, which is why its text role, cl_goodbuttontext, is a dark shade
// where other buttons use light ones.
inline constexpr Color cl_goodbuttonbg = palette::bright_green;
inline constexpr Color cl_dark_green = palette::dark_green;
inline constexpr Color cl_blue = palette::blue;
inline constexpr Color cl_dark_blue = palette::dark_blue;
inline constexpr Color cl_red = palette::red;
inline constexpr Color cl_badbuttonbg = palette::red;
inline constexpr Color cl_black = palette::black;
inline constexpr Color cl_itemtext = palette::black;
inline constexpr Color cl_pink = palette::pink;
inline constexpr Color cl_purple = palette::purple_sky;
inline constexpr Color cl_orange = palette::sunburst_orange;
inline constexpr Color cl_header = palette::sunburst_orange;
inline constexpr Color cl_brown = palette::brown;
inline constexpr Color cl_dark_brown = palette::dark_brown;
inline constexpr Color cl_grey = palette::medium_grey;
inline constexpr Color cl_rowstroke = palette::medium_grey;
inline constexpr Color cl_passivetext = palette::medium_grey;
inline constexpr Color cl_inactivebuttonbg = palette::medium_grey;
inline constexpr Color cl_modalstroke = palette::medium_grey;
inline constexpr Color cl_white = palette::white;
inline constexpr Color cl_infotext = palette::white;
// Differs from cl_contentBG only in the case of two letters, yet this one is white and that one
// almost black. Mixing them up still compiles.
inline constexpr Color cl_contentbg = palette::white;
// The same white as cl_contentbg, so the active state cannot be told apart by this colour alone.
inline constexpr Color cl_contentbgactive = palette::white;
inline constexpr Color cl_itemtitle = palette::white;
inline constexpr Color cl_itemdesc = palette::white;
inline constexpr Color cl_buttontext = palette::white;
inline constexpr Color cl_dark_grey = palette::dark_grey;
inline constexpr Color cl_infotextdark = palette::dark_grey;
inline constexpr Color cl_inactivebuttonstroke = palette::dark_grey;
// Modal text stands off from this grey of 100 in both directions: cl_modaltitle is lighter at 220
// and cl_modalitemtext darker at 25.
inline constexpr Color cl_modalbg = palette::dark_grey;
inline constexpr Color cl_light_grey = palette::light_grey;
inline constexpr Color cl_modaltitle = palette::light_grey;
inline constexpr Color cl_darkpassivetext = palette::light_grey;
inline constexpr Color cl_inactivebuttontext = palette::light_grey;
inline constexpr Color cl_dark_dark_grey = palette::dark_dark_grey;
inline constexpr Color cl_modalitemtext = palette::dark_dark_grey;
inline constexpr Color cl_light_blue = palette::light_blue;
inline constexpr Color cl_manila = palette::manila;
inline constexpr Color cl_manilagreen = palette::manila_green;
inline constexpr Color cl_titlecolor = palette::manila_blue;
inline constexpr Color cl_coolbuttontext = palette::manila_blue;
inline constexpr Color cl_matchframe_bottom = palette::matchframe_bottom;
inline constexpr Color cl_chrome = palette::bright_orange;
inline constexpr Color cl_chrome_alt = palette::royal_blue;
inline constexpr Color cl_contentBG = palette::contentBG_random;
inline constexpr Color cl_noticetitle = palette::copper_top_light;
inline constexpr Color cl_badthings = palette::copper_top_light;
inline constexpr Color cl_badthings_dark = palette::copper_top_dark;
inline constexpr Color cl_goodthings = palette::kiwi_plus;
inline constexpr Color cl_lightgoodthings = palette::kiwi_light;
inline constexpr Color cl_alertheader = palette::dark_blood;
inline constexpr Color cl_buttonbg = palette::marine_blue;
// Shares its ground with cl_buttonbg; the two kinds of button differ in their text and stroke
// roles.
inline constexpr Color cl_coolbuttonbg = palette::marine_blue;
inline constexpr Color cl_buttonstroke = palette::light_brown_gray;
inline constexpr Color cl_badbuttontext = palette::duckie;
inline constexpr Color cl_badbuttonstroke = palette::musk;
inline constexpr Color cl_goodbuttontext = palette::black_peet;
inline constexpr Color cl_lightbuttontext = palette::black_peet;
inline constexpr Color cl_coolbuttonstroke = palette::seal_blue;
// Not a variant of cl_modalbg with opacity, but an unrelated light blue.
inline constexpr Color cl_modalbga = palette::spindrel_blue_light;
inline constexpr Color cl_clearbutton = palette::clear;
inline constexpr Color cl_shadedbutton = palette::lightshade;
// Also the shade of cl_coolbuttonstroke, so the two change together.
inline constexpr Color cl_darkinactivebuttonbg = palette::seal_blue;
inline constexpr Color cl_darkinactivebuttontext = palette::light_grey;
inline constexpr Color cl_goodbuttonstroke = palette::dark_green;
// Built without from255, so numbers put here are not converted from the 0 to 255 scale.
inline constexpr Color cl_transition_color{0, 0, 0};

inline constexpr Gradient cl_light_gradient{Color::from255(190, 180, 160), Color::from255(170, 150, 130)};
// Opacity rises along with brightness, from 10 to 100 of 255, so the dark end is nearly invisible.
inline constexpr Gradient cl_light_gradient_clear{Color::from255(20, 20, 20, 10),
                                                  Color::from255(150, 150, 150, 100)};
// The first colour follows the role, but the second is written out and has to be changed by hand
// if cl_buttonbg moves to another shade.
inline constexpr Gradient cl_buttonbg_gradient{cl_buttonbg, Color::from255(21, 80, 135)};
// Only green changes between the ends, from 66 to 36, which deepens the red.
inline constexpr Gradient cl_badbuttonbg_gradient{cl_badbuttonbg, Color::from255(255, 36, 8)};
// Starts from the same blue as cl_buttonbg_gradient and ends almost alike: red is 9 here and 21
// there.
inline constexpr Gradient cl_coolbuttonbg_gradient{cl_coolbuttonbg, Color::from255(9, 80, 135)};

} // namespace glyph
