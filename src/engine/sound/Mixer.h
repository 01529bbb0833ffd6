#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class AudioSource;
class SoundDevice;
class Voice;

/// Moves the playing sources on, once a frame. In real time they are heard on the machine's sound device, if it has
/// one. On a virtual clock nothing is mixed at all until somebody records.
class Mixer : public Tracked {
public:
    static constexpr int kRecordingRate = 44100;

    Mixer();

    /// From now on, what starts to play is mixed into memory in step with the frames.
    void StartRecording();
    /// The mono samples since the last call, at full scale from -1 to 1 and not limited to it.
    std::vector<float> TakeRecording();

private:
    friend class AudioSource;

    /// Answers a voice for its clip, or null when nobody could hear one.
    std::unique_ptr<Voice> Enlist(AudioSource& source);
    void Mix();
    void Record();

    std::shared_ptr<SoundDevice> _device;
    std::vector<Ref<AudioSource>> _playing;
    bool _isRecording = false;
    double _samplesOwed = 0;
    std::vector<float> _recording;
};

}  // namespace engine
