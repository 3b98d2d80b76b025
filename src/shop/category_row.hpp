#pragma once

#include "account/category_record.hpp"
#include "kit/action_item.hpp"

namespace glyph::shop {

/// The list row of a category that is for sale: an open padlock, or a shut one with the price and the size.
inline ActionItemOptions categoryRow(const CategoryRecord& category, bool unlocked, std::string priceLine) {
    if (unlocked) return {.icon = "images/core/icons/lock_unlock.png", .tag_line = "", .sub_tag = "unlocked"};
    return {.icon = "images/core/icons/lock_gold.png",
            .tag_line = std::move(priceLine),
            .sub_tag = fmt::format("{} phrases", category.num_phrases)};
}

} // namespace glyph::shop
