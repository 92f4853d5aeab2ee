// Everything that belongs to a device, as the engine and the game see it. The desktop is one implementation of these
// interfaces; a phone would be another.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/canvas.h"
#include "engine/files.h"
#include "engine/http.h"
#include "engine/interface.h"
#include "engine/services.h"

namespace kavendor {

class Random;

class Sound : public Interface {
 public:
  virtual void play(std::string_view name) = 0;
  virtual void loop(std::string_view name) = 0;
  virtual bool is_playing(std::string_view name) const = 0;
  virtual void stop(std::string_view name) = 0;
};

class Clock : public Interface {
 public:
  // Seconds since 1970.
  virtual double now() const = 0;

  // The Gregorian month in local time, 1 to 12.
  int month() const;
};

// System dialogs, with their texts in reading order. A modal one holds the game's frames until it is answered.
class Dialogs : public Interface {
 public:
  // Modal. Cancelling it answers with `preset`.
  virtual void prompt(std::string question, std::string preset, std::function<void(const std::string&)> answered) = 0;

  // Modal.
  virtual void blocking_box(std::string text, std::function<void()> closed) = 0;

  // The game runs on behind it. A text that is already showing is not shown twice.
  virtual void box(std::string text) = 0;
};

struct DeviceIdentity {
  std::string device_id;
  std::string imei;
  std::string unique_id;
};

class Device : public Interface {
 public:
  virtual bool is_connected() const = 0;
  virtual bool is_installed(std::string_view package) const = 0;
  virtual void open_page(const std::string& url) = 0;

  // Only Android has these two.
  virtual std::optional<DeviceIdentity> identity() const = 0;
  virtual std::optional<std::string> Share_getExternalPath() const = 0;
};

struct Devices {
  Canvas& canvas;
  Sound& sound;
  Files& files;
  Clock& clock;
  Random& random;
  Http& http;
  Dialogs& dialogs;
  Device& device;
  NativeExtension& native;
  Services& services;
};

}  // namespace kavendor
