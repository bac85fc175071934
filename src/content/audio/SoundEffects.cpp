#include "content/audio/SoundEffects.h"

#include <cmath>

namespace QuorvaneFighter::Content::SoundEffects {

using namespace Synth;

namespace {

// Effects peak near -3 dBFS so that they cut through the music.
constexpr float kEffectPeakDb = -3.0f;

Buffer Finish(Buffer b) {
    Declick(b);
    Normalize(b, kEffectPeakDb);
    return b;
}

// A struck bar: a few inharmonic partials, the higher ones dying first.
Buffer Bell(double hz, double seconds, double brightness = 1.0) {
    static constexpr double kRatios[] = {1.0, 2.76, 5.40, 8.93};
    static constexpr double kLevels[] = {1.0, 0.45, 0.25, 0.12};
    Buffer out(Frames(seconds));
    for (int i = 0; i < 4; ++i) {
        Buffer p = Tone(Wave::Sine, Constant(hz * kRatios[i]), seconds);
        Pluck(p, 0.002, seconds / (1.0 + i * 1.5));
        Mix(out, p, 0.0, static_cast<float>(kLevels[i] * (i == 0 ? 1.0 : brightness)));
    }
    return out;
}

// A bright brass-like note: saw through a filter that opens on the attack.
Buffer Brass(double note, double seconds) {
    const double hz = MidiToHz(note);
    Buffer b = Tone(Wave::Saw, Constant(hz), seconds);
    Buffer fifth = Tone(Wave::Saw, Constant(hz * 1.003), seconds);  // a touch of chorus
    Mix(b, fifth, 0.0, 0.6f);
    LowPass(b, Glide(hz * 2.0, hz * 6.0, 0.06));
    Gate(b, 0.02, seconds - 0.12, 0.1);
    return b;
}

Buffer Blip(double fromHz, double toHz, double seconds) {
    Buffer b = Tone(Wave::Triangle, Glide(fromHz, toHz, seconds * 0.8), seconds);
    Buffer top = Tone(Wave::Sine, Glide(fromHz * 2.0, toHz * 2.0, seconds * 0.8), seconds);
    Mix(b, top, 0.0, 0.3f);
    Pluck(b, 0.004, seconds);
    return b;
}

}  // namespace

Buffer PlayerHurt() {
    // A short grunt: a buzzing voice falling in pitch, shaped by two vowel formants.
    const double seconds = 0.32;
    Buffer voice = Tone(
        Wave::Saw, [](double t) { return 150.0 - 60.0 * t + 6.0 * std::sin(2.0 * kPi * 28.0 * t); },
        seconds);
    Buffer a = voice, o = voice;
    BandPass(a, Constant(700.0), 6.0);
    BandPass(o, Constant(1150.0), 8.0);
    Buffer out;
    Mix(out, a, 0.0);
    Mix(out, o, 0.0, 0.6f);
    Buffer breath = WhiteNoise(seconds, 71);
    BandPass(breath, Constant(1800.0), 2.0);
    Mix(out, breath, 0.0, 0.08f);
    Gate(out, 0.015, 0.12, 0.18);
    return Finish(out);
}

Buffer Punch() {
    // The thump of a body hit: a low sine that drops fast, under a dull smack of noise.
    const double seconds = 0.28;
    Buffer body = Tone(Wave::Sine, Glide(140.0, 45.0, 0.12), seconds);
    Pluck(body, 0.001, 0.22);
    Buffer smack = WhiteNoise(0.06, 11);
    LowPass(smack, Glide(3000.0, 400.0, 0.05));
    Pluck(smack, 0.0005, 0.05);
    Buffer out;
    Mix(out, body, 0.0);
    Mix(out, smack, 0.0, 0.8f);
    return Finish(out);
}

Buffer ShotLaser() {
    // The classic zap: a narrow pulse sweeping down fast, with a little wobble.
    const double seconds = 0.26;
    Buffer zap = Tone(
        Wave::Square,
        [](double t) {
            return 1900.0 * std::pow(180.0 / 1900.0, std::min(t / 0.22, 1.0)) *
                   (1.0 + 0.04 * std::sin(2.0 * kPi * 45.0 * t));
        },
        seconds, 0.25);
    LowPass(zap, Constant(6000.0));
    Pluck(zap, 0.002, 0.26);
    return Finish(zap);
}

Buffer ShotCannon() {
    // A boom: a burst of low noise with a sinking sub tone and a long tail.
    const double seconds = 0.9;
    Buffer blast = WhiteNoise(seconds, 23);
    LowPass(blast, Glide(2500.0, 120.0, 0.4));
    Pluck(blast, 0.002, 0.8);
    Buffer sub = Tone(Wave::Sine, Glide(90.0, 32.0, 0.5), seconds);
    Pluck(sub, 0.003, 0.7);
    Buffer crack = WhiteNoise(0.03, 29);
    Pluck(crack, 0.0005, 0.03);
    Buffer out;
    Mix(out, blast, 0.0);
    Mix(out, sub, 0.0, 0.9f);
    Mix(out, crack, 0.0, 0.5f);
    return Finish(out);
}

Buffer RocketLaunch() {
    // A whoosh that rises as the rocket leaves, over the rumble of its motor.
    const double seconds = 1.2;
    Buffer jet = WhiteNoise(seconds, 37);
    BandPass(jet, Glide(300.0, 2600.0, 0.9), 1.5);
    Shape(jet, [](double t) { return t < 0.15 ? t / 0.15 : std::exp(-2.6 * (t - 0.15)); });
    Buffer rumble = WhiteNoise(seconds, 41);
    LowPass(rumble, Constant(160.0));
    Pluck(rumble, 0.03, 1.1);
    Buffer ignition = Tone(Wave::Sine, Glide(220.0, 70.0, 0.15), 0.2);
    Pluck(ignition, 0.001, 0.18);
    Buffer out;
    Mix(out, jet, 0.0);
    Mix(out, rumble, 0.0, 1.6f);
    Mix(out, ignition, 0.0, 0.5f);
    return Finish(out);
}

Buffer Dodge() {
    // A swoosh of air past the ear: noise through a band that sweeps up and back.
    const double seconds = 0.36;
    Buffer air = WhiteNoise(seconds, 53);
    BandPass(
        air, [](double t) { return 500.0 + 2200.0 * std::sin(kPi * std::min(t / 0.36, 1.0)); },
        2.5);
    Shape(air, [](double t) { return std::pow(std::sin(kPi * std::min(t / 0.36, 1.0)), 2.0); });
    return Finish(air);
}

Buffer Shield() {
    // A metal clang: a bright inharmonic ring over the strike itself.
    const double seconds = 0.9;
    Buffer ring = Bell(610.0, seconds, 1.4);
    Buffer ring2 = Bell(917.0, seconds * 0.7, 1.0);
    Buffer strike = WhiteNoise(0.04, 59);
    HighPass(strike, Constant(2000.0));
    Pluck(strike, 0.0005, 0.04);
    Buffer out;
    Mix(out, ring, 0.0);
    Mix(out, ring2, 0.0, 0.5f);
    Mix(out, strike, 0.0, 0.6f);
    return Finish(out);
}

Buffer FallDown() {
    // A falling whistle, then the body hitting the floor.
    Buffer whistle = Tone(Wave::Triangle, Glide(880.0, 140.0, 0.55), 0.55);
    Gate(whistle, 0.01, 0.4, 0.14);
    Buffer thud = Tone(Wave::Sine, Glide(110.0, 38.0, 0.2), 0.45);
    Pluck(thud, 0.001, 0.4);
    Buffer dust = WhiteNoise(0.3, 61);
    LowPass(dust, Constant(700.0));
    Pluck(dust, 0.002, 0.3);
    Buffer out;
    Mix(out, whistle, 0.0, 0.5f);
    Mix(out, thud, 0.55);
    Mix(out, dust, 0.55, 0.8f);
    return Finish(out);
}

Buffer Victory() {
    // A fanfare: a rising arpeggio in C, then the full chord held.
    Buffer out;
    const double notes[] = {60, 64, 67};
    for (int i = 0; i < 3; ++i) Mix(out, Brass(notes[i], 0.2), 0.16 * i, 0.7f);
    for (double n : {72.0, 67.0, 64.0, 60.0}) Mix(out, Brass(n, 1.3), 0.5, 0.45f);
    Buffer shimmer = Bell(MidiToHz(84), 1.4);
    Mix(out, shimmer, 0.5, 0.25f);
    return Finish(out);
}

Buffer Defeat() {
    // A sinking sting: four notes sliding down by semitones, the last one long and wavering.
    Buffer out;
    const double notes[] = {67, 66, 65};
    for (int i = 0; i < 3; ++i) {
        Buffer n = Tone(Wave::Square, Constant(MidiToHz(notes[i])), 0.3, 0.4);
        LowPass(n, Constant(1800.0));
        Gate(n, 0.01, 0.2, 0.08);
        Mix(out, n, 0.32 * i, 0.6f);
    }
    Buffer last = Tone(
        Wave::Square,
        [](double t) { return MidiToHz(64) * (1.0 + 0.012 * std::sin(2.0 * kPi * 5.5 * t)); }, 1.0,
        0.4);
    LowPass(last, Glide(1800.0, 400.0, 1.0));
    Gate(last, 0.01, 0.55, 0.4);
    Mix(out, last, 0.96, 0.7f);
    Buffer low = Tone(Wave::Triangle, Constant(MidiToHz(40)), 1.0);
    Gate(low, 0.01, 0.55, 0.4);
    Mix(out, low, 0.96, 0.5f);
    return Finish(out);
}

Buffer Upgrade() {
    // A rising chime of three bells.
    Buffer out;
    const double notes[] = {79, 83, 86};
    for (int i = 0; i < 3; ++i) Mix(out, Bell(MidiToHz(notes[i]), 0.7), 0.09 * i, 0.6f);
    return Finish(out);
}

Buffer ItemUpgrade() {
    // Brighter and quicker than the upgrade chime, with a sparkle on top.
    Buffer out;
    const double notes[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i) Mix(out, Bell(MidiToHz(notes[i]), 0.55, 1.3), 0.06 * i, 0.5f);
    Buffer sparkle = WhiteNoise(0.5, 67);
    HighPass(sparkle, Constant(6000.0));
    Shape(sparkle, [](double t) {
        return 0.5 * (1.0 + std::sin(2.0 * kPi * 18.0 * t)) * std::exp(-6.0 * t);
    });
    Mix(out, sparkle, 0.1, 0.15f);
    return Finish(out);
}

Buffer LevelUp() {
    // A quick eight-bit run up the scale, landing on a ringing chord.
    Buffer out;
    const double notes[] = {60, 64, 67, 72, 76, 79};
    for (int i = 0; i < 6; ++i) {
        Buffer n = Tone(Wave::Square, Constant(MidiToHz(notes[i])), 0.09, 0.5);
        Gate(n, 0.002, 0.07, 0.018);
        Mix(out, n, 0.07 * i, 0.35f);
    }
    for (double n : {84.0, 79.0, 76.0}) Mix(out, Bell(MidiToHz(n), 0.9), 0.42, 0.45f);
    return Finish(out);
}

Buffer CashRegister() {
    // The drawer's clack, then the ka-ching bell.
    Buffer out;
    for (int i = 0; i < 2; ++i) {
        Buffer clack = WhiteNoise(0.03, 73 + i);
        BandPass(clack, Constant(2500.0 - 800.0 * i), 3.0);
        Pluck(clack, 0.0005, 0.03);
        Mix(out, clack, 0.06 * i, 0.9f);
    }
    Mix(out, Bell(2093.0, 0.7, 0.8), 0.14, 0.7f);
    Mix(out, Bell(2637.0, 0.6, 0.8), 0.14, 0.5f);
    return Finish(out);
}

Buffer OpenPopup() {
    return Finish(Blip(520.0, 980.0, 0.13));
}

Buffer ClosePopup() {
    return Finish(Blip(980.0, 480.0, 0.13));
}

Buffer ChangeWeapon() {
    // Two mechanical clicks: the latch, then the seat.
    Buffer out;
    for (int i = 0; i < 2; ++i) {
        Buffer click = WhiteNoise(0.018, 79 + i);
        HighPass(click, Constant(1500.0));
        Pluck(click, 0.0003, 0.018);
        Buffer tick = Tone(Wave::Sine, Constant(i == 0 ? 1800.0 : 1200.0), 0.03);
        Pluck(tick, 0.0005, 0.03);
        Mix(out, click, 0.07 * i);
        Mix(out, tick, 0.07 * i, 0.5f);
    }
    return Finish(out);
}

}  // namespace QuorvaneFighter::Content::SoundEffects
