/*
 * Emits and draws particles as a particle file describes. The constructor reads the emitter and
 * its textures; each advance then moves the clock on, adds the particles now due, drops the
 * expired ones, and retires the system once it is spent. Nothing is integrated from frame to
 * frame: drawing works out place, size, turn and fade from a particle's age alone. A system whose
 * file or pictures fail to load has no textures, so it never emits and retires at its first
 * advance.
 */
#include "engine/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace engine {
namespace {

// Rises from 0 to 1 over the first `length` of `progress`.
float ramp(float progress, float length) {
  // A length of 0 gives 1 at once, without dividing by it.
  return progress < length ? progress / length : 1;
}

}  // namespace

ParticleSystem::ParticleSystem(const std::string& file) : random_(Engine::current().random().next()) {
  Engine& engine = Engine::current();
  const std::optional<Properties> properties = engine.files().readProperties(file);
  std::optional<Emitter> emitter = properties ? Emitter::read(*properties) : std::nullopt;
  if (!emitter) {
    engine.log().missing(file);
    return;
  }
  emitter_ = std::move(*emitter);
  for (const std::string& picture : emitter_.pictures) {
    if (auto texture = engine.textures().get(picture)) textures_.push_back(std::move(texture));
  }
}

void ParticleSystem::advance(float seconds) {
  time_ += seconds;
  // Births follow the clock, not the frames: at a rate of 10, a first step of 0.25 s makes
  // particles born at 0, 0.1 and 0.2. The expired are erased afterwards, so one that lived and
  // died within a long step is never drawn.
  for (; isEmitting() && nextBirth() <= time_; ++born_) particles_.push_back(makeParticle(nextBirth()));
  std::erase_if(particles_,
                [this](const Particle& particle) { return time_ >= particle.birth + particle.life; });

  // Particles hold indexes into textures_, so it may be cleared only when none is left.
  if (particles_.empty() && !isEmitting()) {
    particles_.shrink_to_fit();
    textures_.clear();
    retire();
  }
}

double ParticleSystem::nextBirth() const {
  return static_cast<double>(born_) / emitter_.rate;
}

bool ParticleSystem::isEmitting() const {
  return !textures_.empty() && (emitter_.duration == kEndless || nextBirth() < emitter_.duration);
}

ParticleSystem::Particle ParticleSystem::makeParticle(double birth) {
  const auto pick = [this](Varied value) {
    return value.mean + random_.between(-value.spread, value.spread);
  };
  const Transform to_parent = toParent();
  const Vec2 direction = heading(pick(emitter_.direction));
  return {.birth = birth,
          .life = pick(emitter_.life),
          .start = to_parent.apply(Vec2{pick(emitter_.x), pick(emitter_.y)}),
          .velocity = to_parent.applyToOffset(direction * pick(emitter_.speed)),
          .size = pick(emitter_.size) * scale().x,
          .rotation = pick(emitter_.rotation),
          .spin = pick(emitter_.spin),
          .color = emitter_.colors[random_.below(emitter_.colors.size())],
          .picture = random_.below(textures_.size())};
}

void ParticleSystem::draw(Canvas& canvas, const Transform& /*to_window*/) const {
  // Start and velocity were put into the parent's space at birth, so the system's own transform
  // would count twice here.
  const Transform parent_to_window = parent()->toAncestor(nullptr);
  // Picture by picture, so that the backend can draw each lot in one go.
  for (std::size_t picture = 0; picture < textures_.size(); ++picture) {
    for (const Particle& particle : particles_) {
      if (particle.picture == picture) canvas.add(quadOf(particle, parent_to_window));
    }
  }
}

Quad ParticleSystem::quadOf(const Particle& particle, const Transform& parent_to_window) const {
  const auto age = static_cast<float>(time_ - particle.birth);
  const float lived = std::min(age / particle.life, 1.f);
  const Vec2 centre =
      particle.start + particle.velocity * age + emitter_.gravity * (scale().x * age * age / 2);
  Texture* texture = textures_[particle.picture].get();
  const Size picture = texture->size();
  const float zoom = particle.size * std::lerp(1.f, emitter_.growth, lived) / picture.width;
  const Transform placed =
      Transform::placing({}, centre, {zoom, zoom}, particle.rotation + particle.spin * age);

  Color color = tint(particle.color);
  // With fade_out 0.25, a particle at 0.9 of its life has 0.1 left and shows at 0.1 / 0.25 = 0.4
  // of its alpha.
  const float fade = ramp(lived, emitter_.fade_in) * ramp(1 - lived, emitter_.fade_out);
  color.alpha = static_cast<std::uint8_t>(static_cast<float>(color.alpha) * fade);
  return {.texture = texture,
          .corners = (parent_to_window * placed).apply(Rect::around({}, picture)),
          .color = color};
}

}  // namespace engine
