/*
 * Fills the slots of `app.ops` through which the rest of the program reaches the player functions.
 * `installGameDefinitions` replaces three of the five, so it must run after `install`, whose
 * `getUser` and `gameTurnResult` stay in force.
 */
#include "account/module.hpp"

#include "account/fetch.hpp"
#include "account/lives.hpp"
#include "account/merge.hpp"
#include "account/sync.hpp"
#include "account/turn.hpp"
#include "frame/operations.hpp"

namespace glyph::account {

void install(App& app) {
    Operations& ops = *app.ops;
    ops.getUser = user::fetchAndMerge;
    ops.overwriteUser = user::frameworkMerge;
    ops.silentSync = user::frameworkSync;
    ops.updateLifeInfo = user::frameworkLifeRefill;
    ops.gameTurnResult = user::frameworkTurnResult;
}

void installGameDefinitions(App& app) {
    Operations& ops = *app.ops;
    ops.overwriteUser = user::gameMerge;
    ops.silentSync = user::gameSync;
    ops.updateLifeInfo = user::gameLifeRefill;
}

} // namespace glyph::account
