#pragma once

#include "account/category_record.hpp"
#include "frame/colors.hpp"
#include "kit/action_item.hpp"

#include <fmt/format.h>

namespace glyph::shop {

/// The list row of a category that is for sale: an open padlock, or a shut one with the price and the size.
inline ActionItemOptions categoryRow(const CategoryRecord& category, bool unlocked, std::string priceLine) {
    if (unlocked) return {.icon = "images/core/icons/lock_unlock.png", .tag_line = "", .sub_tag = "unlocked"};
    return {.icon = "images/core/icons/lock_gold.png",
            .tag_line = std::move(priceLine),
            .sub_tag = fmt::format("{} phrases", category.num_phrases)};
}

/// The star as a row's icon. Its picture is white, like the panel, so it is tinted.
inline Ref<Object> starIcon(App& app) {
    auto star = app.display.newImageRect("images/icons/star_light.png", 36, 36);
    star->fill = cl_chrome;
    return star;
}

} // namespace glyph::shop
