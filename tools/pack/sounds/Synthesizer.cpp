/*
 * Renders a recipe as 16-bit samples. Synthesize lets each layer add its notes to one shared
 * buffer of doubles, then adds the echoes, and last scales the loudest sample to the recipe's
 * peak, so levels before that are only relative. One generator with a fixed seed serves all layers
 * in turn, so the noise in a layer depends on the noise layers before it.
 */
#include "pack/sounds/Synthesizer.h"

#include <cmath>
#include <numbers>
#include <span>
#include <sstream>

#include "engine/core/Random.h"

namespace pack {

namespace {

using Samples = std::vector<double>;

constexpr int kRate = 44100;
constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kHighestFrequency = 12000;

struct Overtone {
    double Ratio;  ///< Of the note's frequency.
    double Gain;
    double Damping;  ///< It falls by this power of e over the length of the note.
};

std::vector<Overtone> OvertonesOf(Instrument instrument) {
    switch (instrument) {
        case Instrument::Bubble: return {{1, 1, 3.5}, {2, 0.12, 8}};
        case Instrument::Marimba: return {{1, 1, 4.5}, {4, 0.3, 16}, {9.9, 0.07, 40}};
        case Instrument::Pluck: return {{1, 1, 4}, {2, 0.5, 6}, {3, 0.28, 9}, {4, 0.14, 13}, {5, 0.07, 18}};
        case Instrument::Bell: return {{1, 1, 4}, {1.004, 0.3, 3.5}, {2, 0.25, 6}, {3.01, 0.12, 9}, {5.4, 0.06, 18}};
        case Instrument::Horn:
            return {{1, 1, 0.5}, {1.005, 0.25, 0.5}, {2, 0.6, 0.8}, {3, 0.38, 1.2}, {4, 0.2, 1.8}, {5, 0.1, 2.5}};
        case Instrument::Metal: return {{1, 1, 6}, {1.51, 0.5, 8}, {2.76, 0.35, 11}, {4.07, 0.15, 16}};
        // Noise has no overtones: AddLayer makes it with AddNoise, and its loop over this list
        // then does nothing.
        case Instrument::Noise: break;
    }
    return {};
}

std::size_t SampleAt(double seconds) {
    return static_cast<std::size_t>(seconds * kRate);
}

/// Only the major pentatonic scale on C, so that sounds which happen to overlap are in harmony.
double FrequencyOf(const std::string& note) {
    // A letter's position is its distance from C in semitones: C 0, D 2, E 4, G 7, A 9. The spaces
    // stand for the notes left out.
    constexpr std::string_view kSemitones = "C D E  G A";
    const std::size_t semitone = kSemitones.find(note[0]);
    if (note.size() != 2 || semitone == std::string_view::npos || note[1] < '1' || note[1] > '8') {
        throw RecipeError(note, fmt::format("\"{}\" is not C, D, E, G or A with an octave from 1 to 8", note));
    }
    // A4 is 440 Hz, and the octave changes at C: "C5" is one octave up and 9 semitones down, about
    // 523 Hz.
    return 440 * std::exp2(note[1] - '4' + (static_cast<double>(semitone) - 9) / 12);
}

/// One note of a layer, as functions of its progress from 0 to 1.
struct Note {
    const SoundLayer& Layer;
    double Frequency;

    double FrequencyAt(double progress) const {
        // SlideIn fades fast, to about an eighth after a quarter of the note, while SlideOut grows
        // with the square and is whole only at the end. A value of 12 is an octave.
        const double semitones = Layer.SlideIn * std::exp(-8 * progress) + Layer.SlideOut * progress * progress;
        return Frequency * std::exp2(semitones / 12);
    }

