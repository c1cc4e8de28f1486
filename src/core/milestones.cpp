/*
 * Loads and saves a handful of counters, each in its own small file. One table ties each counter's
 * member pointer to its file name and key, so reading and writing cannot disagree about where a
 * value lives.
 */
#include "core/milestones.hpp"

#include "core/save_files.hpp"
#include "core/single_value.hpp"

namespace parvaz {
namespace {

struct MilestoneFile {
  int Milestones::*counter;
  std::string_view name;
  std::string_view key;
};

constexpr MilestoneFile files[]{
    {&Milestones::user_idd, "usse.dat", "pos"},  //
    {&Milestones::reco, "rec.dat", "pos"},       //
    {&Milestones::tuto, "tut.dat", "tutt"},      //
    {&Milestones::rrank, "rank.dat", "pos"},     //
    {&Milestones::pos_mh, "posh.dat", "pos"},
};

}  // namespace

void load_milestones(Game& game) {
  const Milestones fresh;
  for (const MilestoneFile& file : files) {
    game.state<Milestones>().*file.counter = read_or_create(game, file.name, file.key, fresh.*file.counter);
  }
}

void save_milestone(Game& game, int Milestones::*counter) {
  for (const MilestoneFile& file : files) {
    // A counter without a row in the table matches nothing, and nothing is written.
    if (file.counter == counter)
      save_single_value(game, file.name, file.key, game.state<Milestones>().*counter);
  }
}

}  // namespace parvaz
