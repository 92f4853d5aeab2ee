#include "platform/system.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "engine/log.h"
#include "platform/sdl.h"

namespace kavendor {
namespace {

constexpr std::chrono::seconds kNetworkCheckInterval{1};

// An idle bridge keeps its address without a link, and any link gives itself a local IPv6 address: neither leads out.
bool leads_out(const ifaddrs& entry) {
  if (entry.ifa_addr == nullptr || (entry.ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) != IFF_RUNNING) return false;
  if (entry.ifa_addr->sa_family != AF_INET6) return entry.ifa_addr->sa_family == AF_INET;
  return !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(entry.ifa_addr)->sin6_addr);
}

bool has_network() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return true;  // Then only a request can tell.
  const ifaddrs* entry = list;
  while (entry != nullptr && !leads_out(*entry)) entry = entry->ifa_next;
  const bool found = entry != nullptr;
  freeifaddrs(list);
  return found;
}

// As libcurl will read it, with a numeric address in its usual form. Empty for a malformed URL.
std::string host_of(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), &curl_url_cleanup);
  char* host = nullptr;
  curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME);
  curl_url_get(parts.get(), CURLUPART_HOST, &host, 0);
  const std::unique_ptr<char, decltype(&curl_free)> owned(host, &curl_free);
  return host != nullptr ? host : "";
}

}  // namespace

double SystemClock::now() const {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

DesktopDevice::DesktopDevice(const std::string& server) : connected_(!server.empty()) {
  if (server.empty() || is_on_loopback(server)) return;
  connected_ = has_network();
  network_watch_ = std::jthread([this](const std::stop_token& stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any pause;
    while (!pause.wait_for(lock, stop, kNetworkCheckInterval, [&] { return stop.stop_requested(); })) {
      connected_ = has_network();
    }
  });
}

// SDL hands the address to the browser as one argument; no shell reads it.
void DesktopDevice::open_page(const std::string& url) {
  const bool web = url.starts_with("https://") || url.starts_with("http://");
  if (!web || SDL_OpenURL(url.c_str()) != 0) log("cannot open", url);
}

bool is_on_loopback(const std::string& url) {
  const std::string host = host_of(url);
  if (in_addr address{}; inet_pton(AF_INET, host.c_str(), &address) == 1) return inet_netof(address) == IN_LOOPBACKNET;
  return host == "[::1]" || curl_strequal(host.c_str(), "localhost") != 0;
}

std::filesystem::path user_data_folder() {
  return own(SDL_GetPrefPath("", "kavendor"), "create the data folder").get();
}

}  // namespace kavendor
