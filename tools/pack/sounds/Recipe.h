#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/core/Enums.h"

namespace pack {

enum class Instrument { Bubble, Marimba, Pluck, Bell, Horn, Metal, Noise };
BOOST_DESCRIBE_ENUM(Instrument, Bubble, Marimba, Pluck, Bell, Horn, Metal, Noise)

/// A run of notes on one instrument. Times are in seconds.
struct SoundLayer {
    pack::Instrument Instrument = Instrument::Marimba;
    std::string Notes;  ///< Such as "C5 E5 - G5", where "-" is a rest.
    float Start = 0;
    float Step = 0;  ///< From one note to the next; 0 makes a chord.
    float Length = 0.2f;
    float Attack = 0.003f;
    float Gain = 1;
    float SlideIn = 0;   ///< Each note starts so many semitones off and quickly finds its pitch.
    float SlideOut = 0;  ///< Each note ends so many semitones off.
};
BOOST_DESCRIBE_STRUCT(SoundLayer, (), (Instrument, Notes, Start, Step, Length, Attack, Gain, SlideIn, SlideOut))

/// How one sound is made; docs/sounds.md explains it to designers.
struct SoundRecipe {
    /// Any five sounds at once stay within full scale.
    static constexpr float kHighestPeak = 0.2f;

    float Peak = kHighestPeak;  ///< The loudest sample, as a share of full scale.
    float Room = 0;             ///< How strongly it echoes, from 0 to 1.
    std::vector<SoundLayer> Layers;
};
BOOST_DESCRIBE_STRUCT(SoundRecipe, (), (Peak, Room, Layers))

}  // namespace pack
