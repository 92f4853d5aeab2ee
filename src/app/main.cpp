/*
 * Starts the desktop program, steps and draws the game while its window is open, and saves if the
 * window was closed first. run turns the command line into settings and a data folder, play holds
 * the platform's parts and the App, and main reports an exception and exits with 1.
 */
#include <CLI/CLI.hpp>

#include "app/app.h"
#include "app/build_settings.h"
#include "platform/assets.h"
#include "platform/disk_files.h"
#include "platform/mixer.h"
#include "platform/system.h"
#include "platform/window.h"

namespace kavendor {
namespace {

void play(const std::filesystem::path& data, const Settings& settings) {
  const std::filesystem::path assets = find_assets();
  // The order of these locals matters: they are destroyed from the last to the first, so app goes
  // before the parts that it was given.
  DiskFiles files(data.empty() ? user_data_folder() : data);
  Window window(assets);
  Mixer mixer(assets);
  SystemClock clock;
  DesktopDevice device(settings.web_server);
  App app({.canvas = window.canvas(), .sound = mixer, .files = files, .clock = clock, .device = device}, settings);

  window.run(
      [&](const Input& input) {
        app.desktop().step(input);
        return !app.game().engine.ended();
      },
      [&] { app.desktop().draw(); });
  if (!app.game().engine.ended()) app.game().sc_save();  // The window was closed.
}

int run(int argc, char** argv) {
  Settings settings = build_settings();
  std::string data;
  CLI::App options("Kavendor: govern a country of nine regions");
  options.add_option("--data", data, "Keep the save in this folder")->option_text("DIR");
  options
      .add_option_function<std::string>(
          "--server", [&](const std::string& url) { settings.use_server(url); }, "Use this server; \"\" for none")
      ->option_text("URL")
      ->check([](const std::string& url) {
        // CLI11 takes an empty string for a valid value and shows anything else as the error.
        return url.empty() || url.starts_with("http://") || url.starts_with("https://") ? "" : "not an http(s) address";
      });
  try {
    options.parse(argc, argv);
  } catch (const CLI::Success& help) {
    return options.exit(help);
  }
  play(data, settings);
  return 0;
}

}  // namespace
}  // namespace kavendor

int main(int argc, char** argv) {
  try {
    return kavendor::run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kavendor: %s\n", error.what());
    return 1;
  }
}
