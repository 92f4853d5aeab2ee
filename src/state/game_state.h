// The game-state record: everything that outlives a screen. Keys and new-game values are in the field table.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "state/families.h"

namespace kavendor {

inline constexpr int max_limit_building_level = 99;
inline constexpr std::size_t kAccountIdLength = 10;
inline constexpr int kTutorialOver = 21;   // Reached through its last page.
inline constexpr int kTutorialEnded = 22;  // Cut short, or long past.

// Free doublings would carry an amount to infinity, which a save file cannot hold. Up to here, even the product of
// two amounts is finite.
inline constexpr double kLargestAmount = 1e150;

inline double capped(double amount) {
  return std::isnan(amount) ? 0 : std::clamp(amount, -kLargestAmount, kLargestAmount);
}

// The square kilometres of one kind of building in one region, by level.
class BuiltAreas {
 public:
  // The next level that can be built: one above the highest ever built. Razing never lowers it.
  int max_level() const { return static_cast<int>(areas_.size()); }
  void set_max_level(int level) { areas_.resize(level); }

  double& operator[](int level) { return areas_[level - 1]; }
  double operator[](int level) const { return areas_[level - 1]; }
  bool operator==(const BuiltAreas&) const = default;

 private:
  std::vector<double> areas_{0};
};

// One or two lines for the message overlay.
struct Message {
  std::string first;
  std::string second;

  bool operator==(const Message&) const = default;
};

// What an answered event did to its region.
struct EventOutcome {
  int event = 0;
  std::string text;
  ByStat<int> percent;
  ByStat<double> changes;
};

struct SavedState {
  // Treasury and stocks. Incomes are per hour.
  double money{};
  double income_money{};
  ByStore<double> store;
  ByStore<double> income;
  ByStore<double> capacity;  // Before skills and atom projects.
  ByStock<double> finance;   // Production-upgrade levels.
  bool balance_income{};     // The one-time income floor has been applied.

  // The country. In names, a region is a "city".
  Region capital{};
  Region map_city_index{};
  ByRegion<bool> is_crisis;
  ByRegion<ByStat<double>> stats;
  ByRegion<ByLand<double>> free_area;
  ByRegion<ByBuildingKey<BuiltAreas>> city;  // Saved as `city_0` and `ministry_max_level_city_0`, and so on.
  ByMinistry<int> ministry;                  // Levels.
  double country_score{};

  // What was chosen on the way to the build screen, and the last build or raze.
  int cabinet_ministry_index{};
  int cabinet_ministry_building{};
  Region cabinet_ministry_city{};
  Land cabinet_ministry_land{};
  int cabinet_ministry_level{};
  double cabinet_ministry_meter{};

  // Steps of 1, 10 or 100.
  double create_level_number{};
  double create_meter_number{};
  double capacity_x{};
  double market_x{};

  // The pending event, which falls due when `event_t` passes `event_time`.
  int event_index{};
  Region event_city{};
  double event_t{};
  double event_time{};
  bool event_result{};  // The last one was paid for.

  int tutorial{};
  double last_achievement_page{};

  // Experience, and the four skills in percent. An `xp_next` of 0 marks a broken record.
  double xp{};
  double xp_level{};
  double xp_next{};
  double xp_point{};
  double upgrade_upkeep{};
  double upgrade_create{};
  double upgrade_capacity{};
  double upgrade_injection{};

  // Allowances that refill with time: business supports, trade offers, market trades and cloud saves.
  double startup_limit{};
  double ads_limit{};
  double market_limit{};
  double upload_limit{};

  double market_level{};
  double market_value{};   // Units in one trade.
  ByStock<double> market;  // Price indices.

  double atom_price{};
  ByProject<double> atom_project;

  // The store and gifts, in tomans.
  double iap_value{};   // Of all items taken.
  double iap_reward{};  // The free-purchase credit.
  bool special_offer_0{};
  double special_offer_1{};
  bool special_offer_2{};
  double special_offer_3{};
  double special_offer_4{};
  std::array<bool, 31> gift_code{};
  std::array<bool, 10> gift_code_zorvik{};
  double eydi{};  // Progress of the New-Year staff bonus; -1 once it is complete.

