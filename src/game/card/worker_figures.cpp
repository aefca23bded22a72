/*
 * Keeps one list of figures in step with the seat's record and lets the local player drag them
 * while match_.building holds. redraw() has staff() add or remove figures by their post, and
 * layOut() then sends them to the places that their order in the list gives them. A drag runs
 * through pickUp(), drop() and sendBack(): drop() changes the record first and the figure only if
 * that succeeds, and sendBack() follows whatever the outcome.
 */
#include "game/card/worker_figures.h"

#include <algorithm>

#include "game/card/card_layout.h"
#include "game/card/facility_grid.h"
#include "game/drag.h"
#include "rules/build_moves.h"

namespace velmora::game {
namespace {

constexpr double kSide = 52;
constexpr double kHeldScale = 1.15;
constexpr double kRowPitch = 60;
/// At work a figure is smaller and stands in the lower right corner, so that its tile can still be read.
constexpr double kAtWorkScale = 0.8;
constexpr Point kFromCellCorner{-17, -21};
constexpr double kCellPitch = 22;
/// A crowded row keeps this much of its width free, and closes up instead.
constexpr double kRowMargin = 40;
constexpr Millis kCloseRanksTime = 150ms;
constexpr Point kFirstInRow{card::kIdleRow.left + 34, card::kIdleRow.centre().y};
constexpr Point kArrivesFrom{-200, -200};
/// Of one kind. A server may send more idle workers than the row can show.
constexpr int kMostFigures = 24;

bool isOverIdleRow(Point place) {
  return card::kIdleRow.contains(place) || pointDistance(place, kFirstInRow) <= 3 * theme::snapRange;
}

}  // namespace

WorkerFigures::WorkerFigures(const Display& display, Match& match, const Group& card, Seat seat)
    : display_(display),
      match_(match),
      record_(*match.replica.find(seat)),
      isOwn_(match.isOwn(seat)),
      workerLayer_(card.group()) {
  redraw(0ms);
}

void WorkerFigures::redraw(Millis time) {
  for (const Kind kind : rules::kFacilityKinds) {
    staff(kind, {}, record_.idle[kind]);
    const auto slots = record_.facilities(kind);
    for (std::size_t cell = 0; cell < slots.size(); ++cell) staff(kind, cell, slots[cell].workers);
  }
  layOut(time);
}

void WorkerFigures::staff(Kind kind, Post post, int wanted) {
  int missing = std::min(wanted, kMostFigures);
  // Counts down over the figures already at the post. With two wanted and three there, missing
  // goes 1, 0, -1 and the third is removed; with one there, it ends at 1 and one is added.
  figures_.remove_if([&](const Figure& figure) {
    const bool surplus = figure.kind == kind && figure.post == post && --missing < 0;
    // Without touch and name, a fading figure can neither be dragged nor be taken for a live one.
    if (surplus) display_.fadeAway(figure.image.onTouch({}).named(""), theme::defaultDelay);
    return surplus;
  });
  for (; missing > 0; --missing) add(kind, post);
}

void WorkerFigures::add(Kind kind, Post post) {
  const Image image = display_.workerFigure(workerLayer_, kind, kSide).setAlpha(0);
  figures_.push_back({kind, post, image});
  // placeOf() finds the figure by its address in the list, so it must be added first.
  image.at(post ? placeOf(figures_.back()) : kFirstInRow + kArrivesFrom);
  if (isOwn_) makeFigureDraggable(image);
}

void WorkerFigures::makeFigureDraggable(const Image& image) {
  // The handlers keep the image and look the figure up, since redraw() may remove it in mid-drag.
  // allowed() is asked first and turns false then, so the others do not dereference null.
  const auto dropAt = [this, image](Point screen, double) {
    return drop(*find(image), workerLayer_.toLocal(screen));
  };
  makeDraggable(display_, image,
                {.allowed = [this, image] { return match_.building && find(image) != nullptr; },
                 .onPick = [this, image] { pickUp(*find(image)); },
                 .drop = dropAt,
                 .settle = [this, image] { sendBack(image); }});
}

void WorkerFigures::pickUp(Figure& figure) const {
  figure.held = true;
  // An empty place makes layOut() send the figure home even when home has not changed.
  figure.place.reset();
  display_.animate(figure.image, {.scale = kHeldScale, .time = kPickUpTime});
}

void WorkerFigures::sendBack(const Image& image) {
  if (Figure* figure = find(image)) figure->held = false;
  layOut(theme::defaultDelay);
}

void WorkerFigures::layOut(Millis time) {
  for (Figure& figure : figures_) {
    const int kind = number(figure.kind);
    figure.image.named(figure.post ? numbered("worker", kind, *figure.post) : numbered("idleWorker", kind));
    const Point place = placeOf(figure);
    // The test for held comes first, so that a held figure's place stays empty until it is let go.
    if (figure.held || std::exchange(figure.place, place) == place) continue;
    const double scale = figure.post ? kAtWorkScale : 1;
    if (time > 0ms) {
      display_.glide(figure.image, place, {.scale = scale, .alpha = 1, .time = time});
    } else {
      figure.image.at(place).setScale(scale).setAlpha(1);
    }
  }
}

Point WorkerFigures::placeOf(const Figure& figure) const {
  double before = 0;
  double together = 0;
  for (const Figure& other : figures_) {
    if (&other == &figure) before = together;
    if (other.post == figure.post && (!figure.post || other.kind == figure.kind)) ++together;
  }
  // The idle row counts all kinds together and closes up when crowded: at a width of 640, twelve
  // figures stand 600 / 12 = 50 apart, not 60.
  if (!figure.post)
    return kFirstInRow +
           Point{before * std::min(kRowPitch, (card::kIdleRow.width - kRowMargin) / together), 0};
  const Rect cell = card::facilityCell({figure.kind, *figure.post});
  return Point{cell.right() - before * kCellPitch, cell.bottom()} + kFromCellCorner;
}

WorkerFigures::Figure* WorkerFigures::find(const Image& image) {
  const auto figure = std::ranges::find(figures_, image, &Figure::image);
  return figure == figures_.end() ? nullptr : &*figure;
}

bool WorkerFigures::drop(Figure& figure, Point place) {
  const Kind kind = figure.kind;
  const Post to = cellNear(kind, place, [&](std::size_t cell) {
    return figure.post == cell || rules::hasRoomForWorker(match_.rules, record_, {kind, cell});
  });
  if (!to && !isOverIdleRow(place)) return false;
  if (!moveInRecord(kind, figure.post, to)) return false;

  const bool leftTheRow = !std::exchange(figure.post, to);
  // The newcomer joins the end of its row or cell.
  figures_.splice(figures_.end(), figures_, std::ranges::find(figures_, figure.image, &Figure::image));
  // Still held, the figure is skipped while the others close up; sendBack() moves it afterwards.
  if (leftTheRow) layOut(kCloseRanksTime);
  figure.held = false;
  match_.ownRecordChanged.emit(to ? BuildMove::WorkerAssigned : BuildMove::WorkerIdled);
  return true;
}

bool WorkerFigures::moveInRecord(Kind kind, Post from, Post to) {
  if (from && to) return rules::moveWorker(match_.rules, record_, {kind, *from}, {kind, *to});
  if (to) return rules::assignWorker(match_.rules, record_, {kind, *to});
  // An idle worker dropped on the row has neither from nor to, which is no move.
  return from && rules::unassignWorker(match_.rules, record_, {kind, *from});
}

}  // namespace velmora::game
