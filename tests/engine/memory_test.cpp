/*
 * Replaces the global operator new with one that counts its calls, and checks what the engine
 * holds on to while it runs. One test compares the count before and after a run of frames. The
 * others show sprites, play frames and ask the texture cache for pictures, then read the outcome
 * from the screen's lists of loads and preparations.
 */
#include <cstdlib>
#include <new>

#include "engine/engine_fixture.h"
#include "engine/label.h"
#include "engine/particle_system.h"

namespace {
std::size_t allocations = 0;
}

// Not inlined, or the compiler sees `free` meet `new` and takes it for a mistake.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
  std::free(memory);
}

// The sized form must be replaced too, since the memory comes from malloc and has to go back
// through free whichever form is called.
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}

namespace engine {
namespace {

using Memory = EngineFixture;

TEST_F(Memory, ASteadyFrameAllocatesNothing) {
  folder.contents["dots"] = {{"pictures", "dot star"}, {"rate", "50"}, {"life", "0.5"}, {"size", "8"}};
  layer().addParticles("dots", {.global_z = 1}, ParticleSystem::kEndless);
  layer().add(std::make_unique<Label>("text", Font{}, Color{}));
  layer().addSprite("jug", {})->addSprite("lid", {.z = -1})->run(actions::forever(actions::rotateBy(1, 9)));
  const auto play_and_draw = [this] {
    for (int frame = 0; frame < 120; ++frame) {
      engine.step(kFrame);
      engine.draw();
    }
  };
  // The first run lets buffers grow to their working size. At 50 dots a second, each living 0.5
  // seconds, about 25 are alive at once from then on.
  play_and_draw();
  const std::size_t before = allocations;
  play_and_draw();
  EXPECT_EQ(allocations, before);
  // Keeps the test from passing on an empty picture: the 25 dots alone should make more than 20
  // quads.
  EXPECT_GT(screen.frame.size(), 20u);
}

TEST_F(Memory, TheCacheKeepsWhatIsShownOrRecentAndLetsOldPagesGo) {
  layer().addSprite("page shown", {});
  Sprite* book = layer().addSprite("missing", {});
  // One sprite turns through nine pages, so an earlier page is no longer shown and can stay in the
  // cache only for being recent.
  for (const std::string& page : actions::numbered("page", 1, 9)) {
    book->setPicture(page);
    play(kFrame);
  }
  for (const char* name : {"page shown", "missing", "page08.png", "page01.png"}) engine.textures().get(name);
  EXPECT_EQ(screen.loads["page shown"], 1);
  EXPECT_EQ(screen.loads["missing"], 1);
  EXPECT_EQ(screen.loads["page08.png"], 1);
  // A second load proves that the first page had been dropped, while a count of 1 above means the
  // picture was still there.
  EXPECT_EQ(screen.loads["page01.png"], 2);
}

TEST_F(Memory, TheCacheLetsGoOfASceneThatHasBeenLeft) {
  for (const std::string& page : actions::numbered("page", 1, 9)) layer().addSprite(page, {});
  // A weak pointer watches the texture without keeping it alive, and the next request makes
  // another picture the latest one asked for.
  const std::weak_ptr<Texture> watched = engine.textures().get("page01.png");
  engine.textures().get("page09.png");
  layer().after(0, [] { scenes().replace(makeScene<Layer>()); });
  play(2 * kFrame);
  EXPECT_TRUE(watched.expired());
}

TEST_F(Memory, SpareTimePreparesThePicturesInUseThatAreNotDrawnYetInTheOrderOfLoading) {
  layer().addSprite("left behind", {.hidden = true});
  layer().after(0, [] { scenes().replace(makeScene<Layer>()); });
  play(2 * kFrame);
  layer().addSprite("first", {.hidden = true});
  layer().addSprite("shown", {});
  layer().addSprite("second", {.hidden = true});
  play(kFrame);
  engine.draw();

  EXPECT_TRUE(engine.prepareNextPicture());
  EXPECT_TRUE(engine.prepareNextPicture());
  EXPECT_FALSE(engine.prepareNextPicture());
  // The draw has prepared "shown" already, so it comes first though "first" was added before it.
  // The picture of the replaced scene is absent.
  EXPECT_EQ(screen.prepared, (std::vector<std::string>{"shown", "first", "second"}));
}

}  // namespace
}  // namespace engine
