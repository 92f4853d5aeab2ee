// Requests that never block: each is answered later by an event that carries its id.
#pragma once

#include <string>
#include <vector>

#include "engine/interface.h"

namespace kavendor {

// A later request has a higher id.
enum class RequestId { none };

struct HttpRequest {
  enum class Method { get, post };

  std::string url;
  Method method = Method::get;
  std::vector<std::string> headers;  // "Name: value" each. A POST without a content type is a form.
  std::string body;
  std::string store_as;  // When set, the answer goes into this file of the private storage.
};

struct HttpAnswer {
  RequestId id = RequestId::none;
  int status = -1;      // 0 when the transfer is complete.
  int http_status = 0;  // 0 when the server gave none.
  std::string text;

  bool ok() const { return status == 0 && http_status == 200; }
};

class Http : public Interface {
 public:
  // Every request is answered exactly once, also one that fails or times out.
  virtual RequestId send(const HttpRequest& request) = 0;

  // Stops a request that is still in flight: it is never answered, and stores nothing.
  virtual void cancel(RequestId id) = 0;

  // The answers that have come since the last call.
  virtual std::vector<HttpAnswer> poll() = 0;
};

}  // namespace kavendor
