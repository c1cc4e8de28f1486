/*
 * Simulates and draws particles that live in systems, which callers reach through handles of slot
 * and generation. Every particle refers by index to a shared copy of its type, and `emit` is the
 * one place where particles are born. Each update moves the particles of a system, then lets them
 * leave trails, then runs the system's emitters. `by_depth` lists the live systems beside `slots`,
 * so creating, destroying or changing depth must update both. The particle counts in `types` must
 * match the living particles, since an entry with a count of 0 may be given to another type.
 */
#include "engine/gfx/particles.hpp"

#include <utility>

#include "engine/gfx/canvas.hpp"
#include "engine/gfx/particle_effects.hpp"
#include "engine/gfx/sprite_catalog.hpp"

namespace parvaz {

struct Particles::Particle {
  std::uint32_t type = 0;  // index into `types`
  int age = 0;
  int life = 0;
  Vec2 at;
  Vec2 heading;  // a unit vector, which survives a speed of 0
  // Speed, size and orientation are kept without their wiggle. `swing` works that out afresh from
  // age and luck, so swings do not add up over time.
  double speed = 0;
  double size = 0;
  double orientation = 0;
  double luck = 0;  // in [0, 1): picks its frame, its mix of colours and the phase of its wiggles
};

struct Particles::System {
  struct Stream {
    // Identifies the emitter in its handle. An index would shift when an earlier emitter leaves.
    std::uint32_t serial = 0;
    Emitter emitter;
    int age = 0;
  };

