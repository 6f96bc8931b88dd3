#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/emitter.h"
#include "engine/node.h"
#include "engine/random.h"

namespace engine {

// Emits, hidden or not, as its particle file says. Particles live in the parent's space, so they stay where
// they were born when the system moves. Once spent it costs no time and holds no buffer.
class ParticleSystem : public Node {
 public:
  static constexpr float kEndless = -1;

  explicit ParticleSystem(const std::string& file);

  // For how long, from its creation, it emits.
  void setDuration(float seconds) { emitter_.duration = seconds; }

 private:
  // Nothing about a particle changes: where it is follows from its age.
  struct Particle {
    double birth;
    float life;
    Vec2 start;
    Vec2 velocity;
    float size;
    float rotation;
    float spin;
    Color color;
    std::size_t picture;
  };

  void advance(float seconds) override;
  void draw(Canvas& canvas, const Transform& to_window) const override;

  double nextBirth() const;
  bool isEmitting() const;
  Particle makeParticle(double birth);
  Quad quadOf(const Particle& particle, const Transform& parent_to_window) const;

  Emitter emitter_;
  Random random_;
  std::vector<std::shared_ptr<Texture>> textures_;
  std::vector<Particle> particles_;
  double time_ = 0;
  std::size_t born_ = 0;
};

}  // namespace engine
