#include "frame/page.hpp"

#include "frame/fields.hpp"

namespace glyph {

template <class Visit>
void fields(PageParams& p, Visit visit) {
    visit("circle_x", p.circle_x);
    visit("circle_y", p.circle_y);
    visit("api_call", p.api_call);
    visit("backtracking", p.backtracking);
    visit("level", p.level);
    visit("level_complete", p.level_complete);
    visit("new_level", p.new_level);
    visit("result", p.result);
    visit("offset", p.offset);
    visit("url", p.url);
    visit("match_id", p.match_id);
    visit("game_id", p.game_id);
    visit("category", p.category);
    visit("completed", p.completed);
    visit("bounce_to_match", p.bounce_to_match);
    visit("florish", p.florish);
    visit("just_completed", p.just_completed);
    visit("users", p.users);
    visit("extra_users", p.extra_users);
    visit("mode", p.mode);
    visit("type", p.type);
    visit("topbar_title", p.topbar_title);
    visit("backtrack_page", p.backtrack_page);
    visit("backtrack_title", p.backtrack_title);
}

namespace {
constexpr std::array<std::string_view, 4> transitionNames{"fade", "slide", "circle", "none"};
} // namespace

PageParams readPageParams(const Json& record) {
    PageParams params;
    readFields(record, params);
    if (const Json& name = member(record, "transition"); !name.is_null()) {
        const auto found = std::ranges::find(transitionNames, asText(name).value_or(""));
        params.transition = found == transitionNames.end()
                                ? Transition::none
                                : static_cast<Transition>(found - transitionNames.begin());
    }
    if (const Json& back = member(record, "backtrack_params"); back.is_object())
        params.backtrack_params = std::make_shared<const PageParams>(readPageParams(back));
    return params;
}

Json toJson(const PageParams& params) {
    Json record = writeFields(params);
    record["transition"] = transitionNames.at(static_cast<std::size_t>(params.transition));
    return record;
}

} // namespace glyph
