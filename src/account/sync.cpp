#include "account/sync.hpp"

#include "account/server_operation.hpp"
#include "frame/log.hpp"
#include "frame/operations.hpp"
#include "frame/pages.hpp"
#include "frame/sound.hpp"

namespace glyph::user {
namespace {

/// How the server knows an empty table.
constexpr const char* emptyTable = "[  ]";

void postpone(App& app) {
    app.appstate.game_state.pending_silentsync = true;
    appstate::Save(app);
}

void upload(App& app, RequestParams params, const Task& callback, bool overwrite) {
    std::optional<int> coins = app.appstate.game_state.coins;
    if (!coins && app.user.info) coins = app.user.info->coins();
    if (coins) params["coins"] = *coins;
    params["overwrite"] = overwrite ? 1 : 0;
    params["serialized"] = emptyTable;

    askServer(app, "api/sync_user", params,
              [&app, callback](const ReplyEnvelope& reply, const NetworkEvent&) {
                  if (reply.succeeded()) {
                      logLine(app, "Successful_sink");
                      overwriteUser(app, reply.data, MergeMode::api_hard);
                  }
                  if (callback) callback();
              });
}

std::string tableText(const Json& table) {
    return table.empty() ? emptyTable : toJsonText(table);
}

Json levelList(const GameState& progress) {
    Json list = Json::array();
    for (const auto& [level, record] : progress.level_data) {
        list.push_back(
            {{"saga_order", level}, {"stars", record.stars}, {"complete", record.complete ? 1 : 0}});
        if (record.score) list.back()["score"] = *record.score;
    }
    return list;
}

} // namespace

void silentSync(App& app, Task callback, bool overwrite) {
    app.ops->silentSync(app, std::move(callback), overwrite);
}

void gameSync(App& app, Task callback, bool overwrite) {
    logLine(app, "SILENT SYNC pj");
    if (app.globalRegistry.online_mode == false) return postpone(app);
    upload(app, {{"current_level", app.appstate.game_state.current_level.value_or(1)}}, callback, overwrite);
}

void frameworkSync(App& app, Task callback, bool overwrite) {
    if (app.globalRegistry.online_mode != true) return postpone(app);
    const GameState& progress = app.appstate.game_state;
    upload(app,
           {{"level_data", tableText(levelList(progress))},
            {"object_fnd_times", tableText(progress.object_find_times)}},
           callback, overwrite);
}

void resetGame(App& app) {
    app.appstate.game_state = {};
    appstate::Save(app);
    playSound(app, "sounds/chimes.mp3", 0.5);
    app.timers.after(1ms, [&app] { GamePages::ChangePage(app, "mainpage"); });
}

void clearProgress(App& app) {
    app.appstate.game_state.level_data.clear();
    silentSync(app, {}, true);
    appstate::Save(app);
}

} // namespace glyph::user
