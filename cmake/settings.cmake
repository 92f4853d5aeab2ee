# Everything a publisher sets, as cache variables: cmake --preset release -DKAVENDOR_EDITION=operator
# The defaults name nobody's real host, channel or key.

set(KAVENDOR_SAVE_KEY "Kv7nDr" CACHE STRING "Signs the save file; the same in every build that shares cloud saves")
set(KAVENDOR_EDITION "store" CACHE STRING "store, or operator (the golden era)")
set(KAVENDOR_LOGIN "offline" CACHE STRING "Who measures the time away: offline (the device) or online (the server)")

set(KAVENDOR_WEB_SERVER "" CACHE STRING "Leaderboard, rewards and time away, as http(s)://host; empty: not connected")
set(KAVENDOR_ACCOUNT_SERVER "" CACHE STRING "Cloud saves, as http(s)://host")
set(KAVENDOR_ACCOUNT_ID_SERVER "" CACHE STRING "Issues account ids; empty: port 8081 of the account server")
set(KAVENDOR_STORE "https://store.example" CACHE STRING "The app store's web address")
set(KAVENDOR_TELEGRAM "https://telegram.example" CACHE STRING "Where a Telegram handle is opened")
set(KAVENDOR_INSTAGRAM "https://instagram.example" CACHE STRING "Where an Instagram handle is opened")
set(KAVENDOR_TELEGRAM_HANDLE "example_channel" CACHE STRING "The maker's Telegram channel")
set(KAVENDOR_INSTAGRAM_HANDLE "example_page" CACHE STRING "The maker's Instagram page")
set(KAVENDOR_PACKAGE "com.Ostravel.Kavendor" CACHE STRING "The game's package name in the app store")

string(REPEAT "a" 70 no_key)
set(KAVENDOR_TAPSELL_KEY "${no_key}" CACHE STRING "Tapsell application key")
set(KAVENDOR_TAPSELL_SUPPORT_ZONE "000000000000000000000001" CACHE STRING "Tapsell zone of business support")
set(KAVENDOR_TAPSELL_TRADE_ZONE "000000000000000000000002" CACHE STRING "Tapsell zone of the trade offer")
set(KAVENDOR_TAPLIGH_TOKEN "000000000000000000000000000000" CACHE STRING "Tapligh token")
set(KAVENDOR_TAPLIGH_SUPPORT_UNIT "000000000000000000000000000001" CACHE STRING "Tapligh ad unit of business support")
set(KAVENDOR_TAPLIGH_TRADE_UNIT "000000000000000000000000000002" CACHE STRING "Tapligh ad unit of the trade offer")
set(KAVENDOR_ONESIGNAL_SENDER "000000000000" CACHE STRING "OneSignal sender number")
set(KAVENDOR_ONESIGNAL_APP "00000000-0000-0000-0000-000000000000" CACHE STRING "OneSignal application id")

if(NOT KAVENDOR_EDITION MATCHES "^(store|operator)$" OR NOT KAVENDOR_LOGIN MATCHES "^(offline|online)$")
  message(FATAL_ERROR "KAVENDOR_EDITION is store or operator, and KAVENDOR_LOGIN offline or online")
endif()
if(KAVENDOR_ACCOUNT_SERVER AND NOT KAVENDOR_ACCOUNT_ID_SERVER)
  string(REGEX REPLACE "(:[0-9]+)?/?$" "" account_host "${KAVENDOR_ACCOUNT_SERVER}")
  set(KAVENDOR_ACCOUNT_ID_SERVER "${account_host}:8081")
endif()
