/*
 * Plays particle systems from property files made up in memory and checks the quads that reach the
 * screen. Each test changes a few properties of a plain default system, plays for a chosen time
 * and works out which dots must be alive and where. The last tests cover a system that has run out
 * and files that cannot be used.
 */
#include "engine/engine_fixture.h"
#include "engine/particle_system.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Particles : public EngineFixture {
 protected:
  // Ten still dots a second, each for a second, but for `changes`.
  ParticleSystem* emit(Properties changes = {}, const std::string& file = "dots.plist") {
    // insert leaves keys that are already present alone, so the values in `changes` win over these
    // defaults.
    changes.insert({{"pictures", "dot"}, {"rate", "10"}, {"life", "1"}, {"size", "8"}, {"duration", "-1"}});
    folder.contents[file] = changes;
    return layer().addParticles(file, {.at = {100, 100}});
  }

  // Draws a fresh frame first, so the centres belong to the moment of the call, in drawing order.
  std::vector<Vec2> centres() {
    engine.draw();
    std::vector<Vec2> found;
    for (const Quad& quad : screen.frame) found.push_back(Rect::enclosing(quad.corners).centre());
    return found;
  }
};

TEST_F(Particles, StayWhereTheyWereBornWhenTheSystemMoves) {
  Node* system = emit();
  play(0.05f);
  system->setPosition({300, 200});
  play(0.1f);
  // Dots are born at 0 and 0.1 seconds. The move at 0.05 falls between them, so only the second
  // starts from the new place.
  EXPECT_THAT(centres(), ElementsAre(isAt(100, 100), isAt(300, 200)));
}

TEST_F(Particles, FlyAsTheirFileSaysAndHoldWithTheClock) {
  emit({{"rate", "1"}, {"direction", "90"}, {"speed", "40"}, {"gravityY", "-80"}});
  play(0.5f);
  engine.pauseClock();
  play(0.25f);
  // Half a second at speed 40 gives 20 along x, and gravity gives -80 * 0.5 * 0.5 / 2 = -10 along
  // y. The quarter second under the paused clock adds nothing.
  EXPECT_THAT(centres(), ElementsAre(isAt(120, 90)));
}

TEST_F(Particles, AreEmittedWhileHiddenAndDrawnOnceEach) {
  Node* system = emit({{"pictures", "dot dot star"}});
  system->hide();
  play(0.45f);
  EXPECT_THAT(drawn(), IsEmpty());
  system->show();
  // Births at 0, 0.1, 0.2, 0.3 and 0.4 make five dots, though none was drawn while the system was
  // hidden.
  EXPECT_THAT(drawn(), SizeIs(5));
}

TEST_F(Particles, ASpentSystemLetsGoOfItsPicturesButStillPlaysActions) {
  ParticleSystem* system = emit();
  system->setDuration(0.45f);
  system->after(2, note("begun before, "));
  // The last dot is born at 0.4 and lives until 1.4, while the one before it ends at 1.3, so one
  // is left at 1.35.
  play(1.35f);
  EXPECT_THAT(drawn(), SizeIs(1));
  play(1);
  EXPECT_THAT(scene().drawingOrder(), SizeIs(1));
  EXPECT_EQ(engine.textures().get("dot").use_count(), 2);  // The cache's and this one.
  system->after(0, note("begun after"));
  play(kFrame);
  EXPECT_EQ(happened(), "begun before, begun after");
}

TEST_F(Particles, ABadFileIsNamedOnceAndPlayGoesOn) {
  // Each entry holds one fault, which `emit` completes with good defaults. The pair also serves as
  // the file's name, as in "rate=0".
  const Properties faults[] = {{{"pictures", ""}},      {{"rate", "0"}},         {{"rate", "1e9"}},
                               {{"life", "-1"}},        {{"lifeSpread", "1e9"}}, {{"size", "nan"}},
                               {{"size", "8 px"}},      {{"size", ""}},          {{"colors", "#12345g"}},
                               {{"colours", "#123456"}}};
  std::vector<std::string> names{"absent.plist"};
  layer().addParticles(names.back(), {});
  // The same absent file is asked for again, yet its name is expected once. The node that comes
  // back must still run actions.
  layer().addParticles(names.back(), {}, ParticleSystem::kEndless)->after(0.25f, note("goes on"));
  for (const Properties& fault : faults) {
    names.push_back(fault.begin()->first + "=" + fault.begin()->second);
    emit(fault, names.back());
  }
  // A missing picture in a good file draws nothing either, but the file is not listed among the
  // faulty ones.
  emit({{"pictures", "missing"}});
  play(0.5f);
  EXPECT_EQ(log.missing_files, names);
  EXPECT_THAT(drawn(), IsEmpty());
  EXPECT_EQ(happened(), "goes on");
}

}  // namespace
}  // namespace engine