  // Goes up each time the slot is taken and survives `destroy`, so a handle to an earlier system
  // in the same slot no longer matches.
  std::uint32_t generation = 0;
  bool alive = false;
  ParticleSystemOptions options;
  std::vector<Particle> particles;  // oldest first
  std::vector<Stream> streams;
};

// One copy of a type serves all its particles; without any, the entry is free for another.
struct Particles::TypeInUse {
  ParticleType type;
  int particles = 0;
  // The type's gravity and its direction as one vector, worked out once in `intern`.
  Vec2 gravity;
};

namespace {

// A fainter particle cannot be seen, but would cost as much to draw as any other.
constexpr double faintest_drawn = 0.02;

// Frames that one swing of each wiggle takes. They differ, so that the wiggles do not move as one.
constexpr double size_period = 16;
constexpr double speed_period = 20;
constexpr double direction_period = 24;
constexpr double orientation_period = 28;

// Luck shifts the phase so that particles born together do not swing together. With a period of
// 16, a wiggle of 0.02 and a luck of 0, age 4 is a quarter turn and gives the full 0.02.
double swing(const ParticleValue& value, double period, int age, double luck) {
  return value.wiggle == 0 ? 0 : value.wiggle * sin_deg(360 * (age / period + luck * period));
}

// The number of particles that a count stands for this time.
int resolve_count(int count, Random& random) {
  // A count of -3 yields one particle with a chance of 1 in 3, and otherwise none.
  return count >= 0 ? count : random.chance(-1.0 / count);
}

// In [-1, 1].
double spread(EmitterDistribution distribution, Random& random) {
  if (distribution == EmitterDistribution::linear) return random.real(-1, 1);
  double bell = 0;
  for (int i = 0; i < 3; ++i) bell += random.real(-1, 1) / 3;
  // The mean of three even draws gathers round 0. The inverse turns it outwards on the same side:
  // 0.2 becomes 0.8 and -0.2 becomes -0.8.
  return distribution == EmitterDistribution::gaussian ? bell : std::copysign(1, bell) - bell;
}

// Draws a point in a unit shape from -1 to 1 and stretches it over the region. For the line shape
// both coordinates share one draw, which keeps the point on the diagonal. A region without size is
// simply its own point.
Vec2 emission_point(const Emitter& emitter, Random& random) {
  if (emitter.region.size() == Vec2{}) return emitter.region.top_left();
  const double first = spread(emitter.distribution, random);
  Vec2 unit{first, first};
  if (emitter.shape == EmitterShape::ellipse) {
    // Evenly spread points lie further out than evenly spread radii.
    const bool even = emitter.distribution == EmitterDistribution::linear;
    // Half the radius encloses a quarter of the area, hence the root: a draw of 0.25 lands at 0.5.
    // In the other distributions a negative radius just points the opposite way.
    unit = polar(even ? std::sqrt(std::abs(first)) : first, random.real(360));
  } else if (emitter.shape != EmitterShape::line) {
    unit.y = spread(emitter.distribution, random);
    // Turns the square into a diamond: its corner (1, 1) goes to (1, 0) and (1, -1) goes to (0,
    // 1).
    if (emitter.shape == EmitterShape::diamond) unit = Vec2{unit.x + unit.y, unit.x - unit.y} / 2;
  }
  return emitter.region.centre() + unit * emitter.region.size() / 2;
}

template <class T>
T over_life(const std::array<T, 3>& keys, double progress) {
  return progress < 0.5 ? mix(keys[0], keys[1], 2 * progress) : mix(keys[1], keys[2], 2 * progress - 1);
}

}  // namespace

// These two systems serve `effect` and stay listed for good, which is why `system_count` takes 2
// off.
Particles::Particles(std::uint64_t seed) : random(seed) {
  effects_below = create({.depth = depth_below});
  effects_above = create({.depth = depth_above});
}

Particles::~Particles() = default;

ParticleSystem Particles::create(const ParticleSystemOptions& options) {
  // A slot left by a destroyed system is reused before a new one is added.
  auto slot = std::find_if(slots.begin(), slots.end(), [](const System& system) { return !system.alive; });
  if (slot == slots.end()) slot = slots.emplace(slot);
  slot->alive = true;
  slot->options = options;
  const ParticleSystem system{static_cast<std::uint32_t>(slot - slots.begin()), ++slot->generation};
  list(system, options.depth);
  return system;
}

ParticleSystem Particles::create(ParticlePreset preset, const ParticleSystemOptions& options) {
  const ParticleSystem system = create(options);
  // Each emitter releases its burst as it is added, so the system may hold particles before the
  // first update.
  for (const Emitter& emitter : preset) add_emitter(system, emitter);
  return system;
}

void Particles::destroy(ParticleSystem system) {
  if (!exists(system)) return;
  // Must come before the slot is reset: it takes the particles off the counts in `types`, which
  // would otherwise never fall to 0 and free their entries.
  clear(system);
  unlist(system);
  // The buffers go too, or in time every slot would be as large as the largest system.
  slots[system.slot] = {.generation = system.generation};
}

bool Particles::exists(ParticleSystem system) const {
  return find(system) != nullptr;
}

// Particles are stored relative to this position, so those already in flight move along with the
// system.
void Particles::set_position(ParticleSystem system, Vec2 position) {
  if (System* found = find(system)) found->options.position = position;
}

void Particles::set_depth(ParticleSystem system, double depth) {
  System* found = find(system);
  if (!found || found->options.depth == depth) return;
  found->options.depth = depth;
  // `by_depth` holds its own copy of the depth and is sorted by it, so the entry has to be taken
  // out and inserted anew.
  unlist(system);
  list(system, depth);
}

void Particles::clear(ParticleSystem system) {
  System* found = find(system);
  if (!found) return;
  for (const Particle& particle : found->particles) --types[particle.type].particles;
  found->particles.clear();
  found->streams.clear();
}

void Particles::burst(ParticleSystem system, const ParticleType& type, Vec2 at, int count) {
  burst(system, Emitter{.type = type, .burst = count}, at);
}

// An emitter without a burst gives one frame's worth of its stream instead. It is not added to the
// system.
void Particles::burst(ParticleSystem system, const Emitter& emitter, Vec2 at) {
  if (System* found = find(system))
    emit(*found, emitter, at, emitter.burst != 0 ? emitter.burst : emitter.stream);
}

void Particles::burst(ParticleSystem system, ParticlePreset preset, Vec2 at) {
  for (const Emitter& emitter : preset) burst(system, emitter, at);
}

// The system keeps a copy of the emitter, so later changes must go through `emitter` with the
// returned handle.
EmitterHandle Particles::add_emitter(ParticleSystem system, const Emitter& emitter) {
  System* found = find(system);
  if (!found) return {};
  emit(*found, emitter, {}, emitter.burst);
  found->streams.push_back({++emitters_made, emitter});
  return {system, emitters_made};
}

// The pointer leads into the `streams` vector. Use it at once, as adding or removing an emitter,
// or an update that ends one, can leave it dangling.
Emitter* Particles::emitter(EmitterHandle handle) {
  System* found = find(handle.system);
  if (!found) return nullptr;
  for (System::Stream& stream : found->streams) {
    if (stream.serial == handle.serial) return &stream.emitter;
  }
  return nullptr;
}

void Particles::remove_emitter(EmitterHandle handle) {
  System* found = find(handle.system);
  if (!found) return;
  std::erase_if(found->streams, [&](const System::Stream& stream) { return stream.serial == handle.serial; });
}

void Particles::effect(Effect kind, Vec2 at, double size, Color color, EffectLayer layer) {
  const ParticleSystem system = layer == EffectLayer::above ? effects_above : effects_below;
  for (const Emitter& part : effect_parts(kind)) {
    burst(system, fitted_effect_part(kind, part, at, size, color, weather_area));
  }
}

void Particles::clear_effects() {
  clear(effects_below);
  clear(effects_above);
}

int Particles::count(ParticleSystem system) const {
  const System* found = find(system);
  return found ? static_cast<int>(found->particles.size()) : 0;
}

int Particles::effect_count(EffectLayer layer) const {
  return count(layer == EffectLayer::above ? effects_above : effects_below);
}

// Includes the particles of the two effect systems, which `by_depth` lists too.
int Particles::total_count() const {
  int total = 0;
  for (const Listed& listed : by_depth) total += count(listed.system);
  return total;
}

int Particles::system_count() const {
  return static_cast<int>(by_depth.size()) - 2;
}

// Moving comes first, so what trails and emitters release in this update is drawn once where it
// was born, at age 0. Free slots have no particles or streams and pass through without effect.
void Particles::update() {
  for (System& system : slots) {
    advance(system);
    emit_trails(system);
    run_emitters(system);
  }
}

void Particles::draw(Canvas& canvas, ParticleSystem system) const {
  const System* found = find(system);
  if (!found) return;
  const auto placed = canvas.transformed({.at = found->options.position});
  const std::size_t count = found->particles.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Particles are stored oldest first and what is drawn later covers what came before, so
    // counting up puts the newest on top and counting down the oldest.
    draw_particle(canvas, found->particles[found->options.newest_on_top ? i : count - 1 - i]);
  }
}

