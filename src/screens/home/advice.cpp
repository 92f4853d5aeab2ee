/*
 * Shows the player a book of short tips, one page at a time, each with a scene, a title and three
 * lines. The place in the book is kept in the game state as advice_index. The arrow buttons change
 * that number, and draw looks up the page for it on every paint, so turning a page needs no
 * rebuilding. The tips are fixed text, and so are the prices, percentages and hours in them: when
 * a rule of the game changes, the tip that quotes it has to be edited by hand.
 */
#include "screens/home/advice.h"

#include <fmt/core.h>

#include "ui/board.h"

namespace kavendor {
namespace {

// Left and right stand at equal distances from the middle line at x 240: this one runs from 40 to
// 110 and the other from 370 to 440. Both take their height and row from the close button, so the
// three stay level if that one moves.
constexpr Rect kLeft{40, kPageButton.y, 70, kPageButton.h};
constexpr Rect kRight{370, kPageButton.y, 70, kPageButton.h};
// Centred 24 below the board and 28 high, so it begins 10 under the board's lower edge and ends 38
// under it. Its 120 of width run from x 180 to 300.
constexpr Rect kCounter = Rect::around({240, kPageBoard.bottom() + 24}, 120, 28);

// clang-format off
constexpr std::array kPages{
    Page{{"art/backdrop_storm", {"icons/chart-decreasing", "icons/warning", "icons/coin"}},
         "بحران گران تمام می شود",
         {"هر شاخصی که زیر خط بحران برود",
          "هزینه ساخت در آن بخش را یک برابر بیشتر می کند",
          "با سه شاخص بحرانی، چهار برابر می پردازید"}},
    Page{{"art/backdrop_meadow", {"icons/party-popper", "icons/house-with-garden", "icons/coin"}},
         "بخش سبز، نصف قیمت",
         {"اگر همه شاخص های یک بخش از خط رضایت بگذرند",
          "آن بخش روی نقشه سبز می شود",
          "و هزینه ساخت در آن نصف می شود"}},
    Page{{"art/backdrop_city", {"icons/chart-increasing", "icons/balance-scale", "icons/chart-decreasing"}},
         "متعادل رشد کنید",
         {"خط بحران همراه امتیاز بخش بالا می رود",
          "اگر فقط چند شاخص را بالا ببرید",
          "بقیه جا می مانند و بحرانی می شوند"}},
    Page{{"art/backdrop_palace", {"icons/clipboard", "icons/crystal-ball", "icons/building-construction"}},
         "اول پیش بینی کنید",
         {"دکمه پیش بینی در صفحه ساخت",
          "اثر ساختمان را بر همه شاخص ها نشان می دهد",
          "و هیچ هزینه ای ندارد"}},
    Page{{"art/backdrop_city", {"icons/house", "icons/houses", "icons/office-building"}},
         "سطح روی سطح",
         {"هر سطح روی متراژی از سطح قبل ساخته می شود",
          "زمین تازه نمی خواهد",
          "و اثرش به اثر سطح های قبلی اضافه می شود"}},
    Page{{"art/backdrop_palace", {"icons/scroll", "icons/classical-building", "icons/up-arrow"}},
         "وزارتخانه را ارتقا دهید",
         {"سطح هیچ ساختمانی",
          "از سطح وزارتخانه آن بالاتر نمی رود",
          "دکمه ارتقا در صفحه همان وزارتخانه است"}},
    Page{{"art/backdrop_meadow", {"icons/straight-ruler", "icons/national-park", "icons/coin"}},
         "اول زمین، بعد سطح",
         {"هزینه ساخت سطح ،4 چهار برابر سطح 1 است",  // Drawn with the comma after the number.
          "ولی اثر آن فقط دو برابر است",
          "تا زمین خالی دارید، سطح 1 به صرفه تر است"}},
    Page{{"art/backdrop_meadow", {"icons/cow", "icons/tractor", "icons/fish"}},
         "غذا از کجا می آید؟",
         {"فقط ساختمان های جهاد کشاورزی غذا تولید می کنند",
          "پرورش دام و طیور با 250 واحد در ساعت",
          "در هر کیلومتر مربع از همه پربارتر است"}},
    Page{{"art/backdrop_mountain", {"icons/droplet", "art/dam", "icons/high-voltage"}},
         "آب و برق",
         {"سد تنها ساختمانی است که آب تولید می کند",
          "نیروگاه، برق بیشتری از سد می دهد",
          "ولی آب و گاز و نفت مصرف می کند"}},
    Page{{"art/backdrop_sea", {"art/refinery", "art/oil_rig", "art/gas_complex"}},
         "نفت و گاز",
         {"پالایشگاه نفت می دهد و مجتمع گازی، گاز",
          "دکل استخراج هر دو را تولید می کند",
          "ولی فقط در دریا ساخته می شود"}},
    Page{{"art/backdrop_bazaar", {"icons/stadium", "icons/wireless", "icons/factory"}},
         "ساختمان های پولساز",
         {"خدمات اینترنت، کارخانه و ورزشگاه",
          "بیشترین درآمد را در هر کیلومتر مربع دارند",
          "و از این سه، کارخانه از همه گران تر است"}},
    Page{{"art/backdrop_sea", {"icons/fish", "art/port", "art/dam"}},
         "دریا را هدر ندهید",
         {"سد، بندر، شیلات و دکل فقط در دریا ساخته می شوند",
          "بخش های شرقی، مرکزی و غربی",
          "هر کدام فقط 100 کیلومتر مربع دریا دارند"}},
    Page{{"art/backdrop_city", {"icons/locomotive", "icons/motorway", "icons/police-officer-default"}},
         "چاره ترافیک",
         {"بیشتر ساختمان ها ترافیک را کمی بدتر می کنند",
          "جاده، بندر و اداره راهنمایی و رانندگی",
          "بیش از همه آن را جبران می کنند"}},
    Page{{"art/backdrop_meadow", {"icons/red-apple", "icons/deciduous-tree", "icons/recycling-symbol"}},
         "هوای پاکیزه",
         {"کارخانه بیش از هر ساختمانی هوا را آلوده می کند",
          "باغ، پارک و اداره محیط زیست",
          "هوا را دوباره پاکیزه می کنند"}},
    Page{{"art/backdrop_desert", {"icons/chart-decreasing", "icons/stop-sign", "icons/droplet"}},
         "درآمد منفی نمی شود",
         {"همه ساختمان ها هر ساعت منابعی مصرف می کنند",
          "اگر درآمد شما کفاف ندهد، ساخته نمی شوند",
          "پس اول تولید را بالا ببرید"}},
    Page{{"art/backdrop_desert", {"icons/hammer", "icons/derelict-house", "icons/coin"}},
         "تخریب",
         {"تخریب نصف هزینه ساخت را دارد",
          "و هر بار فقط یک سطح را پس می گیرد",
          "زمین با تخریب سطح 1 آزاد می شود"}},
    Page{{"art/backdrop_bazaar", {"icons/coin", "icons/balance-scale", "icons/bread"}},
         "اختلاف قیمت در بازار",
         {"قیمت خرید همیشه ده درصد بالاتر از فروش است",
          "هر خرید قیمت را بالا می برد و هر فروش پایین",
          "پس آنچه را خریده اید بی درنگ نفروشید"}},
    Page{{"art/backdrop_bazaar", {"icons/package", "icons/shopping-cart", "icons/up-arrow"}},
         "بازار بزرگ تر",
         {"هر سطح بازار، 100 واحد به اندازه معامله",
          "و 4 معامله به سقف خرید و فروش اضافه می کند",
          "برای معامله پشت سر هم، دکمه را نگه دارید"}},
    Page{{"art/backdrop_meadow", {"icons/bread", "icons/package", "icons/oil-drum"}},
         "انبار پر، درآمد هدر",
         {"انباری که پر شده باشد دیگر چیزی نمی گیرد",
          "پیش از خروج از بازی، اضافه ها را بفروشید",
          "یا انبار را ارتقا دهید"}},
    Page{{"art/backdrop_night", {"icons/bed", "icons/alarm-clock", "icons/money-bag"}},
         "هشت ساعت دوری",
         {"درآمدها در نبود شما هم جمع می شوند",
          "ولی هر بار فقط تا هشت ساعت",
          "روزی سه بار سر بزنید تا چیزی از دست نرود"}},
    Page{{"art/backdrop_desert", {"icons/bread", "icons/factory", "icons/fire"}},
         "تولیدات",
         {"ارتقای تولیدات، درآمد یک منبع را بالا می برد",
          "نه زمین می خواهد و نه شاخصی را خراب می کند",
          "سطح اول آن فقط 1,000 سرمایه است"}},
    Page{{"art/backdrop_night", {"icons/building-construction", "icons/glowing-star", "icons/package"}},
         "امتیاز مهارت",
         {"با هر سطح تازه یک امتیاز مهارت می گیرید",
          "روی ستاره بالای صفحه بزنید و آن را خرج کنید",
          "هر مهارت تا 50 درصد پیش می رود"}},
    Page{{"art/backdrop_city", {"icons/brick", "icons/building-construction", "icons/glowing-star"}},
         "تجربه",
         {"هر کیلومتر مربع ساخت، 50 تجربه می دهد",
          "ساختمان گران باشد یا ارزان، فرقی ندارد",
          "مجتمع مسکونی ارزان ترین راه است"}},
    Page{{"art/backdrop_storm", {"icons/cloud-with-rain", "icons/house", "icons/coin"}},
         "رویدادها",
         {"هر 8 تا 12 ساعت اتفاقی در کشور می افتد",
          "رسیدگی به آن 3 تا 6 ساعت درآمد هزینه دارد",
          "اگر نپردازید، شاخص های آن بخش افت می کنند"}},
    Page{{"art/backdrop_palace", {"icons/round-pushpin", "icons/classical-building", "icons/trophy"}},
         "پایتخت",
         {"پایتخت در امتیاز کشور دو بار حساب می شود",
          "آبادترین بخش را پایتخت کنید",
          "جابجایی آن ده ساعت درآمد هزینه دارد"}},
    Page{{"art/backdrop_mountain", {"art/centrifuge", "art/nuclear_plant", "art/uranium"}},
         "انرژی هسته ای",
         {"پروژه های هسته ای از سطح 10 باز می شوند",
          "هر سطح آنها تولید آب، برق یا غذا را ده درصد",
          "یا ظرفیت انبارها را پنج درصد بیشتر می کند"}},
    Page{{"art/backdrop_city", {"icons/sports-medal", "icons/trophy", "icons/wrapped-gift"}},
         "دستاوردها",
         {"هجده دستاورد، هر کدام با سه جایزه، منتظر شماست",
          "جایزه ها خودشان واریز نمی شوند",
          "گاهی سر بزنید و آنها را دریافت کنید"}},
};
// clang-format on
constexpr int kPageCount = kPages.size();
// The array takes its length from its entries, so without this check a page lost or doubled in an
// edit would go unnoticed. The number has to be changed together with the list. Pages are known by
// their position alone, so adding one in the middle makes an index already held in the state point
// at a different tip.
static_assert(kPageCount == 27);

}  // namespace

// Creates the three buttons and keeps no data of its own; the page shown depends wholly on the
// state. Opening the board again therefore continues at the page where the player stopped.
AdviceBoard::AdviceBoard(Place place) : GameObject(place, "advice_board") {
  // Makes the action for one direction. The inner function copies `pages`, because the parameter
  // is gone by the time the button is tapped.
  const auto turning = [this](int pages) {
    // Adding kPageCount first keeps the sum from going below zero, since % in C++ gives a negative
    // result for a negative number. Going back from the first page gives (0 - 1 + 27) % 27 = 26,
    // the last one, and going on from the last gives (26 + 1 + 27) % 27 = 0. This holds for steps
    // of up to a whole book.
    return [this, pages] { state_.advice_index = (state_.advice_index + pages + kPageCount) % kPageCount; };
  };
  // Closes by restarting the room, which builds it afresh without the board, rather than by
  // closing a layer as PredictionBoard does.
  create<Button>("home_advice_close", kPageButton, Face{.tone = kBrick, .label = "بستن", .size = 20},
                 [this] { game_.engine.restart_room(); });
  // Left goes back and right goes on, matching a counter that grows to the right, although the
  // tips themselves are read from right to left.
  create<Button>("home_advice_left", kLeft, left_face(), turning(-1));
  create<Button>("home_advice_right", kRight, right_face(), turning(+1));
}

void AdviceBoard::draw(Canvas& canvas) const {
  // The index is used without a check, so it must lie between 0 and 26. The arrows keep it there,
  // and other code that sets advice_index has to do the same.
  draw_page(canvas, kPages[state_.advice_index]);
  // The state counts from 0 and the player from 1, so the counter runs from 1 to 27.
  draw_label(canvas, fmt::format("نکته {} از {}", state_.advice_index + 1, kPageCount), kCounter, kBody.in(kPaleInk));
}

}  // namespace kavendor
