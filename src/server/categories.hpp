#pragma once

#include "server/call.hpp"

#include <array>
#include <span>

namespace glyph::server {

struct Category {
    Id id;
    const char* name;
    int cost; // 0 for one that is open to everybody
    bool in_bundle;
    std::array<const char*, 3> phrases;
};

constexpr Id welcome_category_id = 4;

std::span<const Category> categories();
// Refuses when there is none.
const Category& findCategory(Id id);

Json categoryRecord(const Category& category);
Json categoryRecords();
Json phraseRecords();

Json unlockedCategoryIds(Call& call);
bool isOpen(const Category& category, const Json& unlocked_ids);
void grantCategory(Call& call, Id id);
// Charges the caller, unless the category is open to them already.
void buyCategory(Call& call, Id id);

} // namespace glyph::server
