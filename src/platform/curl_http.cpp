/*
 * Runs HTTP requests alongside the game's frames. send puts a Transfer on libcurl's multi handle,
 * advance moves all transfers along and passes finished ones to conclude, and poll hands over the
 * gathered answers. A request that fails gets an answer too; one that is cancelled in flight gets
 * none. libcurl calls receive and watch from inside advance, on the caller's thread.
 */
#include "platform/curl_http.h"

#include <curl/curl.h>

#include <algorithm>
#include <utility>

namespace kavendor {

// One request in flight. libcurl keeps pointers to this object, its body and its header list, so
// it must stay at one address until its handle is gone; the std::list sees to that. easy is
// declared last and so is destroyed first, while what it points to still exists.
struct CurlHttp::Transfer {
  using Time = std::chrono::steady_clock;

  Transfer(RequestId id, HttpRequest sent, const HttpLimits& limits)
      : request(std::move(sent)), answer{.id = id}, limits(limits) {
    CURL* const curl = easy.get();
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);  // Giving up on a name lookup must not wait for its thread.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connect_time.count()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.total_time.count()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    // libcurl calls watch only while progress reports are switched on, and they are off by
    // default.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Transfer::watch);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    // An empty proxy overrides one set in the environment, so loopback requests go direct.
    if (request.url.starts_with("http://127.0.0.1:")) curl_easy_setopt(curl, CURLOPT_PROXY, "");
    if (request.method == HttpRequest::Method::post) {
      // The size is given because the body may contain zero bytes, which would otherwise end it.
      curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    }
    request.headers.emplace_back("Expect:");  // A large body goes out at once, without asking first.
    for (const std::string& header : request.headers)
      headers.reset(curl_slist_append(headers.release(), header.c_str()));
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
  }

  bool sent() const {
    long size = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_REQUEST_SIZE, &size);
    return size > 0;
  }

  static std::size_t receive(char* data, std::size_t /*one*/, std::size_t size, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    // Taking fewer bytes than offered makes libcurl abort, so an answer over the limit ends as a
    // failed one.
    if (transfer.answer.text.size() + size > transfer.limits.answer_bytes) return 0;
    transfer.answer.text.append(data, size);
    return size;
  }

  // Gives up on a server that has gone silent, but not on a slow one.
  static int watch(void* self, curl_off_t /*total*/, curl_off_t down, curl_off_t /*total*/, curl_off_t up) {
    auto& transfer = *static_cast<Transfer*>(self);
    // With the default limits, a byte every 10 seconds keeps resetting the timer until total_time
    // ends the request at 120, while more than 12 seconds without one abort it here.
    if (std::exchange(transfer.bytes_moved, down + up) != down + up) transfer.last_moved = Time::now();
    return Time::now() - transfer.last_moved > transfer.limits.silent_time ? 1 : 0;
  }

  HttpRequest request;
  HttpAnswer answer;
  HttpLimits limits;
  curl_off_t bytes_moved = 0;
  Time::time_point last_moved = Time::now();
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, &curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), &curl_easy_cleanup};
};

CurlHttp::CurlHttp(const Device& device, Files& files, HttpLimits limits)
    : device_(device), files_(files), limits_(limits) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
}

// A request of the game's last frame, such as the acknowledgement of a reward, is given a moment to leave.
CurlHttp::~CurlHttp() {
  const auto limit = Transfer::Time::now() + std::chrono::milliseconds(500);
  for (advance(); !std::ranges::all_of(transfers_, &Transfer::sent) && Transfer::Time::now() < limit; advance()) {
    curl_multi_poll(multi_, nullptr, 0, 10, nullptr);
  }
  // libcurl wants easy handles taken off the multi handle before either is cleaned up.
  for (Transfer& transfer : transfers_) curl_multi_remove_handle(multi_, transfer.easy.get());
  transfers_.clear();
  curl_multi_cleanup(multi_);
  curl_global_cleanup();
}

RequestId CurlHttp::send(const HttpRequest& request) {
  const auto id = static_cast<RequestId>(++last_id_);
  if (!device_.is_connected()) {
    answers_.push_back({.id = id});
    return id;
  }
  Transfer& transfer = transfers_.emplace_back(id, request, limits_);
  // conclude destroys the transfer, and advance may do so too, so the reference must not be used
  // after this line.
  if (curl_multi_add_handle(multi_, transfer.easy.get()) != CURLM_OK) conclude(transfer, false);
  advance();
  return id;
}

// An answer already waiting in answers_ is not withdrawn and still comes from poll.
void CurlHttp::cancel(RequestId id) {
  const auto transfer = std::ranges::find_if(transfers_, [&](const Transfer& t) { return t.answer.id == id; });
  if (transfer != transfers_.end()) drop(*transfer);
}

std::vector<HttpAnswer> CurlHttp::poll() {
  advance();
  return std::exchange(answers_, {});
}

void CurlHttp::finish() {
  for (advance(); !transfers_.empty(); advance()) curl_multi_poll(multi_, nullptr, 0, 50, nullptr);
}

void CurlHttp::advance() {
  if (transfers_.empty()) return;
  int count = 0;
  curl_multi_perform(multi_, &count);
  while (const CURLMsg* const done = curl_multi_info_read(multi_, &count)) {
    const auto transfer = std::ranges::find_if(transfers_, [&](auto& t) { return t.easy.get() == done->easy_handle; });
    // The message does not outlast the handle's removal, so its result is read before conclude
    // drops the transfer.
    conclude(*transfer, done->data.result == CURLE_OK);
  }
}

// The status tells whether the exchange was completed and, with store_as, the file written. A full
// 404 page still gives 0, with 404 in http_status.
void CurlHttp::conclude(Transfer& transfer, bool complete) {
  HttpAnswer& answer = answers_.emplace_back(std::move(transfer.answer));
  long http_status = 0;
  curl_easy_getinfo(transfer.easy.get(), CURLINFO_RESPONSE_CODE, &http_status);
  answer.http_status = static_cast<int>(http_status);
  if (complete && !transfer.request.store_as.empty()) {
    complete = files_.write({transfer.request.store_as}, std::exchange(answer.text, {}));
  }
  answer.status = complete ? 0 : -1;
  drop(transfer);
}

void CurlHttp::drop(const Transfer& transfer) {
  curl_multi_remove_handle(multi_, transfer.easy.get());
  transfers_.remove_if([&](const Transfer& other) { return &other == &transfer; });
}

}  // namespace kavendor
