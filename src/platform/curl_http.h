// HTTP through libcurl's multi interface, moved along once a frame.
#pragma once

#include <chrono>
#include <list>
#include <memory>

#include "engine/devices.h"

namespace kavendor {

struct HttpLimits {
  std::chrono::milliseconds connect_time{8'000};
  std::chrono::milliseconds silent_time{12'000};  // Without a byte in either direction.
  std::chrono::milliseconds total_time{120'000};
  std::size_t answer_bytes = 8 << 20;
};

class CurlHttp : public Http {
 public:
  // Requests fail without going out while the device is not connected.
  CurlHttp(const Device& device, Files& files, HttpLimits limits = {});
  ~CurlHttp() override;

  RequestId send(const HttpRequest& request) override;
  void cancel(RequestId id) override;
  std::vector<HttpAnswer> poll() override;

  // Blocks until no request is in flight. The game never does; whoever tests it may.
  void finish();

 private:
  struct Transfer;

  void advance();
  void conclude(Transfer& transfer, bool complete);
  void drop(const Transfer& transfer);

  const Device& device_;
  Files& files_;
  HttpLimits limits_;
  void* multi_;
  int last_id_ = 0;
  std::list<Transfer> transfers_;
  std::vector<HttpAnswer> answers_;
};

}  // namespace kavendor