    double GainAt(double progress) const {
        constexpr double kRelease = 0.3;
        // Half a cosine wave from 0 to 1, level at both ends, so that notes start and stop without
        // a click. The attack is a time in seconds, but the release takes the last 30% of the
        // note, whatever its length.
        const auto ramp = [](double share) { return (1 - std::cos(std::min(share, 1.0) * kTurn / 2)) / 2; };
        return Layer.Gain * ramp(progress * Layer.Length / Layer.Attack) * ramp((1 - progress) / kRelease);
    }
};

void AddTone(std::span<double> samples, const Note& note, const Overtone& overtone) {
    if (note.Frequency * overtone.Ratio > kHighestFrequency) return;
    double phase = 0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const double progress = static_cast<double>(index) / samples.size();
        // The phase is summed step by step because the frequency changes along the way; working it
        // out from the time alone would make the wave jump during a slide.
        phase += kTurn * note.FrequencyAt(progress) * overtone.Ratio / kRate;
        samples[index] +=
            std::sin(phase) * overtone.Gain * std::exp(-overtone.Damping * progress) * note.GainAt(progress);
    }
}

/// White noise through a band-pass filter that follows the note's pitch.
void AddNoise(std::span<double> samples, const Note& note, engine::Random& random) {
    constexpr double kWidth = 0.5;
    constexpr double kDamping = 3;
    // Keeps `tuning` at or below 1, since the sine of a sixth of a half turn is 0.5. The filter is
    // stable there, but would not be at much higher values.
    constexpr double kHighestCentre = kRate / 6.0;
    double low = 0;
    double band = 0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const double progress = static_cast<double>(index) / samples.size();
        const double tuning = 2 * std::sin(kTurn / 2 * std::min(note.FrequencyAt(progress), kHighestCentre) / kRate);
        // `low` is updated first and its new value goes into `band`. The filter's stability rests
        // on this order.
        low += tuning * band;
        band += tuning * (random.Range(-1.f, 1.f) - low - kWidth * band);
        // A lower band lets less of the noise through; dividing makes up for it.
        samples[index] += band / std::sqrt(tuning) * std::exp(-kDamping * progress) * note.GainAt(progress);
    }
}

void AddLayer(Samples& samples, const SoundLayer& layer, engine::Random& random) {
    constexpr float kLongest = 10;
    for (const float time : {layer.Start, layer.Step, layer.Length, layer.Attack}) {
        // The attack is a divisor in GainAt, and a note without length would have no samples.
        if (time < 0 || time > kLongest || layer.Length == 0 || layer.Attack == 0) {
            throw RecipeError(layer.Notes, "Times lie between 0 and 10 seconds, and Length and Attack above 0");
        }
    }
    std::istringstream names(layer.Notes);
    double start = layer.Start;
    // A rest also moves the start on, as `continue` still runs the loop's last part. With a step
    // of 0.2 from 0, "C5 - G5" plays G5 at 0.4 seconds.
    for (std::string name; names >> name; start += layer.Step) {
        if (name == "-") continue;
        const Note note{layer, FrequencyOf(name)};
        // Grows the buffer with silence and never shortens it. Start and length are converted
        // separately, just as in the line below, so rounding cannot push the part past the end.
        // The span must be taken after the resize, which may move the samples.
        samples.resize(std::max(samples.size(), SampleAt(start) + SampleAt(layer.Length)));
        const std::span<double> part = std::span(samples).subspan(SampleAt(start), SampleAt(layer.Length));
        if (layer.Instrument == Instrument::Noise) AddNoise(part, note, random);
        for (const Overtone& overtone : OvertonesOf(layer.Instrument)) AddTone(part, note, overtone);
    }
}

/// A handful of reflections at uneven distances, each fainter than the last.
void AddRoom(Samples& samples, double strength) {
    // Echoes are made from this copy, so that they do not echo one another.
    const Samples dry = samples;
    for (const double delay : {0.037, 0.061, 0.097, 0.139, 0.191, 0.251}) {
        // A strength of 0.5 gives echoes of 0.3, 0.18, 0.108 and so on.
        strength *= 0.6;
        // The delays rise, so each resize lengthens the buffer and cuts no earlier echo short.
        samples.resize(dry.size() + SampleAt(delay));
        for (std::size_t index = 0; index < dry.size(); ++index)
            samples[index + SampleAt(delay)] += dry[index] * strength;
    }
}

}  // namespace

engine::AudioClip Synthesize(const SoundRecipe& recipe) {
    if (recipe.Peak <= 0 || recipe.Peak > SoundRecipe::kHighestPeak) {
        throw RecipeError("Peak", fmt::format("Peak must be above 0 and at most {}", SoundRecipe::kHighestPeak));
    }
    Samples samples;
    engine::Random random(1);
    for (const SoundLayer& layer : recipe.Layers) AddLayer(samples, layer, random);
    if (recipe.Room > 0) AddRoom(samples, recipe.Room);

    double peak = 0;
    for (const double sample : samples) peak = std::max(peak, std::abs(sample));
    // Reached with no layers, with nothing but rests or with gains of 0; it also guards the
    // division below.
    if (peak == 0) throw RecipeError("Layers", "The recipe is silent");
    std::vector<std::int16_t> scaled;
    // The peak was measured with the echoes included, so they cannot exceed it. At a Peak of 0.2
    // the loudest sample becomes 6553.
    for (const double sample : samples)
        scaled.push_back(static_cast<std::int16_t>(sample / peak * recipe.Peak * INT16_MAX));
    return {std::move(scaled), kRate};
}

}  // namespace pack
