/*
 * Joins the desktop and the game in one object and starts the engine on the game's rooms. desktop_
 * must be declared before game_, which is built from its devices and engine.
 */
#include "app/app.h"

#include "app/rooms.h"
#include "screens/government/screens.h"
#include "ui/theme.h"

namespace kavendor {
namespace {

constexpr DialogLook kDialogLook{.card = kCard.face,
                                 .border = kGold.face,
                                 .ink = kInk,
                                 .well = kWell,
                                 .confirm = {kTeal.face, kTeal.edge},
                                 .cancel = {kBrick.face, kBrick.edge}};

}  // namespace

App::App(const Host& host, const Settings& settings)
    : desktop_(host, kDialogLook, {settings.store, settings.telegram, settings.instagram}),
      game_(desktop_.devices(), desktop_.engine(), settings) {
  rasterise_map_ahead(host.canvas);
  // Comes last, because the rooms are made from game_.
  game_.engine.start(all_rooms(game_));
}

}  // namespace kavendor
