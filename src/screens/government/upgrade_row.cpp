/*
 * Makes the face of an upgrade row, with a tag at the left, then the words and an icon. The
 * painter owns its copies of the look and the row, so the caller's may go.
 */
#include "screens/government/upgrade_row.h"

#include <fmt/core.h>

#include "text/numbers.h"

namespace kavendor {
namespace {

constexpr float kLargestIcon = 56;
constexpr float kTagWidth = 68;
constexpr float kTagHeight = 46;
constexpr float kTagMargin = 10;
constexpr float kTitleHeight = 30;
constexpr float kEffectHeight = 22;

}  // namespace

void draw_upgrade_tag(Canvas& canvas, Rect area) {
  draw_face(canvas, area, {.tone = kGold, .label = "ارتقا", .size = 16});
}

Face upgrade_face(const RowLook& look, UpgradeRow row) {
  const auto paint = [look, row = std::move(row)](Canvas& canvas, Rect face) {
    // The tag is centred in the leftmost 88, so it runs from 10 to 78, which is where the space
    // for icon and words begins.
    row.tag(canvas, Rect::around(face.left_part(kTagWidth + 2 * kTagMargin).centre(), kTagWidth, kTagHeight));
    const Rect rest = draw_leading_icon(canvas, row.icon, face.right_part(face.w - kTagWidth - kTagMargin),
                                        std::min(face.h - 18, kLargestIcon));
    const Rect words = Rect::around(rest.centre(), rest.w, kTitleHeight + kEffectHeight);
    draw_label(canvas, row.title, words.band(0, kTitleHeight), look.title.aligned(Align::right));
    draw_label(canvas, row.effect, words.band(kTitleHeight, kEffectHeight),
               kSmall.in(look.effect).aligned(Align::right));
  };
  return {.tone = look.tone, .paint = paint};
}

std::string with_level(std::string_view name, double level) {
  // Level 0 means not yet upgraded, so the name stands alone.
  return level == 0 ? std::string(name) : fmt::format("{} - سطح {}", name, plain_digits(level));
}

}  // namespace kavendor
