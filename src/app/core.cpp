/*
 * Wires the shared parts together by reference. Members are built in the order in which the header
 * declares them, whatever the order here, so moving a declaration can change what a constructor
 * finds ready.
 */
#include "app/core.h"

namespace velmora::app {

// User is built before Character, so it gets a function that looks up the statistics later. It
// must not be called before Character exists.
Core::Core(platform::Stage& itsStage, Consts& itsConsts, platform::Audio& audio, platform::Launcher& launcher,
           UserDatabase& userDatabase, std::uint64_t seed)
    : loop(itsStage.loop()),
      stage(itsStage),
      consts(itsConsts),
      random(seed),
      i10l(consts.resources, consts.device, state),
      user(consts, userDatabase, [this]() -> const Statistics& { return character.GetStats(); }),
      character(loop, user),
      db(consts.documents, state, character, user),
      assets(consts.resources),
      fitter(stage),
      music(loop, audio, state, consts.resources),
      links(loop, launcher, consts, state, i10l, db),
      externalAction(stage, state),
      navigator(stage, state, db) {}

std::string Core::playerName() const {
  return user.name().value_or(i10l.text("defaultNickname"));
}

}  // namespace velmora::app