// Null for a slot out of range, a free slot or an outdated generation. The public methods rely on
// this to ignore handles of destroyed systems.
const Particles::System* Particles::find(ParticleSystem system) const {
  if (system.slot >= slots.size()) return nullptr;
  const System& slot = slots[system.slot];
  return slot.alive && slot.generation == system.generation ? &slot : nullptr;
}

Particles::System* Particles::find(ParticleSystem system) {
  return std::as_const(*this).find(system) ? &slots[system.slot] : nullptr;
}

void Particles::list(ParticleSystem system, double depth) {
  // The order runs from the greatest depth to the smallest. A system goes in before the first one
  // of lesser depth, and so after those of equal depth.
  const auto in_front = [depth](const Listed& listed) { return listed.depth < depth; };
  by_depth.insert(std::find_if(by_depth.begin(), by_depth.end(), in_front), {system, depth});
}

void Particles::unlist(ParticleSystem system) {
  std::erase_if(by_depth, [system](const Listed& listed) { return listed.system == system; });
}

// Looks for an equal type first, then for an entry that no particle uses, and only then adds one.
// The index is secure only once the caller has raised the entry's count, as `emit` does straight
// away.
std::uint32_t Particles::intern(const ParticleType& type) {
  auto entry =
      std::find_if(types.begin(), types.end(), [&](const TypeInUse& known) { return known.type == type; });
  if (entry == types.end()) {
    entry =
        std::find_if(types.begin(), types.end(), [](const TypeInUse& known) { return known.particles == 0; });
    if (entry == types.end()) entry = types.emplace(entry);
    *entry = {type, 0, polar(type.gravity, type.gravity_direction)};
  }
  return static_cast<std::uint32_t>(entry - types.begin());
}

void Particles::emit(System& system, const Emitter& emitter, Vec2 at, int count) {
  // A full system drops what does not fit: with room for 20, a burst of 50 gives 20. At capacity
  // the count is 0 and no type is interned.
  count = std::min(resolve_count(count, random), system_capacity - static_cast<int>(system.particles.size()));
  if (count <= 0) return;
  const ParticleType& type = emitter.type;
  const std::uint32_t index = intern(type);
  const auto pick = [this](const ParticleValue& value) { return random.real(value.min, value.max); };
  types[index].particles += count;
  for (int i = 0; i < count; ++i) {
    system.particles.push_back({.type = index,
                                .life = std::max(1, random.whole(type.life.min, type.life.max)),
                                .at = at + emission_point(emitter, random),
                                .heading = polar(1, pick(type.direction)),
                                .speed = pick(type.speed),
                                .size = pick(type.size),
                                .orientation = pick(type.orientation),
                                .luck = random.real()});
  }
}