  // The tiers claimed of each achievement, and the counters that they measure.
  std::array<int, 18> achievement_tier{};
  double stats_creates{};
  double stats_all_ministry_level{};
  double stats_all_capacity{};
  double stats_startup{};
  double stats_all_city{};
  double stats_buy{};
  double stats_sell{};
  double stats_injection{};
  double stats_top_building{};
  double stats_all_finance{};
  double stats_green_city{};
  double stats_offer{};
  double perfect_social{};
  int game_install{};

  double stats_time_step{};
  double stats_time_second{};
  double stats_time_minute{};
  double play_time{};

  std::string profile_name;
  std::string profile_city;
  std::string profile_phone;
  std::string profile_email;
  bool profile_sex{};  // True for a woman.
  double profile_birth_day{};
  double profile_birth_month{};
  double profile_birth_year{};

  std::string php_name;  // On the leaderboard.
  std::string user_id;
  bool online_time_saved{};
  bool bazaar_rate{};
  double date_exit{};  // When the save was created, in seconds since 1970.

  bool music{};
  bool sound{};
  double tax{};

  bool operator==(const SavedState&) const = default;
};

enum class Edition { store, operator_ };
enum class Tab { store, statistics, home, cabinet, map };

// Who takes the answers of the servers: whoever last sent a request.
enum class Listener { leaderboard = 0, account_id = 2, cloud_load = 3 };

// The members declared here are never saved, and start afresh with every start of the game.
struct GameState : SavedState {
  Edition publish_market = Edition::store;
  bool golden_account = false;

  Tab page = Tab::home;
  std::string current_room = "room_home";  // The last screen that recorded itself for the tutorial.
  std::string message;
  std::string message2;
  std::vector<Message> later_messages;
  int advice_index = 0;
  int map_ministry_index = 1;
  bool balance_revolution_offer = false;
  EventOutcome last_event;  // For its report; the saved fields already describe the next one.

  // The lines as they were last computed.
  ByRegion<double> crisis;
  double city_justice = 0;

  Listener http_send = Listener::leaderboard;
  bool upload_type = false;        // The player has asked for a cloud save, and is told how each one ends.
  bool bazaar_comment_up = false;  // The rating prompt has opened since business support was last tapped.
  int social_request = 0;          // 3 once a Tapligh ad has been asked for.
  int tapligh_load = 0;            // Frames that business support has stood, toward the first ad of this run.
  std::string shareFolder;

  // The leaderboard as last received.
  std::string php_name_get;
  std::size_t php_list_size = 0;
  std::vector<std::string> Name = std::vector<std::string>(10);
  std::vector<std::string> php_score = std::vector<std::string>(10);
  std::string my_name;
  std::string my_rank;
  std::string my_score;

  // Money and the stores as one family.
  double& holding(Resource resource) { return resource == Resource::money ? money : store[resource]; }
  double holding(Resource resource) const { return resource == Resource::money ? money : store[resource]; }
  double& hourly(Resource resource) { return resource == Resource::money ? income_money : income[resource]; }
  double hourly(Resource resource) const { return resource == Resource::money ? income_money : income[resource]; }

  Kind chosen_kind() const { return {cabinet_ministry_index, cabinet_ministry_building}; }

  // Replaces both lines of whatever message is pending.
  void post(Message posted) {
    message = std::move(posted.first);
    message2 = std::move(posted.second);
  }

  // For news that comes at a time of its own: it waits until the messages before it have been read.
  void post_in_turn(Message posted) {
    if (message.empty()) return post(std::move(posted));
    later_messages.push_back(std::move(posted));
  }

  void dismiss_message() {
    if (later_messages.empty()) return post({});
    post(std::move(later_messages.front()));
    later_messages.erase(later_messages.begin());
  }
};

}  // namespace kavendor
