// What the publisher sets when building the game. The values come from cmake/settings.cmake.
#pragma once

#include <string>

#include "state/game_state.h"

namespace kavendor {

enum class Login { offline, online };

struct Settings {
  std::string save_key;
  Edition edition;
  Login login;

  // Addresses, without a slash at the end. With no web server the device is not connected.
  std::string web_server;
  std::string account_server;
  std::string account_id_server;
  std::string store;
  std::string telegram;
  std::string instagram;

  std::string telegram_handle;
  std::string instagram_handle;
  std::string package;

  std::string tapsell_key;
  std::string tapsell_support_zone;
  std::string tapsell_trade_zone;
  std::string tapligh_token;
  std::string tapligh_support_unit;
  std::string tapligh_trade_unit;
  std::string onesignal_sender;
  std::string onesignal_app;

  // One address stands for all the servers.
  void use_server(std::string address) {
    while (address.ends_with('/')) address.pop_back();
    web_server = account_server = account_id_server = address;
  }
};

}  // namespace kavendor