void Particles::advance(System& system) {
  for (Particle& particle : system.particles) {
    TypeInUse& in_use = types[particle.type];
    const ParticleType& type = in_use.type;
    // The count drops here although the particle is erased further down. Its entry remains
    // readable until `emit` next interns a type.
    if (++particle.age >= particle.life) --in_use.particles;
    particle.size = std::max(0.0, particle.size + type.size.change);
    particle.orientation += type.orientation.change;
    // Drag applies before the change: a speed of 5 with a drag of 0.1 and a change of -0.5 becomes
    // 4.
    particle.speed = std::max(0.0, particle.speed * (1 - type.drag) + type.speed.change);
    if (type.direction.change != 0) particle.heading = rotated(particle.heading, type.direction.change);
    if (type.gravity != 0) {
      // Gravity is added as a vector, then split again into speed and heading: 3 to the east and 4
      // downwards give a speed of 5. If they cancel out, the old heading stays, which avoids a
      // division by 0.
      const Vec2 velocity = particle.heading * particle.speed + in_use.gravity;
      particle.speed = length(velocity);
      if (particle.speed > 0) particle.heading = velocity / particle.speed;
    }
    // The swings bend this one step only, and the stored heading and speed stay as they were.
    const double veer = swing(type.direction, direction_period, particle.age, particle.luck);
    const double pace = particle.speed + swing(type.speed, speed_period, particle.age, particle.luck);
    particle.at += (veer == 0 ? particle.heading : rotated(particle.heading, veer)) * pace;
  }
  // What remains is gathered first and emitted after the dead are erased. Emitting inside the loop
  // would grow the vector being walked and could hand over the type entry of a dead particle,
  // while erasing first frees room under the capacity.
  std::vector<std::pair<const ParticleType*, Vec2>> remains;
  for (const Particle& particle : system.particles) {
    const ParticleType* left = types[particle.type].type.remains;
    if (left && particle.age >= particle.life) remains.emplace_back(left, particle.at);
  }
  std::erase_if(system.particles, [](const Particle& particle) { return particle.age >= particle.life; });
  for (const auto& [type, at] : remains) emit(system, {.type = *type}, at, 1);
}

void Particles::emit_trails(System& system) {
  // Emitting adds to both `particles` and `types`, so neither is held by reference across it.
  for (std::size_t i = 0, parents = system.particles.size(); i < parents; ++i) {
    // `parents` was fixed before the loop, so particles born here leave no trail of their own
    // until the next update.
    const ParticleType& type = types[system.particles[i].type].type;
    if (type.trail) emit(system, {.type = *type.trail}, system.particles[i].at, type.trail_count);
  }
}

void Particles::run_emitters(System& system) {
  for (System::Stream& stream : system.streams) {
    emit(system, stream.emitter, {}, stream.emitter.stream);
    ++stream.age;
  }
  // With `frames` at 3 an emitter streams in three updates and leaves at the end of the third. Its
  // particles live on.
  std::erase_if(system.streams, [](const System::Stream& stream) {
    return stream.emitter.frames > 0 && stream.age >= stream.emitter.frames;
  });
}

void Particles::draw_particle(Canvas& canvas, const Particle& particle) const {
  const ParticleType& type = types[particle.type].type;
  const double size = particle.size + swing(type.size, size_period, particle.age, particle.luck);
  const double progress = static_cast<double>(particle.age) / particle.life;
  const double opacity = over_life(type.alphas, progress);
  // Size is tested with its swing included, so a small particle may vanish for part of each swing.
  if (size <= 0 || opacity < faintest_drawn) return;
  // A mixed colour depends on luck alone and so holds for the particle's whole life.
  const Color color = type.mixed_with ? mix(type.colors[0], *type.mixed_with, particle.luck)
                                      : over_life(type.colors, progress);
  const double angle = particle.orientation +
                       swing(type.orientation, orientation_period, particle.age, particle.luck) +
                       (type.follows_direction ? heading_to({}, particle.heading) : 0);

  double frame = type.animation == ParticleAnimation::looping ? particle.age : 0;
  if (type.random_frame || type.animation == ParticleAnimation::over_life) {
    const double share = (type.random_frame ? particle.luck : 0) +
                         (type.animation == ParticleAnimation::over_life ? progress : 0);
    // A random start and progress over life add up: with 8 frames, a luck of 0.75 and a progress
    // of 0.5 give frame 10, so the number may exceed the frame count, as it does when looping.
    frame += share * canvas.sprites().get(type.sprite).frame_count;
  }

  const auto blend = canvas.additive(type.additive);
  canvas.sprite(type.sprite, particle.at,
                {.frame = frame,
                 .scale = {size * type.scale.x, size * type.scale.y},
                 .angle = angle,
                 .color = color.faded(opacity)});
}

}  // namespace parvaz
